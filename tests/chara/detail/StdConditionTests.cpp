// The price of a full condition recovery on the manual clock: seconds to full over the
// seconds one heart buys, rounded up.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "chara/detail/list/StdCondition.h"
#include "foundation/time/DateTime.h"
#include "foundation/time/TimeManager.h"

namespace {

constexpr const char* kNow = "2026-05-01 10:00:00";

std::string Later(int seconds) {
  const auto now = TimeManager::TryString2DateTime(kNow);
  return TimeManager::DateTime2String(now->Add(TimeSpan::FromSeconds(seconds)),
                                      TimeManager::kStandardFormat);
}

class RecoveryCost : public ::testing::Test {
 protected:
  void SetUp() override {
    StdCondition::initConditionCharaDBData();
    StdCondition::initConditionCharaAppData();
    TimeManager::SetBaseTime(kNow);
  }
  void TearDown() override { StdCondition::initConditionCharaDBData(); }
};

TEST_F(RecoveryCost, SecondsToFullOverTheBaseTimeRoundedUp) {
  struct Case {
    int32_t condition;
    std::optional<int> due_in;  // seconds; none: no point due
    int32_t base_time;
    int32_t cost;
  };
  // Full value 65 and 60 seconds a point (the built-in constants).
  const Case cases[] = {
      {60, 30, 60, 5},   // 30 + 60 * 4 = 270 s
      {60, 30, 100, 3},  // 270 / 100 rounded up
      {64, 1, 60, 1},    // one second left
      {64, -5, 60, 0},   // the last point has come due: full
      {60, -90, 60, 3},  // two points due already: 62, next in 30 s: 30 + 60 * 2 = 150 s
      {65, std::nullopt, 60, 0},
      {70, std::nullopt, 60, 0},  // above the full value by the server
      {60, 30, 0, 0},             // no price before the server's answer
      {60, std::nullopt, 60, 5},  // no due time: 5 whole intervals
  };
  for (const Case& c : cases) {
    StdCondition::setTokenBaseTime(c.base_time);
    const std::optional<std::string> due =
        c.due_in ? std::optional<std::string>(Later(*c.due_in)) : std::nullopt;
    EXPECT_EQ(StdCondition::getUseAccountItemNum(c.condition, due), c.cost)
        << c.condition << " due in " << c.due_in.value_or(-1) << " base " << c.base_time;
    EXPECT_EQ(StdCondition::getLastUseAccountItemNum(), c.cost);
  }
}

TEST_F(RecoveryCost, TheCostFallsAsTheClockRuns) {
  StdCondition::setTokenBaseTime(60);
  const std::string due = Later(30);
  EXPECT_EQ(StdCondition::getUseAccountItemNum(60, due), 5);
  TimeManager::SetBaseTime(Later(31));  // 239 s left
  EXPECT_EQ(StdCondition::getUseAccountItemNum(60, due), 4);
  TimeManager::SetBaseTime(Later(269));  // 1 s left
  EXPECT_EQ(StdCondition::getUseAccountItemNum(60, due), 1);
  TimeManager::SetBaseTime(Later(270));
  EXPECT_EQ(StdCondition::getUseAccountItemNum(60, due), 0);
}

}  // namespace
