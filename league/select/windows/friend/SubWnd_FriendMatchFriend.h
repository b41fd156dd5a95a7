#pragma once

// The friends offered as friendly-match opponents, asked once per scene visit; a row picks
// the opponent for the lineup deck window. Leads to the registration and history windows.

#include <any>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "league/select/SubWnd.h"
#include "league/select/windows/friend/FriendOwnerRow.h"

class Exhibition2DataM;
class ScrollControlList;
class League2UserInfoData;

namespace League2Select {

class Main_League2Select;
class SubWnd_FriendMatchFriend;

class FriendMatchFriendOne : public engine::Component {
 public:
  void Init(Main_League2Select& root, SubWnd_FriendMatchFriend& parent_wnd);
  void SetData(std::shared_ptr<League2UserInfoData> user_info_data);
  const std::shared_ptr<League2UserInfoData>& UserInfoData() const { return _user_info_data; }

 private:
  Main_League2Select* _root = nullptr;
  SubWnd_FriendMatchFriend* _parent_wnd = nullptr;
  std::shared_ptr<League2UserInfoData> _user_info_data;
};

class SubWnd_FriendMatchFriend : public SubWnd {
 public:
  static constexpr const char* ASSET_CTRL_KEY = "SubWnd_FriendMatchFriend";
  static constexpr const char* FRIEND_DATA_PATH = "web/league2/get_friendmatch_friend_data.php";
  static constexpr const char* DEFAULT_COMMENT = "Choose the friend you\nwant to play!";

  void Startup(Main_League2Select& root);
  void InitWnd(std::shared_ptr<Exhibition2DataM> exhibition_data) {
    _exhibition_data_m = std::move(exhibition_data);
  }
  const std::shared_ptr<Exhibition2DataM>& GetExhibitionData() const { return _exhibition_data_m; }

  void StartupWnd() override;
  bool IsOKStartWnd() override { return _is_setup; }
  void StartWnd() override;
  void StartupMenu() override;
  void DestoryWnd() override;
  // 0: the registration window; 1: the lineup deck window; 2: the history window.
  void MoveNextWnd(int param_val, const std::vector<std::any>& param_obj_ary) override;
  void MovePrevWndSub(int param_val, const std::vector<std::any>& param_obj_ary) override;
  bool IsShowMotivation() override { return true; }

  const OwnerList* TargetList() const { return _target_list ? &*_target_list : nullptr; }
  static constexpr int ROW_POOL = 6;
  // The rows now showing a friend, in list order.
  std::vector<FriendMatchFriendOne*> Rows() const;
  ScrollControlList* List() const { return _list; }

 private:
  engine::Routine LoadingCoroutine();

  Main_League2Select* _root = nullptr;
  std::shared_ptr<Exhibition2DataM> _exhibition_data_m;
  bool _is_setup = false;
  std::optional<OwnerList> _target_list;
  ScrollControlList* _list = nullptr;
};

}  // namespace League2Select
