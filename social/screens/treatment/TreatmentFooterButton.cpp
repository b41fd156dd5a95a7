#include "social/screens/treatment/TreatmentFooterButton.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/scene/FadeManager.h"

namespace Treatment {

void TreatmentFooterButton::Action() {
  ButtonAction::Action();
  FadeManager::GetInstance()->LoadLevel(HOME_SCENE, 0.2f, -0.2f, false);
  ResetState();
}

void TreatmentFooterButton::ReadProperties(const engine::PropertyReader& reader) {
  ButtonAction::ReadProperties(reader);
  _move_speed = reader.GetFloat("_move_speed", _move_speed);
  _button_type = reader.GetInt("_button_type", _button_type);
}

}  // namespace Treatment

PITCH_REGISTER_COMPONENT_AS(Treatment::TreatmentFooterButton, TreatmentFooterButton)
