// What the team edit needs of the club subsystem, built above this one: releasing a card
// from its club job in the local club block.
#pragma once

#include <cstdint>

#include "core/HookSlot.h"

namespace Team {

// The stand-in has no club block: nothing to release. `app/SystemWiring.cpp` installs the
// club's answer once it exists (a card's job itself is read through TeamCardHooks).
class TeamEditHooks : public GameLib::HookSlot<TeamEditHooks> {
 public:
  virtual ~TeamEditHooks() = default;
  // Removes the card's job entry (its place in the job's list becomes -1); false when the
  // card had none.
  virtual bool RemoveManageChara(int32_t /*man_id*/) { return false; }
};

}  // namespace Team
