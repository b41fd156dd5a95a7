#pragma once

// The opponents of an exhibition ("web/league2/exe_matching_exhibition_game.php"), asked once
// per exhibition and scene visit: the answer's opponent keys are kept in the scene's response
// cache under the exhibition's match id.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/Routine.h"
#include "foundation/record/Value.h"

class League2UserInfoData;

namespace League2Select {

class Main_League2Select;

inline constexpr const char* MATCHING_EXHIBITION_PATH =
    "web/league2/exe_matching_exhibition_game.php";
inline constexpr const char* MATCHING_EXHIBITION_KEY = "exe_matching_exhibition_game";
inline constexpr const char* TARGET_USER_DATA_KEY = "target_user_data_ary";
inline constexpr const char* TARGET_DIVISION_MAP_KEY = "target_user_id_deepest_division_id_map";

// "01", the id in four digits, "0000".
std::string ExhibitionCacheKey(int32_t exhibition_id);

// Runs the matching (or takes the cached entry) and leaves the entry in `out`: the present
// opponent keys of the answer. A failed request leaves `out` empty and caches nothing; so does
// an answer without opponents when `need_opponents` is set.
engine::Routine MatchExhibition(Main_League2Select& root, int32_t exhibition_id,
                                bool need_opponents, std::shared_ptr<std::optional<Dict>> out);

// The opponents of an entry in the answer's order; a value that is not a record is skipped
// (logged).
std::vector<std::shared_ptr<League2UserInfoData>> ReadTargetUsers(const Dict& entry);

// The deepest-division texts by opponent id; a key that is not a decimal number is skipped
// (logged).
std::map<int32_t, std::string> ReadTargetDivisions(const Dict& entry);

}  // namespace League2Select
