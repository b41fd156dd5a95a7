// Four colliders around a focus page's hole, so touches outside it stop on the overlay.
#pragma once

#include <array>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

namespace engine {
class BoxCollider2D;
}

class OutSideCollider : public engine::Component {
 public:
  static constexpr float VIRTUAL_SCREEN_W = 11.38f;
  static constexpr float VIRTUAL_SCREEN_H = 6.4f;
  struct Box {
    engine::Vec2 size;
    engine::Vec2 offset;
  };
  // The boxes above, below, left and right of the hole on a visible area of w x h world units
  // centred on the origin.
  static std::array<Box, 4> Boxes(const engine::Rect& hole, float w, float h);

  void SetupWithRect(const engine::Rect& hole);
  // The visible area in world units.
  static float GetViriualScreenW();
  static float GetViriualScreenH();
  const std::array<engine::ObjRef<engine::BoxCollider2D>, 4>& colliders() const {
    return _colliders;
  }

 private:
  std::array<engine::ObjRef<engine::BoxCollider2D>, 4> _colliders;
};
