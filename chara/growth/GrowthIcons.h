#pragma once

// The growth dialogs' icons: an ObjectIcon made once from "Prefabs/Common/Icon" under a
// parent object, drawn over its dialog, showing a card or an item.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"

class ObjectIcon;
namespace StdChara {
class CharaDataEx;
}

namespace Chara::Growth {

// Makes the icon under `parent` on first use (kept in `icon`); none without a parent.
ObjectIcon* MakeIcon(engine::ObjRef<ObjectIcon>& icon, engine::SceneObject* parent,
                     int32_t order);
// The card at 96 px without a touch frame.
void ShowCardIcon(engine::ObjRef<ObjectIcon>& icon, engine::SceneObject* parent, int32_t order,
                  const std::shared_ptr<StdChara::CharaDataEx>& card);

}  // namespace Chara::Growth
