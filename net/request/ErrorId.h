// Error ids of a game-server request and the server's "res_code" values.
#pragma once

// Outcomes of a game-server request (HttpRequest2::ERROR_ID) and the server's "res_code"
// values they come from (HttpRequest2::RESPONSE_CODE). Plain int constants: error ids travel
// as ints, and "res_code" 1 passes the server's own "error_id" through unchanged.
namespace HttpRequest2Codes {

struct ERROR_ID {
  static constexpr int NONE = 0;
  static constexpr int SERVER_ERROR = 1001;          // transport failure of the main exchange
  static constexpr int SERVER_TIMEOUT_ERROR = 1002;  // time-out of the main exchange
  static constexpr int RESPONSE_ERROR = 1003;  // no "res_code", or "res_code" 1 without "error_id"
  static constexpr int TOKEN_ERROR = 1004;     // token exchange failed or gave no "token"
  static constexpr int MAINTE = 1005;
  static constexpr int BIN_VERSION = 1006;
  static constexpr int SERVER_VERSION_DIFF = 1007;
  static constexpr int ALREADY_TAKEOVER = 1008;
  static constexpr int INVALID_TOKEN = 1009;
  static constexpr int BAN_USER = 1010;
  static constexpr int ERROR_AUTH = 1011;
  static constexpr int ERROR_AUTH_SV = 1012;
  static constexpr int HAVE_ERROR = 1013;  // any other "res_code"
};

struct RESPONSE_CODE {
  static constexpr int OK = 0;
  static constexpr int ERROR = 1;
  static constexpr int MAINTE = 2;
  static constexpr int BIN_VERSION = 3;
  static constexpr int SERVER_VERSION_DIFF = 4;
  static constexpr int ALREADY_TAKEOVER = 5;
  static constexpr int INVALID_TOKEN = 6;
  static constexpr int BAN_USER = 7;
  static constexpr int ERROR_AUTH = 8;
  static constexpr int ERROR_AUTH_SV = 9;
};

}  // namespace HttpRequest2Codes
