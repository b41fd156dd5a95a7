// Regenerating counters and time-left texts of Common. Every span is kept in 64 bits: a due
// time of the minimum date-time ("no time") lies about 6 * 10^10 seconds back, far beyond 32.

#include <cmath>
#include <cstdio>

#include "foundation/common/CommonCounters.h"
#include "foundation/time/TimeManager.h"

namespace {

// Current time as the text forms see it: the standard text read back (whole seconds).
DateTime NowForText() {
  // Dropping the fraction of a second matches the precision of the stored due texts, so the
  // difference between the two comes out in whole seconds.
  return TimeManager::String2DateTime(TimeManager::GetNowTime(TimeManager::kStandardFormat));
}

std::string ToText(DateTime t) {
  return t.Format(TimeManager::kStandardFormat);
}

// Steps that fit into e seconds once the due step is taken, stopping at `room` steps; e keeps
// the seconds left over. An interval of 0 or less lets every step fall due at once.
int64_t ExtraSteps(int64_t& e, int32_t interval, int64_t room) {
  if (room <= 0) return 0;
  // With e = 700, an interval of 300 and room for 5, two steps fit and e becomes 100. Testing the
  // interval first also keeps 0 out of the division.
  const int64_t steps = interval <= 0 ? room : std::min(room, e / interval);
  if (interval > 0) e -= steps * interval;
  return steps;
}

// One pass of a counter whose due step has fallen; `dir` is +1 rising, -1 falling. Returns
// whether the bound was reached.
bool Advance(int32_t& a_now, int32_t a_max, int64_t& e, int32_t interval, int dir) {
  // The due step is taken before the room is measured, so a_now must still be short of its bound
  // on entry. Rising from 1 toward 5 with e = 700 and an interval of 300, it gives 2, leaves room
  // for 3, adds two extra steps to reach 4 and leaves e at 100. On a false result e is below a
  // positive interval; on true the callers drop it.
  a_now += dir;
  const int64_t room = dir > 0 ? int64_t{a_max} - a_now : int64_t{a_now} - a_max;
  a_now = static_cast<int32_t>(int64_t{a_now} + dir * ExtraSteps(e, interval, room));
  return dir > 0 ? a_now >= a_max : a_now <= a_max;
}

bool StepText(int32_t& a_now, int32_t a_max, std::optional<std::string>& a_time, int32_t a_interval,
              int dir) {
  const bool pending = dir > 0 ? a_now < a_max : a_now > a_max;
  if (pending) {
    const DateTime c = NowForText();
    // Without a due time the first call only starts an interval; the value itself moves on a later
    // call.
    if (!a_time) {
      a_time = ToText(c.Add(TimeSpan::FromSeconds(a_interval)));
      return true;
    }
    int64_t e = (c - TimeManager::String2DateTime(*a_time)).WholeSeconds();
    // A negative e means the due time is still ahead; 0 means it falls exactly now and the step is
    // taken.
    if (e < 0) return false;
    if (Advance(a_now, a_max, e, a_interval, dir)) {
      a_time.reset();
    } else {
      // The leftover seconds count toward the next step: with e = 100 and an interval of 300 it
      // falls due in 200 seconds, so irregular calls lose no time.
      a_time = ToText(c.Add(TimeSpan::FromSeconds(a_interval - e)));
    }
    return true;
  }
  if (a_now != a_max || a_time) {
    a_time.reset();
    return true;
  }
  return false;
}

void AddRemaining(TimeSpan& r, int32_t a_now, int32_t a_max, bool has_time,
                  int32_t a_interval_sec) {
  // The pending step is left out because its remaining time is already in r. Rising from 2 to 5
  // with a due time leaves k = 2, which at 300 seconds adds 600. The 64-bit operand keeps the
  // product from being computed in 32 bits.
  const int64_t k = int64_t{a_max} - a_now - (has_time ? 1 : 0);
  if (k * a_interval_sec > 0) r = r + TimeSpan::FromSeconds(k * a_interval_sec);
}

TimeSpan RemainingSpan(DateTime c, int32_t a_now, int32_t a_max,
                       const std::optional<std::string>& a_time, int32_t a_interval_sec) {
  // An overdue time makes this part negative and shortens the total; with no due time the span
  // starts at zero.
  TimeSpan r = a_time ? TimeManager::String2DateTime(*a_time) - c : TimeSpan();
  AddRemaining(r, a_now, a_max, a_time.has_value(), a_interval_sec);
  return r;
}

int64_t FloorSeconds(TimeSpan r) {
  // Rounds down for negative spans too, so -0.5 gives -1 where a cast alone would give 0.
  return static_cast<int64_t>(std::floor(r.TotalSeconds()));
}

}  // namespace

bool CommonCounters::updateCure(int32_t& a_now, int32_t a_max, std::optional<std::string>& a_time,
                                int32_t a_interval) {
  return StepText(a_now, a_max, a_time, a_interval, +1);
}

bool CommonCounters::updateCureRev(int32_t& a_now, int32_t a_max,
                                   std::optional<std::string>& a_time, int32_t a_interval) {
  return StepText(a_now, a_max, a_time, a_interval, -1);
}

bool CommonCounters::updateCure2(int32_t& a_now, int32_t a_max, DateTime& a_time,
                                 int32_t a_interval) {
  const DateTime c = TimeManager::GetNowDateTime();
  if (a_now < a_max) {
    // Compared before any cut to whole seconds, so a step is not taken during the last fraction of
    // a second.
    if (c < a_time) return false;
    int64_t e = (c - a_time).WholeSeconds();
    // Advance runs before either branch is evaluated, so e already holds only the leftover seconds
    // when the next due time is built.
    a_time =
        Advance(a_now, a_max, e, a_interval, +1) ? c : c.Add(TimeSpan::FromSeconds(a_interval - e));
    return true;
  }
  // At or above the bound the due time is never left in the future. If the value later drops
  // without a new due time being set, the next call steps at once and counts the time since then.
  if (a_time > c) {
    a_time = c;
    return true;
  }
  return false;
}

bool CommonCounters::updateCureRev2(int32_t& a_now, int32_t a_max, DateTime& a_time,
                                    int32_t a_interval) {
  const DateTime c = TimeManager::GetNowDateTime();
  if (a_now > a_max) {
    // Truncated toward zero: a step falls due once less than a second remains.
    int64_t e = (c - a_time).WholeSeconds();
    if (e < 0) return false;
    a_time =
        Advance(a_now, a_max, e, a_interval, -1) ? c : c.Add(TimeSpan::FromSeconds(a_interval - e));
    return true;
  }
  // Below the bound the due time follows the clock on each call; at the bound only a future one is
  // pulled back.
  if (a_now < a_max || a_time > c) {
    a_time = c;
    return true;
  }
  return false;
}

std::string CommonCounters::GetTimeLeft(int32_t a_now, int32_t a_max,
                                        const std::optional<std::string>& a_time,
                                        int32_t a_interval_sec, std::string_view a_default,
                                        int32_t a_day) {
  if (a_now >= a_max) return std::string(a_default);
  // The counter is only read, not advanced, so an overdue step shortens the span and can bring the
  // text down to "0:00".
  const TimeSpan r = RemainingSpan(NowForText(), a_now, a_max, a_time, a_interval_sec);
  return GetTimeLeftStr(FloorSeconds(r), a_day > 0);
}

std::string CommonCounters::GetTimeLeftStr(int64_t sec, bool isDayShow) {
  char buf[64];
  if (sec < 1) return "0:00";
  if (sec < 3600) {
    std::snprintf(buf, sizeof buf, "%lld:%02lld", static_cast<long long>(sec / 60),
                  static_cast<long long>(sec % 60));
    return buf;
  }
  if (sec == 3600) return "60:00";
  // Rounding up means 3601 seconds reads "2 Hrs". Exactly 86400 still reads "24 Hrs", while 86401
  // with days shown reads "2 Days".
  const double h = static_cast<double>(sec) / 3600.0;
  if (sec > 86400 && isDayShow) {
    std::snprintf(buf, sizeof buf, "%lld Days", static_cast<long long>(std::ceil(h / 24.0)));
  } else {
    std::snprintf(buf, sizeof buf, "%lld Hrs", static_cast<long long>(std::ceil(h)));
  }
  return buf;
}

std::string CommonCounters::GetTimeLeftTimeString(int32_t a_now, int32_t a_max,
                                                  const std::optional<std::string>& a_time,
                                                  int32_t a_interval_sec, bool a_rev) {
  // The update works on copies, so asking for the text does not move the caller's counter, yet
  // overdue steps are settled before the rest is measured.
  int32_t now = a_now;
  std::optional<std::string> time = a_time;
  if (a_rev) {
    updateCureRev(now, a_max, time, a_interval_sec);
  } else {
    updateCure(now, a_max, time, a_interval_sec);
  }
  if (now == a_max) return std::string();
  const DateTime c = NowForText();
  const int64_t s = FloorSeconds(RemainingSpan(c, now, a_max, time, a_interval_sec));
  // A rising value above its bound also ends here: its due time was cleared and, for a positive
  // interval, no steps are added.
  if (s <= 0) return std::string();
  return ToText(c.Add(TimeSpan::FromSeconds(s)));
}

Dict CommonCounters::CalcTimeForSecond(int32_t a_second) {
  const int32_t s = a_second < 0 ? 0 : a_second;
  Dict out;
  // For example, 3725 seconds splits into 1 hour, 2 minutes and 5 seconds.
  out.Set("hour", s / 3600);
  out.Set("min", s % 3600 / 60);
  out.Set("sec", s % 60);
  return out;
}

std::string CommonCounters::ConvertTimeForSecond(int32_t a_second, int32_t a_extra) {
  const Dict parts = CalcTimeForSecond(a_second);
  const int32_t hour = parts["hour"].AsInt32();
  const int32_t min = parts["min"].AsInt32();
  const int32_t sec = parts["sec"].AsInt32();
  const bool first_only = (a_extra & 1) != 0;
  const bool show_zero = (a_extra & 2) != 0;
  const bool secs_if_alone = (a_extra & 4) != 0;
  std::string text;
  if (hour > 0) text += std::to_string(hour) + "\u3000Hours";
  if (first_only && !text.empty()) return text;
  // With flags 1 and 2 together, 45 seconds gives "0 Mins", because the zero minutes count as the
  // first part written.
  if (min > 0 || show_zero) text += std::to_string(min) + " Mins";
  if (first_only && !text.empty()) return text;
  // The empty test makes a duration of 0 read "0 Secs". Flags 2 and 4 together leave the seconds
  // out, since the minutes are then already written.
  const bool secs = secs_if_alone ? text.empty() : (sec > 0 || show_zero || text.empty());
  if (secs) text += std::to_string(sec) + " Secs";
  return text;
}
