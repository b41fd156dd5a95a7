// The masked bar's size and fill.

#include "match/presentation/gauge/GaugeBehaviour.h"

#include <algorithm>

#include "engine/draw/components/ClipMask.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"

namespace Object3D {

// Draws a bar picture and masks it to the share that value and maximum give. SetBar has to come
// before Start, which takes the size from the picture and creates the mask. SetVal and SetMax only
// store numbers, and Update passes them on to the mask through SetGage. Without a picture Start
// leaves the mask null, and both setters then keep _isUpdate false.
void GaugeBehaviour::Start() {
  if (_bar == nullptr) {
    engine::LogError("GaugeBehaviour: " + gameObject()->Path() + " has no bar picture");
    return;
  }
  auto* sprite = gameObject()->GetComponent<engine::SpriteRenderer>();
  if (sprite == nullptr) sprite = gameObject()->AddComponent<engine::SpriteRenderer>();
  sprite->SetSprite(_bar);
  _gageW = _bar->rect().w / 100.0f;
  _gageH = _bar->rect().h / 100.0f;
  auto* mask = gameObject()->GetComponent<engine::ClipMask>();
  _mask = mask != nullptr ? mask : gameObject()->AddComponent<engine::ClipMask>();
  _isUpdate = true;
  SetGage();
}

void GaugeBehaviour::Update() {
  if (_isUpdate) SetGage();
}

void GaugeBehaviour::SetVal(int32_t val) {
  _val = val;
  _isUpdate = _mask.get() != nullptr;
}

void GaugeBehaviour::SetMax(int32_t max) {
  _maxVal = max;
  _isUpdate = _mask.get() != nullptr;
}

float GaugeBehaviour::GetFillRate() const {
  if (_maxVal <= 0) return 0.0f;
  // The casts avoid integer division, which would turn 5 of 10 into 0. The clamp makes 15 of 10 a
  // full bar and a negative value an empty one.
  return std::clamp(static_cast<float>(_val) / static_cast<float>(_maxVal), 0.0f, 1.0f);
}

void GaugeBehaviour::SetGage() {
  engine::ClipMask* mask = _mask.get();
  if (mask == nullptr) return;
  // The bar's pivot is its centre: the filled part runs from its left edge.
  const engine::Vec2 pivot = _bar->pivot();
  const float left = -pivot.x * _gageW;
  const float bottom = -pivot.y * _gageH;
  const float fill = GetFillRate() * _gageW;
  mask->SetSize(engine::Vec2{fill, _gageH});
  // The offset is the middle of the filled part. With pivot x 0.5, width 2 and rate 0.25, left is
  // -1 and fill 0.5, so the middle lies at -0.75 and the mask spans -1 to -0.5.
  mask->SetOffset(engine::Vec2{left + fill * 0.5f, bottom + _gageH * 0.5f});
}

}  // namespace Object3D
