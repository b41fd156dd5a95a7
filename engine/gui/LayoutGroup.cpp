// Stacking children in a row or column and rebuilding an element tree innermost first.
#include "engine/gui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/draw/components/RectTransform.h"
#include "engine/gui/ContentSizeFitter.h"
#include "engine/gui/LayoutElement.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Measures and places the active children of a layout group, and lays out whole element trees.
// Measuring and placing share one child filter and one source of sizes (LayoutSizeOf), so the
// extent PreferredSize reports is the one Layout fills. RebuildLayout works bottom-up, because a
// parent's size may depend on sizes its descendants have only just been given.
PITCH_REGISTER_COMPONENT(VerticalLayoutGroup)
PITCH_REGISTER_COMPONENT(HorizontalLayoutGroup)

namespace {

std::vector<SceneObject*> LaidOutChildren(const SceneObject* obj) {
  std::vector<SceneObject*> out;
  if (!obj) return out;
  for (SceneObject* child : obj->children())
    if (child->activeSelf() && child->GetComponent<RectTransform>()) out.push_back(child);
  return out;
}

}  // namespace

float LayoutGroup::PreferredSize(int axis) const {
  const std::vector<SceneObject*> children = LaidOutChildren(gameObject());
  const bool along = (axis == 0) == (_axis == Axis::Horizontal);
  float total = axis == 0 ? _padding.left + _padding.right : _padding.top + _padding.bottom;
  float inner = 0.0f;
  for (const SceneObject* child : children) {
    const float size = LayoutSizeOf(*child, axis);
    inner = along ? inner + size : std::max(inner, size);
  }
  // There is one gap fewer than there are children, and the size check keeps the unsigned
  // subtraction from wrapping on an empty group. A column with padding 10 above and below, spacing
  // 5 and three children 20 high needs 20 + 60 + 10 = 90.
  if (along && children.size() > 1) inner += _spacing * static_cast<float>(children.size() - 1);
  return total + inner;
}

void LayoutGroup::Layout() {
  float cursor = 0.0f;
  const Vec2 top_left{0.0f, 1.0f};
  for (SceneObject* child : LaidOutChildren(gameObject())) {
    auto* rt = child->GetComponent<RectTransform>();
    const Vec2 size{LayoutSizeOf(*child, 0), LayoutSizeOf(*child, 1)};
    if (rt->anchorMin() != top_left) rt->SetAnchorMin(top_left);
    if (rt->anchorMax() != top_left) rt->SetAnchorMax(top_left);
    if (rt->sizeDelta() != size) rt->SetSizeDelta(size);
    const Vec2 pivot = rt->pivot();
    Vec2 at{_padding.left, _padding.top};
    if (_axis == Axis::Vertical)
      at.y += cursor;
    else
      at.x += cursor;
    // The anchored position is that of the pivot, with y growing upwards from the top-left anchor.
    // A child 40 high with pivot y 0.5 under a top padding of 10 lands at -(10 + 0.5 * 40) = -30.
    rt->SetAnchoredPosition(Vec2{at.x + pivot.x * size.x, -(at.y + (1.0f - pivot.y) * size.y)});
    cursor += (_axis == Axis::Vertical ? size.y : size.x) + _spacing;
  }
}

void LayoutGroup::ReadProperties(const PropertyReader& reader) {
  _spacing = reader.GetFloat("spacing", _spacing);
  const std::vector<float> padding = reader.GetFloatList("padding");
  // A missing or wrongly sized list leaves the current padding untouched.
  if (padding.empty()) return;
  if (padding.size() != 4) {
    reader.Error("\"padding\" needs 4 numbers: left, right, top, bottom");
    return;
  }
  _padding = LayoutPadding{padding[0], padding[1], padding[2], padding[3]};
}

void RebuildLayout(SceneObject& root) {
  for (SceneObject* child : root.children())
    if (child->activeSelf()) RebuildLayout(*child);
  if (auto* fitter = root.GetComponent<ContentSizeFitter>())
    if (fitter->enabled()) fitter->Fit();
  if (auto* group = root.GetComponent<LayoutGroup>())
    if (group->enabled()) group->Layout();
}

}  // namespace engine
