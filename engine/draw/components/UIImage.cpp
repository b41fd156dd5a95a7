// Drawing a UI image over its rectangle (cut by the fill amount), its bounds, and its template
// properties.
#include "engine/draw/components/UIImage.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/components/Canvas.h"
#include "engine/draw/components/RectTransform.h"
#include "engine/draw/device/Renderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/SpriteLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace engine {

PITCH_REGISTER_COMPONENT(UIImage)

RectTransform* UIImage::rectTransform() const {
  return gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr;
}

void UIImage::Awake() {
  gameObject()->GetOrAddComponent<RectTransform>();
}

void UIImage::OnEnable() {
  if (Canvas* canvas = Canvas::Of(gameObject())) {
    SetSortingLayerName(canvas->sortingLayerName());
    SetSortingOrder(canvas->sortingOrder());
  }
}

void UIImage::SetFillAmount(float amount) {
  _fill_amount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

Bounds UIImage::bounds() const {
  const RectTransform* rt = rectTransform();
  if (!rt) return Bounds{gameObject()->position(), Vec3{}};
  return LocalRectBounds(rt->rect(), 0);
}

void UIImage::Draw(const DrawContext& context) {
  const RectTransform* rt = rectTransform();
  if (!rt || _color.a <= 0) return;
  std::shared_ptr<Sprite> sprite = _sprite ? _sprite : context.renderer->sprites().WhiteSprite();
  if (!sprite) return;
  const SceneObject* obj = gameObject();
  Rect r = rt->rect();
  r.w *= _fill_amount;
  // A picture is cut with its rectangle; the plain-colour texel is only stretched.
  Rect src = sprite->rect();
  if (_sprite) src.w *= _fill_amount;
  const Vec3 scale = obj->lossyScale();
  const float sx = std::fabs(scale.x) * context.pixels_per_unit;
  const float sy = std::fabs(scale.y) * context.pixels_per_unit;
  const float w = r.w * sx, h = r.h * sy;
  if (w <= 0 || h <= 0) return;
  const Vec2 at = context.ToDevice(obj->position());
  if (!context.MayShow(at, w + h + std::fabs(r.x * sx) + std::fabs(r.y * sy))) return;
  // The pivot sits on the object; a negative scale mirrors the rectangle around it. Device y
  // runs down from the rectangle's top edge.
  const float left = scale.x < 0 ? -r.xMax() : r.x;
  const float top = scale.y < 0 ? -r.y : r.yMax();
  DeviceQuad quad;
  quad.pivot = Vec2{-left * sx, top * sy};
  quad.dst = Rect{at.x - quad.pivot.x, at.y - quad.pivot.y, w, h};
  quad.angle = -obj->eulerZ();
  quad.flip_x = scale.x < 0;
  quad.flip_y = scale.y < 0;
  quad.color = _color;
  quad.add_white = addWhite();
  context.renderer->DrawTexture(*sprite->texture(), src, quad);
}

void UIImage::ReadProperties(const PropertyReader& reader) {
  ReadSortingProperties(reader);
  _color = reader.GetColor("color", _color);
  SetFillAmount(reader.GetFloat("fillAmount", _fill_amount));
  ReadSprite(reader);
}

}  // namespace engine
