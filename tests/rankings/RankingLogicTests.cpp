// Rank labels, the list window's edge loading and clamping, the own-rank placement and the
// period texts of the ranking screens.

#include <gtest/gtest.h>

#include "foundation/time/TimeManager.h"
#include "rankings/lists/RankLabel.h"
#include "rankings/lists/RankingTexts.h"
#include "rankings/lists/RankingWindow.h"

namespace {

using namespace Ranking;

TEST(RankLabel, OrdinalSuffixes) {
  const struct {
    int64_t n;
    const char* text;
  } cases[] = {{1, "1st"},     {2, "2nd"},       {3, "3rd"},
               {4, "4th"},     {11, "11th"},     {12, "12th"},
               {13, "13th"},   {21, "21st"},     {22, "22nd"},
               {23, "23rd"},   {101, "101st"},   {111, "111th"},
               {112, "112th"}, {1013, "1013th"}, {5000000001LL, "5000000001st"}};
  for (const auto& c : cases) EXPECT_EQ(FormatRank(c.n), c.text) << c.n;
  EXPECT_EQ(FormatRankText("111"), "111th");
  EXPECT_EQ(FormatRankText("101"), "101st");
  EXPECT_EQ(FormatRankText("-"), "-th");
}

RankingWindow Window(int64_t total, int64_t top, int64_t bottom) {
  RankingWindow w;
  w.total_record_num = total;
  w.top = top;
  w.bottom = bottom;
  return w;
}

TEST(RankingWindow, EdgeRules) {
  const struct {
    int64_t top, bottom, total;
    float first_y, built_y, rate;
    bool edge;
  } cases[] = {
      {140, 160, 500, 1.0f, 2.0f, 0.0f, true},   // pulled past the top of a later window
      {0, 20, 500, 1.0f, 2.0f, 0.0f, false},     // pulled past the top of the first window
      {0, 20, 500, 1.0f, 2.0f, 1.0f, true},      // ... a short list at its bottom
      {0, 20, 500, 2.5f, 2.0f, 0.5f, false},     // in the middle
      {0, 20, 500, 2.5f, 2.0f, 1.0f, true},      // at the bottom with more to come
      {480, 500, 500, 2.5f, 2.0f, 1.0f, false},  // at the bottom of the last window
      {0, 0, 15, 2.5f, 2.0f, 1.0f, true},        // the first window's bottom is still 0
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Window(c.total, c.top, c.bottom).IsScrollSide(c.first_y, c.built_y, c.rate), c.edge)
        << c.top << " " << c.rate;
  }
}

TEST(RankingWindow, MovesKeepReadRowsInView) {
  const struct {
    int64_t total, top, list_count;
    float rate;
    int64_t new_top, new_bottom;
    float new_rate;
  } cases[] = {
      {500, 0, 20, 1.0f, 14, 34, 0.1f},      // down one step
      {500, 140, 20, 0.0f, 126, 146, 0.9f},  // up one step
      {30, 0, 20, 1.0f, 10, 30, 0.1f},       // down past the end: clamped to the end
      {500, 4, 20, 0.0f, 0, 20, 0.9f},       // up past the start: the list's count
      {15, 0, 15, 1.0f, 0, 15, 0.1f},        // a ranking shorter than a window
      {6000000000LL, 5999999990LL, 20, 1.0f, 5999999980LL, 6000000000LL, 0.1f},
  };
  for (const auto& c : cases) {
    RankingWindow w = Window(c.total, c.top, c.top + 20);
    EXPECT_FLOAT_EQ(w.Move(c.rate, c.list_count), c.new_rate) << c.top;
    EXPECT_EQ(w.top, c.new_top) << c.top;
    EXPECT_EQ(w.bottom, c.new_bottom) << c.top;
    EXPECT_EQ(w.RequestCount(), c.new_bottom - c.new_top);
  }
}

TEST(RankingWindow, ClampAtTheEnd) {
  RankingWindow w = Window(30, 14, 34);
  w.Clamp(20);
  EXPECT_EQ(w.top, 10);
  EXPECT_EQ(w.bottom, 30);
}

TEST(RankingWindow, OwnRankPlacement) {
  EXPECT_EQ(RankingWindow::OwnTop(500, 7), 492);  // the eighth row reads 500th
  EXPECT_EQ(RankingWindow::OwnTop(500, -1), 500);
  EXPECT_EQ(RankingWindow::OwnTop(1, 0), 0);
  EXPECT_EQ(RankingWindow::OwnTop(4294967400LL, 3), 4294967396LL);
}

DateTime At(const char* text) {
  return *ReadTime(text);
}

TEST(RankingTexts, PeriodTexts) {
  EXPECT_EQ(EventHeading("Spring Cup", At("2024-05-01 09:03:00")),
            "Spring Cup(Until: 5/1 9:03UTC)");
  EXPECT_EQ(EventHeading("Cup", At("2024-04-30 14:05:00")), "Cup(Until: 4/30 14:05UTC)");
  EXPECT_EQ(EventPeriodLine(At("2024-04-01 00:00:00"), At("2024-04-30 23:59:00")),
            "Rankings from: 4/1 to 4/30");
  EXPECT_EQ(WinpointPeriodLine(At("2024-06-01 00:00:00"), At("2024-06-30 00:00:00"), "1"),
            "Rankings as of 6/1 to 6/30  Rankings are updated daily at 10:00 UTC.");
  EXPECT_EQ(TeamBtlDay(At("2024-06-01 18:00:00")), "6/1");
  EXPECT_EQ(TeamBtlTime(At("2024-06-01 18:00:00"), At("2024-06-02 00:00:00")), "18:00 to 23:59");
  EXPECT_EQ(TeamBtlTime(At("2024-06-01 18:05:00"), At("2024-06-01 20:00:00")), "18:05 to 19:59");
  EXPECT_EQ(TeamBtlPeriodLine(At("2024-06-01 18:00:00")), "Rankings from whole period: 6/1");
  EXPECT_EQ(VotingPeriod(At("2024-03-05 00:00:00"), At("2024-03-20 12:00:00")),
            "(Voting Period: 3/5 to 3/20)");
  EXPECT_FALSE(ReadTime("").has_value());
  EXPECT_FALSE(ReadTime("soon").has_value());
}

}  // namespace
