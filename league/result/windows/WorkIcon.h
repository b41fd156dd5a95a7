#pragma once

// One player row of the growth step: the level gauge filling from the experience before the
// match to the experience after it, through the card level table, with level-ups; a player at
// the maximum level shows "MAX" and an empty gauge.

#include <cstdint>
#include <memory>
#include <string>

#include "data/charamaster/CharaMasters.h"
#include "data/league/division/League2ResultParts.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "league/result/windows/ResultStepWindows.h"

namespace League2Result {

class SubWnd2::WorkIcon : public engine::Component {
 public:
  using Node = League2ResultCharaInfoData::Node;
  // The gauge crosses one level in this many frames.
  static constexpr int32_t LEVEL_FRAMES = 20;
  static constexpr const char* GAUGE_SE = "se_0080";
  static constexpr const char* LEVEL_UP_SE = "se_0067";

  // The end value is capped at the experience of the player's maximum level.
  void Startup(const Node& node, int32_t start_exp, int32_t end_exp,
               std::shared_ptr<const CharaMasters::GrowTable> grow_data);
  const Node& GetNode() const { return _chara_info_node; }

  // The last level whose total experience the value reaches; 1 when none.
  int32_t GetCalcCharaLv(int32_t exp) const;
  void UpdateBar();
  void AddExp(int32_t exp);
  void AddNowLv(int32_t add_lv);
  int32_t GetBarNowVal() const { return _now_exp - _lv_start_exp; }
  int32_t GetBarEndVal() const { return _next_lv_exp - _lv_start_exp; }
  int32_t GetNowLv() const { return _now_lv; }
  int32_t GetNowExp() const { return _now_exp; }
  int32_t GetEndExp() const { return _end_exp; }

  // The MVP's mark, with the special MVP's badge when `is_special`.
  void StartMvpAnim(bool is_special);
  // The goal count on the icon, shown until EndScoreAnim.
  void StartScoreAnim(const std::string& score);
  void EndScoreAnim();
  // Shows the level gauge and starts its fill.
  void StartExpAnim();
  bool IsEndMvpAnim() const;
  // The gauge jumps to its end value.
  void SkipMvpAnim();

 private:
  engine::Routine tmp_mvp_anim_coroutine();
  int32_t LevelExp(int32_t lv, int32_t fallback) const;

  Node _chara_info_node;
  std::shared_ptr<const CharaMasters::GrowTable> _grow_data;
  int32_t _start_exp = 0;
  int32_t _end_exp = 0;
  int32_t _now_exp = 0;
  int32_t _now_lv = 1;
  int32_t _lv_start_exp = -1;
  int32_t _next_lv_exp = -1;
  bool _is_anim = false;
};

}  // namespace League2Result
