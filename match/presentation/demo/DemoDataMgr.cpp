// Reading the demo lists and command files into records and timelines, and the lookups.
#include "match/presentation/demo/DemoDataMgr.h"

#include <algorithm>

#include "foundation/common/CommonLog.h"
#include "foundation/record/Value.h"
#include "match/presentation/demo/DemoLeague.h"
#include "match/presentation/demo/DemoNodes.h"
#include "match/scene/start/LeagueLocalFiles.h"
#include "net/codec/CastMethod.h"

namespace LeagueGame2 {

namespace {

// Turns the rows of the demo files into display records and, grouped by demo id, into command
// timelines. The two Load methods read a local table, pass its rows to the matching parser and
// return the table's error text; unusable rows are skipped without ending the load. _cmd_data_list
// owns the timelines and _cmd_data_map points into it, so both are filled and cleared together.
// The lookups return pointers to objects the manager still owns.
bool HasAll(const Dict& row, std::initializer_list<std::string_view> keys) {
  return std::all_of(keys.begin(), keys.end(), [&](std::string_view key) {
    // A key that holds null counts as absent.
    const Value* value = row.Find(key);
    return value && !value->IsNull();
  });
}

}  // namespace

const std::vector<std::string>& DemoDataMgr::GetDemoListFileNames() {
  static const std::vector<std::string> names = {"league_dat/league_demo_list_league.dat",
                                                 "league_dat/league_demo_list_skill.dat",
                                                 "league_dat/league_demo_list_pk.dat"};
  return names;
}

// Pointers to timelines or their steps obtained earlier are dead after this. The demo records are
// kept.
void DemoDataMgr::ClearCmdData() {
  _cmd_data_map.clear();
  _cmd_data_list.clear();
}

// Records are appended, so loading a second file adds to the first and names may repeat. The
// result is the number of rows skipped.
int32_t DemoDataMgr::AddMetaData_from_InfoData(const Dict& file) {
  int32_t skipped = 0;
  for (const auto& [key, value] : file) {
    const Dict* row = value.TryGetDict();
    if (!row || !HasAll(*row, {"demo_type", "demo_name", "demo_id"})) {
      ++skipped;
      continue;
    }
    // A fresh status for each row keeps one bad row from failing those after it.
    ReadStatus status;
    auto data = std::make_unique<DATA>();
    data->demo_type = CastMethod::GetInt(*row, "demo_type", -1, status);
    data->name = CastMethod::GetString(*row, "demo_name", "", status);
    data->demo_id = CastMethod::GetString(*row, "demo_id", "", status);
    // From here on the columns are not required by HasAll, yet a read error in one of them still
    // drops the whole row.
    data->main_id = CastMethod::GetString(*row, "main_id", "", status);
    data->bg_id = CastMethod::GetString(*row, "bg_id", "", status);
    data->effect1_id = CastMethod::GetString(*row, "effect1_id", "", status);
    data->effect2_id = CastMethod::GetString(*row, "effect2_id", "", status);
    data->text_id = CastMethod::GetString(*row, "text_id", "", status);
    // Any non-zero number means looping.
    data->is_bg_loop = CastMethod::GetInt(*row, "bg_loop", 0, status) != 0;
    if (!status) CommonLog::LogError("demo list record " + key + " skipped: " + status.error());
    // A negative demo_type, such as -1, is skipped and counted, but without a log line.
    if (!status || data->demo_type < 0) {
      ++skipped;
      continue;
    }
    _demo_data_list.push_back(std::move(data));
  }
  return skipped;
}

int32_t DemoDataMgr::SetMetaData_from_CommandData(const Dict& file) {
  int32_t skipped = 0;
  for (const auto& [key, value] : file) {
    const Dict* entry = value.TryGetDict();
    if (!entry || !HasAll(*entry, {"demo_id", "cmd_type"})) {
      ++skipped;
      continue;
    }
    ReadStatus status;
    const std::string demo_id = CastMethod::GetString(*entry, "demo_id", "", status);
    const int32_t cmd_type = CastMethod::GetInt(*entry, "cmd_type", 0, status);
    if (!status) {
      CommonLog::LogError("command entry " + key + " skipped: " + status.error());
      ++skipped;
      continue;
    }
    // A reference to the map's slot: a new id inserts a null pointer here, and the assignment
    // below fills it, so the next row with that id finds the same timeline.
    DemoCmdData*& data = _cmd_data_map[demo_id];
    if (!data) {
      _cmd_data_list.push_back(std::make_unique<DemoCmdData>());
      data = _cmd_data_list.back().get();
      // The timeline is made before its step is read, so an id can end up with no steps when its
      // rows give none.
      data->Startup(_league, this, demo_id);
      // Runs only for the first row of an id; a demo_name on later rows is not read.
      data->SetMetaData(*entry);
    }
    std::unique_ptr<DemoNodeBase> node = CreateDemoNode(cmd_type);
    // A cmd_type that yields no node is passed over without being logged or counted as skipped.
    if (!node) continue;
    node->SetMetaData(*entry, status);
    if (!status) {
      CommonLog::LogError("command entry " + key + " skipped: " + status.error());
      ++skipped;
      continue;
    }
    // Steps are appended in the order the rows are walked, which is also the order in which due
    // steps fire.
    data->AddNode(std::move(node));
  }
  return skipped;
}

std::string DemoDataMgr::LoadDemoListFile(const std::string& install_folder,
                                          const std::string& name, const std::string& password) {
  const LocalTable table = ReadLocalTable(install_folder, name, password);
  // The count of skipped rows is dropped here, so the returned text tells only of the table read.
  if (table.rows) AddMetaData_from_InfoData(*table.rows);
  return table.error;
}

std::string DemoDataMgr::LoadAddDemoCMDFile(const std::string& install_folder,
                                            const std::string& name, const std::string& password) {
  const LocalTable table = ReadLocalTable(install_folder, name, password);
  // Rows for an id already known extend its timeline, so several files can build one demo.
  if (table.rows) SetMetaData_from_CommandData(*table.rows);
  return table.error;
}

DemoCmdData* DemoDataMgr::GetDemoCommandData(std::string_view demo_id) const {
  // Uses find because indexing would add a null entry for an unknown id.
  const auto found = _cmd_data_map.find(std::string(demo_id));
  return found == _cmd_data_map.end() ? nullptr : found->second;
}

// The first record loaded wins when names repeat; GetDemoDataList returns them all.
DemoDataMgr::DATA* DemoDataMgr::GetDemoData(std::string_view name) const {
  for (const auto& data : _demo_data_list) {
    if (data->name == name) return data.get();
  }
  return nullptr;
}

DemoDataMgr::DATA* DemoDataMgr::GetDemoData_formDemoId(std::string_view demo_id) const {
  for (const auto& data : _demo_data_list) {
    if (data->demo_id == demo_id) return data.get();
  }
  return nullptr;
}

std::vector<DemoDataMgr::DATA*> DemoDataMgr::GetDemoDataList(std::string_view name) const {
  std::vector<DATA*> found;
  for (const auto& data : _demo_data_list) {
    if (data->name == name) found.push_back(data.get());
  }
  return found;
}

std::vector<DemoNodeBase*> DemoDataMgr::GetCreateAllDemoNode_fromType(DEMO_CMD_TYPE type) const {
  return GetCreateAllDemoNode_fromType_Fillter(type, {});
}

std::vector<DemoNodeBase*> DemoDataMgr::GetCreateAllDemoNode_fromType_Fillter(
    DEMO_CMD_TYPE type, const std::function<bool(const DemoCmdData&)>& filter) const {
  std::vector<DemoNodeBase*> found;
  for (const auto& data : _cmd_data_list) {
    // An empty filter lets every timeline through. It is tested first because calling an empty
    // std::function throws.
    if (filter && !filter(*data)) continue;
    const auto nodes = data->GetFindAllDemNodeData_fromType(type);
    // Results are grouped by timeline in creation order, with each timeline's steps in their own
    // order.
    found.insert(found.end(), nodes.begin(), nodes.end());
  }
  return found;
}

LeagueDemoPlayer_DATA* GetDemoData_rand(const DemoDataMgr& mgr, DemoLeague& league,
                                        std::string_view name) {
  const auto list = mgr.GetDemoDataList(name);
  // Returning here leaves the random stream untouched when no record has the name; a single match
  // still costs one draw.
  if (list.empty()) return nullptr;
  const int32_t pick = league.GetRandVal(0, static_cast<int32_t>(list.size()));
  // With three records, draws 0 to 2 pick one and anything else gives null.
  if (pick < 0 || static_cast<std::size_t>(pick) >= list.size()) return nullptr;
  return list[static_cast<std::size_t>(pick)];
}

}  // namespace LeagueGame2
