#pragma once

// The user's own friendly-match opponents, registered by typed user id (at most five): looked
// up (from the owner cache, else the server), confirmed, added or removed at once on the device
// and told to the server through the pending registration list.

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "league/select/SubWnd.h"
#include "league/select/windows/friend/FriendOwnerRow.h"
#include "ui/back/BackButtonInterfaceClass.h"

class Exhibition2DataM;
class InputTextField;
class ScrollControlList;
class League2UserInfoData;

namespace engine {
class SceneObject;
}

namespace League2Select {

class Main_League2Select;
class SubWnd_FriendMatchRegist;

class FriendMatchRegistOne : public engine::Component {
 public:
  void Init(Main_League2Select& root, SubWnd_FriendMatchRegist& parent_wnd);
  void SetData(std::shared_ptr<League2UserInfoData> user_info_data);
  const std::shared_ptr<League2UserInfoData>& UserInfoData() const { return _user_info_data; }

 private:
  Main_League2Select* _root = nullptr;
  SubWnd_FriendMatchRegist* _parent_wnd = nullptr;
  std::shared_ptr<League2UserInfoData> _user_info_data;
};

class SubWnd_FriendMatchRegist : public SubWnd {
 public:
  static constexpr const char* ASSET_CTRL_KEY = "SubWnd_FriendMatchRegist";
  static constexpr const char* REGIST_DATA_PATH = "web/league2/get_friendmatch_regist_data.php";
  static constexpr const char* LOOKUP_PATH = "web/league2/get_friendmatch_data.php";
  static constexpr int32_t REGIST_MAX = 5;
  enum class CONFIRM_TYPE : int32_t { ADD = 0, REMOVE = 1 };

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
  // 0: the friend window; any other value: the lineup deck window.
  void MoveNextWnd(int param_val, const std::vector<std::any>& param_obj_ary) override;
  void MovePrevWndSub(int param_val, const std::vector<std::any>& param_obj_ary) override;
  bool IsShowMotivation() override { return true; }

  // The typed id's look-up; text that is not an integer does nothing.
  void OnInputButton();
  // A null message: the list is full.
  void OpenErrorConfirm(const std::optional<std::string>& a_msg);
  void CloseErrorConfirm();
  void OpenConfirm(CONFIRM_TYPE a_type, std::shared_ptr<League2UserInfoData> a_user_info_data);
  void CloseConfirmWindow();

  const OwnerList* TargetList() const { return _target_list ? &*_target_list : nullptr; }
  static constexpr int ROW_POOL = 5;
  // The rows now showing an opponent, in list order.
  std::vector<FriendMatchRegistOne*> Rows() const;
  ScrollControlList* List() const { return _list; }
  int32_t RegistMax() const { return _regist_max; }

 private:
  engine::Routine LoadingCoroutine();
  engine::Routine CoroutineGetInputUserData(int32_t a_target_id);
  // Runs on the central manager's system object: it checks the window still stands.
  static engine::Routine CoroutineChange(engine::ObjRef<SubWnd_FriendMatchRegist> self,
                                         std::shared_ptr<League2UserInfoData> owner, bool is_add);
  void SetBackKeyEnabled(bool enable);
  BackButtonAction ErrorCloseAction();
  BackButtonAction ConfirmCloseAction();
  bool IsListed(int32_t user_id) const;

  Main_League2Select* _root = nullptr;
  std::shared_ptr<Exhibition2DataM> _exhibition_data_m;
  bool _is_setup = false;
  std::optional<OwnerList> _target_list;
  ScrollControlList* _list = nullptr;
  engine::SceneObject* _obj_confirm = nullptr;
  engine::SceneObject* _obj_confirm_max = nullptr;
  InputTextField* _input = nullptr;
  int32_t _regist_max = 0;
  engine::RoutineHandle _lookup_routine;
};

}  // namespace League2Select
