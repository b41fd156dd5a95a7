// The rental point fill through its thresholds, frame by frame, and the reward chain walk that
// gives the thresholds.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "league/result/windows/PointGauge.h"

namespace resulttest {
namespace {

using League2Result::BuildRentalThresholds;
using League2Result::PointGauge;
using League2Result::RentalRewardStep;

struct FillRun {
  std::vector<int32_t> shown;
  int32_t frames = 0;
  int32_t passed = 0;
};

FillRun Fill(int32_t start, int32_t end, std::vector<int32_t> thresholds, bool is_loop) {
  PointGauge gauge(start, end, std::move(thresholds), PointGauge::CNT_MAX, is_loop);
  FillRun run;
  while (!gauge.IsEnd() && run.frames < 100) {
    gauge.AddPointByCnt(1);
    run.shown.push_back(gauge.GetPoint());
    ++run.frames;
  }
  run.passed = gauge.GetOverMaxCnt();
  return run;
}

TEST(PointGauge, RepeatModeStandsFullOneFrameAtEachThresholdAndGoesOnFromTheRemainder) {
  const FillRun run = Fill(80, 250, {100, 100, 100}, true);
  ASSERT_GE(run.shown.size(), 4u);
  EXPECT_EQ(run.shown[0], 88);
  EXPECT_EQ(run.shown[1], 97);
  EXPECT_EQ(run.shown[2], 100);
  EXPECT_EQ(run.shown[3], 5);
  EXPECT_EQ(run.shown.back(), 50);
  EXPECT_EQ(run.frames, 22) << "20 frames and one for each threshold reached";
  EXPECT_EQ(run.passed, 2);
}

TEST(PointGauge, EndsAndThresholdsTable) {
  struct Case {
    int32_t start, end;
    std::vector<int32_t> thresholds;
    bool is_loop;
    int32_t last_shown, passed;
  };
  const Case cases[] = {
      // Exactly on a threshold sum: the third threshold starts at 0.
      {80, 200, {100, 100, 100}, true, 0, 2},
      // Without repeat the value rises past the first threshold.
      {80, 130, {100}, false, 130, 1},
      // Nothing earned: the value stays.
      {40, 40, {100}, true, 40, 0},
      // A start past a threshold counts from what lies above it.
      {150, 180, {100, 100}, true, 80, 0},
  };
  for (const Case& c : cases) {
    const FillRun run = Fill(c.start, c.end, c.thresholds, c.is_loop);
    ASSERT_FALSE(run.shown.empty());
    EXPECT_EQ(run.shown.back(), c.last_shown) << c.start << "->" << c.end;
    EXPECT_EQ(run.passed, c.passed) << c.start << "->" << c.end;
  }
}

TEST(PointGauge, ASkipEndsTheFillAtItsEndValue) {
  PointGauge gauge(80, 250, {100, 100, 100}, PointGauge::CNT_MAX, true);
  gauge.AddPointByCnt(1);
  gauge.Skip();
  EXPECT_EQ(gauge.GetOverMaxCnt(), 2);
  int32_t frames = 0;
  while (!gauge.IsEnd() && frames++ < 5) gauge.AddPointByCnt(1);
  EXPECT_EQ(gauge.GetPoint(), 50);
}

TEST(RentalThresholds, TheChainRunsPastTheEndAndStopsAtABrokenLink) {
  const std::map<int32_t, RentalRewardStep> rows = {
      {1, {2, 50}}, {2, {3, 100}}, {3, {1, 100}}, {4, {5, 0}}, {6, {7, 10}}};
  const auto row_of = [&rows](int32_t id) -> std::optional<RentalRewardStep> {
    const auto it = rows.find(id);
    if (it == rows.end()) return std::nullopt;
    return it->second;
  };
  struct Case {
    int32_t last_id, end;
    std::vector<int32_t> thresholds;
  };
  const Case cases[] = {
      {1, 40, {50}},
      // A threshold exactly reached brings its successor in.
      {1, 50, {50, 100}},
      // The chain comes back to reward 1: it is not walked twice.
      {1, 900, {50, 100, 100}},
      {4, 10, {}},
      {6, 30, {10}},
      {9, 0, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BuildRentalThresholds(c.last_id, c.end, row_of), c.thresholds)
        << c.last_id << " to " << c.end;
  }
}

}  // namespace
}  // namespace resulttest
