// The stand-in's friend data with the account's friend limit.

#include "tools/devserver/routes/FriendRoutes.h"

#include <httplib.h>

#include "tools/devserver/AccountStore.h"
#include "tools/devserver/routes/DeckRoutes.h"

namespace devserver {

Dict FriendData(const Dict& canned, const AccountStore& account) {
  Dict answer = canned;
  answer.Set("friend_max", account.FriendMax());
  return answer;
}

bool InstallFriendRoutes(httplib::Server& server, const std::string& data_dir,
                         const std::string& request_password, const std::string& response_password,
                         std::shared_ptr<AccountStore> account, std::string* error) {
  const auto canned = ReadCannedAnswer(data_dir, kFriendDataAnswer, response_password, error);
  if (!canned) return false;
  RouteSealed(server, kFriendDataPath, request_password, response_password,
              [account = std::move(account), canned = *canned](const Dict&) {
                return FriendData(canned, *account);
              });
  return true;
}

}  // namespace devserver
