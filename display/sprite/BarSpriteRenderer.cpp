// The bar's value range, its fill rate and the cropped window redrawn after a change.
#include "display/sprite/BarSpriteRenderer.h"

#include <cmath>

#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace SpriteUtil {

void BarSpriteRenderer::Val(float value) {
  _val = value;
  _isNeedUpdate = true;
}

void BarSpriteRenderer::MaxVal(float value) {
  _maxVal = value;
  _isNeedUpdate = true;
}

void BarSpriteRenderer::MinVal(float value) {
  _minVal = value;
  _isNeedUpdate = true;
}

void BarSpriteRenderer::Percent(float p) {
  _maxVal = 100.0f;
  _minVal = 0.0f;
  _val = std::trunc(p * 100.0f);
  _isNeedUpdate = true;
}

void BarSpriteRenderer::Dir(DIR dir) {
  _dir = dir;
  _isNeedUpdate = true;
}

void BarSpriteRenderer::SetParam(int32_t now, int32_t max, DIR dir) {
  _dir = dir;
  _val = static_cast<float>(now);
  _maxVal = static_cast<float>(max);
  _isNeedUpdate = true;
}

void BarSpriteRenderer::SetParam(int32_t now, int32_t max, int32_t min, DIR dir) {
  SetParam(now, max, dir);
  _minVal = static_cast<float>(min);
}

void BarSpriteRenderer::Init() {
  if (_init_flg) return;
  if (!TakeShownSprite("BarSpriteRenderer")) return;
  _defaultSize = _spr->size();
  _init_flg = true;
}

float BarSpriteRenderer::GetRate() const {
  if (_val < _minVal) return 0.0f;
  if (_val > _maxVal) return 1.0f;
  if (!(_val > 0.0f && _maxVal > 0.0f)) return 0.0f;
  // Here min <= value <= max; equal ends leave no range to divide.
  if (_maxVal == _minVal) return 1.0f;
  return (_val - _minVal) / (_maxVal - _minVal);
}

void BarSpriteRenderer::UpdateSprite() {
  Init();
  if (_val >= _maxVal) {
    _val = _maxVal;
    _isNeedUpdate = true;
  } else if (_val <= _minVal) {
    _val = _minVal;
    _isNeedUpdate = true;
  }
  if (!_init_flg || !_spr) return;
  const float r = GetRate();
  engine::Rect rect = _defaultRect;
  engine::Vec2 size = _defaultSize;
  engine::Vec2 pivot{0.5f, 0.5f};
  switch (_dir) {
    case DIR::HORIZONTAL:
      rect.w *= r;
      size.x *= r;
      pivot = {0.0f, 0.5f};
      break;
    case DIR::VERTICAL:
      rect.h *= r;
      size.y *= r;
      pivot = {0.5f, 0.0f};
      break;
  }
  // An empty bar shows nothing: a sprite needs a positive size.
  if (!(rect.w > 0.0f && rect.h > 0.0f)) {
    _spr->SetSprite(nullptr);
    return;
  }
  // A renderer drawn at a size of its own (a stretched or flat bar) would otherwise draw the
  // cropped window over the whole bar.
  if (_defaultSize.x != 0.0f || _defaultSize.y != 0.0f) _spr->SetSize(size);
  ShowWindow(*_spr, _useTexture, rect, pivot, _default_ppu);
}

void BarSpriteRenderer::Start() {
  Init();
}

void BarSpriteRenderer::Update() {
  if (!_isNeedUpdate) return;
  UpdateSprite();
  _isNeedUpdate = false;
}

void BarSpriteRenderer::ReadProperties(const engine::PropertyReader& reader) {
  _val = reader.GetFloat("val", _val);
  _maxVal = reader.GetFloat("maxVal", _maxVal);
  _minVal = reader.GetFloat("minVal", _minVal);
  const int dir = reader.GetInt("dir", 0);
  if (dir != 0 && dir != 1) reader.Error("dir must be 0 or 1");
  _dir = dir == 1 ? DIR::VERTICAL : DIR::HORIZONTAL;
}

}  // namespace SpriteUtil

PITCH_REGISTER_COMPONENT_AS(SpriteUtil::BarSpriteRenderer, BarSpriteRenderer)
