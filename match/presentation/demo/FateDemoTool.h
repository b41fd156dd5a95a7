#pragma once

// The fate demo test tool's rules (developer builds only): the test request for two chosen
// players, whose ids are digits only (the overlay's fields keep nothing else); the players'
// records of its answer; the tool's list of skill cut-ins (every "sp_" record of the demo
// lists, once, in list order) and the move to another entry, wrapping at both ends.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/record/Value.h"
#include "match/sim/Chara.h"

namespace LeagueGame2 {

class DemoDataMgr;
struct LeagueDemoPlayer_DATA;

inline constexpr const char* FATE_DATA_PATH = "web/test/debug_get_league_fate_data.php";
// The asset control key of everything the tool loads.
inline constexpr const char* FATE_ASSET_CTRL_KEY = "demo_fate";

// The request's fields {"chara_id_ary": "{id1},{id2}"}; none (the reason in `error`) outside a
// developer build or unless both ids are decimal digits that fit 32 bits.
std::optional<Dict> CreateFateDataForm(std::string_view chara1_id, std::string_view chara2_id,
                                       std::string* error);

// A player of the answer's "chara_data_ary", as the tool builds it.
using FateCharaData = DebugToolCharaData;

// What an id field keeps of the typed text: its decimal digits, at most FATE_ID_MAX_LENGTH.
inline constexpr int FATE_ID_MAX_LENGTH = 10;
std::string FateDemoIdText(std::string_view typed);

// Both players by their ids, or none (the reason in `error`) when either id is missing from
// "chara_data_ary", its entry is no record, or a number of it does not read.
std::optional<std::vector<FateCharaData>> ReadFateCharaData(const Dict& answer,
                                                            std::string_view chara1_id,
                                                            std::string_view chara2_id,
                                                            std::string* error);

std::vector<const LeagueDemoPlayer_DATA*> GetFateSkillDemoList(const DemoDataMgr& demo_data);

// index + step, wrapped: at or past the end to 0, below 0 to the last entry; 0 without entries.
int32_t GetNextFateDemoIndex(int32_t index, int32_t step, int32_t count);

}  // namespace LeagueGame2
