// League sound master rows and the rows in force for a match.

#include "match/scene/sound/League2SeDataM.h"

#include "foundation/record/Value.h"
#include "match/sim/RecordRead.h"

namespace LeagueGame2 {

namespace {

// Reads league sound rows from the master into a list, then picks those in force for one match
// into a map by key. LoadLeagueSeDataM has to run before InitLeagueSe, which only copies from the
// list; GetLeagueSeData looks only at the map.
std::string TextOf(const Dict& row, const char* key) {
  return std::string(row[key].TryGetText().value_or(std::string_view()));
}

}  // namespace

League2SeDataM League2SeDataM::FromRow(const Dict& row) {
  League2SeDataM data(TextOf(row, "league_se_id"), TextOf(row, "se_id"));
  data._league_id = ReadWholeNumber(row["league_id"]).value_or(0);
  return data;
}

std::string League2SeTable::LoadLeagueSeDataM(const Dict& rows) {
  std::vector<League2SeDataM> read;
  for (const auto& [id, row] : rows) {
    const Dict* fields = row.TryGetDict();
    if (fields == nullptr) return "league sound row \"" + id + "\" is not a record";
    read.push_back(League2SeDataM::FromRow(*fields));
  }
  // Appended only after the whole file has read, so an error part-way leaves the list untouched.
  _league_se_data_m_list.insert(_league_se_data_m_list.end(), read.begin(), read.end());
  return {};
}

std::vector<League2SeDataM> League2SeTable::GetLeagueSeDataMList(int32_t league_id) const {
  std::vector<League2SeDataM> rows;
  for (const League2SeDataM& row : _league_se_data_m_list) {
    if (row._league_id == league_id) rows.push_back(row);
  }
  return rows;
}

void League2SeTable::SetLeagueSeDataM_fromList(const std::vector<League2SeDataM>& rows) {
  for (const League2SeDataM& row : rows) _league_se_data_map[row._league_se_id] = row;
}

void League2SeTable::InitLeagueSe(int32_t league_id) {
  // The order matters because a later row overwrites an earlier one with the same key: with
  // "goal_00" under both -1 and league 3, league 3 ends up with its own.
  SetLeagueSeDataM_fromList(GetLeagueSeDataMList(-1));
  SetLeagueSeDataM_fromList(GetLeagueSeDataMList(league_id));
}

const League2SeDataM* League2SeTable::GetLeagueSeData(const std::string& key) const {
  auto it = _league_se_data_map.find(key);
  return it == _league_se_data_map.end() ? nullptr : &it->second;
}

}  // namespace LeagueGame2
