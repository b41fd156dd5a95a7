/*
 * Blocks touches around a rectangular hole with four box colliders. SetupWithRect measures the
 * visible area, has Boxes work out sizes and centres, and applies them. Colliders are added on the
 * first call and reused afterwards, so the hole can be moved.
 */
#include "startup/tutorial/OutSideCollider.h"

#include "engine/input/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"

std::array<OutSideCollider::Box, 4> OutSideCollider::Boxes(const engine::Rect& hole, float w,
                                                           float h) {
  const float top = hole.yMax(), bottom = hole.yMin(), left = hole.xMin(), right = hole.xMax();
  // With h = 6.4 and the hole's top at 1, the upper box is 2.2 high and centred at 2.1, covering 1
  // to 3.2.
  return {{
      {{w, h / 2 - top}, {0, h / 2 - (h / 2 - top) / 2}},
      {{w, bottom + h / 2}, {0, (bottom + h / 2) / 2 - h / 2}},
      {{left + w / 2, h}, {(left + w / 2) / 2 - w / 2, 0}},
      {{w / 2 - right, h}, {w / 2 - (w / 2 - right) / 2, 0}},
  }};
}

float OutSideCollider::GetViriualScreenW() {
  return Common::GetCalcCameraScreenSize().x * 0.01f;
}

float OutSideCollider::GetViriualScreenH() {
  return Common::GetCalcCameraScreenSize().y * 0.01f;
}

void OutSideCollider::SetupWithRect(const engine::Rect& hole) {
  const auto boxes = Boxes(hole, GetViriualScreenW(), GetViriualScreenH());
  for (size_t i = 0; i < _colliders.size(); ++i) {
    if (!_colliders[i]) _colliders[i] = gameObject()->AddComponent<engine::BoxCollider2D>();
    _colliders[i]->SetSize(boxes[i].size);
    _colliders[i]->SetOffset(boxes[i].offset);
  }
}
