// The account transfer's requests, its password rule, its made-up id and its limit date.
#pragma once

// The id is drawn from OpenSSL's generator by rejection sampling, so every one of the 35
// characters is equally likely and nothing is guessable from the clock. A password is only
// ever sent, never kept or logged.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/time/DateTime.h"

class HttpRequest2;

namespace TakeOver {

class StdTakeOver {
 public:
  using Callback = std::function<void(HttpRequest2&)>;

  static constexpr int32_t INPUT_BOX_X = 157;
  static constexpr int32_t INPUT_BOX_Y = 345;
  static constexpr int32_t INPUT_BOX_WIDTH = 525;
  static constexpr int32_t INPUT_BOX_HEIGHT = 50;
  static constexpr int32_t INPUT_FONT_SIZE = 36;
  static constexpr int32_t INPUT_STRING_LIMIT = 12;
  static constexpr int32_t MIN_LENGTH = 6;
  static constexpr int32_t MAX_LENGTH = 12;
  static constexpr int32_t TAKE_OVER_LIMIT = 6;  // months

  static constexpr const char* SEARCH_PATH = "web/takeover/exe_takeover_search.php";
  static constexpr const char* SET_PATH = "web/takeover/exe_takeover.php";
  static constexpr const char* RESET_PATH = "web/takeover/exe_takeover_re.php";
  // Ten digits and the letters a to z without y.
  static constexpr std::string_view ID_CHARACTERS = "0123456789abcdefghijklmnopqrstuvwxz";
  static constexpr size_t ID_LENGTH = 8;

  static void exeTakeOverSetingSearch(Callback fail, Callback success);
  // Both return the limit date sent ("yyyy/MM/dd HH:mm:ss"), also kept in _limit_date.
  static std::string exeTakeOver(const std::string& id, const std::string& pass, Callback fail,
                                 Callback success);
  static std::string exeReTakeOver(const std::string& id, const std::string& pass, Callback fail,
                                   Callback success);

  // ASCII only, no full-width letters, digits or marks, at least one letter or digit, no ASCII
  // punctuation (a space passes).
  static bool CheckEn(std::string_view text);
  // `CheckEn` and MIN_LENGTH to MAX_LENGTH characters.
  static bool IsSendablePassword(std::string_view text);
  // ID_LENGTH characters of ID_CHARACTERS; none when the generator fails.
  static std::optional<std::string> MakeTakeOverId();
  // `from` plus `months` calendar months, the day clamped to the end of the target month.
  static DateTime AddMonths(const DateTime& from, int months);

  static const std::string& GetLimitDate() { return _limit_date; }

 private:
  static std::string Send(const char* path, const char* prefix, const std::string& id,
                          const std::string& pass, Callback fail, Callback success);
  static inline std::string _limit_date;
};

}  // namespace TakeOver
