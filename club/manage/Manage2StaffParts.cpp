/*
 * Binds player cards and level locks to the scene objects of a staff slot and a player row, and
 * hands button presses back to the owning screen through its interface. Init looks up the child
 * objects and hooks the buttons, then SetChara stores the screen and the card and redraws from
 * them. A slot needs Init before its first SetChara, while a row runs it by itself.
 */
#include "club/manage/Manage2StaffParts.h"

#include "club/ClubParts.h"
#include "club/manage/ManageImgLvControl.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaGrowth.h"
#include "data/chara/CharaMasterData.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "ui/control/ButtonAction.h"

namespace Manage2 {

namespace {

using Club::CardName;

// Accepts null, so a lookup that found nothing can be passed straight in; callers test the result.
ButtonAction* ButtonOf(engine::SceneObject* obj) {
  return obj ? obj->GetComponent<ButtonAction>() : nullptr;
}

}  // namespace

// --- a staff slot ---------------------------------------------------------------------------

void StaffUnit::Init(int32_t index, engine::SceneObject* mainObject,
                     IStaffListUnitFunc* interfaceObj) {
  _index = index;
  _mainObject = mainObject;
  _interface = interfaceObj;
  _button = ButtonOf(mainObject);
  // The callback holds `this`, so the unit has to stay at the same address once Init has run. If a
  // vector of units reallocated afterwards, the button would still call the old address.
  if (_button)
    _button->SetActionFunction([this] {
      if (_interface) _interface->OnSelect(_index);
    });
  _emptyMemberObj = Club::Find(mainObject, "btn_paneled_empty");
  _selectCircleObj = Club::Find(mainObject, "Cursor_c76");
  _closeObj = Club::Find(mainObject, "Close");
  _objectIcon = Club::Find(mainObject, "Icon");
}

void StaffUnit::SetChara(IStaffListUnitFunc* interfaceObj,
                         std::shared_ptr<StdChara::CharaDataEx> chara_data, int32_t facilityLv,
                         int32_t openLv) {
  _interface = interfaceObj;
  _charaData = std::move(chara_data);
  // `openLv` is the first level at which the slot is open: with `openLv` 3, facility level 2 is
  // locked and level 3 is not.
  const bool locked = facilityLv < openLv;
  if (_button) _button->_invalid_flg = locked;
  engine::SetShown(_closeObj, locked);
  // Both looks are switched off because an earlier call may have left either one showing. The card
  // is still held in `_charaData` but is not drawn. An `openLv` of 3 appears as the digits 0 and
  // 3.
  if (locked) {
    engine::SetShown(_emptyMemberObj, false);
    engine::SetShown(_objectIcon, false);
    ManageImgLvControl::SetLevel(Club::Find(_closeObj.get(), "Lv"), openLv);
    return;
  }
  // Exactly one of the two looks is on. The test has to use `_charaData`, since `chara_data` was
  // emptied by the move above.
  engine::SetShown(_objectIcon, _charaData != nullptr);
  engine::SetShown(_emptyMemberObj, _charaData == nullptr);
  if (_charaData)
    Club::ShowCardIcon(_objectIcon.get(), _charaData, ObjectIconKinds::SIZE::SIZE_76,
                       ObjectIconKinds::FRAME::TOUCH);
}

void StaffUnit::SetVisible(bool isVisible) {
  engine::SetShown(_mainObject, isVisible);
}

// Touches this slot's cursor only; moving the selection also takes a call with false on the slot
// that had it.
void StaffUnit::SetSelect(bool isSelect) {
  engine::SetShown(_selectCircleObj, isSelect);
}

// The lock has no field of its own: this reads back the button flag that SetChara wrote, so the
// answer counts only after SetChara. Without a button it is false.
bool StaffUnit::IsLocked() const {
  return _button && _button->_invalid_flg;
}

// --- a player row ---------------------------------------------------------------------------

void ListUnit::Init() {
  engine::SceneObject* root = gameObject();
  _normalObj = Club::Find(root, "Normal");
  _selectedObj = Club::Find(root, "Selected");
  _selectCircleObj = Club::Find(_selectedObj.get(), "Cursor_c76/Circle");
  // The selected-player panel has no layer of marks.
  _cantSelectObj = root->Find("CantSelect");
  // In the panel these references stay null, and SetChara later uses `_cantSelectObj` to tell the
  // two layouts apart.
  if (_cantSelectObj) {
    _cantSelectStaffObj = Club::Find(_cantSelectObj.get(), "case_staff");
    _cantSelectInjuryObj = Club::Find(_cantSelectObj.get(), "case_injury");
    _cantSelectTeamMemberObj = Club::Find(_cantSelectObj.get(), "case_teamMember");
    _cantSelectExpeditionObj = Club::Find(_cantSelectObj.get(), "case_expedition");
    _onCompanyObj = Club::Find(_cantSelectStaffObj.get(), "company");
    _onStadiumObj = Club::Find(_cantSelectStaffObj.get(), "stadium");
    _onClubHouseObj = Club::Find(_cantSelectStaffObj.get(), "clubhouse");
  }
  _texts = Club::Find(root, "Chara_name1/texts");
  _nextExpObj1 = Club::Find(_texts.get(), "text_next");
  _nextExpObj2 = Club::Find(_texts.get(), "_dytext_next");
  _lvMaxObj = Club::Find(_texts.get(), "text_LEVELMAX");
  _detailBtn = ButtonOf(Club::Find(root, "btn_detail"));
  // Screen and card are read at the moment of the press, so hooking once is enough although
  // SetChara keeps replacing both.
  if (_detailBtn)
    _detailBtn->SetActionFunction([this] {
      if (_interface) _interface->OnDetailBtnFunc(_charaData);
    });
  _iconBtn = ButtonOf(root->Find("Icon"));
  if (_iconBtn)
    _iconBtn->SetActionFunction([this] {
      if (_interface) _interface->OnSelectCharaFunc(_charaData);
    });
  _isInitEnd = true;
}

void ListUnit::SetChara(IListUnitFunc* interfaceObj,
                        std::shared_ptr<StdChara::CharaDataEx> chara_data) {
  // Has to come first: until Init has run, `_cantSelectObj` is null and a list row would be
  // handled as the panel.
  if (!_isInitEnd) Init();
  _interface = interfaceObj;
  _charaData = std::move(chara_data);
  engine::SetShown(_normalObj, true);
  engine::SetShown(_selectedObj, false);
  engine::SetShown(_selectCircleObj, false);
  if (_cantSelectObj) {
    // Without a card or a screen the state counts as NONE, which hides the marks a previous card
    // left on the row.
    SetLocationMarks(_charaData && _interface ? _interface->GetLocationState(*_charaData)
                                              : LocationStatus::NONE);
  } else {
    // The panel asks for no location state: its detail button stays usable, and the icon, which
    // reports a selection in a list row, is flagged invalid.
    if (_detailBtn) _detailBtn->_invalid_flg = false;
    if (_iconBtn) _iconBtn->_invalid_flg = true;
  }
  if (_charaData) {
    SetCardTexts(*_charaData);
    Club::ShowCardIcon(Club::Find(gameObject(), "Icon"), _charaData, ObjectIconKinds::SIZE::SIZE_76,
                       ObjectIconKinds::FRAME::TOUCH);
  }
  gameObject()->SetActive(true);
}

void ListUnit::SetLocationMarks(LocationStatus state) {
  // Two tests drive the marks. STADIUM gives `staff` and `blocked`, so the layer, its staff case
  // and the stadium label all show; TEAM_MEMBER gives `blocked` alone. ALREADY_LOCATION gives
  // neither and leaves the layer hidden.
  const bool staff = state == LocationStatus::STADIUM || state == LocationStatus::COMPANY ||
                     state == LocationStatus::CLUBHOUSE;
  const bool blocked = state != LocationStatus::NONE && state != LocationStatus::ALREADY_LOCATION;
  engine::SetShown(_cantSelectObj, blocked);
  // The three facility labels are looked up below this object, so it has to be shown for one of
  // them to be seen.
  engine::SetShown(_cantSelectStaffObj, staff);
  engine::SetShown(_cantSelectTeamMemberObj, state == LocationStatus::TEAM_MEMBER);
  engine::SetShown(_cantSelectExpeditionObj, state == LocationStatus::EXPEDTION);
  engine::SetShown(_cantSelectInjuryObj, false);
  engine::SetShown(_onStadiumObj, state == LocationStatus::STADIUM);
  engine::SetShown(_onCompanyObj, state == LocationStatus::COMPANY);
  engine::SetShown(_onClubHouseObj, state == LocationStatus::CLUBHOUSE);
  const bool off = state == LocationStatus::ALREADY_LOCATION;
  for (ButtonAction* button : {_detailBtn.get(), _iconBtn.get()}) {
    if (!button) continue;
    // Every state but NONE invalidates both buttons, so the detail button of a blocked player is
    // off too.
    button->_invalid_flg = state != LocationStatus::NONE;
    if (off) button->gameObject()->SetActive(false);
  }
}

void ListUnit::SetCardTexts(const StdChara::CharaDataEx& card) {
  const engine::SceneObject* texts = _texts.get();
  const auto master = GameLib::GameMgr::GetCharaMasterData(card._chara_id);
  Club::SetText(texts, "_dytext_name", CardName(card));
  // A missing master or reading is written as an empty string, so the text of the row's previous
  // player does not remain.
  Club::SetText(texts, "_dytext_furigana",
                master && master->_furigana ? *master->_furigana : std::string());
  Club::SetText(texts, "_dytext_lv", std::to_string(card._lv));
  // A card at level 50 of 50 shows the level-max text and skips GetNextExp; at 49 of 50 it shows
  // the experience still needed.
  const bool top = card._lv >= card._max_lv;
  engine::SetShown(_nextExpObj1, !top);
  engine::SetShown(_nextExpObj2, !top);
  engine::SetShown(_lvMaxObj, top);
  if (!top) Club::SetText(texts, "_dytext_next", std::to_string(StdChara::GetNextExp(card)));
  const engine::SceneObject* status = Club::Find(gameObject(), "Status");
  Club::SetText(status, "_dytext_status4", std::to_string(card._company()));
  Club::SetText(status, "_dytext_status5", std::to_string(card._stadium()));
  Club::SetText(status, "_dytext_status6", std::to_string(card._clubhouse()));
  // The screen chooses which ability is shown, so both title and value come from it.
  if (_interface) {
    const AbilityString ability = _interface->GetManageAbilityValue(card);
    const engine::SceneObject* block = Club::Find(gameObject(), "ManageAbility");
    Club::SetText(block, "text_status_title", ability._title);
    Club::SetText(block, "_dytext_count", ability._value);
  }
}

}  // namespace Manage2
