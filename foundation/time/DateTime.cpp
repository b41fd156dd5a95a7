// DateTime's calendar arithmetic: days to and from civil dates, range-checked construction
// and addition, and pattern formatting.

#include "foundation/time/DateTime.h"

#include <charconv>
#include <cmath>

#include "engine/io/Log.h"

namespace {

// Days from 0001-01-01 of a proleptic Gregorian date (month 1..12).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // falls last. For 2000-02-29, y becomes 1999, doy 365 and doe 146096, the last day of a 400-year
  // era.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719162 days separate 0001-01-01 from 1970-01-01; 719468 is the era origin offset.
  return era * 146097 + doe - 719468 + 719162;
}

bool IsLeap(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must already be 1..12, as it indexes the table unchecked.
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

void AppendPadded(std::string& out, int64_t value, std::size_t width) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  const auto size = static_cast<std::size_t>(end - digits);
  // The width is a minimum; a longer value is written whole.
  if (size < width) out.append(width - size, '0');
  out.append(digits, size);
}

}  // namespace

TimeSpan TimeSpan::FromSecondsReal(double s) {
  const double ms = s * 1000.0;
  // Adding half a millisecond away from zero before the truncating cast rounds to nearest for both
  // signs: -0.0026 s gives -2.6, then -3.1, then -3 ms, or -30,000 ticks.
  return TimeSpan(static_cast<int64_t>(ms >= 0 ? ms + 0.5 : ms - 0.5) * TicksPerMillisecond);
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute,
                                            int second, int millisecond) {
  // The month is tested before DaysInMonth is reached, and the short-circuit keeps a bad month
  // from indexing its table.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
      second < 0 || second > 59 || millisecond < 0 || millisecond > 999) {
    return std::nullopt;
  }
  const int64_t days = DaysFromCivil(year, month, day);
  return DateTime(days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                  minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
                  millisecond * TimeSpan::TicksPerMillisecond);
}

void DateTime::Civil(int& year, int& month, int& day) const {
  // Inverse of DaysFromCivil: the shift of 306 days makes z count from 0000-03-01.
  const int64_t z = _ticks / TimeSpan::TicksPerDay - 719162 + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Leap days are taken out before dividing by 365. On an era's last day, doe 146096 gives 146096
  // - 100 + 4 - 1 = 145999, so year 399; without the final term it would reach 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // mp counts months from March as 0 to February as 11. A doy of 365 gives mp 11, day 365 - 337 +
  // 1 = 29 and month 2.
  const int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // Needs the month set just above: January and February move back to the following calendar year.
  year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

int DateTime::Year() const {
  int y, m, d;
  Civil(y, m, d);
  return y;
}

int DateTime::Month() const {
  int y, m, d;
  Civil(y, m, d);
  return m;
}

int DateTime::Day() const {
  int y, m, d;
  Civil(y, m, d);
  return d;
}

std::optional<DateTime> DateTime::TryAdd(TimeSpan span) const {
  const int64_t t = span.Ticks();
  // The upper bound is compared with MaxTicks - t, so a sum past the limit is not formed.
  if ((t > 0 && _ticks > MaxTicks - t) || (t < 0 && _ticks < -t)) return std::nullopt;
  return DateTime(_ticks + t);
}

DateTime DateTime::Add(TimeSpan span) const {
  if (auto r = TryAdd(span)) return *r;
  engine::LogError("DateTime: addition leaves the date-time range; kept at the bound");
  // A zero span cannot get here, since TryAdd refuses only nonzero ones, so the sign alone picks
  // the bound.
  return span.Ticks() > 0 ? MaxValue() : MinValue();
}

std::string DateTime::Format(std::string_view pattern) const {
  int y, mo, d;
  Civil(y, mo, d);
  std::string out;
  out.reserve(pattern.size() + 4);
  for (std::size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    std::size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c) ++run;
    switch (c) {
      case 'y':
        // Only a run of exactly two shortens the year: 2005 gives "05" for yy but "2005" for y or
        // yyyy.
        AppendPadded(out, run == 2 ? y % 100 : y, run);
        break;
      case 'M':
        AppendPadded(out, mo, run);
        break;
      case 'd':
        AppendPadded(out, d, run);
        break;
      case 'H':
        AppendPadded(out, Hour(), run);
        break;
      case 'm':
        AppendPadded(out, Minute(), run);
        break;
      case 's':
        AppendPadded(out, Second(), run);
        break;
      case 'f': {
        const int64_t frac = _ticks % TimeSpan::TicksPerSecond;  // 7 digits
        std::string digits;
        AppendPadded(digits, frac, 7);
        // Cut, not rounded, after padding to seven digits: 50,000 ticks become "0050000", so fff
        // prints "005". Runs beyond seven still give seven digits.
        out += digits.substr(0, run > 7 ? 7 : run);
        break;
      }
      default:
        out.append(run, c);
        break;
    }
    i += run;
  }
  return out;
}
