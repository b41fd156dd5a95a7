// The scene "treatment": the user's injured players, the friends' injured players and the log
// of users who healed the user's players, with the dialogs that heal and send friend requests.
#pragma once

// Layout: the template "Prefabs/Treatment/TreatmentManager", whose root carries this
// component (paths of the fields in the template). The rows are the templates named by the
// "_list_*_cell_obj" paths, recycled by the three lists. One treatment or friend request runs
// at a time: the back key is off and every row and dialog press is ignored until it has
// answered and its result has been shown.

#include <cstdint>
#include <memory>
#include <string>

#include "core/scene/CommonManager.h"
#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "foundation/record/Value.h"

class MotivationManager;
class NaviChara;
class NumberDisp;
class ScrollControl;
class ScrollControlList;
class TabCheck;
class TabControl;

namespace Treatment {

class TreatmentDialog;
class TreatmentDialogApplicate;
class TreatmentDialogApplicateResult;
class TreatmentDialogComplete;
class TreatmentDialogFriend;
class TreatmentDialogSelf;
class TreatmentInjuryFriend;
class TreatmentInjuryFriendList;
class TreatmentInjuryLog;
class TreatmentInjuryLogList;
class TreatmentInjurySelf;
class TreatmentInjurySelfList;

class TreatmentManager : public CommonManager {
 public:
  static constexpr const char* SCENE_NAME = "treatment";
  static constexpr const char* LAYOUT_TEMPLATE = "Prefabs/Treatment/TreatmentManager";
  // The background and the friends' and log rows' heroine icons; the start waits for them (an
  // icon the server lacks ends its load empty).
  static constexpr const char* ASSET_CTRL_KEY = "TreatmentManager";
  static constexpr int32_t POOL_SIZE = 6;
  static constexpr int32_t NAVI_PLACE = 106;

  TreatmentManager();
  ~TreatmentManager() override;

  void InitScene() override;
  bool IsStartSceneOK() override;
  void StartScene() override;
  void InitScene_Step2() override;
  bool IsStartSceneOK_Step2() override;
  void StartScene_Step2() override;
  void DestoryScene() override;
  void BackButtonFuncSub() override;

  void OpenDialogTreatmentSelf(TreatmentInjurySelf& record);
  void OpenDialogTreatmentFriend(TreatmentInjuryFriend& record);
  void OpenDialogTreatmentApplicate(TreatmentInjuryLog& record);
  void OpenDialogTreatmentComplete();
  void OpenDialogApplicateResult(const std::string& message);
  void OpenDialogRecoveryAct();
  // Nothing while another request runs.
  void StartExeTreatment(int32_t user_id, int32_t card_id);
  void StartExeFriendApplicate(int32_t target_user_id);
  void SetTabsNum();
  bool IsLoad() const { return _is_load; }
  bool IsBusy() const { return _busy; }

  TreatmentInjurySelfList* SelfList() const { return _treatment_injury_self_list.get(); }
  TreatmentInjuryFriendList* FriendList() const { return _treatment_injury_friend_list.get(); }
  TreatmentInjuryLogList* LogList() const { return _treatment_injury_log_list.get(); }

  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<NaviChara> _navi_chara;
  engine::ObjRef<MotivationManager> _yarukiInfo;
  engine::ObjRef<NumberDisp> _number_disp_heart;
  // The page carousel; a layout without one (or with it off) shows the tabs' lists only.
  engine::ObjRef<ScrollControl> _scroll;
  engine::ObjRef<ScrollControlList> _list_self;
  engine::ObjRef<ScrollControlList> _list_friend;
  engine::ObjRef<ScrollControlList> _list_log;
  engine::ObjRef<TabControl> _tab_control;
  engine::ObjRef<TabCheck> _tab_check_treatment_self;
  engine::ObjRef<TabCheck> _tab_check_treatment_friend;
  engine::ObjRef<TabCheck> _tab_check_treatment_log;
  engine::ObjRef<engine::SceneObject> _list_self_cell_obj;
  engine::ObjRef<engine::SceneObject> _list_friend_cell_obj;
  engine::ObjRef<engine::SceneObject> _list_log_cell_obj;
  engine::ObjRef<TreatmentDialogSelf> _dialog_self_obj;
  engine::ObjRef<TreatmentDialogFriend> _dialog_friend_obj;
  engine::ObjRef<TreatmentDialogComplete> _dialog_complete_obj;
  engine::ObjRef<TreatmentDialogApplicate> _dialog_applicate_obj;
  engine::ObjRef<TreatmentDialogApplicateResult> _dialog_applicate_result_obj;
  engine::ObjRef<engine::SceneObject> _user_result_obj;
  engine::ObjRef<engine::SceneObject> _firend_result_obj;

 private:
  engine::Routine LoadNaviData();
  engine::Routine GetTreatmentData();
  engine::Routine ExeTreatment(int32_t user_id, int32_t card_id);
  engine::Routine ResultTreatmentSelf(Dict response);
  engine::Routine ResultTreatmentFriend(Dict response);
  engine::Routine ExeFriendApplicate(int32_t target_user_id);
  // Hides the treatment dialog and the indicator; a player not healed yet gets the completion
  // dialog instead of the result (false).
  bool CloseTreatDialog(TreatmentDialog* dialog, bool healed);
  engine::Routine PlayResult(engine::SceneObject* effect);
  void InitScrollList();
  void FillSelf();
  void FillFriend();
  void FillLog();
  void SetScrollList(ScrollControlList* list, const std::vector<std::shared_ptr<void>>& data);
  void ShowList(int32_t tab);
  void SetFooterViewData();
  void StartFriendIcons();
  void SetBackKey(bool on);

  std::shared_ptr<TreatmentInjurySelfList> _treatment_injury_self_list;
  std::shared_ptr<TreatmentInjuryFriendList> _treatment_injury_friend_list;
  std::shared_ptr<TreatmentInjuryLogList> _treatment_injury_log_list;
  engine::ObjRef<engine::Animator> _effect_anim_controller;
  bool _is_load = false;
  bool _busy = false;
};

void RegisterTreatmentScene();

}  // namespace Treatment
