// The 2D touch button's look targets, and the shared steps instantiated for it.
#include "ui/control/ButtonAction.h"

#include <algorithm>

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
  for (const auto& r : _renderer)
    if (r.get() == a_renderer) return;
  _renderer.emplace_back(a_renderer);
}

void ButtonAction::ApplyColorToTargets(engine::Color color) {
  for (const auto& r : _renderer)
    if (engine::SpriteRenderer* s = r.get()) s->SetColor(color);
}

void ButtonAction::ApplyMaterialToTargets(const std::shared_ptr<engine::Material>& material) {
  for (const auto& r : _renderer)
    if (engine::SpriteRenderer* s = r.get())
      if (s->sharedMaterial() != material) s->SetSharedMaterial(material);
}

bool ButtonAction::HasLookTarget() const {
  return std::any_of(_renderer.begin(), _renderer.end(),
                     [](const auto& r) { return r.get() != nullptr; });
}

const std::shared_ptr<engine::Material>& ButtonAction::PressMaterial() const {
  return ButtonMaterials::Action();
}

PITCH_REGISTER_COMPONENT(ButtonAction)
