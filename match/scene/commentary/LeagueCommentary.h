#pragma once

// The two commentators (0 left, 1 right): the line each shows, its figure animation and the
// frames it has left; at 0 frames left a commentator is at rest. What draws them is a hook the
// HUD gives; a headless match has none.

#include <array>
#include <cstdint>
#include <string>

namespace LeagueGame2 {

class CommentaryView {
 public:
  virtual ~CommentaryView() = default;
  virtual void PlayFigureAnim(int32_t index, const std::string& anim) = 0;
  virtual void PlayTextAnim(int32_t index, const std::string& anim) = 0;
  virtual void SetText(int32_t index, const std::string& text) = 0;
};

class LeagueCommentary {
 public:
  static constexpr int32_t COMMENTATOR_NUM = 2;

  // Heroine ids of the left and right commentator.
  void Startup(int32_t left_chara_id, int32_t right_chara_id, CommentaryView* view);
  // An index other than 0 or 1 is ignored; a negative frame count shows the default time, 0
  // keeps the line until the next one.
  void SetCommentary(int32_t index, const std::string& text, int32_t anim_no, int32_t frames);
  // Figure animations 0 (rest) to 4; another number plays nothing.
  void SetCommentaryAnim(int32_t index, int32_t anim_no);
  void SetCommentaryText(int32_t index, const std::string& text);
  void UpdateCommentary();
  // 0 for an index other than 0 or 1.
  int32_t GetCommentaryCharaId(int32_t index) const;
  int32_t GetFramesLeft(int32_t index) const;
  const std::string& GetText(int32_t index) const;
  // The figure animation a number plays for a commentator; empty for an unknown number.
  static std::string GetCommentaryAnimName(int32_t index, int32_t anim_no);

 private:
  static bool IsIndex(int32_t index) { return index == 0 || index == 1; }

  CommentaryView* _view = nullptr;
  std::array<int32_t, COMMENTATOR_NUM> _commentary_chara_id_ary{};
  std::array<int32_t, COMMENTATOR_NUM> _commentary_cnt_ary{};
  std::array<std::string, COMMENTATOR_NUM> _text{};
};

}  // namespace LeagueGame2
