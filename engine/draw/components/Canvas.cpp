// Canvas sorting pushed down to the images below it, finding an element's canvas, and its
// template properties.
#include "engine/draw/components/Canvas.h"

#include "engine/draw/components/UIImage.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace engine {

PITCH_REGISTER_COMPONENT(Canvas)

void Canvas::SetSortingLayerName(std::string name) {
  _sorting_layer_name = std::move(name);
  ApplySorting();
}

void Canvas::SetSortingOrder(int order) {
  _sorting_order = order;
  ApplySorting();
}

Canvas* Canvas::Of(const SceneObject* obj) {
  return obj ? obj->GetComponentInParent<Canvas>(true) : nullptr;
}

void Canvas::ApplySorting() {
  if (!gameObject()) return;
  for (UIImage* image : gameObject()->GetComponentsInChildren<UIImage>(true)) {
    if (Of(image->gameObject()) != this) continue;  // a nested canvas sorts its own
    image->SetSortingLayerName(_sorting_layer_name);
    image->SetSortingOrder(_sorting_order);
  }
}

void Canvas::ReadProperties(const PropertyReader& reader) {
  _sorting_layer_name = reader.GetString("sortingLayer", _sorting_layer_name);
  _sorting_order = reader.GetInt("sortingOrder", _sorting_order);
}

}  // namespace engine
