// The root of a screen-space element tree, handing its sorting layer and order to every
// image below it.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {

// The root of a tree of screen-space elements (RectTransform, UIImage). Every image below it
// draws with the canvas's sorting layer and order, whatever its own; within a canvas images
// keep the drawing order of drawables (z, then creation, which follows the tree for
// templates). Scale the canvas object by 0.01 to lay out in design pixels (100 to a world
// unit). The nearest canvas above an image is its canvas.
//
// Template properties: "sortingLayer", "sortingOrder".
class Canvas : public Component {
 public:
  const std::string& sortingLayerName() const { return _sorting_layer_name; }
  int sortingOrder() const { return _sorting_order; }
  // Both apply to the images below at once.
  void SetSortingLayerName(std::string name);
  void SetSortingOrder(int order);

  void Awake() override { ApplySorting(); }
  // Images moved under the canvas since the last frame take its sorting.
  void LateUpdate() override { ApplySorting(); }
  void ReadProperties(const PropertyReader& reader) override;

  // The canvas an element draws in: the nearest one on it or above it, active or not.
  static Canvas* Of(const SceneObject* obj);

 private:
  void ApplySorting();

  std::string _sorting_layer_name = "Default";
  int _sorting_order = 0;
};

}  // namespace engine
