/*
 * Builds the short date texts of the ranking and vote screens. MonthDay and HourMinute are the two
 * base forms, and the headings, periods and footer lines are joined from them, so a change to
 * either form shows in the lines built on it.
 */
#include "rankings/lists/RankingTexts.h"

#include <cstdio>

#include "foundation/time/TimeManager.h"

namespace Ranking {

std::optional<DateTime> ReadTime(std::string_view text) {
  // Empty text gives none without reaching the parser.
  if (text.empty()) return std::nullopt;
  return TimeManager::TryString2DateTime(text);
}

std::string MonthDay(const DateTime& time) {
  return std::to_string(time.Month()) + "/" + std::to_string(time.Day());
}

std::string HourMinute(const DateTime& time) {
  // Room for two digits and the terminator, with one byte to spare.
  char minute[4];
  std::snprintf(minute, sizeof minute, "%02d", time.Minute());
  return std::to_string(time.Hour()) + ":" + minute;
}

std::string MonthDayTime(const DateTime& time) {
  return MonthDay(time) + " " + HourMinute(time);
}

std::string EventHeading(std::string_view name, const DateTime& end) {
  return std::string(name) + "(Until: " + MonthDayTime(end) + "UTC)";
}

std::string EventPeriodLine(const DateTime& start, const DateTime& end) {
  return "Rankings from: " + MonthDay(start) + " to " + MonthDay(end);
}

std::string WinpointPeriodLine(const DateTime& start, const DateTime& end,
                               std::string_view update_time) {
  return "Rankings as of " + MonthDay(start) + " to " + MonthDay(end) +
         "  Rankings are updated daily at " + std::string(update_time) + "0:00 UTC.";
}

std::string TeamBtlDay(const DateTime& start) {
  return MonthDay(start);
}

std::string TeamBtlTime(const DateTime& start, const DateTime& end) {
  // The end is shown as the last minute inside the period: an end at 15:00 reads 14:59, and one at
  // 0:00 reads 23:59.
  return HourMinute(start) + " to " + HourMinute(end.Add(TimeSpan::FromSeconds(-60)));
}

std::string TeamBtlPeriodLine(const DateTime& start) {
  return "Rankings from whole period: " + MonthDay(start);
}

std::string VotingPeriod(const DateTime& start, const DateTime& end) {
  return "(Voting Period: " + MonthDay(start) + " to " + MonthDay(end) + ")";
}

}  // namespace Ranking
