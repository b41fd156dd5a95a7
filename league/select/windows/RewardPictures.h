#pragma once

// The pictures a reward node's icon and detail draw: a heroine's icon and standing picture, or
// the item picture of an item, gold or hearts; nothing for other kinds.

#include <string>

class RewardNode;
namespace engine {
class Component;
}

namespace League2Select {

void StartLoadRewardPictures(engine::Component* runner, const RewardNode& node,
                             const std::string& ctrl_key);

}  // namespace League2Select
