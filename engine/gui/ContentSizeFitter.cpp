// Fitting a rectangle to its layout group's preferred size.
#include "engine/gui/ContentSizeFitter.h"

#include "engine/draw/components/RectTransform.h"
#include "engine/gui/LayoutGroup.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace engine {

PITCH_REGISTER_COMPONENT(ContentSizeFitter)

void ContentSizeFitter::Fit() {
  SceneObject* obj = gameObject();
  auto* rt = obj ? obj->GetComponent<RectTransform>() : nullptr;
  const auto* group = obj ? obj->GetComponent<LayoutGroup>() : nullptr;
  if (!rt || !group) return;
  // The size delta is what the rectangle adds to its share of the parent.
  const Vec2 current = rt->size();
  Vec2 delta = rt->sizeDelta();
  if (_fit_width) delta.x += group->PreferredSize(0) - current.x;
  if (_fit_height) delta.y += group->PreferredSize(1) - current.y;
  if (delta != rt->sizeDelta()) rt->SetSizeDelta(delta);
}

void ContentSizeFitter::ReadProperties(const PropertyReader& reader) {
  _fit_width = reader.GetBool("fitWidth", _fit_width);
  _fit_height = reader.GetBool("fitHeight", _fit_height);
}

}  // namespace engine
