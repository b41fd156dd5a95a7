// Error codes of the social features (friends, requests, treatment) and their message texts.
#pragma once

// Message texts of the social features' error codes.

#include <map>
#include <string>

namespace Error {

class DefineError {
 public:
  enum ERROR_CODE : int {
    ERROR_UNKNOWN = 0,
    ERROR_NETWORK = 1,
    ERROR_FRIEND_SEARCH_UNKNOWN = 100,
    ERROR_FRIEND_SEARCH_SAME_UUID = 101,
    ERROR_FRIEND_SEARCH_NOT_EXIST = 102,
    ERROR_FRIEND_RELEASE_UNKNOWN = 103,
    ERROR_REQUEST_ALLOW_UNKNOWN = 104,
    ERROR_REQUEST_DENY_UNKNOWN = 105,
    ERROR_REQUEST_SEND_UNKNOWN = 106,
    ERROR_REQUEST_SEND_ALREADY_FRIEND = 107,
    ERROR_REQUEST_SEND_ALREADY_REQUEST = 108,
    ERROR_REQUEST_SEND_OVER_FRIEND_MYSELF = 109,
    ERROR_REQUEST_SEND_OVER_FRIEND_TARGET = 110,
    ERROR_REQUEST_SEND_OVER_REQUEST = 111,
    ERROR_INJURY_LIST_FRIEND_UNKNOWN = 200,
    ERROR_INJURY_LIST_FRIEND_NOT_EXIST = 201,
    ERROR_FRIEND_TREATMENT_UNKNOWN = 202,
    ERROR_FRIEND_TREATMENT_LIMIT_OVER = 203,
    ERROR_FRIEND_TREATMENT_NOT_EXIST = 204,
    ERROR_FRIEND_TREATMENT_ALREADY = 205,
  };

  static const std::map<int, std::string>& ERROR_MESSAGE();
};

class StdError {
 public:
  // A code outside the table reads as the unknown-error text.
  static const std::string& GetErrorMessage(DefineError::ERROR_CODE code);
  static const std::string& GetErrorMessage(int code);
};

}  // namespace Error
