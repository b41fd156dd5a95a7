// DateTime and TimeSpan, the zone-free calendar time and duration used by the game clock
// and every time text.

#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Signed duration in 100 ns ticks.
class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}
  static constexpr TimeSpan FromSeconds(int64_t s) { return TimeSpan(s * TicksPerSecond); }
  // Rounded to whole milliseconds, as the clock's additions are.
  static TimeSpan FromSecondsReal(double s);

  constexpr int64_t Ticks() const { return _ticks; }
  constexpr double TotalSeconds() const {
    return static_cast<double>(_ticks) / static_cast<double>(TicksPerSecond);
  }
  // Whole seconds truncated toward zero, in 64 bits.
  constexpr int64_t WholeSeconds() const { return _ticks / TicksPerSecond; }

  constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
  constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(_ticks + o._ticks); }
  constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(_ticks - o._ticks); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  int64_t _ticks = 0;
};

// Calendar date and time of day without a zone, 100 ns resolution, from 0001-01-01 00:00:00
// to 9999-12-31 23:59:59.9999999. The minimum stands for "no time".
class DateTime {
 public:
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999LL;

  constexpr DateTime() = default;
  static constexpr DateTime FromTicks(int64_t ticks) { return DateTime(ticks); }
  static constexpr DateTime MinValue() { return DateTime(0); }
  static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
  // None when a field is out of range.
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0,
                                           int minute = 0, int second = 0, int millisecond = 0);

  constexpr int64_t Ticks() const { return _ticks; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(_ticks / TimeSpan::TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(_ticks / TimeSpan::TicksPerSecond % 60); }
  int Millisecond() const {
    return static_cast<int>(_ticks / TimeSpan::TicksPerMillisecond % 1000);
  }
  DateTime Date() const { return DateTime(_ticks - _ticks % TimeSpan::TicksPerDay); }

  // None when the result leaves the date-time range.
  std::optional<DateTime> TryAdd(TimeSpan span) const;
  // Out of range: logs one error line and stops at the nearest bound.
  DateTime Add(TimeSpan span) const;
  DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSecondsReal(seconds)); }

  // Patterns of letters y, M, d, H, m, s, f (the run length is the field width); any other
  // character is copied.
  std::string Format(std::string_view pattern) const;

  constexpr TimeSpan operator-(DateTime o) const { return TimeSpan(_ticks - o._ticks); }
  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  constexpr explicit DateTime(int64_t ticks) : _ticks(ticks) {}
  void Civil(int& year, int& month, int& day) const;

  int64_t _ticks = 0;
};
