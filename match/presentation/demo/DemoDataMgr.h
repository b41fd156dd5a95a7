// The match's cut-in demo records and command timelines, filled once at start-up from the
// demo lists and the command files.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "match/presentation/demo/DemoCmdData.h"
#include "match/presentation/demo/DemoRecord.h"

class Dict;

namespace LeagueGame2 {

class DemoDataMgr {
 public:
  using DATA = LeagueDemoPlayer_DATA;

  // The three demo lists, in reading order.
  static const std::vector<std::string>& GetDemoListFileNames();

  void Startup(DemoLeague* league) { _league = league; }
  void ClearDemoList() { _demo_data_list.clear(); }
  void ClearCmdData();

  // Appends the records of a decoded demo list. A record without "demo_type", "demo_name" or
  // "demo_id", with a negative type or with a number that does not read is skipped; the
  // number of skipped records is returned.
  int32_t AddMetaData_from_InfoData(const Dict& file);
  // Adds the steps of a decoded command file to their timelines. An entry without "demo_id"
  // or "cmd_type", or with a number that does not read, is skipped; an unknown kind adds no
  // step but still makes its timeline. The number of skipped entries is returned.
  int32_t SetMetaData_from_CommandData(const Dict& file);
  // Reads a file of the install folder and adds its records or commands (the three lists are
  // read one after another after one `ClearDemoList`); a file that is missing or does not read
  // adds nothing. Empty on success, else the reason.
  std::string LoadDemoListFile(const std::string& install_folder, const std::string& name,
                               const std::string& password);
  std::string LoadAddDemoCMDFile(const std::string& install_folder, const std::string& name,
                                 const std::string& password);

  DemoCmdData* GetDemoCommandData(std::string_view demo_id) const;
  DATA* GetDemoData(std::string_view name) const;
  DATA* GetDemoData_formDemoId(std::string_view demo_id) const;
  std::vector<DATA*> GetDemoDataList(std::string_view name) const;
  const std::vector<std::unique_ptr<DATA>>& GetAllDemoDataList() const { return _demo_data_list; }
  // For each timeline in load order, its steps of that kind; `filter` (may be empty) picks
  // the timelines.
  std::vector<DemoNodeBase*> GetCreateAllDemoNode_fromType(DEMO_CMD_TYPE type) const;
  std::vector<DemoNodeBase*> GetCreateAllDemoNode_fromType_Fillter(
      DEMO_CMD_TYPE type, const std::function<bool(const DemoCmdData&)>& filter) const;

 private:
  std::vector<std::unique_ptr<DemoCmdData>> _cmd_data_list;
  std::unordered_map<std::string, DemoCmdData*> _cmd_data_map;
  std::vector<std::unique_ptr<DATA>> _demo_data_list;
  DemoLeague* _league = nullptr;
};

// Picks one record of that name with one draw of the match's stream (also when only one
// record has it); null when none has it.
LeagueDemoPlayer_DATA* GetDemoData_rand(const DemoDataMgr& mgr, DemoLeague& league,
                                        std::string_view name);

}  // namespace LeagueGame2
