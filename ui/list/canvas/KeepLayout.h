// Moving and cloning screen-space elements while keeping their local layout: the anchored
// position stays, so an element keeps its place against its (new) parent's rectangle.
#pragma once

#include "engine/draw/components/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"

namespace KeepLayout {

inline void SetParent(engine::SceneObject* obj, engine::SceneObject* parent) {
  auto* rt = obj->GetComponent<engine::RectTransform>();
  const engine::Vec2 anchored = rt ? rt->anchoredPosition() : engine::Vec2{};
  obj->SetParent(parent, false);
  if (rt) rt->SetAnchoredPosition(anchored);
}

// A copy of `original` under `parent`; null (logged by the engine) when copying fails.
inline engine::SceneObject* Clone(const engine::SceneObject* original,
                                  engine::SceneObject* parent) {
  engine::SceneObject* copy = engine::Instantiate(original, parent);
  const auto* from = original->GetComponent<engine::RectTransform>();
  auto* to = copy ? copy->GetComponent<engine::RectTransform>() : nullptr;
  if (from && to) to->SetAnchoredPosition(from->anchoredPosition());
  return copy;
}

}  // namespace KeepLayout
