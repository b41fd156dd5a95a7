#pragma once

// The league sounds: match moments played by key ("goal_00", "end_1st_00", ...) whose sound
// comes from the master "db/league2_se_data_m.dat", a league's own row over the row for every
// league (-1).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class Dict;

namespace LeagueGame2 {

inline constexpr const char* LEAGUE2_SE_DATA_FILE = "db/league2_se_data_m.dat";

class League2SeDataM {
 public:
  League2SeDataM() = default;
  League2SeDataM(std::string league_se_id, std::string se_id)
      : _league_se_id(std::move(league_se_id)), _se_id(std::move(se_id)) {}
  // A missing or unreadable key gives its default.
  static League2SeDataM FromRow(const Dict& row);
  bool IsEmpty() const { return _se_id.empty(); }

  int32_t _league_id = 0;
  std::string _league_se_id;
  std::string _se_id;
};

class League2SeTable {
 public:
  // Appends one row per entry of the master, in file order; an entry that is no record is an
  // error (returned as text) and nothing of the file is kept.
  std::string LoadLeagueSeDataM(const Dict& rows);
  std::vector<League2SeDataM> GetLeagueSeDataMList(int32_t league_id) const;
  void SetLeagueSeDataM_fromList(const std::vector<League2SeDataM>& rows);
  // The rows for every league, then the league's own.
  void InitLeagueSe(int32_t league_id);
  const League2SeDataM* GetLeagueSeData(const std::string& key) const;

 private:
  std::vector<League2SeDataM> _league_se_data_m_list;
  std::map<std::string, League2SeDataM> _league_se_data_map;
};

}  // namespace LeagueGame2
