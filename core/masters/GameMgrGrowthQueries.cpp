// The game manager's queries of owner levels, parameter maxima, formation release and club
// build release. All hand out copies.

#include "core/game/GameMgr.h"
#include "data/chara/CharaMasterData.h"
#include "data/charamaster/CharaFragmentRarityDataM.h"
#include "data/charamaster/CharaMasters.h"
#include "data/charamaster/CharaUtil.h"
#include "data/deck/FormationReleaseData.h"
#include "data/user/UserData.h"
#include "engine/io/Log.h"

namespace GameLib {

namespace {

constexpr int32_t kRarityNova = 7;

}  // namespace

// Copies the whole level map; for a single level GetUserGrowData2 copies just one row.
std::map<int32_t, UserGrowData> GameMgr::GetUserGrowData() {
  return UserGrowTable::Get()->by_level;
}

bool GameMgr::IsExistUserData(int32_t a_lv) {
  return UserGrowTable::Get()->by_level.contains(a_lv);
}

// A missing level is logged but still answered, with a default-made row, so the result alone does
// not show that the level was unknown. GetUserGrowData2 gives the same answer without the log
// entry.
UserGrowData GameMgr::GetUserGrowData(int32_t a_lv) {
  if (!IsExistUserData(a_lv)) {
    engine::LogError("GameMgr::GetUserGrowData: no row for owner level " + std::to_string(a_lv));
  }
  return GetUserGrowData2(a_lv);
}

UserGrowData GameMgr::GetUserGrowData2(int32_t a_lv) {
  // The table is held in a local because the iterator points into it until the row has been
  // copied.
  const auto table = UserGrowTable::Get();
  auto it = table->by_level.find(a_lv);
  return it == table->by_level.end() ? UserGrowData{} : it->second;
}

// Row experience is a running total, so the gap is a subtraction: with 1500 on the next level's
// row and 1200 owned, 300 remain. The result is -1 when the current or the next level has no row,
// as at the top level.
int64_t GameMgr::GetNextUserLvExp() {
  const int32_t lv = UserData::GetOwnerLv();
  if (!IsExistUserData(lv) || !IsExistUserData(lv + 1)) return -1;
  return GetUserGrowData2(lv + 1)._exp - UserData::GetUserExp();
}

// Gives the first row, in level order, whose experience is at least exp. With 0, 100 and 250 for
// levels 1 to 3, exp 100 gives level 2 and 120 gives level 3. Beyond the last row the last one is
// returned, and an empty table gives a default-made row.
UserGrowData GameMgr::GetUserGrowData_fromExp(int64_t exp) {
  const auto table = UserGrowTable::Get();
  for (const auto& [lv, row] : table->by_level) {
    if (row._exp >= exp) return row;
  }
  return table->by_level.empty() ? UserGrowData{} : table->by_level.rbegin()->second;
}

std::optional<UserGrowDataM> GameMgr::GetUserGrowDataM(int32_t a_lv) {
  for (const UserGrowDataM& row : UserGrowTable::Get()->rows) {
    if (row._lv == a_lv) return row;
  }
  return std::nullopt;
}

// Searches from the back for the last row whose experience does not exceed exp, so the rows must
// be stored in rising order. With 0, 100 and 250, exp 120 gives the row with 100, where
// GetUserGrowData_fromExp would give the one with 250. There is no result when exp lies below
// every row.
std::optional<UserGrowDataM> GameMgr::GetUserGrowDataM_fromExp(int64_t exp) {
  const auto table = UserGrowTable::Get();
  for (auto it = table->rows.rbegin(); it != table->rows.rend(); ++it) {
    if (it->_exp <= exp) return *it;
  }
  return std::nullopt;
}

// The source of the maxima depends on the rarity. Exactly kRarityNova takes the map of the
// character's own master row, lower rarities take the rarity growth row, and higher ones start
// from that row and are then overwritten from the fragment row. The map is empty when no source
// has a row, so callers must not count on its keys.
std::map<int32_t, int32_t> GameMgr::GetCharaParamMaxDataMap(int32_t chara_id,
                                                            int32_t chara_rarity) {
  if (chara_rarity == kRarityNova) {
    const auto master = GetCharaMasterData(chara_id);
    return master ? master->_max_param : std::map<int32_t, int32_t>{};
  }
  std::map<int32_t, int32_t> max;
  if (const auto row = GetGrowRarityData(chara_rarity)) {
    // The growth row has a single maximum, which is given to all four parameters, keys 0 to 3.
    for (int32_t index = 0; index < 4; ++index) max[index] = row->_max_param;
  }
  if (chara_rarity > kRarityNova) {
    // Without a fragment row of that rarity the rarity growth values stay.
    if (const auto fragment = GetCharaFragmentRarityDataM(chara_id, chara_rarity)) {
      // The fragment row has a separate cap for each parameter, so the four values may differ from
      // here on.
      for (int32_t index = 0; index < 4; ++index)
        max[index] = StdChara::kParamCapFieldIndex.At(*fragment, index);
    }
  }
  return max;
}

// Matches the level exactly: it answers what opens at this very level, and gives null for levels
// that open nothing. GetFormationReleaseNum is the one that counts everything opened so far.
std::shared_ptr<const Deck2::FormationReleaseData> GameMgr::GetFormationReleaseDataFromOwnerLv(
    int32_t owner_lv) {
  const auto table = Deck2::FormationReleaseData::GetFormationReleaseDataAry();
  if (!table) return nullptr;
  for (const auto& [id, row] : *table) {
    if (row && row->_owner_lv == owner_lv) return row;
  }
  return nullptr;
}

int32_t GameMgr::GetFormationReleaseNum(int32_t owner_lv) {
  const auto table = Deck2::FormationReleaseData::GetFormationReleaseDataAry();
  int32_t num = 0;
  if (table) {
    // The condition adds 1 or 0, and an empty row adds 0. With release levels 1, 5 and 10, owner
    // level 7 gives 2.
    for (const auto& [id, row] : *table) num += row && row->_owner_lv <= owner_lv;
  }
  return num;
}

// An unknown id gives no value rather than a default row. The overload with three levels answers a
// different question and returns a map.
std::optional<ManageBuildReleaseData> GameMgr::GetManageBuildReleaseData(int32_t a_man_id) {
  const auto table = ManageBuildReleaseData::Get();
  auto it = table->find(a_man_id);
  if (it == table->end()) return std::nullopt;
  return it->second;
}

ManageBuildReleaseData::Table GameMgr::GetManageBuildReleaseDataAry() {
  return *ManageBuildReleaseData::Get();
}

// For each open type, gives the highest release level whose company, stadium and clubhouse
// requirements are all met. A type with no such row is absent from the map, which is not the same
// as level 0.
std::map<int32_t, int32_t> GameMgr::GetManageBuildReleaseData(int32_t a_company_lv,
                                                              int32_t a_stadium_lv,
                                                              int32_t a_clubhouse_lv) {
  std::map<int32_t, int32_t> open;
  for (const auto& [id, row] : *ManageBuildReleaseData::Get()) {
    if (row._company_lv > a_company_lv || row._stadium_lv > a_stadium_lv ||
        row._clubhouse_lv > a_clubhouse_lv) {
      continue;
    }
    auto [it, added] = open.emplace(row._open_type, row._open_release_lv);
    // emplace leaves an existing entry alone, so a higher level has to be written by hand. Rows of
    // one type with levels 3 and 2 thus end at 3 in whichever order they come.
    if (!added && it->second < row._open_release_lv) it->second = row._open_release_lv;
  }
  return open;
}

}  // namespace GameLib
