// The friend scene's dialogs, the search field and the state-change routine.

#include <functional>
#include <memory>

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/user/UserData.h"
#include "display/icon/ObjectIcon.h"
#include "engine/gui/Gui.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"
#include "net/request/HttpLoader.h"
#include "social/screens/friend/FriendButtons.h"
#include "social/screens/friend/FriendManager.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/gui/KstGUIText.h"

namespace Friend {

namespace {

using Kind = StdFriend::DialogType;
constexpr const char* kCloseSe = "se_0002";

// Null for a null parent, so lookups can be chained through layout parts that may be absent, as
// Dialog0 and then Set are in SetListDialog.
engine::SceneObject* Child(const engine::SceneObject* parent, std::string_view name) {
  return parent ? Common::GetFindGameObj(parent, name) : nullptr;
}

// A dialog with a back-key entry closes through it, so the entry goes with it; the entry is
// held here because the close drops the scene's hold of it.
void CloseThroughEntry(std::shared_ptr<BackButtonInterfaceClass> entry,
                       const std::function<void()>& close) {
  if (entry) {
    entry->BackButtonFunc();
  } else {
    close();
  }
}

// What a closed dialog leaves behind: no id typed, no dialog up.
void ForgetDialogInput() {
  StdFriend::setFriendInputId("");
  // Clearing this flag is what takes the dialog off the screen: FriendUpdate sees it differ from
  // _mg_manage_dialog_flg and refreshes the view, which hides the dialogs.
  StdFriend::setAppDialogViewFlg(false);
  StdFriend::setSeachDialogFlg(false);
}

// The button on the named object, added when the layout has none.
ButtonAction* ButtonOn(const engine::SceneObject* parent, std::string_view name) {
  engine::SceneObject* obj = Child(parent, name);
  if (!obj) return nullptr;
  if (auto* button = obj->GetComponent<ButtonAction>()) return button;
  return obj->AddComponent<FriendButtonAction>();
}

void SetUserIcon(engine::SceneObject* part, const StdFriend::FriendData& data) {
  engine::SceneObject* obj = Child(part, "Icon");
  auto* icon = obj ? obj->GetComponent<ObjectIcon>() : nullptr;
  if (!icon) return;
  icon->SetIcon(ObjectIcon::TYPE::CHARA_ICON, ObjectIcon::SIZE::SIZE_96, data._captain_chara_id,
                data._pose, data._costume, ObjectIcon::FRAME::NOT_TOUCH);
  icon->SetExpeditionActive(false);
  icon->SetBackActive(true);
}

// The user of the typed id in the scene's own lists, the last list's match winning; none when
// the text is no one else's id.
enum class LocalSearch { NOBODY, FOUND, ASK_SERVER };

// An empty text, a text that is no number and the player's own id end as NOBODY, with the stored
// user reset in place of an earlier hit. With own id 500, the text 500 gives NOBODY, 501 present
// in the approval list gives FOUND, and 501 in no list gives ASK_SERVER.
LocalSearch SearchLists(const std::string& text) {
  const std::optional<int64_t> id = NumberText::ParseInt64(text);
  if (text.empty() || !id || text == std::to_string(UserData::GetUserId())) {
    StdFriend::setFriendUserData(StdFriend::ResetFriendData());
    return LocalSearch::NOBODY;
  }
  bool matched = false;
  for (const auto* list : {&StdFriend::getFriendList(), &StdFriend::getFriendApprovalList(),
                           &StdFriend::getFriendApplyList()}) {
    for (const StdFriend::FriendData& data : *list) {
      if (data._user_id != *id) continue;
      StdFriend::setFriendUserData(data);
      matched = true;
    }
  }
  return matched ? LocalSearch::FOUND : LocalSearch::ASK_SERVER;
}

}  // namespace

void FriendManager::SetSearchText(std::string text) {
  _friend_search_id = std::move(text);
  StdFriend::setFriendInputId(_friend_search_id);
}

void FriendManager::SetBackKey(bool on) {
  if (BackButtonCtrl* back = GameLib::GameMgr::GetInstance()->GetBackButtonCtrl())
    back->SetEnableBackButton(on);
}

// --- action requests ---------------------------------------------------------------------------

void FriendManager::OnReleaseButton() {
  // Only leaves a request: FriendUpdate passes it to HandleActionRequest, and the kind and the
  // user come from the store, so this one handler serves release, refuse, permit, withdraw and
  // apply alike.
  StdFriend::setAppDialogFncFlg(true);
}

void FriendManager::HandleActionRequest() {
  // One state change at a time: a press while one runs is dropped.
  if (_busy) return;
  // An application at the limit goes no further than this: with 30 sent of 30 allowed no request
  // starts, while 29 of 30 goes on.
  if (StdFriend::getAppDialogViewType() == Kind::APPLICATE &&
      StdFriend::getFriendApplyNum() >= StdFriend::getFriendApplyMaxNum()) {
    StdFriend::setAppDialogViewFlg(false);
    StdFriend::setSeachDialogFlg(false);
    // Matched by hand to the store flag just cleared, since the refresh below shows or hides
    // dialogs by this member and FriendUpdate then finds no difference left to act on.
    _mg_manage_dialog_flg = false;
    fnc_setFriendViewData();
    ShowOverDialog("MyApplyMax");
    return;
  }
  // Set before the start: a search answered from the lists clears it without a single wait, so
  // setting it afterwards could leave it on.
  _busy = true;
  StartRoutine(ChangeStateFriendData(), "ChangeStateFriendData");
}

// Carries one request through to the refreshed view: start it, wait, store the answer, load icons,
// wait again, then set the dialog flags. Each way out turns the back key on and clears _busy; an
// exit that missed either would leave the scene without its back key or deaf to further presses.
engine::Routine FriendManager::ChangeStateFriendData() {
  SetBackKey(false);
  const Kind kind = StdFriend::getAppDialogViewType();
  // Copied before the first wait, like the kind, so a change to the stored user while the request
  // runs cannot alter which user is acted on.
  const StdFriend::FriendData selected = StdFriend::getFriendUserData();
  int32_t response_kind = StdFriend::DB_TYPE_EXE;
  _chk_view_list_update_flg = true;
  _http_loader = std::make_shared<HttpLoader>();
  const std::shared_ptr<HttpLoader> loader = _http_loader;
  if (kind == Kind::SEARCH) {
    _chk_view_list_update_flg = false;
    response_kind = StdFriend::DB_TYPE_SEARCH;
    const std::string text = StdFriend::getFriendInputId();
    // A hit and a miss in the lists are both answered without the server. The kind goes from
    // SEARCH to APPLICATE, which makes fnc_SetSearchDialogViewData draw the result part as well as
    // the field.
    if (SearchLists(text) != LocalSearch::ASK_SERVER) {
      StdFriend::setSeachDialogFlg(true);
      StdFriend::setAppDialogViewFlg(true);
      StdFriend::setAppDialogViewType(Kind::APPLICATE);
      _chk_view_update_flg = true;
      SetBackKey(true);
      _busy = false;
      co_return;
    }
    FriendRequests::StartSearch(*loader, text);
  } else {
    // Kinds outside the five cases give nullopt, and the routine then ends with a log line instead
    // of sending some action.
    const auto action = [kind]() -> std::optional<FriendRequests::Action> {
      switch (kind) {
        case Kind::APPLICATE:
          return FriendRequests::Action::APPLICATE;
        case Kind::REFUSE:
          return FriendRequests::Action::REFUSE;
        case Kind::PERMIT:
          return FriendRequests::Action::PERMIT;
        case Kind::RELEASE:
          return FriendRequests::Action::RELEASE;
        case Kind::WITHDRAW:
          return FriendRequests::Action::WITHDRAW;
        default:
          return std::nullopt;
      }
    }();
    if (!action) {
      engine::LogError("FriendManager: no request for dialog kind " +
                       std::to_string(static_cast<int32_t>(kind)));
      SetBackKey(true);
      _busy = false;
      co_return;
    }
    FriendRequests::StartAction(*loader, *action, selected._user_id);
  }
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  // A failed request has shown the queue's error panel; the store keeps its lists.
  const Dict* response = loader->GetResponceData(FriendRequests::UPDATE_KEY);
  if (loader->IsError() || !response) {
    SetBackKey(true);
    _busy = false;
    co_return;
  }
  ReadStatus status;
  if (!StdFriend::setFriendDBData(*response, response_kind, kind == Kind::APPLICATE, status))
    engine::LogError("FriendManager: the friend answer does not read: " + status.error());
  if (kind == Kind::WITHDRAW) {
    // The copy taken before the request is stored back with its invitation mark off; with the mark
    // on, the search dialog shows RELATED_TEXT for this user instead of the apply button.
    StdFriend::FriendData withdrawn = selected;
    withdrawn._is_invitation = false;
    StdFriend::setFriendUserData(withdrawn);
  }
  LoadListIcons();
  if (kind == Kind::SEARCH) {
    // LoadListIcons covers the three lists only, and a user the server was asked for was in none
    // of them when the search began, so the icon needs a load of its own. A user without a name
    // means nobody was found.
    const StdFriend::FriendData hit = StdFriend::getFriendUserData();
    if (hit._user_name && hit._new_flg == 1) LoadIcon(hit);
  }
  // The rows are built from the new lists only once their icons are held.
  while (!GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(ASSET_CTRL_KEY))
    co_await engine::NextFrame{};
  // Read once the answer is stored. After a PERMIT with nothing pending the view flag goes off and
  // the dialog closes; with 0, 1 or 2 pending the flag is on and fnc_SetFriendDialogViewData shows
  // the limit notice in place of the action dialog.
  const int32_t pending = StdFriend::getMaxDialogViewType();
  if (pending == StdFriend::MAX_DIALOG_NONE) StdFriend::setAppDialogViewFlg(false);
  // That method looks at the search flag before the pending notice, so an application sent from
  // the search dialog must turn it off or the search dialog would be drawn again.
  StdFriend::setSeachDialogFlg(false);
  if (kind == Kind::SEARCH) {
    StdFriend::setSeachDialogFlg(true);
    StdFriend::setAppDialogViewFlg(true);
    StdFriend::setAppDialogViewType(Kind::APPLICATE);
  }
  if (pending >= 0 && pending <= 2) StdFriend::setAppDialogViewFlg(true);
  // Asked for outright, because the view flag can end as it began and FriendUpdate would then see
  // no change in it.
  _chk_view_update_flg = true;
  SetBackKey(true);
  _busy = false;
}

// --- dialog selection --------------------------------------------------------------------------

void FriendManager::WithdrawDialogEntry() {
  if (_backButtonInterfaceDialogClose)
    BackButtonInterfaceClass::RemoveInterfaceClass(_backButtonInterfaceDialogClose);
  // The reset makes a second call do nothing, so refreshes and DestoryScene can both call this
  // whatever is open.
  _backButtonInterfaceDialogClose.reset();
}

void FriendManager::WithdrawSearchEntry() {
  if (_backButtonInterfaceSearchBtn)
    BackButtonInterfaceClass::RemoveInterfaceClass(_backButtonInterfaceSearchBtn);
  _backButtonInterfaceSearchBtn.reset();
}

// Wired again on each refresh. The press only sets store flags, and FriendUpdate opens the dialog
// from them. Kind SEARCH stands for no result yet, so the dialog comes up with neither its hit nor
// its miss part.
void FriendManager::fnc_SetFriendBaseViewData() {
  if (!_search_obj) return;
  ButtonAction* button = _search_obj->GetComponent<ButtonAction>();
  if (!button) button = _search_obj->AddComponent<FriendButtonAction>();
  engine::ObjRef<FriendManager> self(this);
  button->SetActionFunction2([self](ButtonAction* pressed) {
    if (!self || self->_busy) return;
    StdFriend::setSeachDialogFlg(true);
    StdFriend::setAppDialogViewFlg(true);
    StdFriend::setAppDialogViewType(Kind::SEARCH);
    pressed->ResetState();
  });
}

// Hides the seven dialogs, then picks what to show by priority: the search dialog, a pending limit
// notice, the dialog of the current tab. The notice dialog of ShowOverDialog is outside this group
// and is not hidden here.
void FriendManager::fnc_SetFriendDialogViewData(bool show) {
  for (const auto& dialog :
       {_dialog_release_obj, _dialog_refuse_obj, _dialog_permit_obj, _dialog_applicate_obj,
        _dialog_applicate_max_obj, _dialog_withdraw_obj, _dialog_search_obj})
    engine::SetShown(dialog.get(), false);
  // A hidden dialog takes no back key: its entry leaves with it.
  WithdrawDialogEntry();
  // The search entry stays through refreshes while the search dialog is up;
  // fnc_SetSearchDialogViewData then finds it held and makes no second one.
  if (!show || !StdFriend::getSeachDialogFlg()) WithdrawSearchEntry();
  if (!show) return;
  if (StdFriend::getSeachDialogFlg()) {
    fnc_SetSearchDialogViewData();
    return;
  }
  const int32_t pending = StdFriend::getMaxDialogViewType();
  if (pending == 2) {
    StdFriend::setAppDialogViewFlg(false);
    StdFriend::setSeachDialogFlg(false);
    if (StdFriend::getAppDialogViewType() == Kind::SEARCH) {
      StdFriend::setSeachDialogFlg(true);
      StdFriend::setAppDialogViewFlg(true);
      StdFriend::setAppDialogViewType(Kind::APPLICATE);
    }
    // Spent here so the notice comes up once; left at 2, it would return with the next dialog
    // opened from a row.
    StdFriend::setMaxDialogViewType(StdFriend::MAX_DIALOG_NONE);
    _mg_manage_dialog_flg = StdFriend::getAppDialogViewFlg();
    // Comes back into this method but not into this branch: either the dialog flag copied above is
    // off and the second pass stops after hiding, or the search flag is on and it draws the search
    // dialog.
    fnc_setFriendViewData();
    ShowOverDialog("FriendApplyMax");
    return;
  }
  if (pending == 0 || pending == 1) {
    fnc_SetFriendMaxDialogViewData();
    return;
  }
  fnc_SetListDialogViewData();
}

void FriendManager::ShowOverDialog(const char* part) {
  engine::SceneObject* dialog = _dialog_over_obj.get();
  if (!dialog) return;
  engine::SceneObject* over = Child(dialog, "DialogFriendApplyOver");
  engine::SetShown(over, true);
  // Made a string_view because == between two char pointers compares addresses, not text.
  engine::SetShown(Child(over, "MyApplyMax"), std::string_view(part) == "MyApplyMax");
  engine::SetShown(Child(over, "FriendApplyMax"), std::string_view(part) == "FriendApplyMax");
  // The layout's close hides it; the back key does the same while it stands.
  engine::ObjRef<engine::SceneObject> shown(dialog);
  if (_backButtonInterfaceOver)
    BackButtonInterfaceClass::RemoveInterfaceClass(_backButtonInterfaceOver);
  _backButtonInterfaceOver = BackButtonInterfaceClass::Create({this, "CloseOverDialog", [shown] {
                                                                 if (shown) shown->SetActive(false);
                                                               }});
  if (ButtonAction* close = ButtonOn(dialog, "ButtonClose")) {
    // Weak, so the button does not keep the entry alive once the manager has dropped it; with the
    // entry gone the button hides the dialog itself.
    std::weak_ptr<BackButtonInterfaceClass> entry = _backButtonInterfaceOver;
    close->SetPlaySe(kCloseSe);
    close->SetActionFunction2([entry, shown](ButtonAction* pressed) {
      if (auto held = entry.lock()) {
        held->BackButtonFunc();
      } else if (shown) {
        shown->SetActive(false);
      }
      pressed->ResetState();
    });
  }
  dialog->SetActive(true);
}

void FriendManager::SetDialogCloseFunc() {
  if (_backButtonInterfaceDialogClose) return;
  engine::ObjRef<FriendManager> self(this);
  _backButtonInterfaceDialogClose = BackButtonInterfaceClass::Create({this, "CloseDialog2", [self] {
                                                                        if (self)
                                                                          self->CloseDialog2();
                                                                      }});
}

// The close button's way in. The entry runs CloseDialog2, for the back key as for the button, so
// the clearing sits there; an entry that ran CloseDialog would call itself again.
void FriendManager::CloseDialog() {
  CloseThroughEntry(_backButtonInterfaceDialogClose, [this] { CloseDialog2(); });
}

void FriendManager::CloseDialog2() {
  ForgetDialogInput();
  _backButtonInterfaceDialogClose.reset();
}

void FriendManager::CloseSearchDialog() {
  CloseThroughEntry(_backButtonInterfaceSearchBtn, [this] { CloseSearchDialog2(); });
}

void FriendManager::CloseSearchDialog2() {
  ForgetDialogInput();
  _backButtonInterfaceSearchBtn.reset();
}

void FriendManager::fnc_SetFriendMaxDialogViewData() {
  engine::SceneObject* dialog = _dialog_applicate_max_obj.get();
  if (!dialog) return;
  dialog->SetActive(false);
  SetDialogCloseFunc();
  engine::ObjRef<FriendManager> self(this);
  if (ButtonAction* close = ButtonOn(dialog, "ButtonClose")) {
    close->SetPlaySe(kCloseSe);
    close->SetActionFunction([self] {
      if (self) self->CloseDialog();
    });
  }
  const int32_t pending = StdFriend::getMaxDialogViewType();
  if (pending != 0 && pending != 1) return;
  // Pending 0 takes the text for the player's own full list and 1 the text for the other user's;
  // the check above lets nothing else through.
  Common::SetFindTextVal(dialog, "text_confirm_disable_applicate",
                         pending == 0 ? OWN_LIST_FULL_TEXT : OTHER_LIST_FULL_TEXT);
  dialog->SetActive(true);
  // Spent once shown, so the next refresh does not raise the same notice again.
  StdFriend::setMaxDialogViewType(StdFriend::MAX_DIALOG_NONE);
}

void FriendManager::SetListDialog(engine::SceneObject* dialog, const char* action_button,
                                  bool action_shown) {
  if (!dialog) return;
  const StdFriend::FriendData data = StdFriend::getFriendUserData();
  engine::SceneObject* dialog0 = Child(dialog, "Dialog0");
  engine::SceneObject* set = Child(dialog0, "Set");
  SetUserIcon(set, data);
  SetCharaParam(set, data);
  engine::ObjRef<FriendManager> self(this);
  if (ButtonAction* action = ButtonOn(dialog, action_button)) {
    // Set on each call, since the same dialog object is used again and an earlier call may have
    // left the button hidden.
    action->gameObject()->SetActive(action_shown);
    action->SetActionFunction2([self](ButtonAction* pressed) {
      if (self) self->OnReleaseButton();
      pressed->ResetState();
    });
  }
  SetDialogCloseFunc();
  if (ButtonAction* close = ButtonOn(dialog, "ButtonClose")) {
    close->SetPlaySe(kCloseSe);
    close->SetActionFunction([self] {
      if (self) self->CloseDialog();
    });
  }
  dialog->SetActive(true);
}

// The tab picks the dialog. The kind counts only on tab 1, where a row offers both refuse and
// permit; another kind shows nothing there.
void FriendManager::fnc_SetListDialogViewData() {
  const Kind kind = StdFriend::getAppDialogViewType();
  switch (_mg_tab_type) {
    case 0:
      SetListDialog(_dialog_release_obj.get(), "button_release", true);
      break;
    case 1:
      if (kind == Kind::REFUSE) {
        SetListDialog(_dialog_refuse_obj.get(), "button_refuse", true);
      } else if (kind == Kind::PERMIT) {
        // With the friend list full, 50 of 50 say, the permit dialog still opens but without its
        // permit button.
        SetListDialog(_dialog_permit_obj.get(), "button_permit",
                      StdFriend::getFriendNum() < StdFriend::getFriendMaxNum());
      }
      break;
    case 2:
      SetListDialog(_dialog_withdraw_obj.get(), "button_release", true);
      break;
    default:
      break;
  }
}

// Draws the dialog in one of two states, told apart by the kind: SEARCH shows the field alone,
// APPLICATE adds the result. The result is read from the stored user: no name means nobody was
// found, an invitation mark gives RELATED_TEXT, and anyone else is shown with the apply button
// wired.
void FriendManager::fnc_SetSearchDialogViewData() {
  engine::SceneObject* dialog = _dialog_search_obj.get();
  if (!dialog) return;
  engine::SceneObject* hit = Child(dialog, "found(検索にユーザーがヒット)");
  engine::SceneObject* miss = Child(dialog, "notfound(検索にユーザーがヒットせず)");
  engine::SetShown(hit, false);
  engine::SetShown(miss, false);
  Common::SetFindTextVal(dialog, "_dytext_myID", std::to_string(UserData::GetUserId()));
  engine::ObjRef<FriendManager> self(this);
  if (ButtonAction* search = ButtonOn(dialog, "button_search")) {
    search->SetActionFunction2([self](ButtonAction* pressed) {
      if (self) {
        StdFriend::setAppDialogFncFlg(true);
        StdFriend::setAppDialogViewType(Kind::SEARCH);
      }
      pressed->ResetState();
    });
  }
  if (StdFriend::getAppDialogViewType() == Kind::APPLICATE) {
    const StdFriend::FriendData data = StdFriend::getFriendUserData();
    engine::SceneObject* chosen = miss;
    if (!data._user_name) {
      Common::SetFindTextVal(miss, "text_tab3_notice", NOT_FOUND_TEXT);
    } else if (data._is_invitation) {
      Common::SetFindTextVal(miss, "text_tab3_notice", RELATED_TEXT);
    } else {
      chosen = hit;
      SetUserIcon(hit, data);
      SetCharaParam(hit, data);
      if (ButtonAction* apply = ButtonOn(dialog, "button_applicate")) {
        apply->SetActionFunction2([self](ButtonAction* pressed) {
          // The kind is APPLICATE already, so the shared handler sends an application here.
          if (self) self->OnReleaseButton();
          pressed->ResetState();
        });
      }
    }
    engine::SetShown(chosen, true);
  }
  if (!_backButtonInterfaceSearchBtn) {
    _backButtonInterfaceSearchBtn =
        BackButtonInterfaceClass::Create({this, "CloseSearchDialog2", [self] {
                                            if (self) self->CloseSearchDialog2();
                                          }});
  }
  if (ButtonAction* close = ButtonOn(dialog, "ButtonClose")) {
    close->SetPlaySe(kCloseSe);
    close->SetActionFunction([self] {
      if (self) self->CloseSearchDialog();
    });
  }
  dialog->SetActive(true);
}

// --- search field ------------------------------------------------------------------------------

void FriendManager::DrawSearchField() {
  if (!_chk_scene_flg || !StdFriend::getSeachDialogFlg()) return;
  _gui_scaler.Calc(1138.0f, 640.0f, false);
  engine::GuiStyle style;
  style.font = _font;
  // The cast drops the fraction: a size of 20 at a scale of 1.33 gives 26.
  style.fontSize = static_cast<int>(StdFriend::INPUT_FONT_SIZE * _gui_scaler.GetScaleRate());
  style.textColor = engine::Color(1.0f, 0.92f, 0.016f, 1.0f);
  style.alignment = engine::TextAnchor::MiddleLeft;
  const engine::Rect rect =
      _gui_scaler.GetRect(StdFriend::INPUT_BOX_X, StdFriend::INPUT_BOX_Y,
                          StdFriend::INPUT_BOX_WIDTH, StdFriend::INPUT_BOX_HEIGHT);
  // The field is given the text of the last draw and hands back the text after input, so the
  // result has to be stored each time or typing would be lost. Line breaks are taken out before
  // the id reaches the store.
  const std::string typed =
      KstGUIText::TextField(rect, _friend_search_id, StdFriend::INPUT_STRING_LIMIT, style);
  SetSearchText(GuiScaler::SetNoLineBreakString(typed));
}

}  // namespace Friend
