#pragma once

// The team-battle records that the match and half-time answers carry: the user's record
// ("team_btl_data_i") and the battle's world record ("team_btl_data_w").

#include <optional>
#include <string_view>

#include "data/league/teambattle/TeamBtlRecords.h"
#include "foundation/record/Value.h"

namespace LeagueGame2 {

// The record under `key`: none when the answer has none (absent or null). A value that is
// not a record or does not read is logged under `who` and counts as none, so the match goes
// on without team-battle bonuses.
template <class Record>
std::optional<Record> ReadTeamBtlRecord(const Dict& response, std::string_view key,
                                        std::string_view who);

extern template std::optional<TeamBtlDataI> ReadTeamBtlRecord<TeamBtlDataI>(const Dict&,
                                                                           std::string_view,
                                                                           std::string_view);
extern template std::optional<TeamBtlDataW> ReadTeamBtlRecord<TeamBtlDataW>(const Dict&,
                                                                           std::string_view,
                                                                           std::string_view);

}  // namespace LeagueGame2
