// The command manager: panels, offered nodes, the result and the automatic choice.

#include "match/presentation/commands/CmdUIMgr.h"

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/CommonScene.h"
#include "match/presentation/commands/CmdUILeague.h"
#include "match/presentation/panels/CmdUIPanel_CornerKick.h"
#include "match/presentation/panels/CmdUIPanel_Encount.h"
#include "match/presentation/panels/CmdUIPanel_Normal.h"
#include "match/presentation/panels/CmdUIPanel_Pass.h"
#include "match/presentation/panels/CmdUIPanel_Shot.h"
#include "match/presentation/panels/CmdUIPanel_Skill.h"
#include "match/scene/demo/DemoPlayerMode.h"
#include "match/sim/Chara.h"
#include "match/sim/ai/CharaAI.h"
#include "match/sim/event/LeagueCmdNode.h"

namespace LeagueGame2 {

CmdUIMgr::CmdUIMgr() = default;
CmdUIMgr::~CmdUIMgr() = default;

void CmdUIMgr::Startup(CmdUILeague* league) {
  _league = league;
  if (league != nullptr) _cmd_panel_mgr.Startup(league);
  engine::SceneObject* root = league != nullptr ? league->GetActionSelectUI() : nullptr;
  // Without a root no panels are made here; nodes can still be added and chosen automatically, as
  // those steps don't need a panel.
  if (root == nullptr) return;
  CommonScene::SetOffsetOrder_All(root, 300);
  CommonScene::SetActive_OneChild(root, false);
  // The halves themselves stay on while their children are off, because a panel's objects under an
  // inactive half could not show.
  for (const char* half : {"left", "right"}) {
    engine::SceneObject* obj = CommonScene::GetFindGameObj_formPath(root, half);
    if (obj == nullptr) continue;
    CommonScene::SetActive_OneChild(obj, false);
    obj->SetActive(true);
  }
  // Reset together with the list, so a panel destroyed by the clear does not remain the active
  // one.
  _active_panel = nullptr;
  _cmd_panel_list.clear();
  _cmd_panel_list.push_back(std::make_unique<CmdUIPanel_Normal>());
  _cmd_panel_list.push_back(std::make_unique<CmdUIPanel_Pass>());
  _cmd_panel_list.push_back(std::make_unique<CmdUIPanel_PassAndGo>());
  _cmd_panel_list.push_back(std::make_unique<CmdUIPanel_Skill>());
  _cmd_panel_list.push_back(std::make_unique<CmdUIPanel_SkillPass>());
  _cmd_panel_list.push_back(std::make_unique<CmdUIPanel_Offence>());
  _cmd_panel_list.push_back(std::make_unique<CmdUIPanel_Defence>());
  _cmd_panel_list.push_back(std::make_unique<CmdUIPanel_ShootSelect>());
  _cmd_panel_list.push_back(std::make_unique<CmdUIPanel_Keeper>());
  _cmd_panel_list.push_back(std::make_unique<CmdUIPanel_CornerKick>());
  for (const std::unique_ptr<CmdUIPanel>& panel : _cmd_panel_list) {
    // Each panel is started before it is disabled, so the screen begins with all of them closed.
    panel->Startup(league, this);
    panel->SetEnable(false);
  }
}

CmdNodeBase& CmdUIMgr::AddSelectNode(std::unique_ptr<CmdNodeBase> node) {
  // Taken before the move, which leaves `node` null. The object keeps its address when _nodes
  // grows, so the plain pointer in the select list holds until BeginTurn frees the node.
  CmdNodeBase& added = *node;
  _nodes.push_back(std::move(node));
  _select_node_list.push_back(&added);
  return added;
}

// With duplicate ids the node offered first wins; null when none matches.
const CmdNode* CmdUIMgr::GetSelectNode(const std::string& id) const {
  for (const CmdNode* node : _select_node_list)
    if (node->GetId() == id) return node;
  return nullptr;
}

// The order of offering decides: if a plain pass was added before a pass skill, asking for PASS
// gives the plain pass.
const CmdNode* CmdUIMgr::GetFindSelectNode(CMD_TYPE type) const {
  for (const CmdNode* node : _select_node_list)
    if (node->IsCmdType(type)) return node;
  return nullptr;
}

// Withdraws the offer but frees nothing: the nodes stay in _nodes, so a result already chosen can
// still be read.
void CmdUIMgr::Clear() {
  _select_node_list.clear();
  SetEnableAll(false);
}

void CmdUIMgr::SetEnableAll(bool enable) {
  for (const std::unique_ptr<CmdUIPanel>& panel : _cmd_panel_list) panel->SetEnable(enable);
}

// Also true when no panels were made.
bool CmdUIMgr::IsPanelEmpty() const {
  for (const std::unique_ptr<CmdUIPanel>& panel : _cmd_panel_list)
    if (panel->IsEnable()) return false;
  return true;
}

// Forgets the choice while the offered nodes stay, so a new choice can be made from the same list.
void CmdUIMgr::Reset() {
  _result_node = nullptr;
  _cmd_panel_mgr.Reset();
}

void CmdUIMgr::SetDebugCmdTypeAry(std::vector<CMD_TYPE> types) {
  if (!IsDeveloperBuild()) return;
  // Copied here because the line below moves the list into the panel manager.
  _debug_cmd_type_ary = types;
  _cmd_panel_mgr.SetDebugCmdTypeAry(std::move(types));
}

// Collects the first match for each type, so one node can be in the draw more than once. With
// PASS, HI_PASS and SHOOT wanted and one high pass and one shot offered, the pass holds two of the
// three places.
bool CmdUIMgr::ExeAutoSelect_Debug(std::span<const CMD_TYPE> types) {
  std::vector<const CmdNode*> collected;
  for (CMD_TYPE type : types)
    if (const CmdNode* node = GetFindSelectNode(type)) collected.push_back(node);
  // Returning before the draw leaves the match's seeded stream untouched when nothing matches.
  if (collected.empty() || _league == nullptr) return false;
  const int32_t index = _league->GetRandVal(0, static_cast<int32_t>(collected.size()));
  if (index < 0 || index >= static_cast<int32_t>(collected.size())) return false;
  _result_node = collected[static_cast<size_t>(index)];
  SetEnableAll(false);
  return true;
}

bool CmdUIMgr::StartPassCutMenu_AutoSelect(const Chara& cutter) {
  if (_league == nullptr) return false;
  CmdUtil::ExeMenu_PassCut(cutter, _cmd_panel_mgr);
  return true;
}

// Tries the debug types first, then the AI, then the first offered node. Once something is offered
// it ends with a result and closed panels; with nothing offered it returns false and leaves the
// earlier result as it was.
bool CmdUIMgr::ExeAutoSelect(Chara& chara, bool is_skill_ok,
                             const std::vector<Chara*>* corner_receivers) {
  if (_select_node_list.empty()) return false;
  // When none of the debug types is offered, the choice falls through to the AI.
  if (!_debug_cmd_type_ary.empty() && ExeAutoSelect_Debug(_debug_cmd_type_ary)) return true;
  CharaAI* ai = chara.GetCharaAI();
  _result_node = ai != nullptr
                     ? ai->GetSelectCmdNode(corner_receivers, _select_node_list, is_skill_ok)
                     : nullptr;
  if (_result_node == nullptr) {
    // An input left without a result would wait for a press that never comes.
    engine::LogWarning("CmdUIMgr: the AI of " + chara.ToString() +
                       " chose no command; taking the first offered");
    _result_node = _select_node_list.front();
  }
  SetEnableAll(false);
  return true;
}

bool CmdUIMgr::ExeAutoSelect(Chara& chara, bool is_skill_ok) {
  // Compares the exact class, so a class derived from the corner kick panel would not count. The
  // receivers are passed for that panel alone, since the member may still hold the list of an
  // earlier corner.
  const bool is_corner_kick =
      _active_panel != nullptr && typeid(*_active_panel) == typeid(CmdUIPanel_CornerKick);
  return ExeAutoSelect(chara, is_skill_ok, is_corner_kick ? &_corner_kick_receivers : nullptr);
}

void CmdUIMgr::StartSetPieceCmdPanel(SET_PIECE_PANEL panel, Chara& chara,
                                     const std::vector<Chara*>& receivers) {
  switch (panel) {
    case SET_PIECE_PANEL::SHOOT_SELECT:
      StartCmdPanel<CmdUIPanel_ShootSelect>(chara);
      break;
    case SET_PIECE_PANEL::KEEPER:
      StartCmdPanel<CmdUIPanel_Keeper>(chara);
      break;
    case SET_PIECE_PANEL::PASS:
      if (auto* map = GetFindPanel_AndPreStart<CmdUIPanel_Pass>()) {
        // The nodes are added before the map opens, with the same receivers for both. If the panel
        // is not found, no pass is offered either.
        CmdUIPanel_Pass::AddSelectNodePassChara(*this, chara, receivers, false, 0, false);
        map->SetStartParam_SetBackBtn(false);
        CmdUIPanel_Pass::Open(map, chara, receivers, false);
      }
      break;
    case SET_PIECE_PANEL::CORNER_KICK:
      // Stored as a copy because ExeAutoSelect reads it later, when the caller's list may be gone.
      _corner_kick_receivers = receivers;
      StartCmdPanel<CmdUIPanel_CornerKick>(chara);
      break;
  }
}

// The extra arguments matter by panel: NORMAL uses neither, OFFENCE takes the defenders, DEFENCE
// takes the defenders and the offence player.
void CmdUIMgr::StartCmdPanel(PANEL panel, Chara& chara, const Chara* offence_chara,
                             const std::vector<Chara*>& defence_charas) {
  switch (panel) {
    case PANEL::NORMAL:
      StartCmdPanel<CmdUIPanel_Normal>(chara);
      break;
    case PANEL::OFFENCE:
      if (auto* p = GetFindPanel_AndPreStart<CmdUIPanel_Offence>()) {
        // Start parameters go in after the pre-start and before Start, so the panel has them when
        // it opens.
        p->SetStartParam_DefenceCharaList(defence_charas);
        p->Start(chara);
      }
      break;
    case PANEL::DEFENCE:
      if (auto* p = GetFindPanel_AndPreStart<CmdUIPanel_Defence>()) {
        p->SetStartParam_OffenceChara(offence_chara);
        p->SetStartParam_DefenceCharaList(defence_charas);
        p->Start(chara);
      }
      break;
  }
}

// The select list and the result point into _nodes, so both are emptied before the nodes are
// destroyed. Pointers handed out by AddSelectNode, Keep or the getters end here too.
void CmdUIMgr::BeginTurn() {
  Clear();
  _result_node = nullptr;
  _nodes.clear();
}

// Takes ownership without offering the node: it does not join the select list, so neither the
// getters nor the automatic choice find it.
const CmdNode* CmdUIMgr::Keep(std::unique_ptr<LeagueCmdNode> node) {
  _nodes.push_back(std::move(node));
  return _nodes.back().get();
}

std::string CmdUIMgr::PrintSelectNode_Debug() const {
  if (_result_node == nullptr) return "Cmd Select NULL";
  return "Cmd Select ID:" + _result_node->GetId() + " class:";
}

}  // namespace LeagueGame2
