// Size wishes of a screen-space element, read by the layout groups that place it.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class SceneObject;

// Minimum and preferred sizes of an element in its rectangle's units; a negative value is
// unset. A layout group gives the element the larger of the set ones along each axis.
//
// Template properties: "minWidth", "minHeight", "preferredWidth", "preferredHeight".
class LayoutElement : public Component {
 public:
  float minWidth() const { return _min_width; }
  float minHeight() const { return _min_height; }
  float preferredWidth() const { return _preferred_width; }
  float preferredHeight() const { return _preferred_height; }
  void SetMinWidth(float width) { _min_width = width; }
  void SetMinHeight(float height) { _min_height = height; }
  void SetPreferredWidth(float width) { _preferred_width = width; }
  void SetPreferredHeight(float height) { _preferred_height = height; }

  void ReadProperties(const PropertyReader& reader) override;

 private:
  float _min_width = -1.0f;
  float _min_height = -1.0f;
  float _preferred_width = -1.0f;
  float _preferred_height = -1.0f;
};

// The size a layout gives `obj` along `axis` (0 width, 1 height): from its layout element
// when that sets one, else its rectangle's size (0 without a RectTransform).
float LayoutSizeOf(const SceneObject& obj, int axis);

}  // namespace engine
