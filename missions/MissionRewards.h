#pragma once

// A mission reward's object list as the display record the screens show: its first entry, a
// heroine split into id, pose and costume, gold shown as item 4.

#include <memory>
#include <string>

#include "data/object/ObjectData.h"
#include "net/codec/ReadStatus.h"

namespace Missions {

// None (with the reason in `status`) for a list without entries, or whose first entry is of
// another type than heroine, item or gold.
std::shared_ptr<GameLib::ObjectData> RewardRecord(const std::string& reward, ReadStatus& status);

}  // namespace Missions
