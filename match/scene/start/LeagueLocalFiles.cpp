// Names and reads of the match's local files; the enemy uniform map.

#include "match/scene/start/LeagueLocalFiles.h"

#include "data/charamaster/CharaUtil.h"
#include "engine/io/ConfinedPath.h"
#include "engine/io/Files.h"
#include "match/sim/RecordRead.h"
#include "net/codec/KstFile.h"

namespace LeagueGame2 {

// Names the command files, reads enciphered tables and turns a table's rows into the opponent's
// uniform lookup. Each step has its own answer to missing input: a file name is dropped, a table
// comes back without rows, and the uniform map falls back to fixed pairs.
std::vector<std::string> GetLeagueCmdFileNames(int32_t cmt_left_chara_id,
                                               int32_t cmt_right_chara_id, int32_t cmt_type) {
  std::vector<std::string> names;
  // A negative id from the start answer names no commentary pair: its file is left out.
  if (cmt_left_chara_id >= 0 && cmt_right_chara_id >= 0 && cmt_type >= 0) {
    // Ids 12 and 7 with type 0 give "league_cmd_data_1_12_7_0.dat" and seven names in all; one
    // negative value leaves six.
    names.push_back("league_dat/league_cmd_data_1_" + std::to_string(cmt_left_chara_id) + "_" +
                    std::to_string(cmt_right_chara_id) + "_" + std::to_string(cmt_type) + ".dat");
  }
  for (int k = 2; k <= 7; ++k)
    names.push_back("league_dat/league_cmd_data_" + std::to_string(k) + ".dat");
  return names;
}

LocalTable ReadLocalTable(const std::string& install_folder, const std::string& name,
                          const std::string& password) {
  LocalTable table;
  const std::optional<std::string> path = engine::ConfinedPath(install_folder, name, "match files");
  if (!path) {
    table.error = "\"" + name + "\" is not a file of the install folder";
    return table;
  }
  // Neither rows nor error is set here, which is how a caller tells a missing file from one that
  // does not read.
  if (!engine::Files::Exists(*path)) return table;
  int error = 0;
  std::string reason;
  table.rows = KstFile::LoadLocalDBFile_toDicionary(*path, password, error, &reason);
  if (!table.rows) table.error = "\"" + name + "\" does not read: " + reason;
  return table;
}

void EnemyUniformMapDataM::SetData_fromMetaObj(const Dict& row) {
  _uniform_id = ReadWholeNumber(row["uniform_id"]).value_or(0);
  _enemy_uniform_id = ReadWholeNumber(row["enemy_uniform_id"]).value_or(0);
}

void EnemyUniformMapList::Load(const Dict* rows) {
  std::vector<EnemyUniformMapDataM>& list = _enemy_uniform_map_data_m_list;
  list.clear();
  if (rows != nullptr) {
    for (const auto& [index, row] : *rows) list.emplace_back().SetData_fromMetaObj(row.AsDict());
  }
  // Also reached when the table was read but holds no rows. Before the first Load the list is
  // empty.
  if (list.empty()) list = {{1, 3}, {2, 4}};
}

int32_t EnemyUniformMapList::GetCnvEnemyUniformId(int32_t player_uniform_id) const {
  for (const EnemyUniformMapDataM& row : _enemy_uniform_map_data_m_list) {
    // With the built-in rows, 1 gives 3, 2 gives 4, and 5 matches nothing and gives 3.
    if (row.GetUniformId() == player_uniform_id) return row.GetEnemyUniformId();
  }
  return 3;
}

std::string GetDefUniformId3_Player() {
  return CharaUtil::CreateUniformId3(0, false, 0, 1);
}

std::string GetDefUniformId3_Enemy() {
  return CharaUtil::CreateUniformId3(6, false, 0, 1);
}

}  // namespace LeagueGame2
