#pragma once

// The match's command manager: the ten command panels, the command nodes the started panel
// offers and the one chosen. A button press sets the result; in the automatic modes, and for
// the opponent, the player's AI picks among the same nodes. The events reach it through
// EventCmdPanel.

#include <deque>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "match/presentation/commands/CmdNodeKinds.h"
#include "match/presentation/commands/CmdUIPanel.h"
#include "match/presentation/tree/CmdPanelMgr.h"
#include "match/sim/event/EventCmdPanel.h"

namespace LeagueGame2 {

class CmdUILeague;

class CmdUIMgr : public EventCmdPanel {
 public:
  CmdUIMgr();
  ~CmdUIMgr() override;

  // Makes the ten panels under the scene's action-select root (its sorting orders raised by
  // 300, its halves "left" and "right" shown empty), all hidden. Without the root nothing
  // changes.
  void Startup(CmdUILeague* league);

  // Forgets the result and drops the older tree's panels (each event starts without them).
  void Reset() override;
  const CmdNode* GetResultNode() const override { return _result_node; }
  void SetResultNode(const CmdNode* node) { _result_node = node; }
  // The result becomes the offered node with the id, null when none was offered.
  void SetResultNode_forNodeId(const std::string& id) { _result_node = GetSelectNode(id); }

  // Offers a node for the current choice; the manager keeps it until the next turn.
  CmdNodeBase& AddSelectNode(std::unique_ptr<CmdNodeBase> node);
  // The first offered node with the id, or answering the type; null when none.
  const CmdNode* GetSelectNode(const std::string& id) const;
  const CmdNode* GetFindSelectNode(CMD_TYPE type) const;
  const std::vector<const CmdNode*>& GetSelectNodeList() const { return _select_node_list; }

  void Clear() override;
  void SetEnableAll(bool enable);
  bool IsPanelEmpty() const override;
  bool HasSelectNode() const override { return !_select_node_list.empty(); }
  void SetActivePanel(CmdUIPanel* panel) { _active_panel = panel; }
  CmdUIPanel* GetActivePanel() const { return _active_panel; }

  // The player's AI picks among the offered nodes and every panel is hidden; false, with the
  // panels left as they are, when nothing is offered. An AI that picks nothing gets the first
  // offered node, with no further draw. The corner kick passes its receivers.
  bool ExeAutoSelect(Chara& chara, bool is_skill_ok, const std::vector<Chara*>* corner_receivers);
  // The corner kick's receivers reach the AI while the corner-kick panel is the active one.
  bool ExeAutoSelect(Chara& chara, bool is_skill_ok) override;
  // The developer's forced kinds: the first offered node of each kind in the list's order is
  // collected (a node may be collected twice) and one of them taken at one draw from the
  // match's stream, every panel hidden. False, with no draw, when none is offered.
  bool ExeAutoSelect_Debug(std::span<const CMD_TYPE> types);
  // A developer aid, honoured in developer builds only (empty as shipped): while it has
  // members the automatic choices take their nodes by ExeAutoSelect_Debug first, the older
  // tree's too.
  void SetDebugCmdTypeAry(std::vector<CMD_TYPE> types);
  // The older panel tree, started with the manager; the match uses it for the intercept menu.
  CmdPanelMgr& GetCmdPanelMgr() { return _cmd_panel_mgr; }
  bool StartPassCutMenu_AutoSelect(const Chara& cutter) override;

  // The panel of exactly class T (a subclass does not count), pre-started; null when absent.
  template <class T>
  T* GetFindPanel_AndPreStart() {
    for (const std::unique_ptr<CmdUIPanel>& owned : _cmd_panel_list) {
      CmdUIPanel& panel = *owned;
      if (typeid(panel) != typeid(T)) continue;
      panel.PreStart();
      return static_cast<T*>(&panel);
    }
    return nullptr;
  }
  // Pre-starts the panel again and starts it for the player.
  template <class T>
  T* StartCmdPanel(Chara& player) {
    T* panel = GetFindPanel_AndPreStart<T>();
    if (panel == nullptr) return nullptr;
    panel->PreStart();
    panel->Start(player);
    return panel;
  }

  // The events' side: the normal, offence and defence panels with their start parameters.
  void StartCmdPanel(PANEL panel, Chara& chara, const Chara* offence_chara,
                     const std::vector<Chara*>& defence_charas) override;
  // Shoot select, keeper, corner kick; a restart pass offers the receivers at no cost on the
  // pass map without its back button.
  void StartSetPieceCmdPanel(SET_PIECE_PANEL panel, Chara& chara,
                             const std::vector<Chara*>& receivers) override;
  void BeginTurn() override;
  const CmdNode* Keep(std::unique_ptr<LeagueCmdNode> node) override;

  // "Cmd Select ID:{id} class:{class}" or "Cmd Select NULL", for the debug log.
  std::string PrintSelectNode_Debug() const;

 private:
  CmdUILeague* _league = nullptr;
  CmdUIPanel* _active_panel = nullptr;
  const CmdNode* _result_node = nullptr;
  std::vector<std::unique_ptr<CmdUIPanel>> _cmd_panel_list;
  std::vector<const CmdNode*> _select_node_list;
  std::vector<Chara*> _corner_kick_receivers;
  std::vector<CMD_TYPE> _debug_cmd_type_ary;
  CmdPanelMgr _cmd_panel_mgr;
  // Every node made this turn; the players keep the ones they chose until the next.
  std::deque<std::unique_ptr<CmdNode>> _nodes;
};

}  // namespace LeagueGame2
