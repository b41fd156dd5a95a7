#pragma once

// What the result scene needs from the reward screens above it: the reward list dialog of an
// event league, installed in app/SystemWiring.cpp. The stand-in logs and shows nothing.

#include <vector>

#include "core/HookSlot.h"
#include "data/object/ObjectManager.h"
#include "engine/EngineFwd.h"

namespace League2Result {

class ResultRewardListHooks : public GameLib::HookSlot<ResultRewardListHooks> {
 public:
  virtual ~ResultRewardListHooks() = default;
  // Fills the list dialog on `dialog` with the objects (none marked) and opens it; false when
  // nothing was opened.
  virtual bool OpenRewardList(engine::SceneObject& dialog,
                              const std::vector<ObjectManager::ObjectData>& objects);
};

}  // namespace League2Result
