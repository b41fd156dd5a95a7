#pragma once

// The stand-in server's clock: Unix seconds, the system clock unless a test sets its own; the
// stand-in's own time, that clock moved by what a start option or the time test path says; and
// the compact seconds the game's records carry (seconds since the game's epoch).

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace devserver {

using Clock = std::function<int64_t()>;

inline int64_t SystemSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The one time every route of a stand-in reads: its base clock moved by an offset, so day
// changes, end dates and recoveries can be reached without waiting for them.
class ServerClock {
 public:
  explicit ServerClock(Clock base = SystemSeconds) : _base(std::move(base)) {}

  int64_t Now() const { return _base() + _offset.load(); }
  // Whether a start option or the time test path has moved it from its base.
  bool IsMoved() const { return _offset.load() != 0; }
  // Moves the time by `seconds` (back when negative).
  void Shift(int64_t seconds) { _offset += seconds; }
  // Makes it `unix_seconds` now; it runs on from there.
  void Set(int64_t unix_seconds) { _offset = unix_seconds - _base(); }

 private:
  Clock _base;
  std::atomic<int64_t> _offset{0};
};

// The stand-in's time as the Clock its stores read.
inline Clock ClockOf(std::shared_ptr<const ServerClock> clock) {
  return [clock = std::move(clock)] { return clock->Now(); };
}

// The stand-in's day begins at 05:00 of the game clock's zone (UTC): the login bonus, the day's
// first win, free mixes and daily limits follow it.
inline constexpr int64_t kDayStartHour = 5;
inline constexpr int64_t kDaySeconds = 24 * 60 * 60;

// The latest day start at or before `unix_seconds`.
inline int64_t DayStart(int64_t unix_seconds) {
  const int64_t since = unix_seconds - kDayStartHour * 3600;
  const int64_t into_day = ((since % kDaySeconds) + kDaySeconds) % kDaySeconds;
  return unix_seconds - into_day;
}

// Unix seconds of compact second 0.
inline constexpr int64_t kCompactEpoch = 1420038000;

inline int64_t ToCompact(int64_t unix_seconds) {
  return unix_seconds - kCompactEpoch;
}

}  // namespace devserver
