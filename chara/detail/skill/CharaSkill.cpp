/*
 * Switches the skill tab between the status view and the equip window, and opens the skill detail
 * and the error panel over it. Init wires the status view's callbacks to this component, and Setup
 * then picks the card and returns to the status view. The equip window, detail and error panel are
 * created on first use and kept for later ones. Opening the equip window takes over the footer's
 * return button and adds a back-key entry; SetStatusSub undoes both.
 */
#include "chara/detail/skill/CharaSkill.h"

#include "chara/detail/skill/CharaSkillDetail.h"
#include "chara/detail/skill/CharaSkillEquip.h"
#include "chara/detail/skill/CharaSkillStatus.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "net/panel/ErrorPanelGeneralPurpose.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction.h"

namespace Chara {

void CharaSkill::Init(SortFilter::SortFilterController* sort_filter, UpdateRoutine update_routine) {
  _sortFilterController = sort_filter;
  _charaUpdateCoroutine = std::move(update_routine);
  // The callbacks capture this reference instead of a bare pointer and test it before each use, so
  // a late call does nothing once the tab is gone.
  engine::ObjRef<CharaSkill> self(this);
  if (_skill_status)
    _skill_status->Init(
        [self](int32_t record_id) {
          if (self) self->OpenEquipWindow(record_id);
        },
        [self](std::shared_ptr<SkillData> skill) {
          if (self) self->OpenSkillDetail(std::move(skill));
        });
  if (_button_help) _button_help->SetDecisionState(ButtonAction::State::NONE);
}

void CharaSkill::SetOpenHelpAction(Action action) {
  if (!_button_help) return;
  _button_help->SetActionFunction([action = std::move(action)] {
    if (action) action();
  });
}

void CharaSkill::Setup(int32_t man_id) {
  _man_id = man_id;
  if (_skill_status) {
    _skill_status->Setup(man_id);
    _skill_status->UpdateData();
  }
  SetStatusSub();
  UpdateData();
}

// A negative id falls back to the tab's own card. Another id changes only what the status view
// shows, while _man_id stays as Setup left it.
void CharaSkill::UpdateData(int32_t man_id) {
  if (!_skill_status) return;
  _skill_status->Setup(man_id < 0 ? _man_id : man_id);
  _skill_status->UpdateData();
}

void CharaSkill::SetStatusSub() {
  // Run directly (a new card, a new opening) the entry must leave the back key too.
  BackButtonInterfaceClass::RemoveInterfaceClass(_back_entry);
  _back_entry.reset();
  if (_skill_status) _skill_status->gameObject()->SetActive(true);
  if (_skill_equip) _skill_equip->gameObject()->SetActive(false);
  // An empty value hands the return button back to the hub.
  if (_setFooterReturnAction) _setFooterReturnAction(std::nullopt);
}

void CharaSkill::SetStatus() {
  // SetStatusSub, which the entry is created to run, resets _back_entry. This local copy keeps the
  // entry alive until its function returns.
  if (std::shared_ptr<BackButtonInterfaceClass> entry = _back_entry) {
    entry->BackButtonFunc();
    return;
  }
  SetStatusSub();
}

void CharaSkill::OpenEquipWindow(int32_t record_id) {
  engine::ObjRef<CharaSkill> self(this);
  // The sort filter, footer message action and update routine are handed over only at this first
  // creation, so they have to be set before the window is first opened.
  if (!_skill_equip) {
    engine::SceneObject* made = engine::Instantiate(EQUIP_TEMPLATE, gameObject());
    _skill_equip = made ? made->GetComponent<CharaSkillEquip>() : nullptr;
    // Returning here, before any view is switched, leaves the status view, footer and back key as
    // they were.
    if (!_skill_equip) {
      engine::LogError(std::string("CharaSkill: no equip window from ") + EQUIP_TEMPLATE);
      return;
    }
    _skill_equip->Init(
        _sortFilterController,
        [self] {
          if (!self) return;
          // The status view is refreshed while still hidden, then brought back.
          self->UpdateData();
          self->SetStatus();
        },
        [self](const std::string& message) {
          if (self) self->OpenError(message);
        },
        _setFooterMessageAction, _charaUpdateCoroutine);
  }
  _skill_equip->Setup(_man_id, record_id);
  if (_skill_status) _skill_status->gameObject()->SetActive(false);
  _skill_equip->gameObject()->SetActive(true);
  if (_setFooterReturnAction)
    _setFooterReturnAction(Action([self] {
      if (self) self->SetStatus();
    }));
  // The entry calls SetStatusSub, not SetStatus: SetStatus would find _back_entry still set and
  // call the same entry again.
  _back_entry = BackButtonInterfaceClass::Create({this, "SetStatusSub", [self] {
                                                    if (self) self->SetStatusSub();
                                                  }});
}

// If the panel can't be created, the message goes to the log instead, and the next error tries to
// create it again.
void CharaSkill::OpenError(const std::string& message) {
  if (!_obj_error) {
    engine::SceneObject* made = engine::Instantiate(ErrorPanelGeneralPurpose::kPath, gameObject());
    _obj_error = made ? made->GetComponent<ErrorPanelGeneralPurpose>() : nullptr;
    if (!_obj_error) {
      engine::LogError("CharaSkill: no message panel for: " + message);
      return;
    }
    _obj_error->Setup();
  }
  _obj_error->SetMsg(message);
  _obj_error->Show();
}

void CharaSkill::OpenSkillDetail(std::shared_ptr<SkillData> skill) {
  // The card is looked up at each opening by the tab's id; without a card or a skill nothing
  // opens.
  const auto card = GameLib::GameMgr::IsCreated()
                        ? GameLib::GameMgr::GetInstance()->GetCharaData(_man_id)
                        : nullptr;
  if (!card || !skill) return;
  if (!_skill_detail) {
    engine::SceneObject* made = engine::Instantiate(CharaSkillDetail::TEMPLATE, gameObject());
    _skill_detail = made ? made->GetComponent<CharaSkillDetail>() : nullptr;
    if (!_skill_detail) {
      engine::LogError(std::string("CharaSkill: no skill detail from ") +
                       CharaSkillDetail::TEMPLATE);
      return;
    }
    // A new pop-up is hidden until SetParam has filled it and On is called.
    made->SetActive(false);
  }
  _skill_detail->SetParam(skill, *card);
  _skill_detail->On();
}

void CharaSkill::Open() {
  gameObject()->SetActive(true);
}

void CharaSkill::Close() {
  // Without a back-key entry of its own, the detail would wait unseen for the next visit.
  if (_skill_detail) _skill_detail->OffBase();
  gameObject()->SetActive(false);
}

void CharaSkill::ReadProperties(const engine::PropertyReader& reader) {
  // Only these two parts come from the template; the other views stay empty until their first
  // opening.
  PITCH_BIND_PARTS(reader, _skill_status, _button_help);
}

PITCH_REGISTER_COMPONENT(CharaSkill)

}  // namespace Chara
