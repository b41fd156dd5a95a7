// The anchored layout rectangle of a screen-space element, placed against its parent's
// rectangle.
#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/math/Math.h"

namespace engine {

// The layout rectangle of a screen-space element, in its object's local units. The object's
// local position is the rectangle's pivot; its place follows the parent's rectangle through
// the anchors (fractions of the parent's rectangle, (0, 0) bottom-left). A parent without a
// RectTransform counts as a zero-size rectangle at its origin.
//
// anchoredPosition is the pivot's offset from the anchor reference point (the anchors
// interpolated by the pivot) and is read from the object's local position, so moving the
// object moves it too. Changing a rectangle keeps its children's anchored positions.
//
// Template properties: "anchorMin", "anchorMax", "pivot", "sizeDelta", "anchoredPosition"
// ([x, y] each; defaults (0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (100, 100), the object's
// position).
class RectTransform : public Component {
 public:
  Vec2 anchorMin() const { return _anchor_min; }
  Vec2 anchorMax() const { return _anchor_max; }
  Vec2 pivot() const { return _pivot; }
  Vec2 sizeDelta() const { return _size_delta; }
  void SetAnchorMin(Vec2 anchor);
  void SetAnchorMax(Vec2 anchor);
  // Keeps the anchored position, so the rectangle moves around the new pivot.
  void SetPivot(Vec2 pivot);
  void SetSizeDelta(Vec2 size);

  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  // Lower-left and upper-right corners relative to the anchors.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsetMin(Vec2 offset);
  void SetOffsetMax(Vec2 offset);

  // Local rectangle around the pivot (x, y is its lower-left corner).
  Rect rect() const;
  Vec2 size() const { return Vec2{rect().w, rect().h}; }
  // World corners: lower-left, upper-left, upper-right, lower-right.
  std::array<Vec3, 4> GetWorldCorners() const;

  void Awake() override;
  void ReadProperties(const PropertyReader& reader) override;

 private:
  Rect ParentRect() const;
  Vec2 AnchorReference(const Rect& parent) const;
  // Runs a change of this rectangle keeping the anchored positions of this one and its
  // children.
  template <class Change>
  void Relayout(Change change);

  Vec2 _anchor_min{0.5f, 0.5f};
  Vec2 _anchor_max{0.5f, 0.5f};
  Vec2 _pivot{0.5f, 0.5f};
  Vec2 _size_delta{100.0f, 100.0f};
  bool _has_template_position = false;
  Vec2 _template_position;
};

}  // namespace engine
