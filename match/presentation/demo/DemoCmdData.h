// The command timeline of one cut-in demo id: its steps, the commentary variant of the
// current play and the frame offset of an inserted timeline.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match/presentation/demo/DemoNodeBase.h"

class Dict;

namespace LeagueGame2 {

class DemoDataMgr;

class DemoCmdData {
 public:
  void Startup(DemoLeague* league, DemoDataMgr* mgr, std::string demo_id);
  // Reads "demo_name" when present.
  void SetMetaData(const Dict& entry);

  // Starts a play: clears the run flags and draws the commentary variant (one draw of the
  // match's stream, none without commentary steps). The offset is kept.
  void StartupDemo();
  // Fires, in step order, every step not yet run whose frame is at most frame + offset.
  void Update(int32_t frame, DemoLeague& league, DemoStage* stage);
  // Fires every step not yet run, in step order.
  void ExeAllCmd(DemoLeague& league, DemoStage* stage);
  void SetOffsetFrame(int32_t offset) { _offset_frame = offset; }
  int32_t GetOffsetFrame() const { return _offset_frame; }
  void ResetExeFlag();

  const std::string& GetDemoId() const { return _demo_id; }
  const std::string& GetDemoName() const { return _demo_name; }
  DemoNodeBase* GetFindDemNodeData_forType(DEMO_CMD_TYPE type) const;
  std::vector<DemoNodeBase*> GetFindAllDemNodeData_fromType(DEMO_CMD_TYPE type) const;
  // The distinct vary types of the commentary steps, in order of first appearance.
  std::vector<int32_t> GetCommentaryVaryTypeList() const;
  int32_t GetCommentaryVaryType() const { return _commentary_vary_type; }
  void SetCommentaryVaryType(int32_t type) { _commentary_vary_type = type; }
  const std::vector<std::unique_ptr<DemoNodeBase>>& GetNodeList() const { return _node_list; }
  DemoDataMgr* GetDemoDataMgr() const { return _demo_data_mgr; }

  // Takes the step, sets its owner and appends it.
  void AddNode(std::unique_ptr<DemoNodeBase> node);

 private:
  std::string _demo_name;
  std::vector<std::unique_ptr<DemoNodeBase>> _node_list;
  DemoDataMgr* _demo_data_mgr = nullptr;
  DemoLeague* _league = nullptr;
  std::string _demo_id;
  int32_t _commentary_vary_type = 0;
  int32_t _offset_frame = 0;
};

}  // namespace LeagueGame2
