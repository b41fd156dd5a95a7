#pragma once

// The result scene's step windows, one shown at a time: score (SubWnd1), growth (SubWnd2),
// reward (SubWnd3) and rental points (SubWnd4); a match skipped with a ticket shows the skip
// result (SubWnd_GameSkip). Each opens the next through Main_League2Result::SetActiveSubWnd.

#include <memory>
#include <vector>

#include "engine/time/Routine.h"
#include "league/result/League2ResultSubWnd.h"
#include "league/result/Main_League2Result.h"

namespace League2Result {

class AddAnimTextObj;
class PointGauge;

// Score, win points and the earnings; the gold counts from before to after.
class SubWnd1 : public SubWnd {
 public:
  static constexpr int32_t GOLD_COUNT_FRAMES = 60;
  void StartWnd() override;
  // A tap while the gold counts shows the value after.
  void SkipCount();
  bool IsCountFinish() const;

 private:
  engine::Routine tmp_startup();
  void start_up_header();
  AddAnimTextObj* _count = nullptr;
};

// The players' experience, MVP, goals and injuries, and the owner's level.
class SubWnd2 : public SubWnd {
 public:
  static constexpr int32_t ROW_NUM = 14;
  void StartWnd() override;
};

// The match's rewards, at most nine, headed by their kind.
class SubWnd3 : public SubWnd {
 public:
  static constexpr int32_t REWARD_MAX = 9;
  void StartWnd() override;
  // The effect windows the match earned, before the rewards show.
  engine::Routine tmp_startup();
  // After the rewards of a league match: the event point result and reward windows, then the
  // rental point step.
  engine::Routine StartEventResultWnd();
  bool IsStartupEnd() const { return _is_startup_end; }
  // The rewards in showing order: championship, victory, manual, participation.
  static std::vector<Main_League2Result::WorkRewardData> AddRewardData_fromNodeList(
      League2ResultDataI& result);

 private:
  bool _is_startup_end = false;
};

// The rental points the match earned, filled through the reward chain's thresholds; the way
// back to the league select.
class SubWnd4 : public SubWnd {
 public:
  SubWnd4();
  ~SubWnd4() override;
  void StartWnd() override;
  bool IsFillEnd() const;
  // Thresholds passed by the fill.
  int32_t RewardsGot() const;

 private:
  engine::Routine UpdateAnim();
  std::unique_ptr<PointGauge> _gauge;
};

// The compact result of a match played with a skip ticket.
class SubWnd_GameSkip : public SubWnd {
 public:
  void StartWnd() override;

 private:
  engine::Routine ShowReturnAfterMotion();
};

}  // namespace League2Result
