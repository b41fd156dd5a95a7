// The date texts of the ranking and vote screens. Months, days and hours are plain numbers;
// minutes always have two digits (14:05), so a time never reads as 14:5.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/time/DateTime.h"

namespace Ranking {

// A server date-time text, or none when it does not read.
std::optional<DateTime> ReadTime(std::string_view text);

std::string MonthDay(const DateTime& time);      // 4/30
std::string HourMinute(const DateTime& time);    // 14:05
std::string MonthDayTime(const DateTime& time);  // 4/30 14:05

// The event heading: "<name>(Until: 4/30 14:05UTC)".
std::string EventHeading(std::string_view name, const DateTime& end);
// Footer lines of the event and win-point rankings.
std::string EventPeriodLine(const DateTime& start, const DateTime& end);
std::string WinpointPeriodLine(const DateTime& start, const DateTime& end,
                               std::string_view update_time);
// Team battle: the day, the hours (the end shown a minute before it falls) and the footer line.
std::string TeamBtlDay(const DateTime& start);
std::string TeamBtlTime(const DateTime& start, const DateTime& end);
std::string TeamBtlPeriodLine(const DateTime& start);
// The vote announcement's period: "(Voting Period: 3/5 to 3/20)".
std::string VotingPeriod(const DateTime& start, const DateTime& end);

}  // namespace Ranking
