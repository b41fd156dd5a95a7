// TimeManager, the game clock synced to the server and all the time conversions: time texts,
// unix and compact seconds, periods, day boundaries, time zones and seasons.

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/time/DateTime.h"

// The one game clock and every conversion between time texts, date-times, unix seconds and
// the compact seconds the game server sends. The clock is main-thread only (it reads the
// engine's frame time); parsers and conversions keep no state and may run on any thread.
//
// Malformed time texts: the parsers log one error line and give the minimum date-time (the
// "no time" value); the Try forms let a caller tell a malformed text from an empty one.
class TimeManager {
 public:
  enum class TIME_ZONE : int32_t {
    EARLY_MORNING = 0,
    MORNING = 1,
    NOON = 2,
    EVENING = 3,
    NIGHT = 4
  };
  enum class SEASON : int32_t { SPRING = 0, SUMMER = 1, AUTUMN = 2, WINTER = 3 };

  static constexpr int32_t kst7203_base_epoch = 1420038000;
  static constexpr std::string_view kStandardFormat = "yyyy-MM-dd HH:mm:ss";

  TimeManager() = delete;

  // Clock.
  static void SetBaseTime(DateTime base);
  static void SetBaseTime(std::string_view text);
  static void AddBaseTime(float seconds);
  static void SetTimeOffset(float time_offs, int32_t unix_epoch_scale_base, float scale);
  static DateTime GetNowDateTime(bool flag = false);
  static DateTime GetNowDateTimeNoTimeOffs();
  static std::string GetNowTime(std::string_view format);
  static std::string GetNowDate() { return GetNowTime("yyyy-MM-dd"); }
  static float GetNextSec();
  // The zone offset is zero: the UTC instant's clock reading.
  static DateTime GetJstDateTime(DateTime utc);
  // The device's local wall-clock reading, apart from the game clock (stamps made before the
  // server time is known); any thread.
  static DateTime GetDeviceLocalDateTime();

  // Conversions.
  static DateTime convUnixTimeToDateTime(int32_t unix_seconds);
  static std::string convUnixTimeToDateString(int32_t unix_seconds);
  static std::string convUnixTimeToDateString2(int32_t unix_seconds);
  static int64_t convDateTimeToUnixTime(DateTime time);
  static DateTime ConvToDatetimeFromSquadSec(int32_t squadSec);
  static std::string DateTime2String(DateTime time, std::string_view format);
  static std::string StringFormat(std::string_view text, std::string_view format);

  static DateTime String2DateTime(std::string_view text);
  static DateTime String2DateTime2(std::string_view text);
  static DateTime String2DateTime3(std::string_view text);
  static std::optional<DateTime> TryString2DateTime(std::string_view text);
  // A text written exactly in kStandardFormat, read by position; none for any other text and
  // for a time that does not exist.
  static std::optional<DateTime> TryStandardDateTime(std::string_view text);
  static std::optional<DateTime> TryString2DateTime2(std::string_view text);
  static std::optional<DateTime> TryString2DateTime3(std::string_view text);

  static int64_t String2Long(std::string_view text);
  static std::string Long2String(std::string_view text);
  static bool IsFormat_yyyyMMddHHmmss(std::string_view text) { return text.size() == 14; }
  static constexpr DateTime GetEmptyDateTimeValue() { return DateTime::MinValue(); }
  static constexpr bool IsEmptyDateTimeValue(DateTime time) { return time == DateTime::MinValue(); }

  // Differences, sums and periods. A null text (nullopt) is distinct from an empty one.
  static TimeSpan DiffTime(std::string_view end);
  static TimeSpan DiffTime(DateTime end);
  static TimeSpan DiffTime(std::string_view start, std::string_view end);
  static TimeSpan DiffTime(DateTime start, DateTime end) { return end - start; }
  static std::string AddTimeSec(int32_t seconds, std::optional<std::string_view> text);
  static std::string AddTimeMin(int32_t minutes, std::optional<std::string_view> text);
  static bool IsPeriod(DateTime start, DateTime end, DateTime check) {
    return start <= check && check <= end;
  }
  static bool IsPeriod(DateTime start, DateTime end);
  static bool IsPeriod(std::optional<std::string_view> start, std::optional<std::string_view> end);
  static bool IsPeriod(std::optional<std::string_view> start, std::optional<std::string_view> end,
                       std::optional<std::string_view> check);

  // Day boundaries of the game clock (the day changes at 00:00).
  static DateTime getDayStartTime(DateTime time);
  static DateTime getTodayStartTime();
  static DateTime getNextDayStartTime();
  static DateTime getYesterdayEndTime();
  static DateTime getTodayEndTime();
  static bool IsExtendDay(DateTime time);

  // Bands of the day and the year.
  static TIME_ZONE GetTimeZone(std::string_view text);
  static TIME_ZONE GetTimeZone(DateTime time);
  static SEASON GetSeason(std::string_view text);
  static SEASON GetSeason(DateTime time);
};
