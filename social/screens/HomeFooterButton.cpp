/*
 * On a press, runs the base button's action, then lets a subclass clean up through BeforeLeave
 * before the fade to the home scene is requested.
 */
#include "social/screens/HomeFooterButton.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/scene/FadeManager.h"

void HomeFooterButton::Action() {
  ButtonAction::Action();
  BeforeLeave();
  FadeManager::GetInstance()->LoadLevel(HOME_SCENE, 0.2f, -0.2f, false);
  ResetState();
}

void HomeFooterButton::ReadProperties(const engine::PropertyReader& reader) {
  ButtonAction::ReadProperties(reader);
  _move_speed = reader.GetFloat("_move_speed", _move_speed);
  _button_type = reader.GetInt("_button_type", _button_type);
}
