#pragma once

// The pictures a reward node's icon and detail draw: a heroine's icon and standing picture, or
// the item picture of an item, gold or hearts; nothing for other kinds.

#include <string>

#include "display/icon/ObjectIconKinds.h"
#include "engine/EngineFwd.h"

class ObjectIcon;
class RewardNode;

namespace League2Select {

void StartLoadRewardPictures(engine::Component* runner, const RewardNode& node,
                             const std::string& ctrl_key);

// The node's icon (its kind and ids) on `icon_obj`, given its ObjectIcon when it lacks one;
// null without the object.
ObjectIcon* SetRewardIcon(engine::SceneObject* icon_obj, const RewardNode& node,
                          ObjectIconKinds::SIZE size, ObjectIconKinds::FRAME frame);

}  // namespace League2Select
