// A number drawn with one digit sprite per character from the parts sheet.
#pragma once

// A number drawn with sprites "num_" + character from the parts sheet "icondata": one sprite
// renderer per character, made on demand under the parent ("digit" + index, 0.11 apart) and
// kept; a shorter number clears the surplus ones.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class ImageNumber : public engine::Component {
 public:
  void SetNumber(int64_t number);
  void SetPos(float x, float y, float z);
  void SetOrder(int32_t order);
  void SetLayerName(std::string_view sorting_layer_name);
  void SetLayer(int32_t layer);
  // An unknown layer name is logged and changes nothing.
  void SetLayer(std::string_view layer_name);
  void SetParent(engine::SceneObject* parent) { _parent = parent; }

  const std::vector<engine::ObjRef<engine::SpriteRenderer>>& renderers() const {
    return _no_img_list;
  }

  // "layerName", "order", "layer" (render layer name).
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  std::vector<engine::ObjRef<engine::SpriteRenderer>> _no_img_list;
  std::string _layer_name = "middle";
  int32_t _order = 21;
  int32_t _layer = -1;
  engine::ObjRef<engine::SceneObject> _parent;
};
