// Time texts from the server and the local files: the parser forms ("yyyy-MM-dd HH:mm:ss",
// "yyyy/MM/dd HH:mm:ss", "yyyyMMddHHmmss"), the 14-digit and number forms, the day and season
// bands, sums and periods of up to three texts (the input split at new lines), and the text
// as a format pattern. A date-time that a text reads as comes back through the standard format.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "foundation/time/DateTime.h"
#include "foundation/time/TimeManager.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

std::vector<std::string_view> Lines(std::string_view text, std::size_t most) {
  std::vector<std::string_view> lines;
  while (lines.size() + 1 < most) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) break;
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  lines.push_back(text);
  return lines;
}

void ReadOne(std::string_view text) {
  if (const auto time = TimeManager::TryString2DateTime(text)) {
    const std::string standard = time->Format(TimeManager::kStandardFormat);
    fuzz::Check(TimeManager::TryString2DateTime(standard) == time,
                "a parsed date-time does not come back through the standard format");
  }
  (void)TimeManager::String2Long(text);
  (void)TimeManager::Long2String(text);
  (void)TimeManager::GetTimeZone(text);
  (void)TimeManager::GetSeason(text);
  (void)TimeManager::StringFormat(text, "yyyyMMddHHmmss");
  for (const std::int32_t step : {-1, 86'400, std::numeric_limits<std::int32_t>::max(),
                                  std::numeric_limits<std::int32_t>::min()}) {
    (void)TimeManager::AddTimeSec(step, text);
    (void)TimeManager::AddTimeMin(step, text);
  }
  (void)DateTime::FromParts(2025, 2, 28, 23, 59, 59, 999)->Format(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> lines = Lines(fuzz::AsText(data, size), 3);
  for (const std::string_view line : lines) ReadOne(line);
  const std::string_view start = lines[0];
  const std::string_view end = lines.size() > 1 ? lines[1] : lines[0];
  const std::string_view check = lines.size() > 2 ? lines[2] : lines[0];
  (void)TimeManager::DiffTime(start, end);
  (void)TimeManager::IsPeriod(start, end, check);
  return 0;
}
