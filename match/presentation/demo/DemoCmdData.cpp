// A cut-in command timeline: starting a play, firing due steps, lookups by kind.
#include "match/presentation/demo/DemoCmdData.h"

#include <algorithm>

#include "foundation/record/Value.h"
#include "match/presentation/demo/DemoLeague.h"
#include "match/presentation/demo/DemoNodes.h"
#include "net/codec/CastMethod.h"

namespace LeagueGame2 {

// Plays one timeline of steps, using each step's run flag to keep it from firing twice. AddNode
// fills the list, StartupDemo clears the flags and settles the commentary variant, then Update
// fires steps as they fall due and ExeAllCmd fires what is left. _node_list owns the steps, so the
// pointers returned by the lookups last only as long as it holds them.
void DemoCmdData::Startup(DemoLeague* league, DemoDataMgr* mgr, std::string demo_id) {
  _league = league;
  _demo_data_mgr = mgr;
  _demo_id = std::move(demo_id);
}

void DemoCmdData::SetMetaData(const Dict& entry) {
  ReadStatus status;
  if (entry.Find("demo_name")) _demo_name = CastMethod::GetString(entry, "demo_name", "", status);
}

void DemoCmdData::StartupDemo() {
  // Must come before the marking loop below, or it would wipe the marks that silence the other
  // variants.
  ResetExeFlag();
  const std::vector<int32_t> variants = GetCommentaryVaryTypeList();
  _commentary_vary_type = 0;
  if (!variants.empty() && _league) {
    // With variants {2, 5} a draw of 1 selects 5, and the commentary steps of type 2 are silenced.
    const int32_t pick = _league->GetRandVal(0, static_cast<int32_t>(variants.size()));
    // The stream's draw is trusted only within the list.
    _commentary_vary_type = variants[static_cast<std::size_t>(
        std::clamp(pick, 0, static_cast<int32_t>(variants.size()) - 1))];
  }
  for (const auto& node : _node_list) {
    const auto* commentary = dynamic_cast<const DemoNode_Commentary*>(node.get());
    // Marking a step as run is what mutes it, since Update and ExeAllCmd both skip such steps.
    if (commentary && commentary->GetVaryType() != _commentary_vary_type) node->SetExe(true);
  }
}

void DemoCmdData::Update(int32_t frame, DemoLeague& league, DemoStage* stage) {
  for (const auto& node : _node_list) {
    // With an offset of 10, a step at frame 30 fires once frame reaches 20. If frames are jumped
    // over, the steps passed fire together in list order, not sorted by frame.
    if (node->IsExe() || frame + _offset_frame < node->GetFrame()) continue;
    node->Exe(league, stage);
    node->SetExe(true);
  }
}

// Frames are ignored, but commentary silenced by StartupDemo stays silent.
void DemoCmdData::ExeAllCmd(DemoLeague& league, DemoStage* stage) {
  for (const auto& node : _node_list) {
    if (node->IsExe()) continue;
    node->Exe(league, stage);
    node->SetExe(true);
  }
}

void DemoCmdData::ResetExeFlag() {
  for (const auto& node : _node_list) node->Reset();
}

DemoNodeBase* DemoCmdData::GetFindDemNodeData_forType(DEMO_CMD_TYPE type) const {
  for (const auto& node : _node_list) {
    if (node->GetCmdType() == static_cast<int32_t>(type)) return node.get();
  }
  return nullptr;
}

std::vector<DemoNodeBase*> DemoCmdData::GetFindAllDemNodeData_fromType(DEMO_CMD_TYPE type) const {
  std::vector<DemoNodeBase*> found;
  for (const auto& node : _node_list) {
    if (node->GetCmdType() == static_cast<int32_t>(type)) found.push_back(node.get());
  }
  return found;
}

// Types 3, 1, 3 give {3, 1}. StartupDemo indexes this list with its draw, so the order affects
// which variant plays.
std::vector<int32_t> DemoCmdData::GetCommentaryVaryTypeList() const {
  std::vector<int32_t> types;
  for (const auto& node : _node_list) {
    const auto* commentary = dynamic_cast<const DemoNode_Commentary*>(node.get());
    if (!commentary) continue;
    if (std::find(types.begin(), types.end(), commentary->GetVaryType()) == types.end()) {
      types.push_back(commentary->GetVaryType());
    }
  }
  return types;
}

void DemoCmdData::AddNode(std::unique_ptr<DemoNodeBase> node) {
  // The owner is set before the move, which leaves node null. The step passed in must not be null.
  node->SetDemoCmdData(this);
  _node_list.push_back(std::move(node));
}

}  // namespace LeagueGame2
