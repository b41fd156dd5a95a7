#pragma once

// The times of master rows ("yyyyMMddHHmmss") and of records ("yyyy-MM-dd HH:mm:ss"), read as the
// client reads them (no zone offset) into Unix seconds.

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

inline std::optional<int64_t> ReadTime(std::string_view text) {
  std::tm t{};
  const std::string copy(text);
  const char* format =
      copy.find('-') != std::string::npos ? "%4d-%2d-%2d %2d:%2d:%2d" : "%4d%2d%2d%2d%2d%2d";
  if (std::sscanf(copy.c_str(), format, &t.tm_year, &t.tm_mon, &t.tm_mday, &t.tm_hour, &t.tm_min,
                  &t.tm_sec) != 6)
    return std::nullopt;
  t.tm_year -= 1900;
  t.tm_mon -= 1;
  return static_cast<int64_t>(timegm(&t));
}

inline std::string TimeText(int64_t unix_seconds) {
  const std::time_t t = static_cast<std::time_t>(unix_seconds);
  std::tm utc{};
  gmtime_r(&t, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
  return text;
}

}  // namespace devserver
