#pragma once

// The user's own friendly-match opponents, registered by typed user id (at most five): looked
// up (from the owner cache, else the server), confirmed, added or removed at once on the device
// and told to the server through the pending registration list.

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "league/select/windows/friend/FriendMatchListWnd.h"
#include "ui/back/BackButtonInterfaceClass.h"

class InputTextField;
class League2UserInfoData;

namespace League2Select {

class Main_League2Select;

// Its remove button is wired by the window when the row shows an opponent.
class FriendMatchRegistOne : public FriendMatchOwnerOne {};

class SubWnd_FriendMatchRegist : public FriendMatchListWnd {
 public:
  static constexpr const char* ASSET_CTRL_KEY = "SubWnd_FriendMatchRegist";
  static constexpr const char* REGIST_DATA_PATH = "web/league2/get_friendmatch_regist_data.php";
  static constexpr const char* LOOKUP_PATH = "web/league2/get_friendmatch_data.php";
  static constexpr int32_t REGIST_MAX = 5;
  enum class CONFIRM_TYPE : int32_t { ADD = 0, REMOVE = 1 };

  SubWnd_FriendMatchRegist() : FriendMatchListWnd(ASSET_CTRL_KEY, REGIST_DATA_PATH) {}

  void Startup(Main_League2Select& root);
  // 0: the friend window; any other value: the lineup deck window.
  void MoveNextWnd(int param_val, const std::vector<std::any>& param_obj_ary) override;
  void OnRowFilled(FriendMatchOwnerOne& row) override;

  // The typed id's look-up; text that is not an integer does nothing.
  void OnInputButton();
  // A null message: the list is full.
  void OpenErrorConfirm(const std::optional<std::string>& a_msg);
  void CloseErrorConfirm();
  void OpenConfirm(CONFIRM_TYPE a_type, std::shared_ptr<League2UserInfoData> a_user_info_data);
  void CloseConfirmWindow();

  static constexpr int ROW_POOL = 5;
  // The rows now showing an opponent, in list order.
  std::vector<FriendMatchRegistOne*> Rows() const;
  int32_t RegistMax() const { return _regist_max; }

 protected:
  // The client's limit, whatever the answer's "regist_max" says.
  void OnListLoaded() override { _regist_max = REGIST_MAX; }
  std::string DefaultComment() const override;

 private:
  engine::Routine CoroutineGetInputUserData(int32_t a_target_id);
  // Runs on the central manager's system object: it checks the window still stands.
  static engine::Routine CoroutineChange(engine::ObjRef<SubWnd_FriendMatchRegist> self,
                                         std::shared_ptr<League2UserInfoData> owner, bool is_add);
  void SetBackKeyEnabled(bool enable);
  BackButtonAction ErrorCloseAction();
  BackButtonAction ConfirmCloseAction();
  bool IsListed(int32_t user_id) const;

  engine::SceneObject* _obj_confirm = nullptr;
  engine::SceneObject* _obj_confirm_max = nullptr;
  InputTextField* _input = nullptr;
  int32_t _regist_max = 0;
  engine::RoutineHandle _lookup_routine;
};

}  // namespace League2Select
