// The pointers of a focus page: an arrow and a finger placed below or above the hole.
#pragma once

// A hole whose centre lies above y 1.0 gets its pointer below it, 0.2 under its bottom edge,
// pointing up; any other one above it, 0.2 over its top edge, pointing down. The pointer keeps
// its own depth. Rectangles are world units of the design screen (x, y the bottom-left corner).

#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

struct TutorialPointerPlace {
  static constexpr float kBelowAboveY = 1.0f;
  static constexpr float kGap = 0.2f;
  // Where the pointer goes and whether it stands below the hole.
  static engine::Vec2 At(const engine::Rect& hole, bool* below);
};

// "direction": the part whose vertical scale turns the arrow.
class TutorialArrow : public engine::Component {
 public:
  void SetupWithRect(const engine::Rect& hole);
  void ReadProperties(const engine::PropertyReader& reader) override;
  engine::ObjRef<engine::SceneObject> _directionObject;
};

// "upper", "down": the finger's two looks.
class TutorialArrowFinger : public engine::Component {
 public:
  void SetupWithRect(const engine::Rect& hole);
  void ReadProperties(const engine::PropertyReader& reader) override;
  engine::ObjRef<engine::SceneObject> _upperObject;
  engine::ObjRef<engine::SceneObject> _downObject;
};
