#pragma once

// The friends offered as friendly-match opponents, asked once per scene visit; a row picks
// the opponent for the lineup deck window. Leads to the registration and history windows.

#include <any>
#include <string>
#include <vector>

#include "league/select/windows/friend/FriendMatchListWnd.h"

namespace League2Select {

class Main_League2Select;

class FriendMatchFriendOne : public FriendMatchOwnerOne {};

class SubWnd_FriendMatchFriend : public FriendMatchListWnd {
 public:
  static constexpr const char* ASSET_CTRL_KEY = "SubWnd_FriendMatchFriend";
  static constexpr const char* FRIEND_DATA_PATH = "web/league2/get_friendmatch_friend_data.php";
  static constexpr const char* DEFAULT_COMMENT = "Choose the friend you\nwant to play!";

  SubWnd_FriendMatchFriend() : FriendMatchListWnd(ASSET_CTRL_KEY, FRIEND_DATA_PATH) {}

  void Startup(Main_League2Select& root);
  // 0: the registration window; 1: the lineup deck window; 2: the history window.
  void MoveNextWnd(int param_val, const std::vector<std::any>& param_obj_ary) override;

  static constexpr int ROW_POOL = 6;
  // The rows now showing a friend, in list order.
  std::vector<FriendMatchFriendOne*> Rows() const;

 protected:
  std::string DefaultComment() const override { return DEFAULT_COMMENT; }
};

}  // namespace League2Select
