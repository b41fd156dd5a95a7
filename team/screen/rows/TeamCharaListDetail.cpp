// The character list row.
#include "team/screen/rows/TeamCharaListDetail.h"

#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaGrowth.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "team/edit/deck/TeamDeckEditor.h"
#include "team/screen/TeamScreen.h"
#include "team/screen/panels/EventPointTotals.h"
#include "team/screen/panels/EventSpPointManager.h"

namespace Team {

// Fills the row for one card. SetSelectMask runs first because its result decides whether the card
// can be changed into the deck. Both branches below set the change button's state completely, so a
// row reused for another card keeps no state from the last one. With a null card only the index
// and the empty pointer are stored.
void TeamCharaListDetail::SetCharaDetail(std::shared_ptr<StdChara::CharaDataEx> card,
                                         int32_t index) {
  _index = index;
  _chara_data = std::move(card);
  if (!_chara_data) return;
  StdChara::CharaDataEx& chara = *_chara_data;
  const bool special = SetSelectMask(chara);
  if (_presetParam) _presetParam->SetParam(chara, true, true, -1);
  if (_icon) {
    _icon->gameObject()->SetActive(true);
    _icon->SetIcon(_chara_data, ObjectIcon::SIZE::SIZE_76, ObjectIcon::FRAME::TOUCH);
    _icon->SetBackActive(false);
    _icon->SetRarity(chara._rarity);
    // The card overload of ObjectIcon::SetCondition is declared but not defined.
    _icon->SetCondition(static_cast<int32_t>(StdChara::GetCondition(chara.GetCondition())));
    TeamScreen::SetIcon_TeamBtlBonus(*_icon, _screen, chara);
  }
  if (_preset_name) _preset_name->SetParam(chara);
  // Staff and expedition cards cannot be put into a deck: the change button is made invalid and
  // its old action dropped, so that a handler from an earlier card cannot run. The detail button
  // is hidden as well.
  if (special) {
    if (_btn_change) {
      _btn_change->_invalid_flg = true;
      _btn_change->ChangeStateInvalid();
      _btn_change->ResetActionFunction();
    }
    engine::SetShown(_btnDetail, false);
  } else {
    if (_btn_change) {
      _btn_change->_invalid_flg = false;
      _btn_change->ChangeStateNone();
      // The handler looks up _chara_data when pressed, so it acts on the card the row holds at
      // that moment.
      _btn_change->SetActionFunction([this] {
        if (!_screen || !_chara_data) return;
        _screen->ChangeDeckChara(_chara_data->_man_id);
        _screen->Host().PlaySe("se_0009");
      });
    }
    engine::SetShown(_btnDetail, true);
    if (_btnDetail) {
      _btnDetail->SetActionFunction([this] {
        if (_screen && _chara_data) _screen->ShowCharaDetailWindow(_chara_data);
      });
    }
  }
  for (const auto& digit : _proper_rate)
    if (digit) digit->SetSortingOrder("middle", 40);
  SetEventPoint(chara);
}

// The bonus is hidden first and comes back only when the host shows event points and the card's
// bonus is at least 1; a bonus of 0 leaves no "0" behind.
void TeamCharaListDetail::SetEventPoint(const StdChara::CharaDataEx& card) {
  if (!_specialPointUpObj) return;
  _specialPointUpObj->gameObject()->SetActive(false);
  if (!_screen || !_screen->Host().IsEventPointShown()) return;
  const int32_t v = _screen->Host().GetEventPointBonus(card);
  if (v < 1) return;
  _specialPointUpObj->gameObject()->SetActive(true);
  _specialPointUpObj->SetNum(
      v, _specialPointUpObj->gameObject()->FindDeep(EventSpPointManager::kSignName));
}

// Starts by hiding all three overlays, then shows at most one. A club job takes precedence over
// expedition membership. The return value tells SetCharaDetail to block the change button, even
// when no release is offered.
bool TeamCharaListDetail::SetSelectMask(const StdChara::CharaDataEx& card) {
  engine::SetShown(_canNotSelectMask, false);
  engine::SetShown(_caseStaff, false);
  engine::SetShown(_caseExpedition, false);
  if (!_screen) return false;
  TeamEditCards& cards = _screen->Editor().Cards();
  ButtonAction* release = nullptr;
  bool special = false;
  if (const int32_t job = cards.GetCharaManageType(card._man_id); job != -1) {
    engine::SetShown(_caseStaff, true);
    for (const auto& mark : _caseStaffList) engine::SetShown(mark, false);
    // The marks are stored in the reverse order of the job constants: COMPANY (0) uses mark 2,
    // STADIUM (1) mark 1, and CLUBHOUSE (2), like any other job value, mark 0.
    engine::SetShown(_caseStaffList[job == COMPANY ? 2 : job == STADIUM ? 1 : 0], true);
    if (_caseStaff)
      if (engine::SceneObject* button = _caseStaff->Find("btn_remove"))
        release = button->GetComponent<ButtonAction>();
    special = true;
  } else if (cards.IsExpeditionMember(card._man_id)) {
    // During a running expedition the member is only masked. No release button is looked up, so
    // release stays null while special still becomes true.
    if (_screen->Host().IsNowExpedition()) {
      engine::SetShown(_canNotSelectMask, true);
    } else {
      engine::SetShown(_caseExpedition, true);
      if (_caseExpedition)
        if (engine::SceneObject* button = _caseExpedition->Find("btn_remove"))
          release = button->GetComponent<ButtonAction>();
    }
    special = true;
  }
  if (release) release->SetActionFunction([this] { onRemoveOtherMember(); });
  // The parameters give way to the release button. They stay visible for a normal card, for a
  // member on a running expedition, and where no release button was found.
  engine::SetShown(_presetParam, release == nullptr);
  return special;
}

// Uses the card kept by SetCharaDetail, so that has to come first. The method clears the mark and
// digits of the previous slot before it checks the new position, which is why -1 works as a reset.
void TeamCharaListDetail::SetPositionMaching(int32_t position_index) {
  if (!_chara_data) return;
  if (_presetParam) _presetParam->SetParam(*_chara_data, true, false, position_index);
  engine::SetShown(_positionMaching, false);
  for (size_t i = 0; i < _obj_param.size(); ++i)
    engine::SetShown(_obj_param[i], i < _text_param_pos_match.size());
  // Without a position the digits stay hidden too.
  SetProperRate(-1, 0);
  if (position_index < 0 || position_index > 9) return;
  // Positions count from 0 here but from 1 in the card's keys: index 3 reads "position4".
  const int32_t level =
      _chara_data->GetPositionProperLv("position" + std::to_string(position_index + 1));
  if (level > 0) engine::SetShown(_positionMaching, true);
  SetProperRate(position_index, level);
}

// All digits are hidden before the checks, so an invalid position or a level of 0 or less leaves
// none showing.
void TeamCharaListDetail::SetProperRate(int32_t position_index, int32_t level) {
  for (const auto& digit : _proper_rate) engine::SetShown(digit, false);
  if (position_index < 0 || position_index > 9 || level <= 0) return;
  // GetPosition maps the ten positions to the four lines of _proper_rate; the range check above
  // has to come before it.
  const auto line = static_cast<size_t>(GetPosition(position_index));
  if (!_proper_rate[line]) return;
  engine::SetShown(_proper_rate[line], true);
  // Each aptitude level counts for 5 in the displayed rate, so level 7 shows 35.
  _proper_rate[line]->SetProperRate(level * 5);
}

void TeamCharaListDetail::onRemoveOtherMember() {
  if (_screen && _chara_data) _screen->RemoveMember(_chara_data);
}

void TeamCharaListDetail::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _icon, _preset_name, _btn_change, _btnDetail, _positionMaching,
                   _canNotSelectMask, _caseStaff, _caseExpedition, _presetParam, _specialPointUpObj,
                   _caseStaffList, _text_param_pos_match, _obj_param, _proper_rate);
}

PITCH_REGISTER_COMPONENT(TeamCharaListDetail)

}  // namespace Team
