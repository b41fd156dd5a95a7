// What a counting treatment row shows each frame: the time left and the cost now.
#pragma once

#include <optional>
#include <string>

namespace Treatment {

// A passed end time becomes none; the text is "0:00" under a second, "m:ss" under an hour,
// "60:00" at exactly an hour, else the hours rounded up as "N Hrs".
struct Countdown {
  std::optional<std::string> end;
  std::string text;
};
Countdown CountDown(std::optional<std::string> end);

// The texts of a log row's relation: 0 none (a request may be sent), 1, 2, 3 their notes,
// anything else none.
std::string LogRowStateText(int32_t state);
std::string LogUnitStateText(int32_t state);

}  // namespace Treatment
