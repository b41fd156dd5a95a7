// The tree alpha: start-up clearing, and the stored alpha put on every sprite and text each frame.
#include "display/motion/ColorSetter.h"

#include "display/text/TextUnit.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

void ColorSetter::Init(bool update, bool force) {
  if (!enabled()) return;
  if (!force && (_init || !_init_clear || !gameObject()->activeSelf())) return;
  _color = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
  _init = true;
  if (update) SetAlpha();
}

void ColorSetter::SetAlpha() {
  for (auto* spr : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(false)) {
    engine::Color c = spr->color();
    c.a = _color.a;
    spr->SetColor(c);
  }
  // Texts fade hidden or not, so one shown later appears at the tree's alpha.
  for (auto* text : gameObject()->GetComponentsInChildren<TextUnit>(true)) {
    engine::Color c = text->GetColor();
    c.a = _color.a;
    text->SetColor(c);
  }
}

void ColorSetter::Awake() {
  Init(true, false);
}
void ColorSetter::OnEnable() {
  Init(true, false);
}
void ColorSetter::Start() {
  Init(true, false);
}

void ColorSetter::Update() {
  Init(false, false);
  SetAlpha();
}

void ColorSetter::ReadProperties(const engine::PropertyReader& reader) {
  _color = reader.GetColor("color", _color);
  _init_clear = reader.GetBool("initClear", _init_clear);
}

PITCH_REGISTER_COMPONENT(ColorSetter)
