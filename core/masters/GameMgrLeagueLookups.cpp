// League, exhibition, team-battle, event-league and uniform lookups over the master rows the
// load publishes under their files' names.

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <utility>

#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaKeys.h"
#include "data/master/MasterRowRead.h"
#include "data/master/MasterTables.h"
#include "engine/io/Log.h"
#include "foundation/record/NumberText.h"

namespace GameLib {

namespace {

constexpr const char* kLeagues = "league2_data_m";
constexpr const char* kDivisions = "league2_division_data_m";
constexpr const char* kLeagueRewards = "league2_reward_data_m";
constexpr const char* kExhibitions = "exhibition_data_m";
constexpr const char* kExhibitionRewards = "exhibition_reward_data_m";
constexpr const char* kTeamBattles = "team_btl_data_m";
constexpr const char* kTeamBattleCharas = "team_btl_chara_sp_data_m";
constexpr const char* kEventLeagueCharas = "event2_league_chara_sp_data_m";
constexpr const char* kUniforms = "uniform_data_m";
// Every outfit of the heroine.
constexpr const char* kAnyOutfit = "-1";
// CHARA_SP_EFFECT_ID: event points.
constexpr int32_t kEffectEventPoint = 3;

using RowTest = std::function<bool(const Dict&)>;

int32_t IntKey(const Dict& row, std::string_view key) {
  ReadStatus ignored;  // a cell that is not a number reads as 0, as the row classes read it
  return MasterRowRead::ParsedInt(row, key, 0, ignored);
}

std::string TextKey(const Dict& row, std::string_view key) {
  const Value* v = row.Find(key);
  return v ? v->ToText() : std::string();
}

// Rows whose integer keys hold the values given.
RowTest Ints(std::initializer_list<std::pair<const char*, int32_t>> wanted) {
  return [keys = std::vector(wanted)](const Dict& row) {
    return std::all_of(keys.begin(), keys.end(),
                       [&row](const auto& key) { return IntKey(row, key.first) == key.second; });
  };
}

template <class Visit>
void Walk(const char* table, Visit&& visit) {
  const std::shared_ptr<const Dict> rows = MasterTables::Instance().Table(table);
  if (!rows) return;
  for (const auto& [row_key, value] : *rows) {
    if (const Dict* row = value.TryGetDict()) {
      if (!visit(*row)) return;
    }
  }
}

std::vector<Dict> All(const char* table, const RowTest& test = {}) {
  std::vector<Dict> result;
  Walk(table, [&](const Dict& row) {
    if (!test || test(row)) result.push_back(row);
    return true;
  });
  return result;
}

std::optional<Dict> First(const char* table, const RowTest& test) {
  std::optional<Dict> found;
  Walk(table, [&](const Dict& row) {
    if (test(row)) found = row;
    return !found;
  });
  return found;
}

std::vector<Dict> BySortValue(std::vector<Dict> rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const Dict& a, const Dict& b) {
    return IntKey(a, "sort_val") < IntKey(b, "sort_val");
  });
  return rows;
}

// The exhibition row the load makes for a team battle.
Dict ExhibitionOfTeamBattle(const Dict& battle) {
  Dict row;
  row.Set("exhibition_id", IntKey(battle, "exhibition_id"));
  for (const char* key : {"image", "name", "comment"}) row.Set(key, TextKey(battle, key));
  return row;
}

}  // namespace

std::vector<Dict> GameMgr::GetLeagueDataMList() {
  return All(kLeagues);
}

std::vector<Dict> GameMgr::GetLeagueDivisionDataMList() {
  return All(kDivisions);
}

std::vector<Dict> GameMgr::GetLeagueRewardDataMList() {
  return All(kLeagueRewards);
}

std::vector<Dict> GameMgr::GetExhibitionDataMList() {
  std::vector<Dict> rows = All(kExhibitions);
  for (const Dict& battle : All(kTeamBattles)) rows.push_back(ExhibitionOfTeamBattle(battle));
  return rows;
}

std::vector<Dict> GameMgr::GetExhibitionRewardDataMList() {
  return All(kExhibitionRewards);
}

std::vector<Dict> GameMgr::GetUniformDataMList() {
  return All(kUniforms);
}

std::optional<Dict> GameMgr::GetLeagueDataM(int32_t league_id) {
  return First(kLeagues, Ints({{"league_id", league_id}}));
}

std::optional<Dict> GameMgr::GetLeagueDivisionDataM(int32_t league_id, int32_t division_id) {
  return First(kDivisions, Ints({{"league_id", league_id}, {"division_id", division_id}}));
}

std::optional<Dict> GameMgr::GetLeagueRewardData(int32_t league_id, int32_t division_id) {
  return First(kLeagueRewards, Ints({{"league_id", league_id}, {"division_id", division_id}}));
}

std::optional<Dict> GameMgr::GetExhibitionDataM(int32_t exhibition_id) {
  const RowTest test = Ints({{"exhibition_id", exhibition_id}});
  if (std::optional<Dict> row = First(kExhibitions, test)) return row;
  if (std::optional<Dict> battle = First(kTeamBattles, test)) {
    return ExhibitionOfTeamBattle(*battle);
  }
  return std::nullopt;
}

std::optional<Dict> GameMgr::GetExhibitionRewardDataM(int32_t exhibition_id) {
  return First(kExhibitionRewards, Ints({{"exhibition_id", exhibition_id}}));
}

std::optional<Dict> GameMgr::GetTeamBtlDataM(int32_t exhibition_id) {
  return First(kTeamBattles, Ints({{"exhibition_id", exhibition_id}}));
}

std::vector<Dict> GameMgr::GetEventLeagueCharaSpDataMList(int32_t event_id, int32_t league_type,
                                                          int32_t league_id, int32_t division_id) {
  return BySortValue(All(kEventLeagueCharas, Ints({{"event_id", event_id},
                                                   {"league_type", league_type},
                                                   {"league_id", league_id},
                                                   {"division_id", division_id}})));
}

std::vector<Dict> GameMgr::GetEventLeagueCharaSpDataMList_fromLeagueManId(
    int32_t event_id, std::string_view league_man_id, int32_t effect_id) {
  // League type, league id, division id and division game count in 2, 4, 2 and 2 digits.
  const auto part = [league_man_id](std::size_t from, std::size_t length) {
    return league_man_id.size() == 10 ? NumberText::ParseInt32(league_man_id.substr(from, length))
                                      : std::nullopt;
  };
  const auto type = part(0, 2), league = part(2, 4), division = part(6, 2), games = part(8, 2);
  if (!type || !league || !division || !games) {
    engine::LogWarning("GameMgr: match id \"" + std::string(league_man_id) +
                       "\" is not ten digits of league type, league, division and game");
    return {};
  }
  return All(kEventLeagueCharas, Ints({{"event_id", event_id},
                                       {"league_type", *type},
                                       {"league_id", *league},
                                       {"division_id", *division},
                                       {"effect_id", effect_id}}));
}

std::optional<Dict> GameMgr::tmp_GetEventLeagueCharaSpDataM(int32_t event_id, int32_t effect_id,
                                                            int32_t league_type, int32_t league_id,
                                                            int32_t division_id, int32_t chara_id,
                                                            std::string_view chara_pose_costume) {
  const RowTest ints = Ints({{"event_id", event_id},
                             {"effect_id", effect_id},
                             {"league_type", league_type},
                             {"league_id", league_id},
                             {"division_id", division_id},
                             {"chara_id", chara_id}});
  return First(kEventLeagueCharas, [&](const Dict& row) {
    return ints(row) && TextKey(row, "pose_costume_id") == chara_pose_costume;
  });
}

std::optional<Dict> GameMgr::GetEventLeagueCharaSpDataM(int32_t event_id, int32_t league_type,
                                                        int32_t league_id, int32_t division_id,
                                                        int32_t chara_id, int32_t chara_pose,
                                                        int32_t chara_costume) {
  for (const std::string& outfit :
       {StdChara::CharaFormat(chara_pose, chara_costume), std::string(kAnyOutfit)}) {
    if (auto row = tmp_GetEventLeagueCharaSpDataM(event_id, kEffectEventPoint, league_type,
                                                  league_id, division_id, chara_id, outfit)) {
      return row;
    }
  }
  return std::nullopt;
}

std::vector<Dict> GameMgr::GetTeamBtlCharaSpDataMList(int32_t exhibition_id, int32_t team_id) {
  return BySortValue(
      All(kTeamBattleCharas, Ints({{"exhibition_id", exhibition_id}, {"team_id", team_id}})));
}

std::optional<Dict> GameMgr::GetTeamBtlCharaSpDataM_Simple(int32_t exhibition_id, int32_t team_id,
                                                           int32_t chara_id,
                                                           std::string_view pose_cos_id) {
  const RowTest ints =
      Ints({{"exhibition_id", exhibition_id}, {"team_id", team_id}, {"chara_id", chara_id}});
  return First(kTeamBattleCharas, [&](const Dict& row) {
    return ints(row) && TextKey(row, "pose_costume_id") == pose_cos_id;
  });
}

std::optional<Dict> GameMgr::GetTeamBtlCharaSpDataM(int32_t exhibition_id, int32_t team_id,
                                                    int32_t chara_id, int32_t chara_pose,
                                                    int32_t chara_costume) {
  for (const std::string& outfit :
       {StdChara::CharaFormat(chara_pose, chara_costume), std::string(kAnyOutfit)}) {
    if (auto row = GetTeamBtlCharaSpDataM_Simple(exhibition_id, team_id, chara_id, outfit)) {
      return row;
    }
  }
  return std::nullopt;
}

std::optional<Dict> GameMgr::GetTeamBtlCharaSpDataM(int32_t exhibition_id, int32_t team_id,
                                                    const StdChara::CharaDataEx& chara_data) {
  return GetTeamBtlCharaSpDataM(exhibition_id, team_id, chara_data._chara_id, chara_data._pose,
                                chara_data._costume);
}

}  // namespace GameLib
