#pragma once

// What the league select hub needs from the scenes above it, installed in
// app/SystemWiring.cpp; the stand-ins log and do nothing.

#include "core/HookSlot.h"
#include "foundation/record/Value.h"

namespace League2Select {

class LeagueSelectHooks : public GameLib::HookSlot<LeagueSelectHooks> {
 public:
  virtual ~LeagueSelectHooks() = default;
  // Keeps the result of a skipped match for the result scene, which the hub opens next.
  virtual void SetLeagueResultDBData(const Dict& result);
};

}  // namespace League2Select
