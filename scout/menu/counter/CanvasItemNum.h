#pragma once

// The scout screen's item counter: the item's icon ("icon") and the held count
// ("_dytext_num").

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class TextUnit;

class CanvasItemNum : public engine::Component {
 public:
  void Init();
  // With thousands separators.
  void SetNum(int64_t num);
  void SetNum(std::string_view num_str);
  // The icon keeps its height and takes the sprite's proportions.
  void SetIcon(std::shared_ptr<engine::Sprite> sprite);

  void Awake() override { Init(); }

 private:
  engine::ObjRef<engine::UIImage> _icon;
  engine::ObjRef<TextUnit> _numText;
};
