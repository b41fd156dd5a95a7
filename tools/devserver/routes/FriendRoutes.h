#pragma once

// The stand-in server's friends: the friend scene's three lists (friends, requests received,
// requests sent; seeded from the canned "web/friend/get_friend_data.php" answer) with the
// account's friend limit ("friend_max": the login's "FRIEND_MAX" and each owner level's
// "add_friend_max" up to the level held, as the result screens count it), and the actions on a
// "target_user_id": a request ("exe_friend_applicate.php", also from the treatment and the
// result screens) goes to the sent list, a permit moves a received request to the friends, a
// refuse drops it, a release drops a friend, a withdraw drops a sent request; a search
// ("exe_friend_search.php") finds a user of the lists or the canned search hit. Every action
// answers "exe_result" 1 and the lists as they stand after it; one the lists do not allow gets
// "exe_result" -100 (the friends are full), -10 (the sent requests are full) or -1 (the user is
// already a friend or asked) and changes nothing.

#include <vector>

#include "tools/devserver/routes/RouteKit.h"

namespace devserver {

class Friends {
 public:
  static constexpr const char* DATA_PATH = "/web/friend/get_friend_data.php";
  static constexpr const char* APPLY_PATH = "/web/friend/exe_friend_applicate.php";
  static constexpr const char* TREATMENT_APPLY_PATH = "/web/treatment/exe_friend_applicate.php";
  static constexpr const char* PERMIT_PATH = "/web/friend/exe_friend_permit.php";
  static constexpr const char* REFUSE_PATH = "/web/friend/exe_friend_refuse.php";
  static constexpr const char* RELEASE_PATH = "/web/friend/exe_friend_release.php";
  static constexpr const char* WITHDRAW_PATH = "/web/friend/exe_friend_withdraw.php";
  static constexpr const char* SEARCH_PATH = "/web/friend/exe_friend_search.php";
  static constexpr const char* DATA_ANSWER = "answers/web/friend/get_friend_data.php.answer";
  static constexpr const char* SEARCH_ANSWER = "answers/web/friend/exe_friend_search.php.answer";
  static constexpr int32_t DONE = 1;
  static constexpr int32_t FRIENDS_FULL = -100;
  static constexpr int32_t REQUESTS_FULL = -10;
  static constexpr int32_t ALREADY = -1;

  enum class Action { APPLY, PERMIT, REFUSE, RELEASE, WITHDRAW };

  // `canned`: the scene data; `search`: the canned search answer (its hit is a user the
  // stand-in knows).
  Friends(const Dict& canned, const Dict& search, std::shared_ptr<AccountStore> account);

  Dict Data() const;
  Dict Act(Action action, const Dict& fields);
  Dict Search(const Dict& fields) const;
  // The treatment's request: its own answer ("update_state" 2 once sent).
  Dict ApplyFromTreatment(const Dict& fields);
  int32_t FriendCount() const;

 private:
  using Users = std::vector<Dict>;
  Dict Lists(int32_t result) const;
  const Dict* Known(int64_t user_id) const;
  int32_t ActLocked(Action action, int64_t user_id);

  Dict _canned;
  Users _known;
  std::shared_ptr<AccountStore> _account;
  mutable std::mutex _mutex;
  Users _friends;
  Users _received;
  Users _sent;
};

std::shared_ptr<Friends> InstallFriendRoutes(const RouteKit& kit);

}  // namespace devserver
