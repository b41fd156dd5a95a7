/*
 * Runs the owner info window from opening to destruction. CreateCoroutine makes the window from
 * its template, has Setup fill and wire it, then waits until it is inactive or gone.
 * ReadProperties stores the child paths and Awake resolves them, so both must come before Setup.
 * Closing only makes the window inactive; the waiting routine then destroys it. The back-key entry
 * is shared by the back key and the close button, and is dropped on closing or destruction.
 */
#include "home/widgets/OwnerInfoDisp.h"

#include "assets/load/CharaAssetLoads.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/charamaster/CharaDataM.h"
#include "data/item/UserItemHolder.h"
#include "data/user/UserData.h"
#include "display/icon/ObjectIcon.h"
#include "display/text/TextUnit.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"
#include "ui/touch/ChildRef.h"
#include "ui/window/DialogLayer.h"

namespace OwnerRoom {

PITCH_REGISTER_COMPONENT(OwnerInfoDisp)

namespace {

// A text whose path did not resolve is skipped, so a layout may leave parts out.
void Write(const engine::ObjRef<TextUnit>& text, const std::string& value, bool grouped = false) {
  if (text) text->SetText(value, 0, grouped ? 1 : 0);
}

// The window is not closed first; when the scene change destroys it, OnDestroy takes the back-key
// entry away.
void LoadScene(const char* scene) {
  FadeManager::GetInstance()->LoadLevel(scene, 0.2f, -0.2f, false);
}

}  // namespace

engine::Routine OwnerInfoDisp::CreateCoroutine() {
  GameLib::GameMgr* mgr = GameLib::GameMgr::GetInstance().get();
  // The indicator is started only if icons are still loading, and ended in the same branch, so
  // each start has its end.
  if (GameLib::CharaAssetLoads::GetInstance()->IsLoading_CharaIcon()) {
    mgr->StartIndicatorPanel(0.5f);
    co_await engine::WaitWhile{
        [] { return GameLib::CharaAssetLoads::GetInstance()->IsLoading_CharaIcon(); }};
    mgr->EndIndicatorPanel();
  }
  const engine::ObjRef<engine::SceneObject> window = engine::Instantiate(kTemplate);
  if (!window) {
    engine::LogError(std::string("owner info: no template \"") + kTemplate + "\"");
    co_return;
  }
  // Filled before it is made active, so the template's placeholder texts are not what the player
  // sees first.
  if (auto* disp = window->GetComponent<OwnerInfoDisp>()) disp->Setup();
  window->SetActive(true);
  // Over a feature screen the menu that opens it lies over the screen's lists.
  DialogLayer::Raise(window.get());
  // Must come after SetActive(true), as an inactive window counts as closed. The test for a
  // missing window ends the wait when something else, such as a scene change, destroys it.
  auto closed = engine::WaitUntil{[window] { return !window || !window->activeSelf(); }};
  co_await closed;
  if (window) engine::Destroy(window.get());
}

// Zero is a real value and reads "0"; only a negative one, such as -1, gives "-".
std::string OwnerInfoDisp::NextExpText(int64_t next_exp) {
  return next_exp < 0 ? "-" : std::to_string(next_exp);
}

void OwnerInfoDisp::ReadProperties(const engine::PropertyReader& reader) {
  _paths.record = reader.GetString("_btnToRecord", "");
  _paths.ranking = reader.GetString("_btnToRanking", "");
  _paths.close = reader.GetString("_btnToClose", "");
  _paths.owner_name = reader.GetString("_txtOwnerName", "");
  _paths.owner_lv = reader.GetString("_txtOwnerLv", "");
  _paths.next_exp = reader.GetString("_txtOwnerNextExp", "");
  _paths.rental_name = reader.GetString("_txtRentalCharaName", "");
  _paths.rental_point = reader.GetString("_txtRentalPoint", "");
  _paths.team_name = reader.GetString("_txtTeamName", "");
  _paths.user_id = reader.GetString("_txtUserId", "");
  _paths.icon = reader.GetString("_icon", "");
  _paths.fan_point = reader.GetString("_txtFanPoint", "");
}

void OwnerInfoDisp::Awake() {
  const engine::SceneObject* root = gameObject();
  ChildRef::Resolve(_btnToRecord, root, _paths.record);
  ChildRef::Resolve(_btnToRanking, root, _paths.ranking);
  ChildRef::Resolve(_btnToClose, root, _paths.close);
  ChildRef::Resolve(_txtOwnerName, root, _paths.owner_name);
  ChildRef::Resolve(_txtOwnerLv, root, _paths.owner_lv);
  ChildRef::Resolve(_txtOwnerNextExp, root, _paths.next_exp);
  ChildRef::Resolve(_txtRentalCharaName, root, _paths.rental_name);
  ChildRef::Resolve(_txtRentalPoint, root, _paths.rental_point);
  ChildRef::Resolve(_txtTeamName, root, _paths.team_name);
  ChildRef::Resolve(_txtUserId, root, _paths.user_id);
  ChildRef::Resolve(_icon, root, _paths.icon);
  // The one part with a built-in path, used when the template does not give "_txtFanPoint".
  ChildRef::Resolve(_txtFanPoint, root,
                    _paths.fan_point.empty() ? kFanPointPath : _paths.fan_point);
}

// After Close the entry is already empty, so a window closed in the ordinary way has nothing to
// remove here.
void OwnerInfoDisp::OnDestroy() {
  // Destroyed while open (a scene change): its back-key entry goes with it.
  if (_backButtonInterfaceClass && GameLib::GameMgr::IsCreated())
    BackButtonInterfaceClass::RemoveInterfaceClass(_backButtonInterfaceClass);
}

// Making the object inactive is the signal CreateCoroutine waits for. The window is not destroyed
// here, since this runs inside the callback of its own back-key entry.
void OwnerInfoDisp::Close() {
  _backButtonInterfaceClass.reset();
  gameObject()->SetActive(false);
}

void OwnerInfoDisp::Setup() {
  if (_btnToRecord) _btnToRecord->SetActionFunction([] { LoadScene(kRecordScene); });
  if (_btnToRanking) _btnToRanking->SetActionFunction([] { LoadScene(kRankingScene); });
  // The close button takes the back key's way, so both leave the targets the same.
  const engine::ObjRef<OwnerInfoDisp> self(this);
  // The callback holds an object reference and tests it, because it may be called once the window
  // is gone.
  _backButtonInterfaceClass = BackButtonInterfaceClass::Create({this, "OwnerInfoDisp", [self] {
                                                                  if (self) self->Close();
                                                                }});
  if (_btnToClose)
    _btnToClose->SetActionFunction([self] {
      // A second press after closing finds the entry empty and does nothing.
      if (self && self->_backButtonInterfaceClass)
        self->_backButtonInterfaceClass->BackButtonFunc();
    });

  Write(_txtOwnerName, UserData::GetOwnerName());
  Write(_txtOwnerLv, std::to_string(UserData::GetOwnerLv()));
  Write(_txtUserId, std::to_string(UserData::GetUserId()));
  Write(_txtTeamName, UserData::GetTeamName());
  Write(_txtFanPoint, UserData::GetFanPointStr(), true);
  Write(_txtOwnerNextExp, NextExpText(GameLib::GameMgr::GetNextUserLvExp()));
  SetupRental();
  Write(_txtRentalPoint,
        std::to_string(UserItemHolder::GetInstance()->GetItemNum(kRentalPointItem)), true);
}

// Handles both cases in full, so nothing of the template's sample icon or name remains when no
// card is rented out.
void OwnerInfoDisp::SetupRental() {
  const auto card = GameLib::GameMgr::GetInstance()->GetCharaData_fromRental();
  // No card rented out: the icon and name stay empty.
  if (_icon) _icon->gameObject()->SetActive(card != nullptr);
  if (!card) {
    Write(_txtRentalCharaName, "");
    return;
  }
  if (_icon) _icon->SetIcon(card, ObjectIcon::SIZE::SIZE_96, ObjectIcon::FRAME::NOT_TOUCH);
  // A card without master data still shows its icon, with an empty name.
  Write(_txtRentalCharaName, card->_charaDataM ? card->_charaDataM->_name : std::string());
}

}  // namespace OwnerRoom
