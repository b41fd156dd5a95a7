#pragma once

// What the story player asks of subsystems that are not in place below it yet: the opening
// sequence (the start-up scenes) and the present box's reward rows. The base answers stand in
// until app/SystemWiring.cpp installs the real ones: no opening runs, and a reward row is the
// story's own "Prefabs/Adv/AdvRewardRow" with the object's icon, name and count.

#include <cstdint>
#include <memory>
#include <string>

#include "core/HookSlot.h"
#include "engine/EngineFwd.h"

namespace GameLib {
class ObjectData;
}

namespace Adv {

class StoryHooks : public GameLib::HookSlot<StoryHooks> {
 public:
  static constexpr const char* REWARD_ROW_TEMPLATE = "Prefabs/Adv/AdvRewardRow";

  virtual ~StoryHooks() = default;
  // The opening sequence of a new user runs.
  virtual bool IsNowOpening() const { return false; }
  // The opening sequence's next step (1 after the first scenario, 10 at its end).
  virtual void SetStartOpeningStep(int32_t /*step*/) {}
  // A reward row made under `parent`; null (logged) when it cannot be made.
  virtual engine::SceneObject* MakeRewardRow(engine::SceneObject* parent);
  // Fills a row made by MakeRewardRow with one reward object (not received, no rarity-up).
  virtual void FillRewardRow(engine::SceneObject* row, const GameLib::ObjectData& object);
};

}  // namespace Adv
