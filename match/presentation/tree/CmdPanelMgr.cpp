// The older panel tree: rows of text buttons, presses, and the automatic choice.

#include "match/presentation/tree/CmdPanelMgr.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "match/presentation/commands/CmdUILeague.h"
#include "match/presentation/text/Panel.h"
#include "match/presentation/tree/ColorFill.h"
#include "match/sim/Chara.h"
#include "match/sim/Def.h"
#include "ui/control/ButtonAction.h"

namespace LeagueGame2 {
namespace {

// A row: the shipped text button, 0.4 high, and the row pitch (height x 1.5).
constexpr const char* CMD_PANEL_TEMPLATE = "League/cmd_panel";
constexpr float BUTTON_HEIGHT = 0.4f;
// 0.4 x 1.5 = 0.6, so the rows of a panel lie at y = 0, -0.6, -1.2 and so on.
constexpr float ROW_PITCH = BUTTON_HEIGHT * 1.5f;

}  // namespace

CmdPanel::~CmdPanel() = default;

void CmdPanel::Startup(CmdPanelMgr* mgr, std::string key) {
  _mgr = mgr;
  _ctrl_key = std::move(key);
  engine::SceneObject* obj = engine::CreateObject("CmdPanel_" + _ctrl_key);
  obj->SetActive(false);
  _game_obj = obj;
}

// Takes over the node and returns a reference to it. The reference stays valid while the row list
// grows, because the list moves the owning pointers and not the nodes; Reset ends its life.
CmdNodeBase& CmdPanel::AddCmdNode(const Chara& player, std::unique_ptr<CmdNodeBase> node) {
  CmdNodeBase& added = *node;
  // Read before the row is added, so it is the new row's index and gives its height below the
  // first.
  const size_t n = _cmd_node_list.size();
  engine::SceneObject* button = engine::Instantiate(CMD_PANEL_TEMPLATE, _game_obj.get());
  if (button == nullptr) {
    // The loader has logged why; the row is a bare object that cannot be pressed.
    button = engine::CreateObject(added.GetId(), _game_obj.get());
  }
  button->SetName(added.GetId());
  button->SetLocalPosition(engine::Vec3{0, -static_cast<float>(n) * ROW_PITCH, 0});
  auto* panel = button->AddComponent<PanelMono>();
  // A raw cost of -1 shows the text alone; a raw cost of 40 shows "Intercept:40". This call must
  // come before GetButtonAction, because under the hidden panel object it is the first text that
  // binds the button.
  panel->SetText(added.GetRawUseVal() == -1
                     ? added.GetText()
                     : added.GetText() + ":" + std::to_string(added.GetRawUseVal()));
  if (ButtonAction* press = panel->GetButtonAction()) {
    // Captures the panel and the node by address. Both are held through `unique_ptr`, so they stay
    // in place until the manager's Reset.
    press->SetActionFunction([this, &added] { ExeClick(added); });
  }
  auto* cover = button->AddComponent<ColorFill>();
  // Times 100 undoes the 0.01 in the getters. The height keeps their 0.1 margin, so a frame scale
  // of 80 gets a cover 90 high.
  cover->SetFillSize(panel->GetRectWidth() * 100.0f, panel->GetRectHeight() * 100.0f);
  cover->SetFillColor(0, 0, 0, 0.5f);
  cover->SetLayerOrder("middle", 150);
  cover->SetActive(false);
  added.SetCmdPanel(this);
  // Decided once, from the stamina at the time the row is built; a later change of stamina does
  // not reach this flag. It has to be set before UpdateCover below reads it.
  if (player.GetStamina() < added.GetUseVal()) added.SetHitCheckFlag(false);
  _cmd_node_list.push_back(Row{std::move(node), button, cover});
  UpdateCover(_cmd_node_list.back());
  return added;
}

// Three switches must all be on: the manager's for the whole tree, the panel's, and the node's
// own.
bool CmdPanel::IsClickAction(const CmdNodeBase& node) const {
  return _mgr->IsClickAction() && _is_hit_check && node.IsHitCheck();
}

void CmdPanel::UpdateCover(const Row& row) const {
  if (ColorFill* cover = row.cover.get()) cover->SetActive(!IsClickAction(*row.node));
}

void CmdPanel::StartPanel() {
  engine::SceneObject* obj = _game_obj.get();
  if (obj == nullptr) return;
  // The place must be worked out while this panel is still inactive, as it depends on the number
  // of active panels. With the offsets from the manager's Startup, the first panel lands at x = -3
  // and the next at -3 + 2.5 = -0.5.
  obj->SetLocalPosition(_mgr->GetCalcPanelPos());
  obj->SetActive(true);
}

void CmdPanel::EndPanel() {
  if (engine::SceneObject* obj = _game_obj.get()) obj->SetActive(false);
}

// Keeps the old place and turns the rows on again, since ExeClick disabled them when it opened the
// next panel.
void CmdPanel::RestartPanel() {
  if (engine::SceneObject* obj = _game_obj.get()) obj->SetActive(true);
  SetEnable(true);
}

void CmdPanel::SetEnable(bool enable) {
  _is_hit_check = enable;
  for (const Row& row : _cmd_node_list) UpdateCover(row);
}

// Does not ask whether the panel is shown, which lets the automatic choice press nodes of panels
// that were never started. A node that is switched off is ignored without a trace.
void CmdPanel::ExeClick(CmdNodeBase& node) {
  if (!IsClickAction(node)) return;
  const std::string& key = node.GetCallPanel();
  if (key.empty()) {
    // An empty key marks a final choice. Only this branch sets the manager's result, which is what
    // makes its IsEnd true.
    _mgr->SetResultNode(&node);
    CmdPanel* panel = this;
    // Hides this panel and those it was opened from. The bound ends the walk even if the
    // previous-panel links form a circle.
    for (int i = 0; i < CmdPanelMgr::MAX_PANEL_DEPTH && panel != nullptr; ++i) {
      panel->EndPanel();
      panel = panel->GetPrevPanel();
    }
  } else if (key == CmdPanelMgr::PREV_PANEL_NAME) {
    if (_prev_panel != nullptr) {
      EndPanel();
      _prev_panel->RestartPanel();
    }
  } else if (CmdPanel* next = _mgr->GetFindPanel(key)) {
    // The link back is overwritten at each opening, so "prev_panel" returns to the latest opener.
    // This panel stays visible but takes no presses until RestartPanel.
    next->SetPrevPanel(this);
    next->StartPanel();
    SetEnable(false);
  }
  // Unlike the manager's result, this also records presses that only move between panels, and
  // those whose key finds no panel.
  _result_node = &node;
}

CmdNodeBase* CmdPanel::GetFindNode(const std::string& id) const {
  for (const Row& row : _cmd_node_list)
    if (row.node->GetId() == id) return row.node.get();
  return nullptr;
}

// Also false when a parent object is inactive, so such a panel does not count in
// GetActivePanelCnt.
bool CmdPanel::IsActive() const {
  const engine::SceneObject* obj = _game_obj.get();
  return obj != nullptr && obj->activeInHierarchy();
}

std::vector<CmdNodeBase*> CmdPanel::GetCmdNodeList() const {
  std::vector<CmdNodeBase*> nodes;
  for (const Row& row : _cmd_node_list) nodes.push_back(row.node.get());
  return nodes;
}

void CmdPanel::SetPos(engine::Vec3 pos) {
  if (engine::SceneObject* obj = _game_obj.get()) obj->SetLocalPosition(pos);
}

engine::Vec3 CmdPanel::GetPos() const {
  const engine::SceneObject* obj = _game_obj.get();
  return obj != nullptr ? obj->localPosition() : engine::Vec3{};
}

engine::SceneObject* CmdPanel::GetNodeObj(const CmdNodeBase& node) const {
  for (const Row& row : _cmd_node_list)
    if (row.node.get() == &node) return row.obj.get();
  return nullptr;
}

// Must run before any automatic choice, because ClickDrawn uses `_league` without a null test.
void CmdPanelMgr::Startup(CmdUILeague* league) {
  _offset_pos = engine::Vec3{-3, 2, 0};
  _margin_pos = engine::Vec3{2.5f, 0, 0};
  _league = league;
}

// The scene objects go first, while the panels still refer to them. Clearing the list then deletes
// the nodes, so the result pointer is dropped too, and pointers to panels or nodes held elsewhere
// are no longer valid.
void CmdPanelMgr::Reset() {
  for (const std::unique_ptr<CmdPanel>& panel : _cmd_panel_list)
    if (engine::SceneObject* obj = panel->GetGameObj()) engine::Destroy(obj);
  _cmd_panel_list.clear();
  _result_node = nullptr;
}

// The returned reference survives later additions, as the list holds pointers. With two panels of
// the same key, GetFindPanel gives the one created first.
CmdPanel& CmdPanelMgr::CreateCmdPanel(const std::string& key) {
  _cmd_panel_list.push_back(std::make_unique<CmdPanel>());
  _cmd_panel_list.back()->Startup(this, key);
  return *_cmd_panel_list.back();
}

CmdPanel* CmdPanelMgr::GetFindPanel(const std::string& key) const {
  for (const std::unique_ptr<CmdPanel>& panel : _cmd_panel_list)
    if (panel->GetCtrlKey() == key) return panel.get();
  return nullptr;
}

int CmdPanelMgr::GetActivePanelCnt() const {
  int count = 0;
  for (const std::unique_ptr<CmdPanel>& panel : _cmd_panel_list) count += panel->IsActive() ? 1 : 0;
  return count;
}

engine::Vec3 CmdPanelMgr::GetCalcPanelPos() const {
  return _offset_pos + _margin_pos * static_cast<float>(GetActivePanelCnt());
}

// Walks the tree depth first, in row order, and collects final nodes by cost alone, without
// looking at their hit flag. A node reachable by two routes is listed twice and so counts twice in
// the draw. A "prev_panel" row adds nothing unless a panel was created under that key.
void CmdPanelMgr::CollectSelectable(const CmdPanel& panel, int32_t stamina, int depth,
                                    std::vector<CmdNodeBase*>& out) const {
  if (depth >= MAX_PANEL_DEPTH) return;
  for (CmdNodeBase* node : panel.GetCmdNodeList()) {
    if (node->GetCallPanel().empty()) {
      if (stamina >= node->GetUseVal()) out.push_back(node);
    } else if (const CmdPanel* next = GetFindPanel(node->GetCallPanel())) {
      CollectSelectable(*next, stamina, depth + 1, out);
    }
  }
}

int CmdPanelMgr::GetCalcSelectCnt(int32_t stamina) const {
  if (_cmd_panel_list.empty()) return 0;
  std::vector<CmdNodeBase*> nodes;
  CollectSelectable(*_cmd_panel_list.front(), stamina, 0, nodes);
  return static_cast<int>(nodes.size());
}

void CmdPanelMgr::StartPanel(const std::string& key) {
  _result_node = nullptr;
  if (CmdPanel* panel = GetFindPanel(key)) panel->StartPanel();
}

void CmdPanelMgr::StartPanel_FirstPanel() {
  _result_node = nullptr;
  if (!_cmd_panel_list.empty()) _cmd_panel_list.front()->StartPanel();
}

void CmdPanelMgr::StartPanel_AutoSelect(const Chara& player) {
  // The kinds are tried in list order until one is pressed. If none is, the normal draw below is
  // still skipped.
  if (!_debug_cmd_type_ary.empty()) {
    for (CMD_TYPE type : _debug_cmd_type_ary)
      if (StartPanel_AutoSelect_Debug(type, player)) return;
    return;
  }
  _result_node = nullptr;
  if (_cmd_panel_list.empty()) return;
  std::vector<CmdNodeBase*> nodes;
  CollectSelectable(*_cmd_panel_list.front(), player.GetStamina(), 0, nodes);
  ClickDrawn(nodes);
}

bool CmdPanelMgr::StartPanel_AutoSelect_Debug(CMD_TYPE type, const Chara& player) {
  _result_node = nullptr;
  if (_cmd_panel_list.empty()) return false;
  std::vector<CmdNodeBase*> nodes;
  CollectSelectable(*_cmd_panel_list.front(), player.GetStamina(), 0, nodes);
  // A skill node can match other types as well, so it is removed unless SKILL itself was asked
  // for.
  std::erase_if(nodes, [type](const CmdNodeBase* node) {
    return !node->IsCmdType(type) || (node->IsSkill() && type != CMD_TYPE::SKILL);
  });
  // The emptiness test comes first so that a kind without nodes uses up no random value.
  return !nodes.empty() && ClickDrawn(nodes);
}

bool CmdPanelMgr::ClickDrawn(const std::vector<CmdNodeBase*>& nodes) {
  // Drawn even from an empty list, which keeps the number of draws from the stream the same. The
  // range check below then rejects whatever index comes back, and also an index equal to the size.
  const int32_t index = _league->GetRandVal(0, static_cast<int32_t>(nodes.size()));
  if (index < 0 || index >= static_cast<int32_t>(nodes.size())) return false;
  CmdNodeBase* node = nodes[static_cast<size_t>(index)];
  // The press goes to the panel that owns the node, which can lie deeper than the first one.
  node->GetCmdPanel()->ExeClick(*node);
  return true;
}

std::string CmdPanelMgr::PrintSelectNode_Debug() const {
  if (_result_node == nullptr) return "Cmd Select NULL";
  return "Cmd Select ID:" + _result_node->GetId() + " class:";
}

namespace CmdUtil {

CmdPanel& CreateMenu_PassCut(const Chara& player, CmdPanelMgr& mgr) {
  const int32_t cost = player.GetCalcUseStamina(Def::STAMINA_PASS_CUT);
  CmdPanel& panel = mgr.CreateCmdPanel("panel_passcut");
  panel.AddCmdNode(player, std::make_unique<CmdNode_PassCut>("pass_cut", "Intercept", cost));
  // The count covers the tree from the manager's first panel, so the intercept row must already be
  // in and this panel should be the first. With stamina 40 and a cost of 50 the count is 0, and
  // the second row is added.
  if (mgr.GetCalcSelectCnt(player.GetStamina()) < 1)
    panel.AddCmdNode(player, std::make_unique<CmdNode_CantMove>("cant_move", "Can't Act", -1));
  return panel;
}

void ExeMenu_PassCut(const Chara& player, CmdPanelMgr& mgr) {
  // Comes first because both the count and the automatic choice start at the first panel, which
  // would otherwise be one left from an earlier menu.
  mgr.Reset();
  CreateMenu_PassCut(player, mgr);
  mgr.StartPanel_AutoSelect(player);
}

}  // namespace CmdUtil

}  // namespace LeagueGame2
