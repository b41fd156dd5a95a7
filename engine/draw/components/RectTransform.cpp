// Anchor and pivot layout: a rectangle from its parent's, keeping children's anchored
// positions across changes, world corners and template properties.
#include "engine/draw/components/RectTransform.h"

#include <utility>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Places a rectangle by anchors and pivot without storing where it is: the object's local position
// is the one record of place, and the rectangle and anchored position are worked out from it and
// the parent on each call. rect() asks ParentRect(), which asks the parent's rect(), so a size
// follows the chain of RectTransforms upwards. The setters go through Relayout, which reads
// anchored positions, makes the change and writes them back. ReadProperties stores its values
// directly, and Awake applies the template position afterwards.
PITCH_REGISTER_COMPONENT(RectTransform)

namespace {

Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) {
  return Vec2{a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

}  // namespace

Rect RectTransform::ParentRect() const {
  const SceneObject* parent = gameObject() ? gameObject()->parent() : nullptr;
  const RectTransform* rt = parent ? parent->GetComponent<RectTransform>() : nullptr;
  return rt ? rt->rect() : Rect{};
}

// The result is in the parent's local space. With a 200 x 100 parent whose pivot is its centre,
// its rectangle starts at (-100, -50), so anchors both at (0, 1) give (-100, 50), its upper-left
// corner.
Vec2 RectTransform::AnchorReference(const Rect& parent) const {
  const Vec2 anchor = Lerp(_anchor_min, _anchor_max, _pivot);
  return Vec2{parent.x + parent.w * anchor.x, parent.y + parent.h * anchor.y};
}

Rect RectTransform::rect() const {
  const Rect parent = ParentRect();
  // The size delta is added to the span between the anchors, so it may be negative: anchors 0 and
  // 1 on a 200 wide parent with a delta of -20 give 180. With equal anchors the delta is the whole
  // size.
  const float w = parent.w * (_anchor_max.x - _anchor_min.x) + _size_delta.x;
  const float h = parent.h * (_anchor_max.y - _anchor_min.y) + _size_delta.y;
  return Rect{-_pivot.x * w, -_pivot.y * h, w, h};
}

Vec2 RectTransform::anchoredPosition() const {
  if (!gameObject()) return {};
  return gameObject()->localPosition().xy() - AnchorReference(ParentRect());
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  SceneObject* obj = gameObject();
  if (!obj) return;
  const Vec2 at = AnchorReference(ParentRect()) + position;
  const Vec3 local = obj->localPosition();
  // Depth is not part of the layout, so z is carried over.
  obj->SetLocalPosition(Vec3{at.x, at.y, local.z});
}

// Every RectTransform below `obj` reached through RectTransforms, with its anchored position.
static void CollectLayout(const SceneObject* obj,
                          std::vector<std::pair<RectTransform*, Vec2>>& out) {
  for (SceneObject* child : obj->children()) {
    // A child without a RectTransform ends the walk: it counts as a zero-size rectangle for those
    // below it, so nothing above can shift their anchors.
    if (auto* rt = child->GetComponent<RectTransform>()) {
      out.emplace_back(rt, rt->anchoredPosition());
      CollectLayout(child, out);
    }
  }
}

template <class Change>
void RectTransform::Relayout(Change change) {
  SceneObject* obj = gameObject();
  if (!obj) {
    change();
    return;
  }
  // Rectangles below may follow this one through their anchors: positions are read before
  // the change and put back after it.
  std::vector<std::pair<RectTransform*, Vec2>> kept{{this, anchoredPosition()}};
  CollectLayout(obj, kept);
  change();
  // The order of writing back does not matter, because rect() depends on anchors, pivots and size
  // deltas and not on any object's position.
  for (auto& [rt, position] : kept) rt->SetAnchoredPosition(position);
}

void RectTransform::SetAnchorMin(Vec2 anchor) {
  Relayout([&] { _anchor_min = anchor; });
}
void RectTransform::SetAnchorMax(Vec2 anchor) {
  Relayout([&] { _anchor_max = anchor; });
}
void RectTransform::SetPivot(Vec2 pivot) {
  Relayout([&] { _pivot = pivot; });
}
void RectTransform::SetSizeDelta(Vec2 size) {
  Relayout([&] { _size_delta = size; });
}

Vec2 RectTransform::offsetMin() const {
  return anchoredPosition() - Vec2{_size_delta.x * _pivot.x, _size_delta.y * _pivot.y};
}

Vec2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vec2{_size_delta.x * (1 - _pivot.x), _size_delta.y * (1 - _pivot.y)};
}

void RectTransform::SetOffsetMin(Vec2 offset) {
  // The opposite corner must be read before the size changes. With size 100, pivot 0.5 and
  // anchored x 0 the offsets are -50 and 50; setting the minimum to -30 gives size 80 and anchored
  // x -30 + 40 = 10, so the maximum stays 50.
  const Vec2 max = offsetMax();
  Relayout([&] { _size_delta = max - offset; });
  SetAnchoredPosition(
      Vec2{offset.x + _size_delta.x * _pivot.x, offset.y + _size_delta.y * _pivot.y});
}

void RectTransform::SetOffsetMax(Vec2 offset) {
  const Vec2 min = offsetMin();
  Relayout([&] { _size_delta = offset - min; });
  SetAnchoredPosition(Vec2{min.x + _size_delta.x * _pivot.x, min.y + _size_delta.y * _pivot.y});
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
  const Rect r = rect();
  const SceneObject* obj = gameObject();
  std::array<Vec3, 4> corners{Vec3{r.xMin(), r.yMin(), 0}, Vec3{r.xMin(), r.yMax(), 0},
                              Vec3{r.xMax(), r.yMax(), 0}, Vec3{r.xMax(), r.yMin(), 0}};
  // Without an object the corners stay in local units.
  if (obj)
    for (Vec3& c : corners) c = obj->TransformPoint(c);
  return corners;
}

void RectTransform::Awake() {
  if (_has_template_position) SetAnchoredPosition(_template_position);
}

void RectTransform::ReadProperties(const PropertyReader& reader) {
  _anchor_min = reader.GetVec2("anchorMin", _anchor_min);
  _anchor_max = reader.GetVec2("anchorMax", _anchor_max);
  _pivot = reader.GetVec2("pivot", _pivot);
  _size_delta = reader.GetVec2("sizeDelta", _size_delta);
  _has_template_position = reader.Has("anchoredPosition");
  _template_position = reader.GetVec2("anchoredPosition", _template_position);
}

}  // namespace engine
