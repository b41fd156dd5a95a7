#pragma once

// The command panels without a window: each panel offers the commands its buttons would, in
// the order the shown panels add them (skill commands included), so the players' AI makes the
// same draws; nothing is ever waited on. The commands live until the
// next turn starts, since the players keep the ones they chose.

#include <deque>
#include <initializer_list>
#include <memory>
#include <vector>

#include "data/skill/SkillDataActive.h"

#include "match/sim/event/EventCmdPanel.h"
#include "match/sim/event/LeagueCmdNode.h"

namespace LeagueGame2 {

class HeadlessCmdPanel : public EventCmdPanel {
 public:
  void StartCmdPanel(PANEL panel, Chara& chara, const Chara* offence_chara,
                     const std::vector<Chara*>& defence_charas) override;
  void StartSetPieceCmdPanel(SET_PIECE_PANEL panel, Chara& chara,
                             const std::vector<Chara*>& receivers) override;
  bool ExeAutoSelect(Chara& chara, bool is_skill_ok) override;
  const CmdNode* GetResultNode() const override { return _result; }
  bool IsPanelEmpty() const override { return !_is_enable; }
  bool HasSelectNode() const override { return !_select_nodes.empty(); }
  void Reset() override { _result = nullptr; }
  void Clear() override;
  void BeginTurn() override;
  const CmdNode* Keep(std::unique_ptr<LeagueCmdNode> node) override;
  const std::vector<const CmdNode*>& GetSelectNodes() const { return _select_nodes; }

 private:
  LeagueCmdNode& Add(std::unique_ptr<LeagueCmdNode> node);
  void AddNormal(Chara& holder);
  void AddOffence(Chara& holder);
  void AddDefence(Chara& defender);
  void AddShootSelect(Chara& receiver);
  void AddKeeper(Chara& keeper);
  // One pass command per receiver, or the do-nothing pass when the cost cannot be paid.
  void AddPasses(Chara& passer, const std::vector<Chara*>& receivers, bool is_advance_lock,
                 int32_t cost, bool is_corner_kick);
  // The skill commands of those kinds the player can use now, as the skill list offers them:
  // a pass skill once per receiver, a shot skill only in shoot range. False when none of
  // them can be used.
  bool AddSkills(Chara& chara, std::initializer_list<SkillDataActive::SKILL_TYPE> types,
                 const std::vector<Chara*>& receivers);

  std::deque<std::unique_ptr<LeagueCmdNode>> _nodes;
  std::vector<const CmdNode*> _select_nodes;
  const CmdNode* _result = nullptr;
  // The corner kick's receivers, for the AI's choice.
  std::vector<Chara*> _corner_kick_receivers;
  bool _is_corner_kick = false;
  bool _is_enable = false;
};

}  // namespace LeagueGame2
