#include "match/scene/game/LeagueResultHandOff.h"

#include "engine/io/Log.h"

namespace LeagueGame2 {

void LeagueResultHandOff::SetLeagueResultDBData(const Dict& /*result*/) {
  engine::LogWarning("LeagueGame2: no result scene installed to take the match result");
}

}  // namespace LeagueGame2
