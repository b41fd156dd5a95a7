// The commands each panel offers, and the AI's pick among them.

#include "match/sim/event/HeadlessCmdPanel.h"

#include <algorithm>
#include <string>

#include "data/skill/SkillDataActive.h"
#include "match/sim/Chara.h"
#include "match/sim/Def.h"
#include "match/sim/ai/CharaAI.h"
#include "match/sim/event/cmd/SkillCmdNode.h"

namespace LeagueGame2 {
namespace {

// Turns a panel request into a list of command nodes and lets the player's AI pick one. A start
// call empties the list of offers, the helper for that panel kind fills it through Add, and
// ExeAutoSelect hands it to the AI and stores the pick in _result. The nodes are owned by _nodes,
// while _select_nodes and _result only point to them, so a list can be emptied long before its
// nodes are destroyed. Most offers depend on stamina: the player converts a base cost with
// GetCalcUseStamina, and the converted cost is compared with what is left.
bool CanPay(const Chara& chara, int32_t cost) {
  return chara.GetStamina() >= chara.GetCalcUseStamina(cost);
}

// At 200 or more the ball goes high.
constexpr float HI_PASS_LEN_SQR = 200.0f * 200.0f;

using K = SkillDataActive::SKILL_TYPE;

}  // namespace

LeagueCmdNode& HeadlessCmdPanel::Add(std::unique_ptr<LeagueCmdNode> node) {
  // The reference is taken before the move, because node is null afterwards. It stays valid while
  // more nodes are added, since the deque moves owners and never the node itself, and callers
  // chain SetTarget or SetMove on it.
  LeagueCmdNode& added = *node;
  _nodes.push_back(std::move(node));
  _select_nodes.push_back(&added);
  return added;
}

// Owned like an offered node but left out of _select_nodes, so this panel never puts it before the
// AI. The returned pointer is good until BeginTurn.
const CmdNode* HeadlessCmdPanel::Keep(std::unique_ptr<LeagueCmdNode> node) {
  _nodes.push_back(std::move(node));
  return _nodes.back().get();
}

void HeadlessCmdPanel::StartCmdPanel(PANEL panel, Chara& chara, const Chara* /*offence_chara*/,
                                     const std::vector<Chara*>& /*defence_charas*/) {
  // Only the offers are dropped here. Their nodes stay in _nodes, and _result keeps the earlier
  // pick until ExeAutoSelect replaces it or Reset or BeginTurn nulls it.
  _select_nodes.clear();
  // Without this, a panel opened after a corner kick would still hand the old receivers to the AI.
  _is_corner_kick = false;
  switch (panel) {
    case PANEL::NORMAL:
      AddNormal(chara);
      break;
    case PANEL::OFFENCE:
      AddOffence(chara);
      break;
    case PANEL::DEFENCE:
      AddDefence(chara);
      break;
  }
  _is_enable = true;
}

void HeadlessCmdPanel::StartSetPieceCmdPanel(SET_PIECE_PANEL panel, Chara& chara,
                                             const std::vector<Chara*>& receivers) {
  _select_nodes.clear();
  _is_corner_kick = panel == SET_PIECE_PANEL::CORNER_KICK;
  // Copied, because ExeAutoSelect later gives the AI a pointer to this list, when the caller's
  // vector may have changed or gone.
  _corner_kick_receivers = _is_corner_kick ? receivers : std::vector<Chara*>{};
  switch (panel) {
    case SET_PIECE_PANEL::SHOOT_SELECT:
      AddShootSelect(chara);
      break;
    case SET_PIECE_PANEL::KEEPER:
      AddKeeper(chara);
      break;
    case SET_PIECE_PANEL::PASS:
      // The base cost is 0, and the height of each pass follows from its distance.
      AddPasses(chara, receivers, false, 0, false);
      break;
    case SET_PIECE_PANEL::CORNER_KICK:
      AddSkills(chara, {K::PASS}, receivers);
      AddPasses(chara, receivers, false, Def::STAMINA_CORNER_KICK, true);
      break;
  }
  _is_enable = true;
}

// Returns false, with _result and _is_enable untouched, when nothing is offered or the player has
// no AI; the caller then has to close the panel with Clear. True means that the AI was asked: its
// answer is stored without a test, so readers of GetResultNode check for null. The offers stay
// listed after a pick, so HasSelectNode can be true while IsPanelEmpty is true as well.
bool HeadlessCmdPanel::ExeAutoSelect(Chara& chara, bool is_skill_ok) {
  CharaAI* ai = chara.GetCharaAI();
  if (_select_nodes.empty() || ai == nullptr) return false;
  _result = ai->GetSelectCmdNode(_is_corner_kick ? &_corner_kick_receivers : nullptr, _select_nodes,
                                 is_skill_ok);
  _is_enable = false;
  return true;
}

// Closes the panel but keeps _result and the owned nodes, so a command already chosen can still be
// read.
void HeadlessCmdPanel::Clear() {
  _select_nodes.clear();
  _is_enable = false;
}

// Pointers handed out by Keep, GetSelectNodes or GetResultNode dangle after this call, so it may
// run only once nobody uses last turn's commands. The raw pointers held here are dropped before
// the nodes they point to.
void HeadlessCmdPanel::BeginTurn() {
  Clear();
  _result = nullptr;
  _nodes.clear();
}

void HeadlessCmdPanel::AddPasses(Chara& passer, const std::vector<Chara*>& receivers,
                                 bool is_advance_lock, int32_t cost, bool is_corner_kick) {
  const bool can_pay = CanPay(passer, cost);
  const int32_t use_val = passer.GetCalcUseStamina(cost);
  for (Chara* r : receivers) {
    const std::string id = std::to_string(r->GetLgManId());
    if (!can_pay) {
      // Callers add the plain passes first, so a pass-and-go that cannot be paid needs no entry of
      // its own. With three receivers and too little stamina, a plain call adds three do-nothing
      // passes and a locked call adds none.
      if (!is_advance_lock) {
        Add(std::make_unique<LeagueCmdNode>(
                "cant_move_pass_" + id, "Do Nothing", 0,
                std::initializer_list<CMD_TYPE>{CMD_TYPE::CANT_MOVE, CMD_TYPE::PASS}))
            .SetTarget(r);
      }
      continue;
    }
    // Squared lengths are compared, which spares a square root. An offset of (120, 160) gives
    // 14400 + 25600 = 40000, exactly the limit, so the pass goes high; (120, 159) gives 39681 and
    // stays low.
    const engine::Vec2 d = r->GetPos() - passer.GetPos();
    // A corner kick always goes high.
    const CMD_TYPE height = is_corner_kick || d.x * d.x + d.y * d.y >= HI_PASS_LEN_SQR
                                ? CMD_TYPE::HI_PASS
                                : CMD_TYPE::LOW_PASS;
    // Both forms answer PASS and their height, and only the locked one also answers PASS_AND_GO.
    // The id prefix keeps the two apart when they name the same receiver.
    auto node =
        is_advance_lock
            ? std::make_unique<LeagueCmdNode>(
                  "passandgo_" + id, r->GetName(), use_val,
                  std::initializer_list<CMD_TYPE>{CMD_TYPE::PASS, height, CMD_TYPE::PASS_AND_GO})
            : std::make_unique<LeagueCmdNode>(
                  "pass_" + id, r->GetName(), use_val,
                  std::initializer_list<CMD_TYPE>{CMD_TYPE::PASS, height});
    Add(std::move(node)).SetTarget(r);
  }
}

// The result is that of the IsUseSkill_Ok check on the kinds as a group, not a count of added
// nodes: a shot skill dropped for being out of range still leaves it true. AddKeeper is the one
// caller that reads it.
bool HeadlessCmdPanel::AddSkills(Chara& chara, std::initializer_list<K> types,
                                 const std::vector<Chara*>& receivers) {
  std::vector<int32_t> kinds;
  for (K t : types) kinds.push_back(static_cast<int32_t>(t));
  if (!chara.IsUseSkill_Ok(kinds)) return false;
  // Offers follow the player's own skill list, so the order in which a caller writes the kinds
  // does not change the order of the commands.
  for (const SkillDataActive* skill : chara.GetActiveTypeSkillList()) {
    if (std::find(kinds.begin(), kinds.end(), skill->GetSkillType()) == kinds.end()) continue;
    if (!chara.IsUseSkill_Ok2(*skill)) continue;
    const int32_t cost = chara.GetCalcUseSkillStamina(*skill);
    const std::string skill_id = std::to_string(skill->_skill_id);
    if (skill->IsSkill_Pass()) {
      // A pass skill is one command per receiver.
      const char* prefix = skill->IsSkill_PassAndGo() ? "skill_passandgo_" : "skill_pass_";
      // The receiver's id is part of the node id, since one skill appears once per receiver. With
      // an empty receiver list a pass skill adds nothing.
      for (Chara* r : receivers) {
        Add(std::make_unique<SkillCmdNode>(
                prefix + skill_id + "_" + std::to_string(r->GetLgManId()), skill->GetSkillName(),
                cost, *skill))
            .SetTarget(r);
      }
      continue;
    }
    if ((skill->IsSkill_Shoot() || skill->IsSkill_DirectShoot()) &&
        !chara.IsShootRange(false, 1.0f)) {
      continue;
    }
    Add(std::make_unique<SkillCmdNode>("skill_" + skill_id, skill->GetSkillName(), cost, *skill));
  }
  return true;
}

// The order is dribbles, skills, shot, passes, pass-and-go and last the exhausted dribble; moving
// a block changes the list the AI draws from. A keeper gets no dribble entry of either sort and no
// pass-and-go.
void HeadlessCmdPanel::AddNormal(Chara& holder) {
  const bool is_keeper = holder.IsKeeper();
  const std::vector<Chara*> receivers = holder.GetPassList(0, true, true);
  const bool is_dribble = CanPay(holder, Def::STAMINA_DRIBBLE);
  const int32_t dribble_cost = holder.GetCalcUseStamina(Def::STAMINA_DRIBBLE);
  if (is_dribble && !is_keeper) {
    Add(std::make_unique<LeagueCmdNode>("dribble_up", "", dribble_cost,
                                        std::initializer_list<CMD_TYPE>{CMD_TYPE::DRIBBLE_MOVE}))
        .SetMove(CmdNode::UP);
    Add(std::make_unique<LeagueCmdNode>("dribble_center", "", dribble_cost,
                                        std::initializer_list<CMD_TYPE>{CMD_TYPE::DRIBBLE_MOVE}))
        .SetMove(CmdNode::CENTER);
    Add(std::make_unique<LeagueCmdNode>("dribble_down", "", dribble_cost,
                                        std::initializer_list<CMD_TYPE>{CMD_TYPE::DRIBBLE_MOVE}))
        .SetMove(CmdNode::DOWN);
  }
  if (is_keeper) {
    AddSkills(holder, {K::PASS, K::SHOOT}, receivers);
  } else {
    AddSkills(holder, {K::SHOOT, K::PASS, K::PASS_AND_GO}, receivers);
  }
  // Out of range there is no plain shot entry at all. In range an exhausted player gets a free
  // entry that answers both CANT_MOVE and SHOOT.
  if (holder.IsShootRange(false, 1.0f)) {
    if (CanPay(holder, Def::STAMINA_SHOOT)) {
      Add(std::make_unique<LeagueCmdNode>("shoot", "Shoot",
                                          holder.GetCalcUseStamina(Def::STAMINA_SHOOT),
                                          std::initializer_list<CMD_TYPE>{CMD_TYPE::SHOOT}));
    } else {
      Add(std::make_unique<LeagueCmdNode>(
          "cant_move_shoot", "Do Nothing", 0,
          std::initializer_list<CMD_TYPE>{CMD_TYPE::CANT_MOVE, CMD_TYPE::SHOOT}));
    }
  }
  AddPasses(holder, receivers, false, Def::STAMINA_PASS, false);
  // Pass-and-go has to pass two tests: the plain pass cost here and its own cost inside AddPasses.
  if (!is_keeper && CanPay(holder, Def::STAMINA_PASS)) {
    AddPasses(holder, receivers, true, Def::STAMINA_PASS_AND_GO, false);
  }
  if (!is_dribble && !is_keeper) {
    Add(std::make_unique<LeagueCmdNode>("cant_move_dribble", "Do Nothing", 0,
                                        std::initializer_list<CMD_TYPE>{CMD_TYPE::CANT_MOVE}));
  }
}

void HeadlessCmdPanel::AddOffence(Chara& holder) {
  const std::vector<Chara*> receivers = holder.GetPassList(0, true, true);
  AddSkills(holder, {K::DRIBBLE, K::PASS, K::PASS_AND_GO}, receivers);
  // The skill commands do not count: without a dribble or a pass the holder does nothing.
  bool is_offered = false;
  if (CanPay(holder, Def::STAMINA_DRIBBLE_BTL)) {
    Add(std::make_unique<LeagueCmdNode>("dribble_btl", "Dribble Thru",
                                        holder.GetCalcUseStamina(Def::STAMINA_DRIBBLE_BTL),
                                        std::initializer_list<CMD_TYPE>{CMD_TYPE::DRIBBLE}));
    is_offered = true;
  }
  // Tested before the call, so the plain passes never turn into do-nothing entries here; an
  // exhausted holder gets the single "cant_move" below instead.
  if (CanPay(holder, Def::STAMINA_PASS)) {
    AddPasses(holder, receivers, false, Def::STAMINA_PASS, false);
    AddPasses(holder, receivers, true, Def::STAMINA_PASS_AND_GO, false);
    is_offered = true;
  }
  if (!is_offered) {
    Add(std::make_unique<LeagueCmdNode>("cant_move", "Do Nothing", 0,
                                        std::initializer_list<CMD_TYPE>{CMD_TYPE::CANT_MOVE}));
  }
}

void HeadlessCmdPanel::AddDefence(Chara& defender) {
  // The receiver list can be empty because only pass skills read it.
  AddSkills(defender, {K::SLIDING, K::PASS_CUT}, {});
  if (CanPay(defender, Def::STAMINA_SLIDING)) {
    Add(std::make_unique<LeagueCmdNode>("sliding", "Sliding",
                                        defender.GetCalcUseStamina(Def::STAMINA_SLIDING),
                                        std::initializer_list<CMD_TYPE>{CMD_TYPE::SLIDING}));
  }
  // This command answers PASS_CUT_STANDBY but not PASS_CUT, whereas a pass-cut skill answers both.
  if (CanPay(defender, Def::STAMINA_PASS_CUT)) {
    Add(std::make_unique<LeagueCmdNode>(
        "passcut", "Intercept", defender.GetCalcUseStamina(Def::STAMINA_PASS_CUT),
        std::initializer_list<CMD_TYPE>{CMD_TYPE::PASS_CUT_STANDBY}));
  }
  // Waiting costs nothing, so a defender always has a command and never needs "cant_move".
  Add(std::make_unique<LeagueCmdNode>("deffence_wait", "Do Nothing",
                                      defender.GetCalcUseStamina(Def::STAMINA_DEFFENCE_WATI),
                                      std::initializer_list<CMD_TYPE>{CMD_TYPE::DEFENCE_WAIT}));
}

void HeadlessCmdPanel::AddShootSelect(Chara& receiver) {
  // The choice not to shoot comes first whether or not it can be paid; only its type changes, from
  // TRAP to CANT_MOVE.
  if (CanPay(receiver, Def::STAMINA_DRIBBLE)) {
    Add(std::make_unique<LeagueCmdNode>("shoot_select_none", "Dribble",
                                        receiver.GetCalcUseStamina(Def::STAMINA_DRIBBLE),
                                        std::initializer_list<CMD_TYPE>{CMD_TYPE::TRAP}));
  } else {
    // The node's constructor raises -1 to 0, so GetUseVal reports no cost.
    Add(std::make_unique<LeagueCmdNode>("cant_move_shoot_select_none", "Dribble", -1,
                                        std::initializer_list<CMD_TYPE>{CMD_TYPE::CANT_MOVE}));
  }
  AddSkills(receiver, {K::DIRECT_SHOOT}, receiver.GetPassList(0, true, true));
  // Holds back the plain shot alone, as AddSkills has already made its own range check.
  if (!receiver.IsShootRange(false, 1.0f)) return;
  if (CanPay(receiver, Def::STAMINA_SHOOT)) {
    Add(std::make_unique<LeagueCmdNode>(
        "direct_shoot", "D Shoot", receiver.GetCalcUseStamina(Def::STAMINA_SHOOT),
        std::initializer_list<CMD_TYPE>{CMD_TYPE::SHOOT, CMD_TYPE::DIRECT_SHOOT}));
  } else {
    // The exhausted shot still counts as a direct one.
    Add(std::make_unique<LeagueCmdNode>(
        "cant_move_direct_shoot", "Do Nothing", 0,
        std::initializer_list<CMD_TYPE>{CMD_TYPE::CANT_MOVE, CMD_TYPE::DIRECT_SHOOT}));
  }
}

void HeadlessCmdPanel::AddKeeper(Chara& keeper) {
  bool is_offered = AddSkills(keeper, {K::KEEPER_CATCH, K::KEEPER_PUNCHING}, {});
  if (CanPay(keeper, Def::STAMINA_CATCH)) {
    Add(std::make_unique<LeagueCmdNode>("keeper_catch", "Catch",
                                        keeper.GetCalcUseStamina(Def::STAMINA_CATCH),
                                        std::initializer_list<CMD_TYPE>{CMD_TYPE::KEEPER_CATCH}));
    is_offered = true;
  }
  // is_offered needs no update here, since a punch that can be paid skips the else branch. A
  // keeper who can pay only for the catch gets the catch without a "cant_move".
  if (CanPay(keeper, Def::STAMINA_PUNCHING)) {
    Add(std::make_unique<LeagueCmdNode>(
        "keeper_punching", "Punch Save", keeper.GetCalcUseStamina(Def::STAMINA_PUNCHING),
        std::initializer_list<CMD_TYPE>{CMD_TYPE::KEEPER_PUNCHING}));
  } else if (!is_offered) {
    Add(std::make_unique<LeagueCmdNode>("cant_move", "Do Nothing", 0,
                                        std::initializer_list<CMD_TYPE>{CMD_TYPE::CANT_MOVE}));
  }
}

}  // namespace LeagueGame2
