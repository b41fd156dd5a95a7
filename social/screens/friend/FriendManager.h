// The scene "friend": the user's friends, the requests received and the requests sent in three
// tabs, the rental-point panel, and the dialogs that search users and act on one of them.
#pragma once

// Layout: the template "Prefabs/Friend/FriendManager", whose root carries this component (paths
// of the fields in the template). Everything runs through the friend store's flags: buttons
// only set them, and the next frame's FriendUpdate turns them into a refresh, a dialog or a
// request. One request runs at a time: action presses are ignored until it has answered, and
// the back key is off meanwhile. Dialogs register back-key entries and withdraw them when a
// refresh hides them.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/scene/CommonManager.h"
#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "social_data/friend/StdFriend.h"
#include "ui/gui/GuiScaler.h"

class BackButtonInterfaceClass;
class ButtonAction;
class HttpLoader;
class NaviChara;
class TextUnit;

namespace Friend {

class FriendManager : public CommonManager {
 public:
  static constexpr const char* SCENE_NAME = "friend";
  static constexpr const char* LAYOUT_TEMPLATE = "Prefabs/Friend/FriendManager";
  static constexpr const char* ASSET_CTRL_KEY = "FriendManager";
  static constexpr const char* FONT_NAME = "FOT-NEWRODINPRON-DB";
  static constexpr int32_t NAVI_PLACE = 105;
  static constexpr const char* RENTAL_POINT_ITEM = "13";
  static constexpr const char* NOT_FOUND_TEXT = "That user could not be found.";
  static constexpr const char* RELATED_TEXT =
      "You are already friends, or have a\nfriend request, with this user.";
  static constexpr const char* OWN_LIST_FULL_TEXT =
      "Your friends list has reached its maximum\nsize\nYou cannot submit more friend requests.";
  static constexpr const char* OTHER_LIST_FULL_TEXT =
      "User's friends list has reached its maximum\nsize.\nYou cannot submit a friend request.";

  FriendManager();
  ~FriendManager() override;

  void Init() override;
  void InitScene() override;
  bool IsStartSceneOK() override;
  void InitScene_Step2() override;
  bool IsStartSceneOK_Step2() override;
  void StartScene_Step2() override;
  void UpdateAfter() override;
  void DestoryScene() override;

  // --- views (FriendManager.cpp) ---
  void fnc_setFriendViewData();
  static void SetCharaParam(engine::SceneObject* target, const StdFriend::FriendData& data);
  void fnc_SetFriendTabViewData(int32_t tab);
  void fnc_SetRentalViewData();

  // --- dialogs (FriendDialogs.cpp) ---
  void fnc_SetFriendBaseViewData();
  void fnc_SetFriendDialogViewData(bool show);
  void fnc_SetSearchDialogViewData();
  void fnc_SetListDialogViewData();
  void fnc_SetFriendMaxDialogViewData();
  void OnReleaseButton();
  void SetDialogCloseFunc();
  void CloseDialog();
  void CloseDialog2();
  void CloseSearchDialog();
  void CloseSearchDialog2();
  // The search field's pass (FriendSearchField): draws it while the search flag is on.
  void DrawSearchField();

  bool IsStarted() const { return _chk_scene_flg; }
  // A state change (request, or icon loads after it) is running.
  bool IsBusy() const { return _busy; }
  int32_t TabType() const { return _mg_tab_type; }
  const std::string& SearchText() const { return _friend_search_id; }
  void SetSearchText(std::string text);

  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<engine::SceneObject> _bana_obj;
  engine::ObjRef<engine::SceneObject> _tab_list_obj;
  engine::ObjRef<engine::SceneObject> _fellow_obj;
  engine::ObjRef<engine::SceneObject> _approve_obj;
  engine::ObjRef<engine::SceneObject> _apply_obj;
  engine::ObjRef<NaviChara> _navi_chara;
  engine::ObjRef<engine::SceneObject> _search_obj;
  engine::ObjRef<engine::SceneObject> _dialog_applicate_obj;
  engine::ObjRef<engine::SceneObject> _dialog_applicate_max_obj;
  engine::ObjRef<engine::SceneObject> _dialog_refuse_obj;
  engine::ObjRef<engine::SceneObject> _dialog_permit_obj;
  engine::ObjRef<engine::SceneObject> _dialog_release_obj;
  engine::ObjRef<engine::SceneObject> _dialog_withdraw_obj;
  engine::ObjRef<engine::SceneObject> _dialog_search_obj;
  engine::ObjRef<engine::SceneObject> _dialog_over_obj;
  engine::ObjRef<engine::SceneObject> _rental_base_obj;
  engine::ObjRef<engine::SceneObject> _rental_not_got_item_obj;
  engine::ObjRef<engine::SceneObject> _rental_got_item_obj;
  engine::ObjRef<engine::SceneObject> _rental_next_icon_obj;
  engine::ObjRef<TextUnit> _text_point;
  engine::ObjRef<ButtonAction> _btnFriendInvite;

 private:
  engine::Routine UpdateNaviData();
  engine::Routine UpdateFriendData();
  engine::Routine CreateListData();
  engine::Routine ChangeStateFriendData();
  void FriendUpdate();
  void HandleActionRequest();
  void fnc_createFriendSceneList();
  void fnc_setupFriendNode(engine::SceneObject* row, const StdFriend::FriendData& data);
  void SetListDialog(engine::SceneObject* dialog, const char* action_button, bool action_shown);
  void ShowOverDialog(const char* part);
  void LoadListIcons();
  void LoadIcon(const StdFriend::FriendData& data);
  void LoadRentalIcon(int32_t which);
  void WithdrawDialogEntry();
  void WithdrawSearchEntry();
  void SetBackKey(bool on);
  // Type and id of the current (0) or next (1) reward; none without rental data.
  std::pair<int32_t, int32_t> RentalReward(int32_t which) const;
  int32_t RentalValue(const std::string& key) const;

  std::shared_ptr<HttpLoader> _http_loader;
  std::map<std::string, std::string> _friend_rental_data;
  std::string _friend_search_id;
  std::string _font;
  GuiScaler _gui_scaler{1138.0f, 640.0f, false};
  std::shared_ptr<BackButtonInterfaceClass> _backButtonInterfaceSearchBtn;
  std::shared_ptr<BackButtonInterfaceClass> _backButtonInterfaceDialogClose;
  std::shared_ptr<BackButtonInterfaceClass> _backButtonInterfaceOver;
  int32_t _mg_tab_type = 0;
  bool _start_scene_chk = false;
  bool _chk_scene_flg = false;
  bool _mg_manage_dialog_flg = false;
  bool _chk_view_update_flg = false;
  bool _chk_view_list_update_flg = true;
  bool _busy = false;
};

void RegisterFriendScene();

}  // namespace Friend
