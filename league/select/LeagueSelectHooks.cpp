/*
 * Supplies the hook's default body, which logs a warning and drops the result.
 */
#include "league/select/LeagueSelectHooks.h"

#include "engine/io/Log.h"

namespace League2Select {

void LeagueSelectHooks::SetLeagueResultDBData(const Dict& /*result*/) {
  engine::LogWarning("League2Select: no result scene installed to take the skipped match");
}

}  // namespace League2Select
