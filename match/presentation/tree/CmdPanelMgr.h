#pragma once

// The older command panel tree: panels of text buttons whose nodes either end the choice or
// open another panel ("prev_panel" goes back). The match uses it only for the intercept menu,
// chosen automatically with one draw from the match's stream; its panels are never shown.

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/ObjRef.h"
#include "match/presentation/commands/CmdNodeKinds.h"

namespace LeagueGame2 {

class CmdPanelMgr;
class CmdUILeague;
class ColorFill;

class CmdPanel {
 public:
  // Creates the panel's object, hidden.
  void Startup(CmdPanelMgr* mgr, std::string key);
  ~CmdPanel();
  // Adds a button row for the node; a node the player cannot pay for does not react.
  CmdNodeBase& AddCmdNode(const Chara& player, std::unique_ptr<CmdNodeBase> node);
  // Shown at the manager's next panel place.
  void StartPanel();
  void EndPanel();
  void RestartPanel();
  void SetEnable(bool enable);
  // A press on the node: a final choice ends the chain of panels, "prev_panel" returns, any
  // other key opens that panel.
  void ExeClick(CmdNodeBase& node);

  CmdNodeBase* GetFindNode(const std::string& id) const;
  bool IsActive() const;
  bool IsHitCheck() const { return _is_hit_check; }
  const std::string& GetCtrlKey() const { return _ctrl_key; }
  engine::SceneObject* GetGameObj() const { return _game_obj.get(); }
  std::vector<CmdNodeBase*> GetCmdNodeList() const;
  CmdNodeBase* GetResultNode() const { return _result_node; }
  void SetResultNode(CmdNodeBase* node) { _result_node = node; }
  CmdPanel* GetPrevPanel() const { return _prev_panel; }
  void SetPrevPanel(CmdPanel* panel) { _prev_panel = panel; }
  void SetPos(engine::Vec3 pos);
  engine::Vec3 GetPos() const;
  // The button object of a node of this panel; null for another node.
  engine::SceneObject* GetNodeObj(const CmdNodeBase& node) const;

 private:
  struct Row {
    std::unique_ptr<CmdNodeBase> node;
    engine::ObjRef<engine::SceneObject> obj;
    engine::ObjRef<ColorFill> cover;
  };
  bool IsClickAction(const CmdNodeBase& node) const;
  void UpdateCover(const Row& row) const;

  CmdPanelMgr* _mgr = nullptr;
  std::vector<Row> _cmd_node_list;
  CmdPanel* _prev_panel = nullptr;
  CmdNodeBase* _result_node = nullptr;
  engine::ObjRef<engine::SceneObject> _game_obj;
  bool _is_hit_check = true;
  std::string _ctrl_key;
};

class CmdPanelMgr {
 public:
  static constexpr char PREV_PANEL_NAME[] = "prev_panel";
  // A chain of panels deeper than this is cut (keys that open each other in a circle).
  static constexpr int MAX_PANEL_DEPTH = 100;

  void Startup(CmdUILeague* league);
  // Destroys every panel and forgets the result.
  void Reset();
  CmdPanel& CreateCmdPanel(const std::string& key);
  CmdPanel* GetFindPanel(const std::string& key) const;
  bool IsPanelEmpty() const { return _cmd_panel_list.empty(); }
  CmdNodeBase* GetResultNode() const { return _result_node; }
  std::string GetResultNodeId() const { return _result_node ? _result_node->GetId() : ""; }
  bool IsEnd() const { return _result_node != nullptr; }
  void SetResultNode(CmdNodeBase* node) { _result_node = node; }
  void SetClickAction(bool on) { _is_click_action = on; }
  bool IsClickAction() const { return _is_click_action; }
  void SetOffsetPos(float x, float y, float z) { _offset_pos = engine::Vec3{x, y, z}; }
  int GetActivePanelCnt() const;
  engine::Vec3 GetCalcPanelPos() const;
  // The final nodes reachable from the first panel that the stamina pays for.
  int GetCalcSelectCnt(int32_t stamina) const;
  void StartPanel(const std::string& key);
  void StartPanel_FirstPanel();
  // Presses one of the first panel's selectable nodes, at one draw from the match's stream.
  // With developer kinds set, the first kind that has a node is pressed instead (and nothing
  // when none has).
  void StartPanel_AutoSelect(const Chara& player);
  // Presses one of the first panel's selectable nodes answering the type (skill nodes only
  // for SKILL), at one draw; false, with no draw, when there is none.
  bool StartPanel_AutoSelect_Debug(CMD_TYPE type, const Chara& player);
  // The developer's forced kinds (the command manager passes its own on).
  void SetDebugCmdTypeAry(std::vector<CMD_TYPE> types) { _debug_cmd_type_ary = std::move(types); }
  std::string PrintSelectNode_Debug() const;

 private:
  void CollectSelectable(const CmdPanel& panel, int32_t stamina, int depth,
                         std::vector<CmdNodeBase*>& out) const;
  // Presses the node at one draw among the nodes (the draw is made even for none).
  bool ClickDrawn(const std::vector<CmdNodeBase*>& nodes);

  std::vector<std::unique_ptr<CmdPanel>> _cmd_panel_list;
  engine::Vec3 _offset_pos;
  engine::Vec3 _margin_pos;
  CmdNodeBase* _result_node = nullptr;
  CmdUILeague* _league = nullptr;
  bool _is_click_action = true;
  std::vector<CMD_TYPE> _debug_cmd_type_ary;
};

namespace CmdUtil {
// The intercept menu: "Intercept" at the player's cost for base 50, and "Can't Act" when the
// player cannot pay it.
CmdPanel& CreateMenu_PassCut(const Chara& player, CmdPanelMgr& mgr);
// The intercept event's use of it: the tree emptied, the menu built and chosen automatically.
void ExeMenu_PassCut(const Chara& player, CmdPanelMgr& mgr);
}  // namespace CmdUtil

}  // namespace LeagueGame2
