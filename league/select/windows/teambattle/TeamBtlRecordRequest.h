#pragma once

// The team battle requests that answer with the user's record of the battle
// ("team_btl_data_i"): the side choice and the posting reward.

#include <memory>
#include <string>

#include "engine/time/Routine.h"
#include "foundation/record/Value.h"

class TeamBtlDataI;

namespace League2Select {

class Main_League2Select;

struct TeamBtlRecordAnswer {
  // False: the request failed and its error panel has shown.
  bool answered = false;
  // The answer's record; null when it has none or it does not read (logged).
  std::shared_ptr<TeamBtlDataI> record;
};

// Sends `fields` to `path` under `key` and fills `out` once the answer is in, the scene keeping
// the answer's record; a record that does not read is logged after `what`.
engine::Routine RequestTeamBtlRecord(Main_League2Select& root, const char* key, const char* path,
                                     Dict fields, std::string what,
                                     std::shared_ptr<TeamBtlRecordAnswer> out);

}  // namespace League2Select
