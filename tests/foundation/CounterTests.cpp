/*
 * Exercises counters that move one step towards a bound each time an interval passes, and the
 * texts that tell how long they still need. The clock is pinned to one moment, and due times are
 * written as seconds from it, so every expected value can be worked out by hand. updateCure and
 * updateCureRev keep the due time as an optional text, where none means that nothing is pending.
 * updateCure2 and updateCureRev2 take a DateTime and, once the bound is reached, set it to the
 * current time instead.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "foundation/common/Common.h"
#include "foundation/time/TimeManager.h"

namespace {

const char* kNow = "2016-01-01 12:00:00";

// Gives the moment this many seconds from kNow, in the text form that the counters store; negative
// values lie in the past.
std::string Shift(int seconds) {
  return TimeManager::AddTimeSec(seconds, kNow);
}

DateTime NowDt() {
  return TimeManager::String2DateTime(kNow);
}

// The clock stands at kNow (no Engine: frame time 0).
class CounterTest : public ::testing::Test {
 protected:
  // TimeManager is set through static calls, so the clock is pinned again before each test instead
  // of relying on what an earlier one left.
  void SetUp() override {
    TimeManager::SetTimeOffset(0, 0, 0);
    TimeManager::SetBaseTime(kNow);
  }
};

// One call of a text form: the state before it, then the count, due time and return value expected
// after it.
struct TextCase {
  const char* name;
  int32_t now, max;
  std::optional<int> due;  // seconds from now; none = no due time
  int32_t interval;
  bool rising;
  int32_t expect_now;
  std::optional<int> expect_due;
  bool expect_result;
};

TEST_F(CounterTest, TextFormsTable) {
  // Steps fall at the due time and at every interval after it. With 150 s past due and an interval
  // of 60, they fall 150, 90 and 30 s ago, so 1 becomes 4 and the next is due in 30 s, not 60.
  // Reaching the bound clears the due time and drops spare seconds. An interval of 0 goes straight
  // to the bound once due.
  const TextCase cases[] = {
      {"due 130 s ago fills up", 3, 5, -130, 60, true, 5, std::nullopt, true},
      {"due 30 s ago one step", 3, 5, -30, 60, true, 4, 30, true},
      {"due 70 s ago two steps", 3, 5, -70, 60, true, 5, std::nullopt, true},
      {"due ahead nothing", 3, 5, 10, 60, true, 3, 10, false},
      {"no due time starts", 3, 5, std::nullopt, 60, true, 3, 60, true},
      {"full with due clears", 5, 5, -5, 60, true, 5, std::nullopt, true},
      {"full without due", 5, 5, std::nullopt, 60, true, 5, std::nullopt, false},
      {"spare seconds dropped", 4, 5, -100, 60, true, 5, std::nullopt, true},
      {"stays on old grid", 1, 9, -150, 60, true, 4, 30, true},
      {"treatment before due", 0, 1, 5, 0, true, 0, 5, false},
      {"treatment at due", 0, 1, 0, 0, true, 1, std::nullopt, true},
      {"above bound clears", 7, 5, std::nullopt, 60, true, 7, std::nullopt, true},
      {"falling two steps", 5, 2, -70, 60, false, 3, 50, true},
      {"falling to bound", 5, 2, -500, 60, false, 2, std::nullopt, true},
      {"falling no due starts", 5, 2, std::nullopt, 60, false, 5, 60, true},
      {"falling at bound clears", 2, 2, 30, 60, false, 2, std::nullopt, true},
      {"falling below bound", 1, 2, std::nullopt, 60, false, 1, std::nullopt, true},
      {"zero interval all at once", 0, 4, -1, 0, true, 4, std::nullopt, true},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The calls change the count and the due time in place, so each row works on its own copies.
    int32_t now = c.now;
    std::optional<std::string> due;
    if (c.due) due = Shift(*c.due);
    const bool result = c.rising ? Common::updateCure(now, c.max, due, c.interval)
                                 : Common::updateCureRev(now, c.max, due, c.interval);
    // A true result does not prove a change: a count of 7 with a bound of 5 and no due time stays
    // as it is, yet reports true.
    EXPECT_EQ(result, c.expect_result);
    EXPECT_EQ(now, c.expect_now);
    std::optional<std::string> expected_due;
    if (c.expect_due) expected_due = Shift(*c.expect_due);
    EXPECT_EQ(due, expected_due);
  }
}

TEST_F(CounterTest, MinimumDueTimeDoesNotOverflow) {
  // The minimum date-time lies ~6.3e10 s back: far beyond 32 bits.
  int32_t now = 10;
  std::optional<std::string> text_due = "0001-01-01 00:00:00";
  EXPECT_TRUE(Common::updateCure(now, 65, text_due, 60));
  EXPECT_EQ(now, 65);
  EXPECT_FALSE(text_due.has_value());

  now = 10;
  DateTime due = DateTime::MinValue();
  EXPECT_TRUE(Common::updateCure2(now, 65, due, 60));
  EXPECT_EQ(now, 65);
  // A DateTime cannot be empty, so a full counter is marked by a due time equal to now.
  EXPECT_EQ(due, NowDt());

  now = 1;
  due = DateTime::MinValue();
  EXPECT_TRUE(Common::updateCureRev2(now, 0, due, 86400));
  EXPECT_EQ(now, 0);
  EXPECT_EQ(due, NowDt());

  // Extreme values and a huge interval stay exact.
  now = INT32_MIN + 1;
  due = DateTime::MinValue();
  // The distance to the bound is 4294967294 steps, more than 32 bits can hold with a sign, so the
  // step arithmetic needs a wider type.
  EXPECT_TRUE(Common::updateCure2(now, INT32_MAX, due, 1));
  EXPECT_EQ(now, INT32_MAX);
}

TEST_F(CounterTest, DateForms) {
  // Rising: not yet due.
  int32_t now = 3;
  DateTime due = NowDt().Add(TimeSpan::FromSeconds(10));
  EXPECT_FALSE(Common::updateCure2(now, 5, due, 60));
  // Rising: 30 s past due, one step, next due 30 s ahead.
  due = NowDt().Add(TimeSpan::FromSeconds(-30));
  EXPECT_TRUE(Common::updateCure2(now, 5, due, 60));
  EXPECT_EQ(now, 4);
  // The next due time is counted from the old one, -30 + 60 = 30, not from now.
  EXPECT_EQ(due, NowDt().Add(TimeSpan::FromSeconds(30)));
  // Full with a due time ahead: pulled to now; then nothing to do.
  now = 5;
  EXPECT_TRUE(Common::updateCure2(now, 5, due, 60));
  EXPECT_EQ(due, NowDt());
  EXPECT_FALSE(Common::updateCure2(now, 5, due, 60));

  // Falling: less than a second ahead already counts as due.
  now = 2;
  due = NowDt().Add(TimeSpan(TimeSpan::TicksPerMillisecond * 500));
  EXPECT_TRUE(Common::updateCureRev2(now, 0, due, 60));
  EXPECT_EQ(now, 1);
  // The half second is dropped: the next due time is 60 s from now, not 60.5.
  EXPECT_EQ(due, NowDt().Add(TimeSpan::FromSeconds(60)));
  // Falling: a full second ahead is not due.
  EXPECT_FALSE(Common::updateCureRev2(now, 0, due, 60));
  // At the bound with the due time ahead: pulled to now.
  now = 0;
  EXPECT_TRUE(Common::updateCureRev2(now, 0, due, 60));
  EXPECT_EQ(due, NowDt());
  EXPECT_FALSE(Common::updateCureRev2(now, 0, due, 60));
}

TEST_F(CounterTest, TimeLeftTexts) {
  // Two steps are missing: the first comes in 30 s, the second 60 s later, 90 s in all. Without a
  // due time both count in full, giving 2:00.
  EXPECT_EQ(Common::GetTimeLeft(3, 5, Shift(30), 60, "0:00", 0), "1:30");
  EXPECT_EQ(Common::GetTimeLeft(3, 5, std::nullopt, 60, "0:00", 0), "2:00");
  EXPECT_EQ(Common::GetTimeLeft(5, 5, Shift(30), 60, "full", 0), "full");
  // 100 steps of an hour are about 4.17 days, and a started day counts as a whole one.
  EXPECT_EQ(Common::GetTimeLeft(0, 100, std::nullopt, 3600, "", 1), "5 Days");

  // Up to and including 3600 s the text is minutes and seconds; beyond that it is whole hours,
  // rounded up, so 3601 s already reads 2 Hrs.
  const std::pair<int64_t, const char*> no_days[] = {
      {-5, "0:00"},    {0, "0:00"},     {59, "0:59"},      {125, "2:05"},     {3599, "59:59"},
      {3600, "60:00"}, {3601, "2 Hrs"}, {86400, "24 Hrs"}, {86401, "25 Hrs"},
  };
  for (const auto& [sec, text] : no_days) EXPECT_EQ(Common::GetTimeLeftStr(sec, false), text);
  EXPECT_EQ(Common::GetTimeLeftStr(86400, true), "24 Hrs");
  // With days allowed, they take over only above 86400 s and are rounded up as well.
  EXPECT_EQ(Common::GetTimeLeftStr(86401, true), "2 Days");
  EXPECT_EQ(Common::GetTimeLeftStr(int64_t{1} << 40, true), "12725830 Days");

  // Full in 30 s + one more interval, from the condition screens.
  EXPECT_EQ(Common::GetTimeLeftTimeString(3, 5, Shift(30), 60, false), Shift(90));
  // The one missing step was due a second ago, so no time is left and the text is empty.
  EXPECT_EQ(Common::GetTimeLeftTimeString(4, 5, Shift(-1), 60, false), "");
  EXPECT_EQ(Common::GetTimeLeftTimeString(5, 2, Shift(20), 60, true), Shift(20));
}

TEST(CounterSeconds, SplitAndTexts) {
  // 3725 = 1 * 3600 + 2 * 60 + 5. The hour must be the first entry, and negative input counts as
  // 0.
  const Dict parts = Common::CalcTimeForSecond(3725);
  EXPECT_EQ(parts.EntryAt(0).first, "hour");
  EXPECT_EQ(parts["hour"].AsInt32(), 1);
  EXPECT_EQ(parts["min"].AsInt32(), 2);
  EXPECT_EQ(parts["sec"].AsInt32(), 5);
  EXPECT_EQ(Common::CalcTimeForSecond(-9)["sec"].AsInt32(), 0);

  // The second number picks the units shown. With 0, units that are zero are left out, though 0 s
  // still prints its seconds; with 2 they are printed. The rows with 1 and 4 show just the largest
  // unit that is not zero. A full-width space follows the hour number only.
  const std::tuple<int32_t, int32_t, const char*> cases[] = {
      {3725, 0, "1\u3000Hours2 Mins5 Secs"},
      {3725, 1, "1\u3000Hours"},
      {3600, 0, "1\u3000Hours"},
      {3600, 2, "1\u3000Hours0 Mins0 Secs"},
      {0, 0, "0 Secs"},
      {125, 4, "2 Mins"},
      {5, 4, "5 Secs"},
      {60, 1, "1 Mins"},
  };
  for (const auto& [sec, extra, text] : cases) {
    EXPECT_EQ(Common::ConvertTimeForSecond(sec, extra), text) << sec << "/" << extra;
  }
}

}  // namespace
