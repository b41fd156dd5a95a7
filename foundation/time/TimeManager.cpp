// TimeManager: the clock state over the engine's frame time, the three time-text parsers
// sharing one shape rule, unix and compact-second conversions, and day and band lookups.

#include "foundation/time/TimeManager.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/io/Log.h"
#include "engine/time/Time.h"

namespace {

// 1970-01-01 00:00:00 in ticks of a ten-millionth of a second, the unit FromDeviceTime converts
// to.
constexpr DateTime UnixTimeBase() {
  return DateTime::FromTicks(621'355'968'000'000'000LL);
}

// Process-wide clock state; never reset (the global reset leaves the clock running).
struct ClockState {
  // The game time that belongs to the engine time held in time; the two are an anchor and must
  // change together.
  DateTime get_time;
  // -1 marks a clock that nobody has set yet; GetNowDateTime tests for exactly this value.
  float time = -1.0f;
  // Seconds added to each GetNowDateTime reading.
  float time_offs = 0.0f;
  DateTime time_scale_base;  // a UTC instant
  // Extra game seconds for each real second since time_scale_base; 0 switches that part off.
  float time_scale = 0.0f;
};

ClockState& Clock() {
  static ClockState state;
  return state;
}

float EngineTime() {
  return engine::Time::time();
}

// The clock reading of a device time point as a date-time without zone.
DateTime FromDeviceTime(engine::Time::TimePoint time) {
  const auto since_unix =
      std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(
          time.time_since_epoch());
  return UnixTimeBase().Add(TimeSpan(since_unix.count()));
}

DateTime DeviceUtcNow() {
  return FromDeviceTime(engine::Time::UtcNow());
}

// Accepts a text only if the whole of it is an int: "07" gives 7, while "7a", an empty text and an
// overflowing number give none.
std::optional<int> ParseField(std::string_view text) {
  int value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // from_chars reads a minus sign but refuses a plus, so the plus is skipped by hand.
  if (first != last && *first == '+') ++first;
  const auto [ptr, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || ptr != last || first == last) return std::nullopt;
  return value;
}

// The first N parts of `text` between `sep`s (any further ones are not looked at), and how many
// of them there are.
template <std::size_t N>
std::size_t SplitFirst(std::string_view text, char sep, std::array<std::string_view, N>& parts) {
  // With three parts, "a-b-c-d" gives a, b, c and a count of 3, while "a-b" gives a count of 2 and
  // leaves the last part empty. Callers must check the count before they use the parts.
  std::size_t count = 0;
  std::size_t start = 0;
  while (count < N) {
    const std::size_t at = text.find(sep, start);
    parts[count++] = text.substr(start, at == std::string_view::npos ? at : at - start);
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return count;
}

std::optional<DateTime> FromFieldTexts(std::string_view y, std::string_view mo, std::string_view d,
                                       std::string_view h, std::string_view mi,
                                       std::string_view s) {
  const auto fy = ParseField(y), fmo = ParseField(mo), fd = ParseField(d);
  const auto fh = ParseField(h), fmi = ParseField(mi), fs = ParseField(s);
  if (!fy || !fmo || !fd || !fh || !fmi || !fs) return std::nullopt;
  return DateTime::FromParts(*fy, *fmo, *fd, *fh, *fmi, *fs);
}

// "date<sep>date<sep>date HH:mm:ss"
std::optional<DateTime> ParseSeparated(std::string_view text, char date_sep) {
  std::array<std::string_view, 2> halves;
  // The fields need no padding, so "2024/3/5 7:08:09" is read as well. Anything after a second
  // space is dropped.
  if (SplitFirst(text, ' ', halves) < 2) return std::nullopt;
  std::array<std::string_view, 3> date;
  std::array<std::string_view, 3> time;
  if (SplitFirst(halves[0], date_sep, date) < 3 || SplitFirst(halves[1], ':', time) < 3)
    return std::nullopt;
  return FromFieldTexts(date[0], date[1], date[2], time[0], time[1], time[2]);
}

// "yyyyMMddHHmmss" by position.
std::optional<DateTime> ParseDigits(std::string_view t) {
  // This check must come first, as substr throws when its start lies past the end. Characters
  // after the fourteenth are ignored.
  if (t.size() < 14) return std::nullopt;
  return FromFieldTexts(t.substr(0, 4), t.substr(4, 2), t.substr(6, 2), t.substr(8, 2),
                        t.substr(10, 2), t.substr(12, 2));
}

// The three parsers hand a text to one another by its separators, so they agree on every
// text; a text with both "-" and "/" has no form and is rejected rather than bounced between
// them.
std::optional<DateTime> ParseAnyForm(std::string_view text) {
  // An empty text is a valid "no time" and not a failure, so the Try forms return a value for it
  // and ParseOrEmpty logs nothing.
  if (text.empty()) return DateTime::MinValue();
  // The commonest form by far, read by position; any other text takes the general road.
  if (auto standard = TimeManager::TryStandardDateTime(text)) return standard;
  // A text in the standard shape whose date does not exist also gets here; ParseSeparated reads
  // the same fields and rejects it again.
  const bool dash = text.find('-') != std::string_view::npos;
  const bool slash = text.find('/') != std::string_view::npos;
  if (dash && slash) return std::nullopt;
  if (dash) return ParseSeparated(text, '-');
  if (slash) return ParseSeparated(text, '/');
  return ParseDigits(text);
}

DateTime ParseOrEmpty(std::string_view text) {
  if (auto parsed = ParseAnyForm(text)) return *parsed;
  engine::LogError("TimeManager: unreadable time text \"" + std::string(text) + "\"");
  return DateTime::MinValue();
}

DateTime FromUnixSeconds(int64_t seconds) {
  return TimeManager::GetJstDateTime(UnixTimeBase().Add(TimeSpan::FromSeconds(seconds)));
}

// Drops the separator from the five characters at pos and reads the rest as one number: in
// "2024-03-15 18:30:00", position 11 gives 1830 and position 5 gives 315. A short or unreadable
// text is logged and gives 0, which then falls into the caller's first band.
int32_t BandValue(std::string_view text, std::size_t pos, char sep, const char* what) {
  if (text.size() >= pos + 5) {
    std::string digits;
    for (char c : text.substr(pos, 5)) {
      if (c != sep) digits += c;
    }
    if (auto v = ParseField(digits)) return *v;
  }
  engine::LogError(std::string("TimeManager: no ") + what + " in \"" + std::string(text) + "\"");
  return 0;
}

// The first row whose bound lies above the value wins.
template <class E>
E Band(int32_t value, std::initializer_list<std::pair<int32_t, E>> rows, E otherwise) {
  // The rows must be in ascending order, or a later, smaller bound could never match. A bound
  // itself belongs to the next band: 300 is not below 300.
  for (const auto& [below, band] : rows) {
    if (value < below) return band;
  }
  return otherwise;
}

}  // namespace

void TimeManager::SetBaseTime(DateTime base) {
  Clock().get_time = base;
  // Taken together with the base, so that the clock reads exactly base at this engine time and
  // runs on from there.
  Clock().time = EngineTime();
}

void TimeManager::SetBaseTime(std::string_view text) {
  SetBaseTime(String2DateTime(text));
}

void TimeManager::AddBaseTime(float seconds) {
  // This moves the anchor's engine time, not its date, so a positive value makes the clock read
  // earlier: at engine time 130 with the anchor at 100, adding 5 cuts the elapsed time from 30 to
  // 25 seconds.
  Clock().time += seconds;
}

void TimeManager::SetTimeOffset(float time_offs, int32_t unix_epoch_scale_base, float scale) {
  ClockState& c = Clock();
  c.time_offs = time_offs;
  c.time_scale_base = UnixTimeBase().Add(TimeSpan::FromSeconds(unix_epoch_scale_base));
  c.time_scale = scale;
}

DateTime TimeManager::GetNowDateTime(bool /*flag*/) {
  ClockState& c = Clock();
  // First use without a SetBaseTime starts the clock from the device's UTC time. It also replaces
  // the scale base, including one that SetTimeOffset stored before.
  if (c.time == -1.0f) {
    const DateTime utc = DeviceUtcNow();
    c.get_time = GetJstDateTime(utc);
    c.time = EngineTime();
    c.time_scale_base = utc;
  }
  const float elapsed = EngineTime() - c.time;
  const DateTime t = c.get_time.AddSeconds(static_cast<double>(elapsed));
  // The scaled part is measured on the device clock, not on engine time. With an offset of 10, a
  // scale of 1 and 60 real seconds since the base, the result is 70 seconds ahead.
  const double adjustment =
      static_cast<double>(c.time_offs) +
      (DeviceUtcNow() - c.time_scale_base).TotalSeconds() * static_cast<double>(c.time_scale);
  return t.AddSeconds(adjustment);
}

// Reads the anchor as it stands and does not do the first-use setup of GetNowDateTime, so the
// clock must have been set before. Both the offset and the scaled part are left out.
DateTime TimeManager::GetNowDateTimeNoTimeOffs() {
  const ClockState& c = Clock();
  return c.get_time.AddSeconds(static_cast<double>(EngineTime() - c.time));
}

std::string TimeManager::GetNowTime(std::string_view format) {
  return GetNowDateTime().Format(format);
}

float TimeManager::GetNextSec() {
  // Seconds until the next full second: 0.75 at 250 milliseconds, and 1 rather than 0 exactly on a
  // second, so the result is never zero.
  return static_cast<float>(1000 - GetNowDateTime().Millisecond()) / 1000.0f;
}

DateTime TimeManager::GetJstDateTime(DateTime utc) {
  return utc;
}

DateTime TimeManager::convUnixTimeToDateTime(int32_t unix_seconds) {
  return FromUnixSeconds(unix_seconds);
}

DateTime TimeManager::GetDeviceLocalDateTime() {
  return FromDeviceTime(engine::Time::LocalNow());
}

std::string TimeManager::convUnixTimeToDateString(int32_t unix_seconds) {
  return convUnixTimeToDateTime(unix_seconds).Format("yyyyMMddHHmmss");
}

std::string TimeManager::convUnixTimeToDateString2(int32_t unix_seconds) {
  return convUnixTimeToDateTime(unix_seconds).Format(kStandardFormat);
}

int64_t TimeManager::convDateTimeToUnixTime(DateTime time) {
  // Cutting the fraction before the subtraction rounds to the earlier second on both sides of
  // 1970: 1969-12-31 23:59:59.5 gives -1, where truncating the difference would give 0.
  const DateTime whole =
      DateTime::FromTicks(time.Ticks() - time.Ticks() % TimeSpan::TicksPerSecond);
  return (whole - UnixTimeBase()).WholeSeconds();
}

// Counts seconds from kst7203_base_epoch, so 0 gives 2014-12-31 15:00:00; no zone offset is added.
DateTime TimeManager::ConvToDatetimeFromSquadSec(int32_t squadSec) {
  // Summed in 64 bits: a 32-bit sum would wrap to 1901 for times after 2038-01-19.
  return FromUnixSeconds(static_cast<int64_t>(squadSec) + kst7203_base_epoch);
}

std::string TimeManager::DateTime2String(DateTime time, std::string_view format) {
  return time.Format(format);
}

// A malformed or empty text comes out as the minimum date-time in the given format, not as an
// empty string.
std::string TimeManager::StringFormat(std::string_view text, std::string_view format) {
  return String2DateTime(text).Format(format);
}

DateTime TimeManager::String2DateTime(std::string_view text) {
  return ParseOrEmpty(text);
}
DateTime TimeManager::String2DateTime2(std::string_view text) {
  return ParseOrEmpty(text);
}
DateTime TimeManager::String2DateTime3(std::string_view text) {
  return ParseOrEmpty(text);
}

std::optional<DateTime> TimeManager::TryStandardDateTime(std::string_view text) {
  // A d stands for one digit and any other character must match itself. Signs, blanks and unpadded
  // fields therefore fail here, though the general parsers may still take them.
  constexpr std::string_view kShape = "dddd-dd-dd dd:dd:dd";
  if (text.size() != kShape.size()) return std::nullopt;
  int fields[6] = {};
  int field = 0;
  for (std::size_t i = 0; i < kShape.size(); ++i) {
    const char c = text[i];
    if (kShape[i] != 'd') {
      if (c != kShape[i]) return std::nullopt;
      // Each separator closes a field. The shape has five of them, so the index ends at 5, the
      // last slot of the array.
      ++field;
    } else if (c < '0' || c > '9') {
      return std::nullopt;
    } else {
      // Builds the number digit by digit: "2024" goes 2, 20, 202, 2024.
      fields[field] = fields[field] * 10 + (c - '0');
    }
  }
  return DateTime::FromParts(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
}

std::optional<DateTime> TimeManager::TryString2DateTime(std::string_view text) {
  return ParseAnyForm(text);
}
std::optional<DateTime> TimeManager::TryString2DateTime2(std::string_view text) {
  return ParseAnyForm(text);
}
std::optional<DateTime> TimeManager::TryString2DateTime3(std::string_view text) {
  return ParseAnyForm(text);
}

// Turns "2024-03-15 18:30:00" into 20240315183000. Every dash is dropped, so a leading minus is
// lost and "-5" gives 5; a slash stays and makes the text fail.
int64_t TimeManager::String2Long(std::string_view text) {
  std::string digits;
  for (char c : text) {
    if (c != ' ' && c != '-' && c != ':') digits += c;
  }
  int64_t value = 0;
  const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Covers stray characters, a number too large for 64 bits and a text with no digits left. Each
  // is logged and gives 0, the same result as a real zero.
  if (ec != std::errc() || ptr != digits.data() + digits.size() || digits.empty()) {
    engine::LogError("TimeManager: not a 64-bit number: \"" + std::string(text) + "\"");
    return 0;
  }
  return value;
}

std::string TimeManager::Long2String(std::string_view t) {
  std::optional<int> f[6];
  // A shorter text leaves all fields unset, and the loop below then reports it.
  if (t.size() >= 14) {
    f[0] = ParseField(t.substr(0, 4));
    // The two-digit fields start at 4, 6, 8, 10 and 12 for i from 1 to 5.
    for (int i = 1; i < 6; ++i) f[i] = ParseField(t.substr(2 + 2 * i, 2));
  }
  // Only checks that each field is a number, not that the date exists: a month of 13 passes into
  // the result.
  for (const auto& field : f) {
    if (!field) {
      engine::LogError("TimeManager: not a 14-digit time: \"" + std::string(t) + "\"");
      return std::string();
    }
  }
  // The fields come from at most four or two characters, so the output has 19 characters and fits
  // with room to spare.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", *f[0], *f[1], *f[2], *f[3], *f[4],
                *f[5]);
  return buf;
}

TimeSpan TimeManager::DiffTime(std::string_view end) {
  return DiffTime(String2DateTime(end));
}

TimeSpan TimeManager::DiffTime(DateTime end) {
  // Positive while end lies ahead of the game clock, negative once it has passed.
  return end - GetNowDateTime();
}

TimeSpan TimeManager::DiffTime(std::string_view start, std::string_view end) {
  return String2DateTime(end) - String2DateTime(start);
}

std::string TimeManager::AddTimeSec(int32_t seconds, std::optional<std::string_view> text) {
  // Only a null text means now. An empty or malformed one counts from the minimum date-time.
  const DateTime base = text ? String2DateTime(*text) : GetNowDateTime();
  return base.Add(TimeSpan::FromSeconds(seconds)).Format(kStandardFormat);
}

std::string TimeManager::AddTimeMin(int32_t minutes, std::optional<std::string_view> text) {
  const DateTime base = text ? String2DateTime(*text) : GetNowDateTime();
  return base.Add(TimeSpan(minutes * TimeSpan::TicksPerMinute)).Format(kStandardFormat);
}

bool TimeManager::IsPeriod(DateTime start, DateTime end) {
  return IsPeriod(start, end, GetNowDateTime());
}

bool TimeManager::IsPeriod(std::optional<std::string_view> start,
                           std::optional<std::string_view> end) {
  // A null bound leaves that side open. An empty end is different: it becomes the minimum
  // date-time, so the period has long ended.
  return IsPeriod(start ? String2DateTime(*start) : DateTime::MinValue(),
                  end ? String2DateTime(*end) : DateTime::MaxValue(), GetNowDateTime());
}

bool TimeManager::IsPeriod(std::optional<std::string_view> start,
                           std::optional<std::string_view> end,
                           std::optional<std::string_view> check) {
  // A null check is read as an empty text and becomes the minimum date-time, which lies inside
  // only if the start is that minimum as well.
  return IsPeriod(start ? String2DateTime(*start) : DateTime::MinValue(),
                  end ? String2DateTime(*end) : DateTime::MaxValue(),
                  String2DateTime(check.value_or(std::string_view())));
}

DateTime TimeManager::getDayStartTime(DateTime time) {
  // For 18:30:00.1234567 this removes 18:30:00.123 and leaves 00:00:00.0004567, so two results for
  // one day may differ by less than a millisecond. Compare days with Date(), as IsExtendDay does.
  const int64_t of_day = time.Ticks() % TimeSpan::TicksPerDay;
  // Whole milliseconds of the day go; a sub-millisecond remainder stays.
  return DateTime::FromTicks(time.Ticks() - (of_day - of_day % TimeSpan::TicksPerMillisecond));
}

DateTime TimeManager::getTodayStartTime() {
  return getDayStartTime(GetNowDateTime());
}

DateTime TimeManager::getNextDayStartTime() {
  return getTodayStartTime().Add(TimeSpan(TimeSpan::TicksPerDay));
}

DateTime TimeManager::getYesterdayEndTime() {
  // One millisecond before today's start, so 23:59:59.999 plus the remainder that getDayStartTime
  // keeps.
  return getTodayStartTime().Add(TimeSpan(-TimeSpan::TicksPerMillisecond));
}

DateTime TimeManager::getTodayEndTime() {
  return getNextDayStartTime().Add(TimeSpan(-TimeSpan::TicksPerMillisecond));
}

bool TimeManager::IsExtendDay(DateTime time) {
  // True for any other calendar day, whether past or future.
  return GetNowDateTime().Date() != time.Date();
}

TimeManager::TIME_ZONE TimeManager::GetTimeZone(std::string_view text) {
  using Z = TIME_ZONE;
  // 18:30 is read as 1830 and gives EVENING, 19:00 already gives NIGHT. Night wraps around
  // midnight, so it is both the first row and the fallback; an unreadable time counts as 0 and
  // gives NIGHT too.
  return Band(BandValue(text, 11, ':', "time of day"),
              {{300, Z::NIGHT},
               {600, Z::EARLY_MORNING},
               {1100, Z::MORNING},
               {1500, Z::NOON},
               {1900, Z::EVENING}},
              Z::NIGHT);
}

TimeManager::TIME_ZONE TimeManager::GetTimeZone(DateTime time) {
  // The standard format puts the hour at position 11, where the text overload looks for it.
  return GetTimeZone(time.Format(kStandardFormat));
}

TimeManager::SEASON TimeManager::GetSeason(std::string_view text) {
  using S = SEASON;
  // Month and day form one number: March 15 is 315 and gives SPRING. Winter spans the new year, so
  // it stands at both ends. The text needs dashes and padded fields; "2024/03/15" is logged and
  // falls to WINTER.
  return Band(BandValue(text, 5, '-', "month and day"),
              {{301, S::WINTER}, {601, S::SPRING}, {901, S::SUMMER}, {1201, S::AUTUMN}}, S::WINTER);
}

TimeManager::SEASON TimeManager::GetSeason(DateTime time) {
  return GetSeason(time.Format(kStandardFormat));
}
