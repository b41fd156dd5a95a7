// The 2D touch button's look targets, and the shared steps instantiated for it.
#include "ui/control/ButtonAction.h"

#include "ui/control/ButtonActionCore.inl"

namespace ButtonLook {

float PressBounceT(float scale_time) {
  return 16.0f * (engine::Time::time() - scale_time);
}

bool SameColor(engine::Color a, engine::Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace ButtonLook

template class ButtonActionCore<ButtonAction>;

void ButtonAction::AddSpriteRenderer(engine::SpriteRenderer* a_renderer) {
  ButtonLook::AddTarget(_renderer, a_renderer);
}

const std::shared_ptr<engine::Material>& ButtonAction::PressMaterial() const {
  return ButtonMaterials::Action();
}

PITCH_REGISTER_COMPONENT(ButtonAction)
