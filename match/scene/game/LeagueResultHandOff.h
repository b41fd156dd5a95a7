#pragma once

// Where the match scene hands the answer of its result request: the result scene above
// installs its store (app/SystemWiring.cpp); the stand-in logs.

#include "core/HookSlot.h"
#include "foundation/record/Value.h"

namespace LeagueGame2 {

class LeagueResultHandOff : public GameLib::HookSlot<LeagueResultHandOff> {
 public:
  virtual ~LeagueResultHandOff() = default;
  virtual void SetLeagueResultDBData(const Dict& result);
};

}  // namespace LeagueGame2
