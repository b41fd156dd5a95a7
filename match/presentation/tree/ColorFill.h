#pragma once

// A flat coloured rectangle: a 1 x 1 white sprite on a child, scaled to the size and tinted,
// hanging down and right from the object (the dark cover over a disabled older-tree button).

#include <string>

#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

namespace LeagueGame2 {

class ColorFill : public engine::Component {
 public:
  void Awake() override;
  // Width and height in pixels at 100 per unit.
  void SetFillSize(float width, float height);
  void SetFillColor(float r, float g, float b, float a);
  void SetLayerOrder(const std::string& layer_name, int order);
  void SetActive(bool active);
  engine::SceneObject* GetFillObj() {
    EnsureObj();
    return _obj.get();
  }

 private:
  void EnsureObj();
  void Apply();

  engine::Color _color = engine::Color::White();
  engine::Vec2 _size{100.0f, 100.0f};
  engine::ObjRef<engine::SceneObject> _obj;
  std::string _sorting_layer_name = "Default";
  int _sorting_order = 0;
  engine::ObjRef<engine::SpriteRenderer> _sprite_render;
};

}  // namespace LeagueGame2
