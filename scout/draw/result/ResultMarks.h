#pragma once

// The result scene's two small marks: the player's role and a position's on/off switch.
//
// Template properties: `IconRoleText` "_stuff", "_player", "_manager"; `ScoutPositionIcon`
// "_obj_on", "_obj_off" (child paths).

#include <cstdint>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

namespace StdChara {
class CharaDataEx;
}

namespace ScoutResult {

// Only a playing card shows a role mark: the player's.
class IconRoleText : public engine::Component {
 public:
  void SetData(const StdChara::CharaDataEx& card);
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<engine::SceneObject> _stuff, _player, _manager;
};

}  // namespace ScoutResult

class ScoutPositionIcon : public engine::Component {
 public:
  void SetSwitch(bool on);
  // Every sprite under the icon takes the layer and the order.
  void SetSpriteLayer(std::string_view layer_name, int32_t order);
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<engine::SceneObject> _obj_on, _obj_off;
};
