/*
 * Puts a focus page's pointer beside its hole and turns it to face the hole. Both components take
 * spot and side from TutorialPointerPlace::At and move their own object there through Place; the
 * arrow then mirrors one part, while the finger swaps two.
 */
#include "startup/tutorial/TutorialArrow.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

PITCH_REGISTER_COMPONENT(TutorialArrow)
PITCH_REGISTER_COMPONENT(TutorialArrowFinger)

namespace {

void Place(engine::SceneObject& pointer, engine::Vec2 at) {
  pointer.SetLocalPosition({at.x, at.y, pointer.localPosition().z});
}

}  // namespace

engine::Vec2 TutorialPointerPlace::At(const engine::Rect& hole, bool* below) {
  // A hole 2 wide and 1 high with its corner at (-1, 2) has its centre at y 2.5, so the pointer
  // goes to (0, 1.8).
  const engine::Vec2 centre = hole.center();
  *below = centre.y > kBelowAboveY;
  return *below ? engine::Vec2{centre.x, hole.yMin() - kGap}
                : engine::Vec2{centre.x, hole.yMax() + kGap};
}

void TutorialArrow::SetupWithRect(const engine::Rect& hole) {
  bool below = false;
  Place(*gameObject(), TutorialPointerPlace::At(hole, &below));
  if (!_directionObject) return;
  engine::Vec3 scale = _directionObject->localScale();
  // Taking the absolute value first keeps repeated calls from flipping the arrow back and forth.
  scale.y = below ? std::fabs(scale.y) : -std::fabs(scale.y);
  _directionObject->SetLocalScale(scale);
}

void TutorialArrow::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("direction", _directionObject);
}

void TutorialArrowFinger::SetupWithRect(const engine::Rect& hole) {
  bool below = false;
  Place(*gameObject(), TutorialPointerPlace::At(hole, &below));
  if (_upperObject) _upperObject->SetActive(below);
  if (_downObject) _downObject->SetActive(!below);
}

void TutorialArrowFinger::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("upper", _upperObject);
  reader.Bind("down", _downObject);
}
