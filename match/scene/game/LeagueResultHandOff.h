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

// The server did not register the result ("result_success_flg" present and not 1): the
// hand-off sends the user home, and no result scene follows.
bool IsResultRefused(const Dict& result);

}  // namespace LeagueGame2
