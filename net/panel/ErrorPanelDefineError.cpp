// The message table of the social features' error codes and its lookups.
#include "net/panel/ErrorPanelDefineError.h"

namespace Error {

// Maps the social features' error codes to the texts shown to the player. The table is built on
// the first call and lives until the program ends, so the references handed out by StdError stay
// valid. Each code of the enum has a row, and the lookup falls back to the unknown-error row for
// other values. The numbers in brackets count the unexpected-error rows and are not the codes
// themselves: code 100 reads "(0002)" and code 202 reads "(0008)".
const std::map<int, std::string>& DefineError::ERROR_MESSAGE() {
  static const std::map<int, std::string> messages = {
      {ERROR_UNKNOWN, "An unexpected error has occurred (0001)."},
      {ERROR_NETWORK, "Signal error detected."},
      {ERROR_FRIEND_SEARCH_UNKNOWN, "An unexpected error has occurred (0002)."},
      {ERROR_FRIEND_SEARCH_SAME_UUID, "User does not exist."},
      {ERROR_FRIEND_SEARCH_NOT_EXIST, "User does not exist."},
      {ERROR_FRIEND_RELEASE_UNKNOWN, "An unexpected error has occurred (0003)."},
      {ERROR_REQUEST_ALLOW_UNKNOWN, "An unexpected error has occurred (0004)."},
      {ERROR_REQUEST_DENY_UNKNOWN, "An unexpected error has occurred (0005)."},
      {ERROR_REQUEST_SEND_UNKNOWN, "An unexpected error has occurred (0006)."},
      {ERROR_REQUEST_SEND_ALREADY_FRIEND, "You are already friends with that user."},
      {ERROR_REQUEST_SEND_ALREADY_REQUEST,
       "You have already submitted a friend request to that user."},
      {ERROR_REQUEST_SEND_OVER_FRIEND_MYSELF,
       "Your friends list is full. You cannot submit more friend requests."},
      {ERROR_REQUEST_SEND_OVER_FRIEND_TARGET,
       "You have too many outstanding friend requests. You cannot submit more."},
      {ERROR_REQUEST_SEND_OVER_REQUEST,
       "You have too many outstanding friend requests. You cannot submit more."},
      {ERROR_INJURY_LIST_FRIEND_UNKNOWN, "An unexpected error has occurred (0007)."},
      {ERROR_INJURY_LIST_FRIEND_NOT_EXIST, "Player does not exist."},
      {ERROR_FRIEND_TREATMENT_UNKNOWN, "An unexpected error has occurred (0008)."},
      {ERROR_FRIEND_TREATMENT_LIMIT_OVER, "You have reached the limit on healing for today."},
      {ERROR_FRIEND_TREATMENT_NOT_EXIST, "Player does not exist."},
      {ERROR_FRIEND_TREATMENT_ALREADY, "This player is fully healed."},
  };
  return messages;
}

const std::string& StdError::GetErrorMessage(DefineError::ERROR_CODE code) {
  return GetErrorMessage(static_cast<int>(code));
}

// Takes raw integers, so a value without an enum name is accepted: 150 has no row and gives the
// text ending in "(0001)".
const std::string& StdError::GetErrorMessage(int code) {
  const auto& messages = DefineError::ERROR_MESSAGE();
  const auto it = messages.find(code);
  // The ERROR_UNKNOWN row must stay in the table, because at() throws when the key is missing.
  return it != messages.end() ? it->second : messages.at(DefineError::ERROR_UNKNOWN);
}

}  // namespace Error
