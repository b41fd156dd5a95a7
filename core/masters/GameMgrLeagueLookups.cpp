// League, exhibition, team-battle, event-league and uniform lookups over the master tables of
// data/league/.

#include <algorithm>

#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaKeys.h"
#include "data/league/common/CharaSpDataM_IF.h"
#include "data/league/common/LeagueManId.h"
#include "data/league/division/League2DataM.h"
#include "data/league/division/League2DivisionDataM.h"
#include "data/league/division/League2RewardDataM.h"
#include "data/league/exhibition/Event2LeagueCharaSpDataM.h"
#include "data/league/exhibition/Exhibition2DataM.h"
#include "data/league/exhibition/UniformDataM.h"
#include "data/league/teambattle/TeamBtlCharaSpDataM.h"
#include "data/league/teambattle/TeamBtlData.h"
#include "data/league/teambattle/TeamBtlDataM.h"
#include "engine/io/Log.h"

namespace GameLib {

namespace {

constexpr int32_t kEffectEventPoint =
    static_cast<int32_t>(Event2LeagueCharaSpDataM::CHARA_SP_EFFECT_ID::EV_POINT);

// Returns the first matching row in table order, or null when none matches. Rows are dereferenced
// without a test, so the tables must not hold empty entries.
template <class Row, class Test>
std::shared_ptr<Row> First(const Test& test) {
  for (const auto& row : *LeagueMasterTables::Get<Row>()) {
    if (test(*row)) return row;
  }
  return nullptr;
}

// Collects every matching row in table order; no match gives an empty vector. The rows are shared
// with the table, not copied.
template <class Row, class Test>
std::vector<std::shared_ptr<Row>> All(const Test& test) {
  std::vector<std::shared_ptr<Row>> rows;
  for (const auto& row : *LeagueMasterTables::Get<Row>()) {
    if (test(*row)) rows.push_back(row);
  }
  return rows;
}

// Works on its own vector of pointers, so the order of the master table is not disturbed. The sort
// is stable: rows A, B and C with sort values 2, 1 and 2 come out as B, A, C.
template <class Row>
std::vector<std::shared_ptr<Row>> BySortValue(std::vector<std::shared_ptr<Row>> rows) {
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a->GetSortVal() < b->GetSortVal(); });
  return rows;
}

// The card's own outfit "0102" first, then every outfit.
template <class Find>
auto OwnOutfitFirst(int32_t pose, int32_t costume, const Find& find) {
  auto row = find(StdChara::CharaFormat(pose, costume));
  // The general row is looked up only when the card's own outfit has none, so a specific row wins
  // wherever the two stand in the table. The result is null when both searches fail.
  return row ? row : find(CharaSpDataM_IF::GENERAL_POSE_COSTUME_ID);
}

}  // namespace

// This and the list getters below hand on the master table as it is stored. The lookups by id
// further down search the same tables and return single rows.
LeagueTable<League2DataM> GameMgr::GetLeagueDataMList() {
  return LeagueMasterTables::Get<League2DataM>();
}

LeagueTable<League2DivisionDataM> GameMgr::GetLeagueDivisionDataMList() {
  return LeagueMasterTables::Get<League2DivisionDataM>();
}

LeagueTable<League2RewardDataM> GameMgr::GetLeagueRewardDataMList() {
  return LeagueMasterTables::Get<League2RewardDataM>();
}

LeagueTable<Exhibition2DataM> GameMgr::GetExhibitionDataMList() {
  return LeagueMasterTables::Get<Exhibition2DataM>();
}

LeagueTable<Exhibition2RewardDataM> GameMgr::GetExhibitionRewardDataMList() {
  return LeagueMasterTables::Get<Exhibition2RewardDataM>();
}

LeagueTable<UniformDataM> GameMgr::GetUniformDataMList() {
  return LeagueMasterTables::Get<UniformDataM>();
}

// An id without a row gives null, as in the other single-row lookups here, so the result must be
// tested before use.
std::shared_ptr<League2DataM> GameMgr::GetLeagueDataM(int32_t league_id) {
  return First<League2DataM>([&](const auto& row) { return row._league_id == league_id; });
}

// Both ids have to match, so the same division number may be used in several leagues.
std::shared_ptr<League2DivisionDataM> GameMgr::GetLeagueDivisionDataM(int32_t league_id,
                                                                      int32_t division_id) {
  return First<League2DivisionDataM>([&](const auto& row) {
    return row._league_id == league_id && row._division_id == division_id;
  });
}

// Takes the same pair of ids as GetLeagueDivisionDataM but searches the reward table. Either
// lookup can succeed without the other.
std::shared_ptr<League2RewardDataM> GameMgr::GetLeagueRewardData(int32_t league_id,
                                                                 int32_t division_id) {
  return First<League2RewardDataM>([&](const auto& row) {
    return row._league_id == league_id && row._division_id == division_id;
  });
}

std::shared_ptr<Exhibition2DataM> GameMgr::GetExhibitionDataM(int32_t exhibition_id) {
  return First<Exhibition2DataM>(
      [&](const auto& row) { return row._exhibition_id == exhibition_id; });
}

std::shared_ptr<Exhibition2RewardDataM> GameMgr::GetExhibitionRewardDataM(int32_t exhibition_id) {
  return First<Exhibition2RewardDataM>(
      [&](const auto& row) { return row._exhibition_id == exhibition_id; });
}

// Left to the table store's own search instead of First, so the matching rule is kept there.
std::shared_ptr<TeamBtlDataM> GameMgr::GetTeamBtlDataM(int32_t exhibition_id) {
  return LeagueMasterTables::FindTeamBtlDataM(exhibition_id);
}

// Returns the rows of one division of an event for all effect ids, in order of sort value. A
// caller that needs a single effect has to filter the list or use the lookup by match id.
std::vector<std::shared_ptr<Event2LeagueCharaSpDataM>> GameMgr::GetEventLeagueCharaSpDataMList(
    int32_t event_id, int32_t league_type, int32_t league_id, int32_t division_id) {
  return BySortValue(All<Event2LeagueCharaSpDataM>([&](const auto& row) {
    return row._event_id == event_id && row._league_type == league_type &&
           row._league_id == league_id && row._division_id == division_id;
  }));
}

// Takes the league type, league and division out of a match id and returns the event's rows for
// one effect. The game part does not narrow the search, so all games of a division give the same
// rows. Unlike GetEventLeagueCharaSpDataMList, it leaves the rows in table order.
std::vector<std::shared_ptr<Event2LeagueCharaSpDataM>>
GameMgr::GetEventLeagueCharaSpDataMList_fromLeagueManId(int32_t event_id,
                                                        std::string_view league_man_id,
                                                        int32_t effect_id) {
  LeagueManIdStruct id;
  // The length is tested first, so the parser only sees ids of ten characters. A malformed id
  // gives the same empty list as an id without rows; only the warning tells them apart.
  if (league_man_id.size() != 10 || !id.SetData_fromLeagueManId(league_man_id)) {
    engine::LogWarning("GameMgr: match id \"" + std::string(league_man_id) +
                       "\" is not ten digits of league type, league, division and game");
    return {};
  }
  return All<Event2LeagueCharaSpDataM>([&](const auto& row) {
    return row._event_id == event_id && row._league_type == id.leauge_type &&
           row._league_id == id.leauge_id && row._division_id == id.division_id &&
           row._effect_id == effect_id;
  });
}

// All seven keys must match, and the outfit id is compared as text with no fallback to the general
// outfit. GetEventLeagueCharaSpDataM adds that second step.
std::shared_ptr<Event2LeagueCharaSpDataM> GameMgr::tmp_GetEventLeagueCharaSpDataM(
    int32_t event_id, int32_t effect_id, int32_t league_type, int32_t league_id,
    int32_t division_id, int32_t chara_id, std::string_view chara_pose_costume) {
  return First<Event2LeagueCharaSpDataM>([&](const auto& row) {
    return row._event_id == event_id && row._effect_id == effect_id &&
           row._league_type == league_type && row._league_id == league_id &&
           row._division_id == division_id && row._chara_id == chara_id &&
           row._pose_costume_id == chara_pose_costume;
  });
}

// Finds a character's event-point row, first for the exact pose and costume and then for the
// general outfit. Rows with another effect id are not considered, even if everything else matches.
std::shared_ptr<Event2LeagueCharaSpDataM> GameMgr::GetEventLeagueCharaSpDataM(
    int32_t event_id, int32_t league_type, int32_t league_id, int32_t division_id, int32_t chara_id,
    int32_t chara_pose, int32_t chara_costume) {
  // Capturing by reference is enough, because OwnOutfitFirst runs the search before it returns and
  // does not keep it.
  return OwnOutfitFirst(chara_pose, chara_costume, [&](std::string_view outfit) {
    return tmp_GetEventLeagueCharaSpDataM(event_id, kEffectEventPoint, league_type, league_id,
                                          division_id, chara_id, outfit);
  });
}

// An exhibition id alone is not enough, since each team has its own rows. The order is by sort
// value, with equal values left in table order.
std::vector<std::shared_ptr<TeamBtlCharaSpDataM>> GameMgr::GetTeamBtlCharaSpDataMList(
    int32_t exhibition_id, int32_t team_id) {
  return BySortValue(All<TeamBtlCharaSpDataM>([&](const auto& row) {
    return row._exhibition_id == exhibition_id && row._team_id == team_id;
  }));
}

// Compares the outfit id exactly, so passing a card's own outfit does not find a general row. The
// overloads of GetTeamBtlCharaSpDataM call it once or twice to cover both.
std::shared_ptr<TeamBtlCharaSpDataM> GameMgr::GetTeamBtlCharaSpDataM_Simple(
    int32_t exhibition_id, int32_t team_id, int32_t chara_id, std::string_view pose_cos_id) {
  return First<TeamBtlCharaSpDataM>([&](const auto& row) {
    return row._exhibition_id == exhibition_id && row._team_id == team_id &&
           row._chara_id == chara_id && row._pose_costume_id == pose_cos_id;
  });
}

// Uses the same outfit order as the event-league lookup: a row for the exact pose and costume
// hides the general row, and null means the character has neither for this team.
std::shared_ptr<TeamBtlCharaSpDataM> GameMgr::GetTeamBtlCharaSpDataM(int32_t exhibition_id,
                                                                     int32_t team_id,
                                                                     int32_t chara_id,
                                                                     int32_t chara_pose,
                                                                     int32_t chara_costume) {
  return OwnOutfitFirst(chara_pose, chara_costume, [&](std::string_view outfit) {
    return GetTeamBtlCharaSpDataM_Simple(exhibition_id, team_id, chara_id, outfit);
  });
}

// Takes the character id, pose and costume from the card. The rarity plays no part in finding the
// row; it matters only in GetTeamBtlBonusVal.
std::shared_ptr<TeamBtlCharaSpDataM> GameMgr::GetTeamBtlCharaSpDataM(
    int32_t exhibition_id, int32_t team_id, const StdChara::CharaDataEx& chara_data) {
  return GetTeamBtlCharaSpDataM(exhibition_id, team_id, chara_data._chara_id, chara_data._pose,
                                chara_data._costume);
}

// A card without a row for this team earns 0, so callers need no test of their own. Otherwise the
// row works out the value from the card's rarity, with a factor of 1.
int32_t GameMgr::GetTeamBtlBonusVal(int32_t exhibition_id, int32_t team_id,
                                    const StdChara::CharaDataEx& chara_data) {
  const auto row = GetTeamBtlCharaSpDataM(exhibition_id, team_id, chara_data);
  return row ? row->GetBonusVal(chara_data._rarity, 1.0f) : 0;
}

// Returns the block's first record, but only if the block also has the matching entry for its
// exhibition, the master row exists and the battle is in a phase that shows bonus points.
// Otherwise the result is null. The pointer is obtained from the block and not owned by the
// caller, so it should not be kept longer than the block.
const TeamBtlDataI* GameMgr::GetTeamBtlBonusRecord(const TeamBtlData* block) {
  const TeamBtlDataI* record = block ? block->GetTeamBtlDataIWithIndex(0) : nullptr;
  // A null block leaves the record null as well, so the first test ends the condition before the
  // block is dereferenced.
  if (!record || !block->GetTeamBtlDataW(record->GetExhibitionId())) return nullptr;
  const auto battle = GetTeamBtlDataM(record->GetExhibitionId());
  return battle && battle->IsViewBounsPtPhase(true) ? record : nullptr;
}

}  // namespace GameLib
