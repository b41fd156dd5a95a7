#pragma once

// The bonus line of the heroine-hosted scout: the bonus object's icon and "<name> × <count>".
// Template properties: "_obj_icon" (where the icon goes), "_text_name" (TextUnit).

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class ObjectIcon;
class TextUnit;

namespace Gacha {

class ScoutAokawaOmakeUnit : public engine::Component {
 public:
  // Places the icon ("Prefabs/Common/Icon") under the icon object on first use.
  void Init();
  void SetIcon(int32_t type, int32_t id, int32_t count);

  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<engine::SceneObject> _obj_icon;
  engine::ObjRef<ObjectIcon> _icon;
  engine::ObjRef<TextUnit> _text_name;
};

}  // namespace Gacha
