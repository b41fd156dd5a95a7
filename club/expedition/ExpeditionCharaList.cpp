/*
 * Fills the rows of the member list and the panel of a single heroine. A row is given its manager
 * and card by SetCharaDetail, and SetParam, SetSelectMask and SetPositionMaching then work from
 * what it stored, so that call comes first. Rows are recycled, so marks and buttons are set back
 * before a new state is shown. The buttons hold no card: they hand its _man_id to the manager,
 * which does the work.
 */
#include "club/expedition/ExpeditionCharaList.h"

#include <string>

#include "club/ClubParts.h"
#include "club/expedition/ExpeditionManager.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "display/icon/ObjectIcon.h"
#include "display/sound/AudioManager.h"
#include "display/sprite/BarSpriteRenderer.h"
#include "display/text/TextUnit.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "team/widget/CardLabels.h"
#include "team/widget/PositionPanel.h"
#include "team/widget/PresetParam.h"
#include "ui/control/ButtonAction.h"

namespace Expedition {

namespace {

const char* const kMarks[] = {"caseStaff", "caseTeamMember", "caseExpedition", "caseInjury"};
// The staff mark's facility labels, in the order the facility numbers address them backwards.
const char* const kStaffPlaces[] = {"caseStaff/clubhouse", "caseStaff/stadium",
                                    "caseStaff/company"};

// Null when the part or its ButtonAction is missing, so callers test the result.
ButtonAction* ButtonAt(const engine::SceneObject* root, std::string_view path) {
  engine::SceneObject* obj = Club::Find(root, path);
  return obj ? obj->GetComponent<ButtonAction>() : nullptr;
}

// Switches the button's touch area, which is separate from the _invalid_flg that SetCharaDetail
// sets.
void SetTouch(ButtonAction* button, bool on) {
  if (!button) return;
  if (auto* area = button->gameObject()->GetComponent<engine::BoxCollider2D>())
    area->SetEnabled(on);
}

std::string NameLine(const StdChara::CharaDataEx& card) {
  return Club::CardName(card) + "  Lv " + std::to_string(card._lv);
}

template <typename T>
T* PartOf(const engine::SceneObject* root, std::string_view path) {
  engine::SceneObject* obj = Club::Find(root, path);
  return obj ? obj->GetComponent<T>() : nullptr;
}

// The parameter panel: her four values, with details and favour as the screen asks.
void FillParams(const engine::SceneObject* root, StdChara::CharaDataEx& card, bool detail) {
  if (auto* params = PartOf<PresetParam>(root, "param")) params->SetParam(card, detail, true, -1);
}

// Shared by the row and the panel, whose templates use the same "stamina" paths.
void SetGauge(const engine::SceneObject* root, int32_t now, int32_t max) {
  Team::Labels::SetGauge(PartOf<TextUnit>(root, "stamina/text"),
                         PartOf<SpriteUtil::BarSpriteRenderer>(root, "stamina/bar"), now, max);
}

}  // namespace

// Returns true when the card cannot be picked. Mask, marks and touch area are first put back to
// the free state, then the manager's reasons are shown; several marks can light together, as each
// reason is tested alone. Without a manager the card counts as free.
bool ExpeditionCharaListDetail::SetSelectMask(StdChara::CharaDataEx& card) {
  engine::SceneObject* row = gameObject();
  Club::Show(row, "canNotSelectMask", false);
  for (const char* mark : kMarks) Club::Show(row, mark, false);
  ButtonAction* change = ButtonAt(row, "btn_change");
  SetTouch(change, true);
  if (!_manager) return false;
  const ExpeditionManager::Blocks blocks = _manager->BlocksOf(card);
  if (!blocks.Any()) return false;
  Club::Show(row, "canNotSelectMask", true);
  SetTouch(change, false);
  Club::Show(row, "caseStaff", blocks.staff);
  // The label index is 2 minus the facility number: 0 lights "caseStaff/company", 1
  // "caseStaff/stadium" and 2 "caseStaff/clubhouse".
  if (blocks.staff && blocks.facility >= 0 && blocks.facility < 3)
    for (int32_t i = 0; i < 3; ++i) Club::Show(row, kStaffPlaces[i], 2 - i == blocks.facility);
  Club::Show(row, "caseTeamMember", blocks.deck);
  Club::Show(row, "caseExpedition", blocks.member);
  Club::Show(row, "caseInjury", blocks.injury);
  return true;
}

// The handlers keep the bare manager pointer, so the manager must outlive the row. With a null
// card the row looks as before, but the stored card is cleared.
void ExpeditionCharaListDetail::SetCharaDetail(ExpeditionManager* manager,
                                               std::shared_ptr<StdChara::CharaDataEx> card) {
  // Stored before the mask is set, because SetSelectMask asks this manager for the reasons.
  _manager = manager;
  _chara_data = std::move(card);
  if (!_chara_data) return;
  _man_id = _chara_data->_man_id;
  engine::SceneObject* row = gameObject();
  const bool blocked = SetSelectMask(*_chara_data);
  Club::ShowCardIcon(Club::Find(row, "Icon"), _chara_data, ObjectIconKinds::SIZE::SIZE_76,
                     ObjectIconKinds::FRAME::TOUCH);
  Club::SetText(row, "_dytext_name", NameLine(*_chara_data));
  FillParams(row, *_chara_data, true);
  ButtonAction* change = ButtonAt(row, "btn_change");
  ButtonAction* detail = ButtonAt(row, "btn_detail");
  // Both buttons are set in either case, so a row that was blocked for its last card becomes
  // usable again.
  if (change) change->_invalid_flg = blocked;
  if (detail) detail->gameObject()->SetActive(!blocked);
  if (blocked) return;
  // A blocked row keeps its earlier handler; its button is invalid.
  if (change)
    change->SetActionFunction([manager, id = _man_id] {
      manager->ChangeMemberData(id);
      AudioManager::PlaySe("se_0009");
    });
  // The id is captured by value, so each refill of the row binds its buttons to the new card.
  if (detail)
    detail->SetActionFunction([manager, id = _man_id] { manager->ShowCharaDetailWindow(id); });
}

// Shows one chosen value on the icon and refreshes the row's texts. A negative number, or a row
// without a card, only hides the icon's value; name, gauge and parameters stay as they were.
void ExpeditionCharaListDetail::SetParam(int32_t param) {
  engine::SceneObject* row = gameObject();
  auto* icon = PartOf<ObjectIcon>(row, "Icon");
  if (param < 0 || !_chara_data) {
    if (icon) icon->SetParamActive(false);
    return;
  }
  if (icon) {
    icon->SetParam(static_cast<ObjectIcon::PARAM>(param), *_chara_data);
    icon->SetParamActive(true);
  }
  Club::SetText(row, "_dytext_name", NameLine(*_chara_data));
  // The same value goes in as present and maximum, so a stamina of 80 reads as 80 of 80. A call to
  // SetStaminaGauge afterwards replaces it.
  SetStaminaGauge(_chara_data->_stamina(), _chara_data->_stamina());
  // The order has to match the labels "param/param0" to "param/param3".
  const int32_t values[] = {_chara_data->_shoot(), _chara_data->_dribble(), _chara_data->_pass(),
                            _chara_data->_technic()};
  for (int32_t i = 0; i < 4; ++i)
    Team::Labels::SetText(PartOf<TextUnit>(row, "param/param" + std::to_string(i)),
                          std::to_string(values[i]));
}

void ExpeditionCharaListDetail::SetStaminaGauge(int32_t now, int32_t max) {
  SetGauge(gameObject(), now, max);
}

// Marks whether the card suits a deck slot. Slots count from 0 and the aptitude keys from 1, so
// slot 0 looks up "position1" and slot 10 "position11"; a value above 0 lights the mark.
void ExpeditionCharaListDetail::SetPositionMaching(int32_t deck_slot) {
  engine::SceneObject* mark = Club::Find(gameObject(), "positionMaching");
  if (!mark) return;
  // Hidden before the checks, so a missing card or a slot out of range leaves no mark from an
  // earlier call.
  mark->SetActive(false);
  if (!_chara_data || deck_slot < 0 ||
      deck_slot >= static_cast<int32_t>(_chara_data->_proper.size()))
    return;
  const auto it = _chara_data->_proper.find("position" + std::to_string(deck_slot + 1));
  mark->SetActive(it != _chara_data->_proper.end() && it->second > 0);
}

void ExpeditionCharaDetail::SetStaminaGauge(int32_t now, int32_t max) {
  SetGauge(gameObject(), now, max);
}

// Looks the card up by heroine id, not by _man_id as the rows do. When no such card is held, the
// panel keeps what it showed.
void ExpeditionCharaDetail::SetCharaDetail(ExpeditionManager* manager, int32_t chara_id) {
  auto card = GameLib::GameMgr::GetInstance()->GetCharaData_fromCharaId(chara_id);
  if (!card) return;
  _charaData = card;
  engine::SceneObject* panel = gameObject();
  Club::ShowCardIcon(Club::Find(panel, "Icon"), card, ObjectIconKinds::SIZE::SIZE_76,
                     ObjectIconKinds::FRAME::NOT_TOUCH);
  Club::SetText(panel, "_dytext_name", Club::CardName(*card));
  Club::SetText(panel, "_dytext_lv",
                "Lv " + std::to_string(card->_lv) + "/" + std::to_string(card->_max_lv));
  FillParams(panel, *card, false);
  if (auto* aptitudes = PartOf<PositionPanel>(panel, "PositionPanel"))
    aptitudes->SetProper(*card, -1);
  // The window is opened by _man_id, so the id comes from the card found above and not from the
  // argument.
  if (ButtonAction* detail = ButtonAt(panel, "btn_detail"))
    detail->SetActionFunction(
        [manager, id = card->_man_id] { manager->ShowCharaDetailWindow(id); });
}

// Both types also have their PITCH_LINK_COMPONENT line in club/ClubComponents.cpp; a component
// added here needs one there as well.
PITCH_REGISTER_COMPONENT(ExpeditionCharaListDetail)
PITCH_REGISTER_COMPONENT(ExpeditionCharaDetail)

}  // namespace Expedition
