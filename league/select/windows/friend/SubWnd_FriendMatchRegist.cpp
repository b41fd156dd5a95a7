/*
 * Lets the user add and remove opponents by typed id, with a confirmation before each change. A
 * typed id goes from OnInputButton to the look-up routine, which ends in either the error dialog
 * or the confirm dialog; a row's remove button goes straight to the confirm dialog. Pressing yes
 * there runs CoroutineChange, which updates the data list and the scroll list and queues the
 * change for the server. The window is hidden while a dialog is open, and closing the dialog shows
 * it again.
 */
#include "league/select/windows/friend/SubWnd_FriendMatchRegist.h"

#include <algorithm>

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/league/records/League2UserInfoData.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"
#include "league/select/Main_League2Select.h"
#include "league/select/windows/OwnerListRows.h"
#include "league/select/windows/friend/SubWnd_FriendMatchFriend.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/input/InputTextField.h"

namespace League2Select {
namespace {

// Full-width at signs mark line breaks in the server's messages.
std::string WithLineBreaks(std::string text) {
  const std::string at = "\xEF\xBC\xA0";
  // The search resumes one byte on, just after the inserted line break, so marks standing next to
  // each other are each replaced.
  for (size_t pos = text.find(at); pos != std::string::npos; pos = text.find(at, pos + 1)) {
    text.replace(pos, at.size(), "\n");
  }
  return text;
}

}  // namespace

void SubWnd_FriendMatchRegist::Startup(Main_League2Select& root) {
  _root = &root;
  engine::SceneObject* wnd = gameObject();
  WireButton(wnd, "left/btn_to_friend", [this] { MoveNextWnd(0, {}); });
  WireButton(wnd, "right/input_ID/btn_input", [this] { OnInputButton(); });
  // Both dialogs are looked up below the root and not below this window, because the window's own
  // object is hidden while one of them is open.
  _obj_confirm_max = root.gameObject()->Find("Dialog_disable_Add_IDpartner");
  _obj_confirm = root.gameObject()->Find("Dialog_Add_IDpartner");
  if (!_obj_confirm_max || !_obj_confirm) {
    engine::LogError("SubWnd_FriendMatchRegist: the registration dialogs are not in the layout");
  }
  if (_obj_confirm_max) {
    // The close button goes through the back button interface with the same action that
    // OpenErrorConfirm registers, so button and back key share one way out.
    WireButton(_obj_confirm_max, "Dialog/ButtonClose",
               [this] { BackButtonInterfaceClass::InvokeBackButtonFunc(ErrorCloseAction()); });
    _obj_confirm_max->SetActive(false);
  }
  if (engine::SceneObject* field = wnd->Find("right/input_ID/input_ID_area")) {
    _input = field->GetOrAddComponent<InputTextField>();
    _input->SetText("");
  }
  if (_obj_confirm) {
    WireButton(_obj_confirm, "Dialog/able_Add/btn_no", [this] {
      BackButtonInterfaceClass::InvokeBackButtonFunc(ConfirmCloseAction());
      gameObject()->SetActive(true);
    });
    _obj_confirm->SetActive(false);
  }
  // The pool has five rows, matching REGIST_MAX, so a full list has a row for each opponent.
  MakeRows<FriendMatchRegistOne>(root.GetSrcExhibitionFriendMatchRegistOne(), ROW_POOL);
}

void SubWnd_FriendMatchRegist::OnRowFilled(FriendMatchOwnerOne& row) {
  // The owner is read from the row when the button is pressed, not when it is wired, so the dialog
  // names whoever the row shows at that moment.
  WireButton(row.gameObject(), "btn_list_releace/btn_exivision_notSubmit",
             [this, &row] { OpenConfirm(CONFIRM_TYPE::REMOVE, row.UserInfoData()); });
}

std::vector<FriendMatchRegistOne*> SubWnd_FriendMatchRegist::Rows() const {
  return ShownOwnerRows<FriendMatchRegistOne>(_list);
}

std::string SubWnd_FriendMatchRegist::DefaultComment() const {
  // The limit is 0 until OnListLoaded sets it to 5, so this text is right only once the list has
  // loaded.
  return "Enter IDs of users to\nplay them! Up to " + std::to_string(_regist_max) +
         "\nusers can be added!";
}

void SubWnd_FriendMatchRegist::MoveNextWnd(int param_val, const std::vector<std::any>&) {
  SubWnd* next = nullptr;
  if (param_val != 0) {
    next = _root->GetTeamEditWnd();
  } else {
    LeaveBackKey();
    if (auto* wnd = _root->GetSubWndClass<SubWnd_FriendMatchFriend>()) {
      wnd->InitWnd(_exhibition_data_m);
      next = wnd;
    }
  }
  if (next) _root->SetMoveWnd(next);
}

void SubWnd_FriendMatchRegist::OnInputButton() {
  if (!_input) return;
  const auto id = ParseTypedUserId(_input->GetText());
  // A press during a running look-up is ignored, which keeps two routines from opening dialogs
  // over each other.
  if (!id || _lookup_routine.IsRunning()) return;
  _lookup_routine = StartRoutine(CoroutineGetInputUserData(*id));
}

void SubWnd_FriendMatchRegist::SetBackKeyEnabled(bool enable) {
  if (!GameLib::GameMgr::IsCreated()) return;
  if (BackButtonCtrl* ctrl = GameLib::GameMgr::GetInstance()->GetBackButtonCtrl()) {
    ctrl->SetEnableBackButton(enable);
  }
}

bool SubWnd_FriendMatchRegist::IsListed(int32_t user_id) const {
  // Owners are matched by user id, so a different record object for the same user also counts as
  // listed.
  return std::any_of(_target_list->begin(), _target_list->end(),
                     [&](const auto& owner) { return owner->GetOwnerUserId() == user_id; });
}

// Checks the cheap cases first: a full list, then an owner already in the root's cache, and only
// then asks the server. The back key is off for the whole look-up, so every exit has to switch it
// on again; a new early return must do the same.
engine::Routine SubWnd_FriendMatchRegist::CoroutineGetInputUserData(int32_t a_target_id) {
  SetBackKeyEnabled(false);
  // With a limit of 5, four listed opponents let the look-up go on and five open the "full"
  // message, whatever id was typed.
  if (static_cast<int32_t>(_target_list->size()) >= _regist_max) {
    OpenErrorConfirm(std::nullopt);
    SetBackKeyEnabled(true);
    co_return;
  }
  if (auto cached = _root->GetUserDataCache(a_target_id)) {
    if (IsListed(a_target_id)) {
      OpenErrorConfirm(std::string("Already on list."));
    } else {
      OpenConfirm(CONFIRM_TYPE::ADD, cached);
    }
    SetBackKeyEnabled(true);
    co_return;
  }
  Dict fields;
  fields.Set("id", Value(a_target_id));
  auto response = std::make_shared<std::optional<Dict>>();
  engine::Routine request =
      SendFriendMatchRequest(*_root, LOOKUP_PATH, std::move(fields), response);
  co_await request;
  if (!*response) {
    // The request layer's panel decides what comes next; the key comes back all the same.
    SetBackKeyEnabled(true);
    co_return;
  }
  // This refers into the shared response, which the routine keeps alive until it ends.
  const Dict& answer = **response;
  const Value* result = answer.Find("result");
  // A missing or unreadable "result" counts as 0, which is the accepted case.
  const int32_t code = result ? NumberText::ParseInt32(result->ToText()).value_or(0) : 0;
  if (code != 0) {
    const Value* msg = answer.Find("msg");
    // Without a "msg" an empty text is passed, not a null one, because null would make the dialog
    // claim that the list is full.
    OpenErrorConfirm(msg ? msg->ToText() : std::string());
    SetBackKeyEnabled(true);
    co_return;
  }
  const Value* block = answer.Find("add_user_data");
  OwnerList found = ReadOwners(block ? block->TryGetDict() : nullptr);
  // Caching the owners lets the same id be answered later without another request.
  for (const auto& owner : found) _root->SetUserDataCache(owner);
  LoadOwnerIcons(found, ASSET_CTRL_KEY);
  // The confirm dialog sets the captain's icon as it opens, so the loads under this key have to
  // end first.
  auto assets = GameLib::GameAssetMgr::GetInstance();
  while (!assets->IsEndLoadAsset(ASSET_CTRL_KEY)) co_await engine::NextFrame{};
  if (found.empty()) {
    // Accepted without an owner: nothing to confirm, and the user is told so.
    OpenErrorConfirm(std::string("No user with that ID."));
  } else {
    // If the answer holds several owners, the last one in its order is offered.
    OpenConfirm(CONFIRM_TYPE::ADD, found.back());
  }
  SetBackKeyEnabled(true);
}

BackButtonAction SubWnd_FriendMatchRegist::ErrorCloseAction() {
  return {this, "CloseErrorConfirm", [this] { CloseErrorConfirm(); }};
}

BackButtonAction SubWnd_FriendMatchRegist::ConfirmCloseAction() {
  return {this, "CloseConfirmWindow", [this] { CloseConfirmWindow(); }};
}

void SubWnd_FriendMatchRegist::OpenErrorConfirm(const std::optional<std::string>& a_msg) {
  // Leaving before anything is hidden matters: without the dialog there would be no close button
  // to bring the window back.
  if (!_obj_confirm_max) return;
  const std::string base = "Dialog/Disable_Add/";
  if (a_msg) {
    Common::SetFindTextVal2(_obj_confirm_max, base + "text_confirm_disable_Add",
                            WithLineBreaks(*a_msg));
    // The notice is cleared because the dialog is reused and could still show the limit text from
    // an earlier "full" message.
    Common::SetFindTextVal2(_obj_confirm_max, base + "text_confirm_disable_applicate_notice", "");
  } else {
    Common::SetFindTextVal2(_obj_confirm_max, base + "text_confirm_disable_Add",
                            "ID list is full.");
    Common::SetFindTextVal2(
        _obj_confirm_max, base + "text_confirm_disable_applicate_notice",
        "*You can add up to " + std::to_string(_regist_max) + " IDs to the list.");
  }
  BackButtonInterfaceClass::RegisterBackButtonFunc(ErrorCloseAction());
  _obj_confirm_max->SetActive(true);
  gameObject()->SetActive(false);
}

void SubWnd_FriendMatchRegist::CloseErrorConfirm() {
  if (_obj_confirm_max) _obj_confirm_max->SetActive(false);
  gameObject()->SetActive(true);
}

void SubWnd_FriendMatchRegist::OpenConfirm(CONFIRM_TYPE a_type,
                                           std::shared_ptr<League2UserInfoData> a_user_info_data) {
  if (!_obj_confirm || !a_user_info_data) return;
  const bool is_add = a_type == CONFIRM_TYPE::ADD;
  // The button is wired anew on each opening, so yes acts on the owner and the direction of this
  // dialog. The shared pointer in the callback keeps the owner alive even after it leaves the
  // list.
  WireButton(_obj_confirm, "Dialog/able_Add/btn_yes", [this, owner = a_user_info_data, is_add] {
    if (!GameLib::GameMgr::IsCreated()) return;
    // The change runs on the central manager's object because this window is hidden while the
    // dialog is up; the reference lets the routine notice that the window has gone.
    GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour()->StartRoutine(
        CoroutineChange(engine::ObjRef<SubWnd_FriendMatchRegist>(this), owner, is_add));
  });
  const std::string base = "Dialog/able_Add/";
  const League2UserInfoData& owner = *a_user_info_data;
  Common::SetFindTextVal2(_obj_confirm, base + "text_confirm_add_owner",
                          is_add ? "Add to list?" : "Delete from list?");
  Common::SetFindTextVal2(_obj_confirm, base + "_dytext_ID",
                          std::to_string(owner.GetOwnerUserId()));
  Common::SetFindTextVal2(_obj_confirm, base + "flag_owner_level/_dytext_owner_lv",
                          owner.GetOwnerLvStr());
  Common::SetFindTextVal2(_obj_confirm, base + "_dytext_message", owner.GetOwnerName());
  // The dialog panel stands in for a row, as its icon sits under the same relative path.
  SetOwnerIcon(_obj_confirm->Find("Dialog/able_Add"), owner);
  BackButtonInterfaceClass::RegisterBackButtonFunc(ConfirmCloseAction());
  _obj_confirm->SetActive(true);
  gameObject()->SetActive(false);
}

void SubWnd_FriendMatchRegist::CloseConfirmWindow() {
  if (_obj_confirm) _obj_confirm->SetActive(false);
  gameObject()->SetActive(true);
}

engine::Routine SubWnd_FriendMatchRegist::CoroutineChange(
    engine::ObjRef<SubWnd_FriendMatchRegist> self, std::shared_ptr<League2UserInfoData> owner,
    bool is_add) {
  if (!self || !self->_target_list) co_return;
  const int32_t user_id = owner->GetOwnerUserId();
  ScrollControlList* list = self->_list;
  if (is_add) {
    self->_target_list->push_back(owner);
    if (list) list->AddNumObject(owner, -1.0f, -1.0f);
  } else {
    // Removal compares record pointers, not ids, so it takes out exactly the object the row was
    // showing.
    std::erase_if(*self->_target_list, [&](const auto& row) { return row == owner; });
    if (list) list->RemoveBaseObject(owner);
  }
  // Queued only: the change reaches the server as "update_id" with the next friendly-match
  // request. Adding user 42 queues "add" with 42.
  self->_root->AddFriendMatchRegist(is_add ? "add" : "del", user_id);
  if (list) RefreshOwnerRows(*list);
  co_await engine::NextFrame{};
  // The window may have gone during the frame waited above, so the reference is tested again
  // before it is used.
  if (self) BackButtonInterfaceClass::InvokeBackButtonFunc(self->ConfirmCloseAction());
}

}  // namespace League2Select
