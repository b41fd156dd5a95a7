#pragma once

// The challenge scene's rules that need no scene: goal texts, the daily and weekly ends, the
// new-state text sent when the scene ends, and the jump address of a goal.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/time/DateTime.h"

namespace Challenge {

// Every run of `mark` in `text` becomes `value` once.
std::string ReplaceRuns(std::string_view text, std::string_view mark, std::string_view value);
// The goal text: runs of "○" become the target, then runs of "×" the object id unless it is -1.
std::string GoalText(std::string_view message, int32_t condition_value, int32_t obj_id);

// The latest Monday 03:00:00 that is not after `time` (weeks counted from 2015-11-16 03:00).
DateTime GetWeeklyEndTime(DateTime time);
// The same day at `end_hour`:00 when `time` is before that hour, else the next day's.
DateTime GetDailyEndTime(DateTime time, int32_t end_hour);

// "|12,True|15,False|"; empty for no entries.
std::string NewFlgText(const std::vector<std::pair<int32_t, bool>>& entries);

// A goal jump's scene address: every "scene://" removed; none when the scene name (the part
// before the first "%") is not a scene a link may open (FadeManager::IsLinkTarget).
std::optional<std::string> JumpAddress(std::string_view path);

// "02:05:09" of a rest below one day (negative: "00:00:00").
std::string CountdownText(TimeSpan rest);

}  // namespace Challenge
