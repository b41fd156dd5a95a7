#pragma once

// The players' speech scene of the match: its two effect textures, loaded from the shipped
// resources at start-up (blue for an opponent, pink for the user's side), and the comment a
// cut-in shows in it, drawn through the screen's `SpTalkStage`. A texture that is not shipped
// is logged once and leaves that side's effect as it is; without a stage nothing is drawn.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/EngineFwd.h"

namespace LeagueGame2 {

class Chara;
class LeagueGameSpeed;
class SpTalkStage;

inline constexpr const char* SP_TALK_EFFECT_BLUE = "League/effect_sptalk_tex/effect_sptalk_blue";
inline constexpr const char* SP_TALK_EFFECT_PINK = "League/effect_sptalk_tex/effect_sptalk_pink";

class LeagueSpTalk {
 public:
  explicit LeagueSpTalk(const LeagueGameSpeed& speed) : _speed(speed) {}

  // Loads both effect textures; the ones not shipped are named in one log line.
  void LoadEffectTextures();
  // The screen's speech scene; none (nullptr) before the screen goes.
  void SetStage(SpTalkStage* stage) { _stage = stage; }

  // Blue for an opponent, pink for the user's side; none when not shipped.
  const std::shared_ptr<engine::Texture>& GetEffectSpTalk(bool opponent) const {
    return opponent ? _spTalkEffectBlue : _spTalkEffectPink;
  }
  engine::SceneObject* GetSpTalkObject() const;

  // Shows the two lines with both players' pictures; it stays until HideCharaComment. The
  // frame count is not used: the cut-in's end hides it.
  void PlayCharaComment(const Chara& speaker, const Chara& target, const std::string& my_comment,
                        const std::string& target_comment, float frames);
  // Side 0 the speaker's line, 1 the other's; another side is logged and ignored.
  void SetCharaCommentText(int32_t side, const std::string& text);
  void HideCharaComment();
  bool IsActiveCharaComment() const;

 private:
  void SetSpeakerPicture(const Chara& speaker);

  const LeagueGameSpeed& _speed;
  SpTalkStage* _stage = nullptr;
  std::shared_ptr<engine::Texture> _spTalkEffectBlue;
  std::shared_ptr<engine::Texture> _spTalkEffectPink;
};

}  // namespace LeagueGame2
