/*
 * Works out texts and times from its arguments and keeps no state between calls. GoalText and
 * JumpAddress both rest on ReplaceRuns, while the weekly end is computed in Unix seconds and the
 * daily end on calendar days.
 */
#include "missions/challenge/ChallengeRules.h"

#include "data/chara/CharaKeys.h"
#include "engine/io/Log.h"
#include "foundation/time/TimeManager.h"
#include "ui/scene/FadeManager.h"

namespace Challenge {

std::string ReplaceRuns(std::string_view text, std::string_view mark, std::string_view value) {
  std::string out;
  size_t at = 0;
  while (at < text.size()) {
    const size_t found = text.find(mark, at);
    // An empty mark would match without ever moving on, so it takes the same way out as no match:
    // the rest is copied unchanged.
    if (found == std::string_view::npos || mark.empty()) {
      out.append(text.substr(at));
      break;
    }
    out.append(text.substr(at, found - at));
    out.append(value);
    // Steps over the whole run, so with mark "○" and value "10" the text "○○○ wins" gives "10
    // wins".
    at = found;
    while (text.substr(at, mark.size()) == mark) at += mark.size();
  }
  return out;
}

std::string GoalText(std::string_view message, int32_t condition_value, int32_t obj_id) {
  std::string text = ReplaceRuns(message, "○", std::to_string(condition_value));
  if (obj_id != -1) text = ReplaceRuns(text, "×", std::to_string(obj_id));
  return text;
}

DateTime GetWeeklyEndTime(DateTime time) {
  constexpr int64_t kWeek = 604800;
  const auto base = TimeManager::String2DateTime("2015-11-16 03:00:00");
  const int64_t b = TimeManager::convDateTimeToUnixTime(base);
  const int64_t t = TimeManager::convDateTimeToUnixTime(time);
  int64_t rest = (t - b) % kWeek;
  // % keeps the sign of the dividend: a time one hour before the base gives -3600, which becomes
  // 601200, six days and 23 hours into the earlier week.
  if (rest < 0) rest += kWeek;
  return TimeManager::convUnixTimeToDateTime(static_cast<int32_t>(t - rest));
}

DateTime GetDailyEndTime(DateTime time, int32_t end_hour) {
  const DateTime day = time.Date();
  const DateTime end = day.Add(TimeSpan(TimeSpan::TicksPerHour * end_hour));
  // With end_hour 3, 02:59 ends the same day at 03:00, while 03:00 itself already ends the next
  // day.
  if (time.Hour() < end_hour) return end;
  return end.Add(TimeSpan(TimeSpan::TicksPerDay));
}

std::string NewFlgText(const std::vector<std::pair<int32_t, bool>>& entries) {
  if (entries.empty()) return {};
  std::string text;
  for (const auto& [id, flag] : entries)
    text += "|" + std::to_string(id) + "," + (flag ? "True" : "False");
  return text + "|";
}

std::optional<std::string> JumpAddress(std::string_view path) {
  const std::string address = ReplaceRuns(path, "scene://", "");
  if (!FadeManager::IsLinkTarget(address)) {
    engine::LogWarning("Challenge: jump \"" + std::string(path) +
                       "\" names no scene a link may open");
    return std::nullopt;
  }
  return address;
}

std::string CountdownText(TimeSpan rest) {
  if (rest.Ticks() < 0) rest = TimeSpan();
  // 7509 seconds give "02:05:09"; whole days are dropped, so 25 hours give "01:00:00".
  const int64_t seconds = rest.WholeSeconds();
  return StdChara::FormatDigits(seconds / 3600 % 24, 2) + ":" +
         StdChara::FormatDigits(seconds / 60 % 60, 2) + ":" +
         StdChara::FormatDigits(seconds % 60, 2);
}

}  // namespace Challenge
