#pragma once

// The result screen's experience gauges: one per member, filling from the card's level and
// experience before the fetch to those after it, a level at a time, with the level-up mark and
// the maximum-level mark; the routine that runs them with their sounds, and the skip.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"

namespace StdChara {
class CharaDataEx;
}

namespace Expedition {

class ResultAnimationInfo {
 public:
  static constexpr int32_t START_DELAY_FRAMES = 30;
  static constexpr int32_t STEPS_PER_LEVEL = 20;

  // `slot` is the member's slot root ("phase4_exp" with "_dytext_lv", "bar", "_dytext_lvMAX";
  // "Lvup").
  ResultAnimationInfo(engine::SceneObject* slot, const StdChara::CharaDataEx& after,
                      const StdChara::CharaDataEx& before);

  void SetBarAnimationParam(int32_t lv, int32_t exp);
  void SetBarAnimationStart() { _isBarAnimationStart = true; }
  bool IsBarAnimationStart() const { return _isBarAnimationStart; }
  // One frame of the gauge; true once it has ended.
  bool UpdateBarAnm();
  // Ends the gauge at the final values (nothing for an ended one).
  void SetAnmEnd();

  bool IsAnimationEnd() const { return _isAnimationEnd; }
  bool IsAnimationNowLvUp() const { return _isAnimationNowLvUp; }
  bool IsAnimationNowBar() const { return _isAnimationNowBar; }
  int32_t ShownLevel() const { return _barAnimeLv; }
  int32_t ShownExp() const { return _barNowExp; }

 private:
  void ShowLevelText();
  void ShowAtMax();
  void DrawBar(int32_t now, int32_t max, int32_t min);

  engine::ObjRef<engine::SceneObject> _charaObj, _expObj, _lvUpObj, _lvMaxObj, _barObj, _lvText;
  bool _isBarAnimationStart = false;
  bool _isAnimationEnd = false;
  bool _isAnimationNowLvUp = false;
  bool _isAnimationNowBar = false;
  int32_t _barAnmStartCnt = 0;
  int32_t _nowLv = 0, _nowExp = 0, _oldLv = 0, _oldExp = 0;
  int32_t _barAnimeLv = 0, _barNowExp = 0, _barMinExp = 0, _barMaxExp = 0;
  int32_t _maxLv = 0;
};

using ResultGauges = std::vector<std::shared_ptr<ResultAnimationInfo>>;

// Runs every gauge once per frame until all have ended: the looping bar sound while some bar
// moves, the level-up sound on a level-up frame unless it still plays.
engine::Routine RunResultGauges(std::shared_ptr<ResultGauges> gauges);
// The skip: every gauge that has not ended jumps to its final values; the bar sound stops.
void EndResultGauges(const ResultGauges& gauges);

}  // namespace Expedition
