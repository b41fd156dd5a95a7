// Common's regenerating counters (values that move one step toward their bound per interval)
// and the time-left texts shown for them.

#pragma once

// Regenerating counters and time-left texts of Common. A counter is a value, its bound and
// the due time of the next step, kept by the owner and passed by reference; each elapsed
// interval moves one step. Times come from the game clock, never the device clock.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/time/DateTime.h"
#include "foundation/record/Value.h"

struct CommonCounters {
  // Text forms: the due time is a "yyyy-MM-dd HH:mm:ss" text, none when no step is pending.
  // Rising to a_max / falling to a_max; true when the value or the due time changed.
  static bool updateCure(int32_t& a_now, int32_t a_max, std::optional<std::string>& a_time,
                         int32_t a_interval);
  static bool updateCureRev(int32_t& a_now, int32_t a_max, std::optional<std::string>& a_time,
                            int32_t a_interval);
  // Date forms: the due time becomes the current time where the text forms clear it.
  static bool updateCure2(int32_t& a_now, int32_t a_max, DateTime& a_time, int32_t a_interval);
  static bool updateCureRev2(int32_t& a_now, int32_t a_max, DateTime& a_time, int32_t a_interval);

  // Time until a rising text-form counter is full, or a_default when it is.
  static std::string GetTimeLeft(int32_t a_now, int32_t a_max,
                                 const std::optional<std::string>& a_time, int32_t a_interval_sec,
                                 std::string_view a_default, int32_t a_day);
  // "m:ss" below an hour, "60:00" at an hour, else "N Hrs" or "N Days" rounded up.
  static std::string GetTimeLeftStr(int64_t sec, bool isDayShow);
  // The time text at which the counter reaches its bound; empty when it is there.
  static std::string GetTimeLeftTimeString(int32_t a_now, int32_t a_max,
                                           const std::optional<std::string>& a_time,
                                           int32_t a_interval_sec, bool a_rev);
  // {"hour", "min", "sec"} of a number of seconds (negative reads as 0).
  static Dict CalcTimeForSecond(int32_t a_second);
  // Flags: 1 stop after the first part written, 2 show zero minutes and seconds, 4 seconds
  // only when nothing else was written.
  static std::string ConvertTimeForSecond(int32_t a_second, int32_t a_extra);
};
