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

bool InstallFriendRoutes(const RouteKit& kit) {
  const auto canned = kit.Canned(kFriendDataAnswer);
  if (!canned) return false;
  kit.Route(kFriendDataPath, [account = kit.account, canned = *canned](const Dict&) {
    return FriendData(canned, *account);
  });
  return true;
}

}  // namespace devserver
