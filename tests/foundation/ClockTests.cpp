/*
 * Exercises the static clock behind TimeManager and its conversions between DateTime, text and
 * integer seconds. A reading is the base time, plus the frame time run since that base was set,
 * plus an adjustment made of a fixed offset and a scaled device-clock distance. That state
 * outlives a single test, so the tests that depend on it share a fixture that resets it, while the
 * first-use check needs an untouched clock and runs in its own process. The other tests work on
 * fixed inputs and need no harness.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/time/Time.h"
#include "foundation/time/TimeManager.h"
#include "tests/support/Harness.h"

namespace {

using TM = TimeManager;

// Dereferences the result of FromParts unchecked, so callers must pass parts that form a real date
// and time.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  return *DateTime::FromParts(y, mo, d, h, mi, s, ms);
}

// Drops the fraction, so comparisons made through this text are exact only to the whole second.
std::string Std(DateTime t) {
  return t.Format("yyyy-MM-dd HH:mm:ss");
}

// The harness's manual clock does not move between frames, so within a test the clock reads
// base + adjustment.
class ClockTest : public ::testing::Test {
 protected:
  testsupport::Harness harness;
  // Offset and base are static in TimeManager, so values left by an earlier test would otherwise
  // shift this one's noon start.
  void SetUp() override {
    TM::SetTimeOffset(0, 0, 0);
    TM::SetBaseTime(At(2016, 1, 1, 12, 0, 0));
  }
  // Removes the fixed device clock a test may have installed, so that later tests don't read a
  // frozen time.
  void TearDown() override {
    TM::SetTimeOffset(0, 0, 0);
    engine::Time::SetDeviceClock({});
  }
};

TEST(ClockFirstUse, ReadsTheDeviceUtcClockUntilABaseArrives) {
  // Needs a process whose clock was never read: the threadsafe death-test style re-runs this
  // test alone in a fresh process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Failures inside the child process would not reach the parent as expectations, so both readings
  // are folded into the exit code: 0 only if the device time showed first and the base then
  // replaced it.
  EXPECT_EXIT(
      {
        testsupport::Harness harness;
        const auto device = std::chrono::system_clock::from_time_t(1500000000);
        engine::Time::SetDeviceClock([device] { return device; });
        const bool device_time = Std(TM::GetNowDateTime()) == "2017-07-14 02:40:00";
        TM::SetBaseTime(At(2020, 2, 2));
        const bool replaced = Std(TM::GetNowDateTime()) == "2020-02-02 00:00:00";
        std::exit(device_time && replaced ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(ClockTest, OffsetAndScaleAdjustTheClock) {
  TM::SetTimeOffset(10, 0, 0);
  EXPECT_EQ(Std(TM::GetNowDateTime()), "2016-01-01 12:00:10");
  EXPECT_EQ(Std(TM::GetNowDateTimeNoTimeOffs()), "2016-01-01 12:00:00");
  // Scale 2 from a scale base 100 device seconds ago: 200 extra seconds.
  const auto device = std::chrono::system_clock::from_time_t(1500000100);
  engine::Time::SetDeviceClock([device] { return device; });
  // The first argument returns to 0, so the ten seconds from above drop out. What remains is
  // (1500000100 - 1500000000) * 2 = 200 seconds, or 3:20 past noon.
  TM::SetTimeOffset(0, 1500000000, 2);
  EXPECT_EQ(Std(TM::GetNowDateTime()), "2016-01-01 12:03:20");
}

TEST_F(ClockTest, ClockRunsWithFrameTimeAndAddBaseTimeMovesItForward) {
  harness.StepSeconds(2.0);
  const int64_t ran = (TM::GetNowDateTime() - At(2016, 1, 1, 12, 0, 0)).Ticks();
  // Compared with the engine's own frame time rather than a literal 2.0, with 2 ms of tolerance
  // for rounding.
  EXPECT_NEAR(static_cast<double>(ran) / TimeSpan::TicksPerSecond, engine::Time::time(), 0.002);
  // Setting the base again discards the time already run; without this the reading below would be
  // about two seconds later.
  TM::SetBaseTime(At(2016, 1, 1, 12, 0, 0));
  // The sign is inverted: a negative argument moves the clock forward, so -90 gives 12:01:30.
  TM::AddBaseTime(-90.0f);
  EXPECT_EQ(Std(TM::GetNowDateTime()), "2016-01-01 12:01:30");
}

TEST_F(ClockTest, NextSecAndDayBoundaries) {
  // On an exact second the wait is a full second, not zero; at .250 it is the remaining 0.75.
  EXPECT_FLOAT_EQ(TM::GetNextSec(), 1.0f);
  TM::SetBaseTime(At(2016, 3, 1, 23, 59, 59, 250));
  EXPECT_FLOAT_EQ(TM::GetNextSec(), 0.75f);
  EXPECT_EQ(TM::getTodayStartTime(), At(2016, 3, 1));
  EXPECT_EQ(TM::getNextDayStartTime(), At(2016, 3, 2));
  // 2016 is a leap year, so the day before March 1 is February 29. A day's end is its last
  // millisecond, not its last tick.
  EXPECT_EQ(TM::getYesterdayEndTime(), At(2016, 2, 29, 23, 59, 59, 999));
  EXPECT_EQ(TM::getTodayEndTime(), At(2016, 3, 1, 23, 59, 59, 999));
  // A sub-millisecond remainder stays.
  const DateTime odd = DateTime::FromTicks(At(2016, 3, 1, 5).Ticks() + 1234);
  // The day start is reached by taking off hours, minutes, seconds and milliseconds, which leaves
  // the 1234 extra ticks in place.
  EXPECT_EQ(TM::getDayStartTime(odd).Ticks(), At(2016, 3, 1).Ticks() + 1234);

  TM::SetBaseTime(At(2016, 3, 2, 0, 0, 0));
  // True for a moment on the day before the clock's date, even one second before midnight. The
  // same date gives false, although 23:00 is still ahead of the clock.
  EXPECT_TRUE(TM::IsExtendDay(At(2016, 3, 1, 23, 59, 59)));
  EXPECT_FALSE(TM::IsExtendDay(At(2016, 3, 2, 23, 0, 0)));
}

TEST(ClockConversions, UnixAndCompactSeconds) {
  // Compact seconds count from Unix second 1420038000, which is 2014-12-31 15:00:00 UTC.
  EXPECT_EQ(Std(TM::ConvToDatetimeFromSquadSec(0)), "2014-12-31 15:00:00");
  EXPECT_EQ(TM::convUnixTimeToDateString2(0), "1970-01-01 00:00:00");
  EXPECT_EQ(TM::convUnixTimeToDateString(1420038000), "20141231150000");
  // The fraction is cut, not rounded: 900 ms past midnight still gives the second of midnight.
  EXPECT_EQ(TM::convDateTimeToUnixTime(At(2016, 1, 1, 0, 0, 0, 900)),
            TM::convDateTimeToUnixTime(At(2016, 1, 1)));
  EXPECT_EQ(TM::convDateTimeToUnixTime(At(2016, 1, 1)), 1451606400);
  EXPECT_EQ(TM::convDateTimeToUnixTime(At(1969, 12, 31, 23, 59, 59)), -1);
  // The smallest value is written as a subtraction because 2147483648 does not fit a 32-bit int,
  // and the braced list needs a single element type.
  for (int32_t unix : {0, 1, 1420038000, 2147483647, -2147483647 - 1}) {
    EXPECT_EQ(TM::convDateTimeToUnixTime(TM::convUnixTimeToDateTime(unix)), unix);
  }
  // The largest compact value of the 32-bit sum, and one past it (no wrap to 1901).
  EXPECT_EQ(Std(TM::ConvToDatetimeFromSquadSec(2147483647 - 1420038000)), "2038-01-19 03:14:07");
  EXPECT_EQ(Std(TM::ConvToDatetimeFromSquadSec(2147483647 - 1420038000 + 1)),
            "2038-01-19 03:14:08");
}

TEST(ClockParsers, FormsTable) {
  struct Case {
    const char* text;
    std::optional<DateTime> expected;
  };
  const DateTime jan1 = At(2016, 1, 1);
  // An empty expectation means the text is refused, whereas empty text is accepted and reads as
  // the minimum date. Month and hour may have one digit, as in 2016-2-29 7:05:09.
  const Case cases[] = {
      {"", DateTime::MinValue()},
      {"0001-01-01 00:00:00", DateTime::MinValue()},
      {"2016-01-01 00:00:00", jan1},
      {"20160101000000", jan1},
      {"2016/01/01 00:00:00", jan1},
      {"2016-2-29 7:05:09", At(2016, 2, 29, 7, 5, 9)},
      {"2016-01-01", std::nullopt},           // no time part
      {"2016-13-01 00:00:00", std::nullopt},  // month out of range
      {"2015-02-29 00:00:00", std::nullopt},  // not a leap year
      {"2016-01-01 00:00:xx", std::nullopt},  // not digits
      {"2016-12-31 23:59:59", At(2016, 12, 31, 23, 59, 59)},
      {"2016-01-01 24:00:00", std::nullopt},    // hour out of range
      {"2016-01-01 00:60:00", std::nullopt},    // minute out of range
      {"2016-01-01T00:00:00", std::nullopt},    // another separator
      {"2016-01-01 00:00:0+", std::nullopt},    // a sign in place of a digit
      {"+2016-1-01 00:00:00", At(2016, 1, 1)},  // as long as the standard form, not in it
      {"2016010100", std::nullopt},             // short positional text
      {"2016-01/01 00:00:00", std::nullopt},    // both separators
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The three Try parsers must agree on every row. String2DateTime turns a refusal into the
    // minimum date, so its callers can't tell bad text from a real 0001-01-01.
    EXPECT_EQ(TM::TryString2DateTime(c.text), c.expected);
    EXPECT_EQ(TM::TryString2DateTime2(c.text), c.expected);
    EXPECT_EQ(TM::TryString2DateTime3(c.text), c.expected);
    EXPECT_EQ(TM::String2DateTime(c.text), c.expected.value_or(DateTime::MinValue()));
  }
  EXPECT_TRUE(TM::IsEmptyDateTimeValue(TM::String2DateTime({})));
  // Parses the positional form, then writes it with the given pattern; the 05 seconds vanish
  // because the pattern has no place for them.
  EXPECT_EQ(TM::StringFormat("20160102030405", "yyyy/MM/dd HH:mm"), "2016/01/02 03:04");
}

TEST(ClockParsers, LongTexts) {
  // The digits of the date are read as one decimal number, which needs 64 bits.
  EXPECT_EQ(TM::String2Long("2016-01-01 00:00:00"), 20160101000000LL);
  EXPECT_EQ(TM::Long2String("20160101000000"), "2016-01-01 00:00:00");
  EXPECT_TRUE(TM::IsFormat_yyyyMMddHHmmss("20160101000000"));
  EXPECT_FALSE(TM::IsFormat_yyyyMMddHHmmss("2016-01-01"));
}

TEST_F(ClockTest, SumsDifferencesAndPeriods) {
  // A null time stands for the current clock, here the fixture's noon.
  EXPECT_EQ(TM::AddTimeSec(0, std::nullopt), "2016-01-01 12:00:00");
  EXPECT_EQ(TM::AddTimeMin(-1, "2016-01-01 00:00:00"), "2015-12-31 23:59:00");
  // With one argument the difference runs from the clock to the text, 12:01 minus 12:00; with two
  // it is the second minus the first.
  EXPECT_EQ(TM::DiffTime("2016-01-01 12:01:00").WholeSeconds(), 60);
  EXPECT_EQ(TM::DiffTime("2016-01-01 00:00:00", "2016-01-02 00:00:00").WholeSeconds(), 86400);

  // A null bound leaves that side open, and without a third argument the clock is the moment
  // tested.
  EXPECT_TRUE(TM::IsPeriod(std::nullopt, std::nullopt));
  EXPECT_TRUE(TM::IsPeriod("", std::nullopt));
  EXPECT_TRUE(TM::IsPeriod("2016-01-01 00:00:00", "2016-01-01 12:00:00"));  // end inclusive
  EXPECT_FALSE(TM::IsPeriod("2016-01-01 12:00:01", std::nullopt));
  EXPECT_FALSE(TM::IsPeriod("2015-01-01 00:00:00", "2016-01-01 11:59:59"));
  EXPECT_TRUE(TM::IsPeriod("2015-01-01 00:00:00", "2015-01-02 00:00:00", "2015-01-02 00:00:00"));
  // A null check text reads as the minimum date-time.
  EXPECT_TRUE(TM::IsPeriod("", "2015-01-02 00:00:00", std::nullopt));
  EXPECT_FALSE(TM::IsPeriod("2015-01-01 00:00:00", std::nullopt, std::nullopt));
}

TEST(ClockBands, TimeZonesAndSeasons) {
  using Z = TM::TIME_ZONE;
  using S = TM::SEASON;
  // Each pair holds the first and last minutes of a band, so an off-by-one hour shows up. NIGHT
  // appears twice because it wraps midnight, from 19:00 to before 03:00.
  const std::pair<const char*, Z> zones[] = {
      {"2016-01-01 00:00:00", Z::NIGHT},         {"2016-01-01 02:59:00", Z::NIGHT},
      {"2016-01-01 03:00:00", Z::EARLY_MORNING}, {"2016-01-01 05:59:00", Z::EARLY_MORNING},
      {"2016-01-01 06:00:00", Z::MORNING},       {"2016-01-01 10:59:00", Z::MORNING},
      {"2016-01-01 11:00:00", Z::NOON},          {"2016-01-01 14:59:00", Z::NOON},
      {"2016-01-01 15:00:00", Z::EVENING},       {"2016-01-01 18:59:00", Z::EVENING},
      {"2016-01-01 19:00:00", Z::NIGHT},         {"2016-01-01 23:59:59", Z::NIGHT},
  };
  for (const auto& [text, zone] : zones) EXPECT_EQ(TM::GetTimeZone(text), zone) << text;
  // Seasons change on the first of March, June, September and December; WINTER wraps the year end
  // and includes the leap day.
  const std::pair<const char*, S> seasons[] = {
      {"2016-01-01 00:00:00", S::WINTER}, {"2016-02-29 00:00:00", S::WINTER},
      {"2016-03-01 00:00:00", S::SPRING}, {"2016-05-31 00:00:00", S::SPRING},
      {"2016-06-01 00:00:00", S::SUMMER}, {"2016-08-31 00:00:00", S::SUMMER},
      {"2016-09-01 00:00:00", S::AUTUMN}, {"2016-11-30 00:00:00", S::AUTUMN},
      {"2016-12-01 00:00:00", S::WINTER},
  };
  for (const auto& [text, season] : seasons) EXPECT_EQ(TM::GetSeason(text), season) << text;
  EXPECT_EQ(TM::GetTimeZone(At(2016, 7, 1, 12, 30)), Z::NOON);
  EXPECT_EQ(TM::GetSeason(At(2016, 7, 1)), S::SUMMER);
}

TEST(ClockDateTime, RangeAndFormat) {
  // Stepping past either end yields no value instead of wrapping round.
  EXPECT_FALSE(DateTime::MaxValue().TryAdd(TimeSpan(1)).has_value());
  EXPECT_FALSE(DateTime::MinValue().TryAdd(TimeSpan(-1)).has_value());
  EXPECT_EQ(DateTime::MaxValue().Format("yyyy-MM-dd HH:mm:ss.fffffff"),
            "9999-12-31 23:59:59.9999999");
  EXPECT_EQ(At(2016, 2, 29, 1, 2, 3).Format("yyyyMMddHHmmss"), "20160229010203");
}

}  // namespace
