// The title's account-transfer check and the take-over input's layout constants.
#pragma once

// The check goes without a token (a device that takes an account over has none yet). The
// password travels only in the request's own fields: it is never logged, and the caller
// empties its copy once the check has answered.

#include <functional>
#include <string>

class HttpRequest2;

class StdTitle {
 public:
  static constexpr int DB_TYPE_START = 0;
  static constexpr int DB_TYPE_INVITE = 1;
  static constexpr float INPUT_BOX_X = 155;
  static constexpr float INPUT_BOX_Y = 248;
  static constexpr float INPUT_BOX_2_X = 155;
  static constexpr float INPUT_BOX_2_Y = 363;
  static constexpr float INPUT_BOX_WIDTH = 525;
  static constexpr float INPUT_BOX_HEIGHT = 50;
  static constexpr int INPUT_FONT_SIZE = 36;
  static constexpr int INPUT_STRING_LIMIT = 12;
  static constexpr int MIN_LENGTH = 6;
  static constexpr int MAX_LENGTH = 12;
  static constexpr const char* kTakeOverPath = "web/title/exe_title_takeover_check.php";

  using Callback = std::function<void(HttpRequest2& request)>;
  // Sends "set_id", "set_pass", "takeover_key" and "id_token".
  static void chkTakeOver(const std::string& id, const std::string& pass, const std::string& key,
                          const std::string& id_token, Callback fail, Callback success);
};
