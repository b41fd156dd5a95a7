#pragma once

// The match's local files under the install folder: the command files (the commentary pair's
// named from its parsed ids and type, then 2 to 7) and the masters. Each name is built here
// from whole numbers only and read straight from the install folder, never through a request.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/record/Value.h"

namespace LeagueGame2 {

// "league_dat/league_cmd_data_1_{left}_{right}_{type}.dat" (only when all three are not
// negative), then files 2 to 7, in read order.
std::vector<std::string> GetLeagueCmdFileNames(int32_t cmt_left_chara_id,
                                               int32_t cmt_right_chara_id, int32_t cmt_type);

inline constexpr const char* ENEMY_UNIFORM_MAP_FILE = "db/enemy_uniform_map_data_m.dat";

struct LocalTable {
  // The rows; none when the file is missing or unreadable.
  std::optional<Dict> rows;
  // Set when the file exists but cannot be read (the start-up's error panel 2000).
  std::string error;
};

// Reads an enciphered table of the install folder; a missing file is no error.
LocalTable ReadLocalTable(const std::string& install_folder, const std::string& name,
                          const std::string& password);

// One row of the enemy uniform map: the uniform an opponent wears for a card's uniform.
class EnemyUniformMapDataM {
 public:
  EnemyUniformMapDataM() = default;
  EnemyUniformMapDataM(int32_t uniform_id, int32_t enemy_uniform_id)
      : _uniform_id(uniform_id), _enemy_uniform_id(enemy_uniform_id) {}
  // A key that is absent or does not read counts 0.
  void SetData_fromMetaObj(const Dict& row);
  int32_t GetUniformId() const { return _uniform_id; }
  int32_t GetEnemyUniformId() const { return _enemy_uniform_id; }

 private:
  int32_t _uniform_id = 0;
  int32_t _enemy_uniform_id = 0;
};

// The match's rows of the enemy uniform map and the conversion they give.
class EnemyUniformMapList {
 public:
  // The rows in file order; no rows at all gives the built-in (1, 3) and (2, 4).
  void Load(const Dict* rows);
  // The first row of that card uniform; 3 when none.
  int32_t GetCnvEnemyUniformId(int32_t player_uniform_id) const;
  const std::vector<EnemyUniformMapDataM>& GetRows() const {
    return _enemy_uniform_map_data_m_list;
  }

 private:
  std::vector<EnemyUniformMapDataM> _enemy_uniform_map_data_m_list;
};

// The cut-ins' default uniforms of each side.
std::string GetDefUniformId3_Player();
std::string GetDefUniformId3_Enemy();

}  // namespace LeagueGame2
