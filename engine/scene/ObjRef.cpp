// Life tokens of tracked objects, kept in the current world's rooms.
#include "engine/scene/ObjRef.h"

#include "engine/scene/Rooms.h"

namespace engine {

std::shared_ptr<LifeToken> NewLifeToken() {
  return std::allocate_shared<LifeToken>(RoomAllocator<LifeToken>{});
}

}  // namespace engine
