#pragma once

// The pictures a result window shows, asked for under one control key before the window
// appears, so that its icons never wait for a download. Each load asks for the picture the
// object icon draws for the same object.

#include <cstdint>
#include <string>

#include "engine/EngineFwd.h"

class RewardNode;

namespace League2Result {

// A heroine reward brings her icon and standing picture; an item, gold or hearts the item
// picture its icon shows; any other kind nothing.
void LoadRewardPictures(engine::Component* requester, const RewardNode& reward,
                        const std::string& key);

// One object of a reward list by its object type and id: a heroine (a packed appearance id)
// her icon and, with `with_portrait`, her standing picture; an item, gold or hearts its icon's
// item picture; any other kind nothing.
void LoadObjectPictures(engine::Component* requester, int32_t object_type, int64_t id,
                        bool with_portrait, const std::string& key);

}  // namespace League2Result
