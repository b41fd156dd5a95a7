#pragma once

// The lineup's matching answers: the keys they are cached under in the select scene's
// response cache, and the team battle's candidate block.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/record/Value.h"

class League2UserInfoData;

namespace League2Select {

inline constexpr const char* MATCHING_LEAGUE_KEY = "exe_matching_league_game";
inline constexpr const char* MATCHING_LEAGUE_PATH = "web/league2/exe_matching_league_game.php";
inline constexpr const char* EXHIBITION_TARGET_KEY = "get_exhibition_target_data";
inline constexpr const char* EXHIBITION_TARGET_PATH = "web/league2/get_exhibition_target_data.php";
inline constexpr const char* MATCHING_EXHIBITION_KEY = "exe_matching_exhibition_game";
inline constexpr const char* MATCHING_EXHIBITION_PATH =
    "web/league2/exe_matching_exhibition_game.php";

// The league's match id of the division's first game: the opponent stays for the visit.
std::string LeagueMatchingCacheKey(int32_t league_id, int32_t division_id);
// The opponent alone: the deck sent with the request is not part of it.
std::string ExhibitionTargetCacheKey(int32_t exhibition_id, int32_t is_npc, int32_t encount_id);
std::string TeamBtlMatchingCacheKey(int32_t exhibition_id);

// What the team battle's cache keeps of its answer: the candidates and their divisions, each
// only when sent.
Dict TeamBtlCandidatesBlock(const Dict& response);
// The candidates in answer order; a record that does not read is logged and left out.
std::vector<std::shared_ptr<League2UserInfoData>> ReadTeamBtlCandidates(const Dict& block);

}  // namespace League2Select
