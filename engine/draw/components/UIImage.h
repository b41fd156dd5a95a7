// A screen-space picture or plain rectangle stretched over its RectTransform, with a fill
// amount for bars and gauges.
#pragma once

#include <memory>

#include "engine/draw/components/Drawable.h"

namespace engine {

class Sprite;
class RectTransform;

// A screen-space picture: its sprite stretched over its object's RectTransform rectangle
// (added when the object has none), tinted by its colour; without a sprite it is a plain
// rectangle of its colour. It draws with its canvas's sorting (Canvas).
//
// A fill amount below 1 shows only that share of the picture, from its left edge (bars and
// gauges).
//
// Template properties: "sprite" (resources path, or "builtin:white"/"builtin:black"),
// "color", "fillAmount", "material".
class UIImage : public PictureDrawable {
 public:
  float fillAmount() const { return _fill_amount; }
  // Clamped to 0..1; NaN reads as 0.
  void SetFillAmount(float amount);
  RectTransform* rectTransform() const;

  Bounds bounds() const override;
  void Draw(const DrawContext& context) override;
  void Awake() override;
  void OnEnable() override;
  void ReadProperties(const PropertyReader& reader) override;

 private:
  float _fill_amount = 1.0f;
};

}  // namespace engine
