#include "club/expedition/ExpeditionCharaList.h"

#include <string>

#include "club/ClubParts.h"
#include "club/expedition/ExpeditionManager.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "display/sound/AudioManager.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "ui/control/ButtonAction.h"

namespace Expedition {

namespace {

const char* const kMarks[] = {"caseStaff", "caseTeamMember", "caseExpedition", "caseInjury"};
// The staff mark's facility labels, in the order the facility numbers address them backwards.
const char* const kStaffPlaces[] = {"caseStaff/clubhouse", "caseStaff/stadium", "caseStaff/company"};

ButtonAction* ButtonAt(const engine::SceneObject* root, std::string_view path) {
  engine::SceneObject* obj = Club::Find(root, path);
  return obj ? obj->GetComponent<ButtonAction>() : nullptr;
}

void SetTouch(ButtonAction* button, bool on) {
  if (!button) return;
  if (auto* area = button->gameObject()->GetComponent<engine::BoxCollider2D>()) area->SetEnabled(on);
}

std::string NameLine(const StdChara::CharaDataEx& card) {
  return Club::CardName(card) + "  Lv " + std::to_string(card._lv);
}

}  // namespace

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
  if (blocks.staff && blocks.facility >= 0 && blocks.facility < 3)
    for (int32_t i = 0; i < 3; ++i) Club::Show(row, kStaffPlaces[i], 2 - i == blocks.facility);
  Club::Show(row, "caseTeamMember", blocks.deck);
  Club::Show(row, "caseExpedition", blocks.member);
  Club::Show(row, "caseInjury", blocks.injury);
  return true;
}

void ExpeditionCharaListDetail::SetCharaDetail(ExpeditionManager* manager,
                                               std::shared_ptr<StdChara::CharaDataEx> card) {
  _manager = manager;
  _chara_data = std::move(card);
  if (!_chara_data) return;
  _man_id = _chara_data->_man_id;
  engine::SceneObject* row = gameObject();
  const bool blocked = SetSelectMask(*_chara_data);
  Club::ShowCardIcon(Club::Find(row, "Icon"), _chara_data, ObjectIconKinds::SIZE::SIZE_76,
                     ObjectIconKinds::FRAME::TOUCH);
  Club::SetText(row, "_dytext_name", NameLine(*_chara_data));
  ButtonAction* change = ButtonAt(row, "btn_change");
  ButtonAction* detail = ButtonAt(row, "btn_detail");
  if (change) change->_invalid_flg = blocked;
  if (detail) detail->gameObject()->SetActive(!blocked);
  if (blocked) return;
  // A blocked row keeps its earlier handler; its button is invalid.
  if (change)
    change->SetActionFunction([manager, id = _man_id] {
      manager->ChangeMemberData(id);
      AudioManager::PlaySe("se_0009");
    });
  if (detail)
    detail->SetActionFunction([manager, id = _man_id] { manager->ShowCharaDetailWindow(id); });
}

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
  if (ButtonAction* detail = ButtonAt(panel, "btn_detail"))
    detail->SetActionFunction(
        [manager, id = card->_man_id] { manager->ShowCharaDetailWindow(id); });
}

PITCH_REGISTER_COMPONENT(ExpeditionCharaListDetail)
PITCH_REGISTER_COMPONENT(ExpeditionCharaDetail)

}  // namespace Expedition
