/*
 * Shows one of two help pages in a window and lets the player flip between them. Init binds the
 * flip buttons and leaves the window closed; Open picks the page and then shows it.
 */
#include "chara/detail/hub/ConfirmCharaHelp.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "ui/control/ButtonAction.h"

namespace Chara {

void ConfirmCharaHelp::Init() {
  // The button actions hold this reference and test it on each press, so a press after the window
  // is gone does nothing.
  engine::ObjRef<ConfirmCharaHelp> self(this);
  auto bind = [&self](const engine::ObjRef<ButtonAction>& button, TYPE page) {
    if (!button) return;
    button->SetDecisionState(ButtonAction::State::NONE);
    button->SetActionFunction([self, page] {
      if (self) self->Change(page);
    });
  };
  bind(_button_to_skill, TYPE::SKILL);
  bind(_button_to_costume, TYPE::COSTUME);
  Off();
}

void ConfirmCharaHelp::Open(TYPE page) {
  Change(page);
  On();
}

// Exactly one page is on afterwards, as both are set from the same value.
void ConfirmCharaHelp::Change(TYPE page) {
  if (_obj_costume) _obj_costume->SetActive(page == TYPE::COSTUME);
  if (_obj_skill) _obj_skill->SetActive(page == TYPE::SKILL);
}

void ConfirmCharaHelp::SetCloseAction(std::function<void()> action) {
  _close_action = std::move(action);
}

// The action is read at the press, so SetCloseAction may come later or replace an earlier one.
void ConfirmCharaHelp::Awake() {
  ConfirmBase::Awake();
  // After the base's own close; Init's closing of a closed window must not run it.
  if (ButtonAction* close = GetButtonClose()) {
    engine::ObjRef<ConfirmCharaHelp> self(this);
    close->AddActionFunction([self] {
      if (self && self->_close_action) self->_close_action();
    });
  }
}

void ConfirmCharaHelp::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _obj_costume, _obj_skill, _button_to_skill, _button_to_costume);
}

PITCH_REGISTER_COMPONENT(ConfirmCharaHelp)

}  // namespace Chara
