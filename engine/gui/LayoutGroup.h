// Layout groups: a screen-space element stacking its active children in a row or a column,
// and the rebuild of a whole element tree.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class SceneObject;

struct LayoutPadding {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
};

// Places the active children that have a RectTransform one after another from the top-left
// corner inside the padding (a column downwards, or a row rightwards), each at its layout
// size (LayoutSizeOf), `spacing` apart. Children get top-left anchors. The group lays out at
// every LateUpdate and on RebuildLayout.
//
// Template properties: "spacing", "padding" ([left, right, top, bottom]).
class LayoutGroup : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  Axis axis() const { return _axis; }
  float spacing() const { return _spacing; }
  void SetSpacing(float spacing) { _spacing = spacing; }
  const LayoutPadding& padding() const { return _padding; }
  void SetPadding(const LayoutPadding& padding) { _padding = padding; }

  // The size the children need along `axis` (0 width, 1 height): along the stacking axis the
  // padding, their sizes and the spacing between them; across it the padding and the largest.
  float PreferredSize(int axis) const;
  // Places the children now.
  void Layout();

  void LateUpdate() override { Layout(); }
  void ReadProperties(const PropertyReader& reader) override;

 protected:
  explicit LayoutGroup(Axis axis) : _axis(axis) {}

 private:
  Axis _axis;
  float _spacing = 0.0f;
  LayoutPadding _padding;
};

class VerticalLayoutGroup : public LayoutGroup {
 public:
  VerticalLayoutGroup() : LayoutGroup(Axis::Vertical) {}
};

class HorizontalLayoutGroup : public LayoutGroup {
 public:
  HorizontalLayoutGroup() : LayoutGroup(Axis::Horizontal) {}
};

// Lays out the tree under `root` now, innermost first: size fitters, then groups, so that a
// scroll view sees its content's final size in the same frame.
void RebuildLayout(SceneObject& root);

}  // namespace engine
