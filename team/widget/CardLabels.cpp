// Small helpers the card widgets share for optional labels and objects of a layout.
#include "team/widget/CardLabels.h"

#include <string>

#include "display/sprite/BarSpriteRenderer.h"
#include "display/text/TextUnit.h"
#include "engine/scene/SceneObject.h"

namespace Team::Labels {

void SetText(TextUnit* label, std::string_view text) {
  if (label) label->SetText(text);
}

// Activates the label's object as well, so a label hidden earlier comes back; SetText leaves the
// visibility as it is.
void ShowText(TextUnit* label, std::string_view text) {
  if (!label) return;
  label->gameObject()->SetActive(true);
  label->SetText(text);
}

std::string PlusOrDash(int32_t value) {
  return value >= 1 ? "+" + std::to_string(value) : "-";
}

void SetGauge(TextUnit* label, SpriteUtil::BarSpriteRenderer* bar, int32_t now, int32_t max) {
  SetText(label, std::to_string(now));
  // The number is written before this check, so a layout without a bar still shows it.
  if (!bar) return;
  bar->SetParam(now, max, SpriteUtil::BarSpriteRenderer::DIR::HORIZONTAL);
  bar->UpdateSprite();
}

// Lets a caller pass an optional label's object on without testing the label first.
engine::SceneObject* ObjectOf(TextUnit* label) {
  return label ? label->gameObject() : nullptr;
}

}  // namespace Team::Labels
