/*
 * Logs a warning in place of storing a match result, and tells from an answer whether the server
 * refused it.
 */
#include "match/scene/game/LeagueResultHandOff.h"

#include "engine/io/Log.h"

namespace LeagueGame2 {

void LeagueResultHandOff::SetLeagueResultDBData(const Dict& /*result*/) {
  engine::LogWarning("LeagueGame2: no result scene installed to take the match result");
}

bool IsResultRefused(const Dict& result) {
  const Value* flag = result.Find("result_success_flg");
  // An answer without the flag does not count as refused; a flag of 0 does.
  return flag && flag->AsInt32(0) != 1;
}

}  // namespace LeagueGame2
