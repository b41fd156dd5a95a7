#pragma once

// The stand-in server's friendly-match opponents: the user's list of owners registered by user
// id, seeded from the canned "web/league2/get_friendmatch_regist_data.php" answer. Every
// friendly-match request carries the changes the screens made since the last one ("update_id":
// "|add,<owner>,<time>||del,<owner>,<time>|"), which are kept in order before it is answered:
// an owner added once, while the list holds fewer than REGIST_MAX, and only one the stand-in knows
// (from the canned friendly-match answers); a removal of one on the list. The registration answer
// lists the kept owners; the look-up ("web/league2/get_friendmatch_data.php", "id") answers the
// owner of that id in "add_user_data", or "result" 1 with a "msg" for the user's own id, an id
// already on the list or one the stand-in does not know; the friend and result answers stay as
// canned; "web/league2/exe_friendmatch_data.php" only keeps the changes. Changes that do not read
// get "res_code" 2 and none of them is kept.

#include <vector>

#include "tools/devserver/routes/RouteKit.h"

namespace devserver {

class FriendMatch {
 public:
  static constexpr const char* REGIST_PATH = "/web/league2/get_friendmatch_regist_data.php";
  static constexpr const char* LOOKUP_PATH = "/web/league2/get_friendmatch_data.php";
  static constexpr const char* FRIEND_PATH = "/web/league2/get_friendmatch_friend_data.php";
  static constexpr const char* RESULT_PATH = "/web/league2/get_friendmatch_result_data.php";
  static constexpr const char* UPDATE_PATH = "/web/league2/exe_friendmatch_data.php";
  static constexpr size_t REGIST_MAX = 5;
  static constexpr int32_t UNREAD_CODE = 2;

  // The canned answers of the four data paths, keyed by path; `user_id` the account's.
  FriendMatch(std::vector<std::pair<std::string, Dict>> canned, int32_t user_id);

  // The answer to a request of `path`, its changes kept first.
  Dict Answer(const std::string& path, const Dict& fields);
  // The registered owners' user ids, in list order.
  std::vector<int64_t> Registered() const;

 private:
  // Keeps the changes of `update_id`; false (nothing kept) when one does not read.
  bool Apply(std::string_view update_id);
  Dict LookUp(const Dict& fields) const;
  const Dict* Owner(int64_t user_id) const;

  std::vector<std::pair<std::string, Dict>> _canned;
  int32_t _user_id = 0;
  // Every owner the canned answers name, by user id.
  std::vector<std::pair<int64_t, Dict>> _owners;
  std::vector<int64_t> _registered;
  mutable std::mutex _mutex;
};

std::shared_ptr<FriendMatch> InstallFriendMatchRoutes(const RouteKit& kit);

}  // namespace devserver
