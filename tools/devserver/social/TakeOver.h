#pragma once

// The stand-in server's account transfer: the transfer setting (an id and a password, valid
// LIMIT_DAYS) the settings window registers, seeded from the canned
// "web/takeover/exe_takeover_search.php" answer (its id without a password, so it hands nothing
// over until one is set). The password is kept only as a salted hash.
//
// "exe_takeover_search.php" answers the setting ("setting": "id", "take_over_date") while one
// holds; "exe_takeover.php" ("set_id" eight letters or digits, "set_pass") registers one when
// none holds, "exe_takeover_re.php" ("re_set_id" the setting's, "re_set_pass") gives it a new
// password; both need the account's "user_id" and "takeover_key" and a password of 6 to 12
// letters, digits or spaces, else "res_code" 2 and nothing changes. The title's check
// ("web/title/exe_title_takeover_check.php", "set_id", "set_pass") hands the account record
// ("get_take_over_user_data") to the device that names the setting's id and password before its
// limit, which uses the setting up; any other pair gets "takeover_error" 1, and after
// MAX_FAILURES wrong pairs in a day every check gets "takeover_error" 2 until the next day.

#include <array>

#include "tools/devserver/routes/RouteKit.h"

namespace devserver {

class TakeOver {
 public:
  static constexpr const char* SEARCH_PATH = "/web/takeover/exe_takeover_search.php";
  static constexpr const char* SET_PATH = "/web/takeover/exe_takeover.php";
  static constexpr const char* RESET_PATH = "/web/takeover/exe_takeover_re.php";
  static constexpr const char* CHECK_PATH = "/web/title/exe_title_takeover_check.php";
  static constexpr const char* SEARCH_ANSWER =
      "answers/web/takeover/exe_takeover_search.php.answer";
  static constexpr int64_t LIMIT_DAYS = 183;
  static constexpr int32_t MAX_FAILURES = 10;
  static constexpr int32_t REFUSED_CODE = 2;

  TakeOver(const Dict& search, std::shared_ptr<AccountStore> account, Clock clock);

  Dict Search(const Dict& fields) const;
  Dict Set(const Dict& fields);
  Dict Reset(const Dict& fields);
  Dict Check(const Dict& fields);

 private:
  struct Setting {
    std::string id;
    std::array<unsigned char, 16> salt{};
    std::array<unsigned char, 32> hash{};
    bool has_password = false;
    int64_t limit = 0;
  };
  // Whether the fields name this account (its user id and take-over key) under `prefix`.
  bool IsAccount(const Dict& fields, std::string_view prefix) const;
  // Keeps `password` for the setting; false (nothing kept) when the password is not allowed.
  bool KeepPassword(Setting& setting, std::string_view password) const;
  bool IsPassword(const Setting& setting, std::string_view password) const;
  bool Holds() const;
  // A send's answer: the setting's limit.
  Dict Kept() const;

  std::shared_ptr<AccountStore> _account;
  Clock _clock;
  mutable std::mutex _mutex;
  std::optional<Setting> _setting;
  int64_t _failure_day = 0;
  int32_t _failures = 0;
};

std::shared_ptr<TakeOver> InstallTakeOverRoutes(const RouteKit& kit);

}  // namespace devserver
