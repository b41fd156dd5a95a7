// Layout element sizes and the size a layout gives an element.
#include "engine/gui/LayoutElement.h"

#include <algorithm>

#include "engine/draw/components/RectTransform.h"
#include "engine/gui/LayoutGroup.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Settles the room a layout gives an object along one axis (0 is width, otherwise height): the
// element's own sizes come first, then an enabled layout group's preferred size, then the
// rectangle's current size, else zero.
PITCH_REGISTER_COMPONENT(LayoutElement)

void LayoutElement::ReadProperties(const PropertyReader& reader) {
  _min_width = reader.GetFloat("minWidth", _min_width);
  _min_height = reader.GetFloat("minHeight", _min_height);
  _preferred_width = reader.GetFloat("preferredWidth", _preferred_width);
  _preferred_height = reader.GetFloat("preferredHeight", _preferred_height);
}

float LayoutSizeOf(const SceneObject& obj, int axis) {
  if (const auto* e = obj.GetComponent<LayoutElement>()) {
    const float wanted = axis == 0 ? std::max(e->minWidth(), e->preferredWidth())
                                   : std::max(e->minHeight(), e->preferredHeight());
    // Minimum 50 with preferred 30 gives 50. When both are negative the element has no say and the
    // next source is asked, while 0 is a real answer.
    if (wanted >= 0.0f) return wanted;
  }
  if (const auto* group = obj.GetComponent<LayoutGroup>())
    if (group->enabled()) return group->PreferredSize(axis);
  const auto* rt = obj.GetComponent<RectTransform>();
  if (!rt) return 0.0f;
  const Vec2 size = rt->size();
  return axis == 0 ? size.x : size.y;
}

}  // namespace engine
