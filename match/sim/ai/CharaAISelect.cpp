// The player AI's command choice among the offered command nodes: priority tables walked in
// order, situation rules and per-cent draws of the match's stream, then one node of the type.

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "data/skill/SkillDataActive.h"
#include "engine/io/Log.h"
#include "foundation/common/CommonDraws.h"
#include "match/sim/Chara.h"
#include "match/sim/FormationData.h"
#include "match/sim/LeagueContext.h"
#include "match/sim/ai/CharaAI.h"

namespace LeagueGame2 {
namespace {

using Row = CharaAI::CmdTypePriorityData;
using Table = std::vector<Row>;
using List = CharaAI::CmdNodeList;
using T = CMD_TYPE;
using ST = SkillDataActive::SKILL_TYPE;

// A row met when one node is of the type and also a skill; Walk passes over it while skills are
// off.
constexpr Row S(T type) {
  return {type, true};
}
constexpr Row P(T type) {
  // A row met by any node of the type; whether that node is a skill is not looked at here, the
  // later node filter does that.
  return {type, false};
}

// Rows run from most to least wanted. With a plain shot and a plain pass offered, SHOOT comes out,
// because its plain row stands before the plain PASS row.
const Table kNormal = {S(T::SHOOT), P(T::TRAP), S(T::PASS),    S(T::DRIBBLE),
                       P(T::SHOOT), P(T::PASS), P(T::DRIBBLE), P(T::DRIBBLE_MOVE)};
// Differs from kNormal in one swap: the plain pass now beats the plain shot, so the same two
// offers give PASS.
const Table kNormalPass = {S(T::SHOOT), P(T::TRAP),  S(T::PASS),    S(T::DRIBBLE),
                           P(T::PASS),  P(T::SHOOT), P(T::DRIBBLE), P(T::DRIBBLE_MOVE)};
// Moving on with the ball beats any pass, but a skill pass still beats the plain dribble.
const Table kNormalDribbleMove = {S(T::SHOOT), P(T::TRAP),    S(T::DRIBBLE), P(T::DRIBBLE_MOVE),
                                  S(T::PASS),  P(T::DRIBBLE), P(T::SHOOT),   P(T::PASS)};
// Here the plain dribble also goes ahead of the skill pass, so a pass of either sort needs every
// dribble row to fail first.
const Table kNormalDribble = {S(T::SHOOT),   P(T::TRAP), S(T::DRIBBLE), P(T::DRIBBLE_MOVE),
                              P(T::DRIBBLE), S(T::PASS), P(T::SHOOT),   P(T::PASS)};
const Table kNormalShoot = {S(T::SHOOT),   P(T::TRAP), P(T::SHOOT),   S(T::PASS),
                            S(T::DRIBBLE), P(T::PASS), P(T::DRIBBLE), P(T::DRIBBLE_MOVE)};
const Table kNormalDirectShoot = {S(T::SHOOT),   P(T::SHOOT),   P(T::TRAP),         S(T::PASS),
                                  S(T::DRIBBLE), P(T::DRIBBLE), P(T::DRIBBLE_MOVE), P(T::PASS)};
const Table kNormalShootDribble = {S(T::SHOOT),   P(T::SHOOT),        P(T::TRAP), S(T::DRIBBLE),
                                   P(T::DRIBBLE), P(T::DRIBBLE_MOVE), S(T::PASS), P(T::PASS)};
// One of the two tables for shooting range without a receiver, so both pass rows close the list.
const Table kNormalDirectShootDribble = {P(T::TRAP),    S(T::SHOOT),   P(T::SHOOT),
                                         S(T::DRIBBLE), P(T::DRIBBLE), P(T::DRIBBLE_MOVE),
                                         S(T::PASS),    P(T::PASS)};
// The plain shot is the last resort: trap, dribble and pass all go first, which keeps the ball for
// a skill shot that is not on offer yet.
const Table kNormalShootStanby = {S(T::SHOOT),   S(T::PASS),         S(T::DRIBBLE), P(T::TRAP),
                                  P(T::DRIBBLE), P(T::DRIBBLE_MOVE), P(T::PASS),    P(T::SHOOT)};

const Table kArchePass = {
    S(T::PASS),         S(T::DRIBBLE_MOVE),    P(T::TRAP),        S(T::SHOOT),
    P(T::PASS),         P(T::DRIBBLE_MOVE),    P(T::SHOOT),       S(T::KEEPER_PUNCHING),
    S(T::DRIBBLE_MOVE), P(T::KEEPER_PUNCHING), P(T::DRIBBLE_MOVE)};
// Unlike kArchePass, moving with the ball is the first choice, ahead even of a skill pass.
const Table kArchePassAttack = {P(T::DRIBBLE_MOVE), S(T::DRIBBLE_MOVE),   S(T::PASS),
                                P(T::TRAP),         S(T::SHOOT),          P(T::PASS),
                                P(T::DRIBBLE_MOVE), P(T::SHOOT),          S(T::KEEPER_PUNCHING),
                                S(T::DRIBBLE_MOVE), P(T::KEEPER_PUNCHING)};
const Table kArchePassAttack2 = {S(T::SHOOT),        S(T::PASS),           P(T::TRAP),
                                 P(T::DRIBBLE_MOVE), S(T::DRIBBLE_MOVE),   P(T::PASS),
                                 P(T::DRIBBLE_MOVE), P(T::SHOOT),          S(T::KEEPER_PUNCHING),
                                 S(T::DRIBBLE_MOVE), P(T::KEEPER_PUNCHING)};
const Table kArcheDribble = {S(T::PASS),         S(T::DRIBBLE),
                             S(T::DRIBBLE_MOVE), P(T::TRAP),
                             S(T::SHOOT),        P(T::PASS),
                             P(T::DRIBBLE_MOVE), P(T::DRIBBLE),
                             P(T::SHOOT),        S(T::KEEPER_PUNCHING),
                             S(T::DRIBBLE_MOVE), P(T::KEEPER_PUNCHING),
                             P(T::DRIBBLE_MOVE)};
// Against kArcheDribble the skill pass falls from first place to fifth, behind the skill dribbles,
// the trap and the skill shot.
const Table kArcheDribbleKeep = {
    S(T::DRIBBLE),     S(T::DRIBBLE_MOVE),    P(T::TRAP),         S(T::SHOOT),
    S(T::PASS),        P(T::DRIBBLE_MOVE),    P(T::PASS),         P(T::DRIBBLE),
    P(T::SHOOT),       S(T::KEEPER_PUNCHING), S(T::DRIBBLE_MOVE), P(T::KEEPER_PUNCHING),
    P(T::DRIBBLE_MOVE)};
const Table kArcheShoot = {S(T::SHOOT),        P(T::TRAP),
                           S(T::PASS),         S(T::DRIBBLE_MOVE),
                           P(T::SHOOT),        P(T::PASS),
                           P(T::DRIBBLE_MOVE), S(T::KEEPER_PUNCHING),
                           S(T::DRIBBLE_MOVE), P(T::KEEPER_PUNCHING),
                           P(T::DRIBBLE_MOVE)};
const Table kArcheShootStanby = {S(T::SHOOT),           S(T::PASS),         S(T::DRIBBLE),
                                 S(T::DRIBBLE_MOVE),    P(T::TRAP),         P(T::DRIBBLE),
                                 P(T::DRIBBLE_MOVE),    P(T::PASS),         P(T::SHOOT),
                                 S(T::KEEPER_PUNCHING), S(T::DRIBBLE_MOVE), P(T::KEEPER_PUNCHING),
                                 P(T::DRIBBLE_MOVE)};
// The holder keeps the ball moving first; a plain pass comes after both plain dribble rows.
const Table kArcheShooterPassWait = {S(T::DRIBBLE),      S(T::DRIBBLE_MOVE),
                                     S(T::SHOOT),        P(T::TRAP),
                                     P(T::DRIBBLE_MOVE), S(T::PASS),
                                     P(T::DRIBBLE),      P(T::PASS),
                                     P(T::SHOOT),        S(T::KEEPER_PUNCHING),
                                     S(T::DRIBBLE_MOVE), P(T::KEEPER_PUNCHING),
                                     P(T::DRIBBLE_MOVE)};

bool tmp_IsListType(const List& list, T type) {
  for (const CmdNode* node : list) {
    if (node->IsCmdType(type)) return true;
  }
  return false;
}

// Both types must sit on the same node. A plain shot next to a skill pass does not count as a
// skill shot.
bool tmp_IsListType_And(const List& list, T a, T b) {
  for (const CmdNode* node : list) {
    if (node->IsCmdType(a) && node->IsCmdType(b)) return true;
  }
  return false;
}

// With is_skill true the result holds skill and plain nodes together; false leaves just the plain
// ones. Offered order is kept, which matters to callers that take the first match.
List tmp_CreateList_formType(const List& list, T type, bool is_skill) {
  List out;
  for (const CmdNode* node : list) {
    if (node->IsCmdType(type) && (is_skill || !node->IsSkill())) out.push_back(node);
  }
  return out;
}

// The first node of each node class, in offered order.
List tmp_AddListType(const List& list) {
  List out;
  for (const CmdNode* node : list) {
    bool seen = false;
    const CmdNode& offered = *node;
    for (const CmdNode* kept : out) {
      const CmdNode& same = *kept;
      // typeid is applied to the objects through references, so it compares the classes of the
      // nodes and not the pointer types, which would all be equal.
      seen = seen || typeid(same) == typeid(offered);
    }
    if (!seen) out.push_back(node);
  }
  return out;
}

// The table's order decides, not the order of the offers: the first row that finds a node wins.
// NONE means no row matched, as with a panel of just SLIDING and PASS_CUT_STANDBY, types that
// stand in none of the tables.
T Walk(const Table& table, const List& nodes, bool skill) {
  for (const Row& row : table) {
    if (row._is_skill && !skill) continue;
    if (row._is_skill ? tmp_IsListType_And(nodes, row._cmd_type, T::SKILL)
                      : tmp_IsListType(nodes, row._cmd_type)) {
      return row._cmd_type;
    }
  }
  return T::NONE;
}

}  // namespace

bool CharaAI::IsUseSkillNow(int32_t skill_type) const {
  return _chara->IsUseSkill_Ok({skill_type});
}

// The draw yields a pointer to a list element, or null. The node pointer is read out before
// returning, so the result stays usable after a caller's temporary list is gone.
const CmdNode* CharaAI::PickNode(const List& list) {
  const CmdNode* const* picked = CommonDraws::GetRandamListNode(list, &_league->GetRand());
  return picked != nullptr ? *picked : nullptr;
}

// Narrows in steps: skill passes to the receiver if skills are on, then plain passes to the
// receiver, then the whole list as handed in. The last step means the chosen pass can go to
// someone other than the receiver.
const CmdNode* CharaAI::tmp_GetSelectCmdNodePass(const List& list, const Chara* receiver,
                                                 bool skill, bool any_without_receiver) {
  const auto aimed = [&](const CmdNode* node) {
    // With a null receiver and the flag set, every pass qualifies. Without the flag, a null
    // receiver matches just the nodes that have no target.
    return node->GetTargetPassChara() == receiver || (any_without_receiver && receiver == nullptr);
  };
  List candidates;
  if (skill) {
    for (const CmdNode* node : list) {
      if (node->IsSkill() && node->IsCmdType(T::PASS) && aimed(node)) candidates.push_back(node);
    }
  }
  if (candidates.empty()) {
    for (const CmdNode* node : list) {
      if (!node->IsSkill() && node->IsCmdType(T::PASS) && aimed(node)) candidates.push_back(node);
    }
  }
  return PickNode(candidates.empty() ? list : candidates);
}

const CmdNode* CharaAI::tmp_GetSelectCmdNodeEtc(const List& list, bool skill) {
  List skills;
  List plain;
  for (const CmdNode* node : list) (node->IsSkill() ? skills : plain).push_back(node);
  // Skill nodes are drawn from only when skills are on and at least one exists. With skills off
  // they are not mixed in, so a list of skills alone leads to a pick from an empty list, and
  // Fallback covers a null result.
  return PickNode(skill && !skills.empty() ? skills : plain);
}

// The first skill shot in offered order is taken without a draw; a plain shot is drawn at random.
const CmdNode* CharaAI::tmp_GetSelectCmdNodeShoot(const List& list, bool skill) {
  if (skill) {
    for (const CmdNode* node : list) {
      if (node->IsSkill() && node->IsCmdType(T::SHOOT)) return node;
    }
  }
  return tmp_GetSelectCmdNodeEtc(list, false);
}

const CmdNode* CharaAI::tmp_GetSelectCmdNodeDribbleMove(const List& list) {
  const int32_t strategy = _league->GetTeamStrategy(_chara->GetTeamId());
  // Strategy 1 asks for UP, 2 for DOWN and any other value for CENTER. A node that moves that way
  // is taken without a draw; the random pick below serves when none does.
  const CmdNode::MOVE_TYPE wanted =
      strategy == 1 ? CmdNode::UP : (strategy == 2 ? CmdNode::DOWN : CmdNode::CENTER);
  for (const CmdNode* node : list) {
    if (node->GetMoveType() == wanted) return node;
  }
  return PickNode(list);
}

// per is the chance of SLIDING, the rest goes to PASS_CUT_STANDBY. It starts from the player's own
// values: pass 40 and dribble 60 give 95, pass 60 and dribble 40 give 5, and equal values count as
// low pass.
CMD_TYPE CharaAI::SlidingDraw(const List& nodes, bool skill, bool is_ver2) {
  const bool pass_low = _chara->GetPass() <= _chara->GetDribble();
  int32_t per = pass_low ? 95 : 5;
  if (skill) {
    const bool s = tmp_IsListType_And(nodes, T::SLIDING, T::SKILL);
    const bool c = tmp_IsListType_And(nodes, T::PASS_CUT_STANDBY, T::SKILL);
    if (is_ver2) {
      // Skill offers override the player's values: both give an even draw, the slide alone 95, the
      // cut alone 5, neither leaves the value from above.
      per = s && c ? 50 : (s ? 95 : (c ? 5 : per));
    } else {
      // The other rule differs when both skills are offered: the slide skill then settles it at
      // 95, where the branch above gives 50.
      per = s || (pass_low && !c) ? 95 : 5;
    }
  }
  return CommonDraws::IsPercentTrue(per, &_league->GetRand()) ? T::SLIDING : T::PASS_CUT_STANDBY;
}

// A non-null list marks a corner kick, even if it is empty. Otherwise the virtual GetCalcPassChara
// runs, so the position class has its say.
Chara* CharaAI::SelectReceiver(const std::vector<Chara*>* corner_kick_receivers) {
  return corner_kick_receivers != nullptr ? GetCalcPassChara_CornerKick(*corner_kick_receivers)
                                          : GetCalcPassChara();
}

bool CharaAI::SelectSkill(const List& distinct, bool is_skill_ok) {
  // The decision is asked whenever a skill is offered, even when skills are not allowed.
  if (!tmp_IsListType(distinct, T::SKILL)) return false;
  // Stored before the test on purpose: written as is_skill_ok && IsTrySkill(), the call would be
  // skipped whenever skills are not allowed.
  const bool try_skill = IsTrySkill();
  return is_skill_ok && try_skill;
}

// The type goes into the log and nowhere else; the pick runs over all offered nodes, whatever
// their type.
const CmdNode* CharaAI::Fallback(CMD_TYPE type, const List& nodes, bool skill) {
  engine::LogInfo(
      "select_node=null: select_cmd_type=" + std::to_string(static_cast<int32_t>(type)) + ": ");
  if (const CmdNode* node = tmp_GetSelectCmdNodeEtc(nodes, skill)) return node;
  // Only skill nodes offered with skills off: the first offered node, with no further draw,
  // so the event always gets a command.
  return nodes.empty() ? nullptr : nodes.front();
}

const CmdNode* CharaAI::GetSelectCmdNode(const std::vector<Chara*>* corner_kick_receivers,
                                         const List& nodes, bool is_skill_ok) {
  if (nodes.empty()) return nullptr;
  // Tested before the version switch, so this mode wins over both normal paths. It finds its own
  // receiver and does not take the corner-kick list.
  if (tmp_IsArcheLuneAi()) return GetSelectCmdNode_arche(nodes, is_skill_ok);
  if (_league->IsNormalAiVer2()) {
    return GetSelectCmdNode_normal2(corner_kick_receivers, nodes, is_skill_ok);
  }
  return GetSelectCmdNode_normal(corner_kick_receivers, nodes, is_skill_ok);
}

// Receiver, skill decision, type and node follow in this order. The type and node steps draw from
// the same match stream, so swapping or adding a draw changes the later results of the match.
const CmdNode* CharaAI::GetSelectCmdNode_normal2(const std::vector<Chara*>* corner_kick_receivers,
                                                 const List& nodes, bool is_skill_ok) {
  const List distinct = tmp_AddListType(nodes);
  Chara* receiver = SelectReceiver(corner_kick_receivers);
  const bool skill = SelectSkill(distinct, is_skill_ok);
  // The receiver goes in by address because the type choice may replace it; the pass node below
  // must be picked for the new one.
  const CMD_TYPE type = tmp_GetSelectCmdType_normal2(nodes, &receiver, skill);
  const CmdNode* node =
      type == T::PASS ? tmp_GetSelectCmdNodePass(tmp_CreateList_formType(nodes, T::PASS, skill),
                                                 receiver, skill, true)
                      : tmp_GetSelectCmdNodeEtc(tmp_CreateList_formType(nodes, type, skill), skill);
  return node != nullptr ? node : Fallback(type, nodes, skill);
}

// Picks a table, with later rules overriding earlier ones, then walks it. Keeper and tackle
// choices have no rows in these tables and are drawn after the walk finds nothing.
CMD_TYPE CharaAI::tmp_GetSelectCmdType_normal2(const List& nodes, Chara** receiver, bool skill) {
  KstRandom& rand = _league->GetRand();
  const bool try_skill = IsTrySkill();
  const Table* table = &kNormal;
  const bool is_encount = tmp_IsListType(nodes, T::DRIBBLE);
  if (IsUseSkillNow(static_cast<int32_t>(ST::DRIBBLE))) {
    // The will to keep dribbling falls with use: 100 per cent at count 0, 70 at 1, 30 from 2 on.
    const int32_t per = _dribble_keep_cnt == 0 ? 100 : (_dribble_keep_cnt == 1 ? 70 : 30);
    if (CommonDraws::IsPercentTrue(per, &rand)) {
      table = &kNormalDribble;
    } else if (Chara* attack = GetCalcPassChara_Attack(false)) {
      *receiver = attack;
    }
    // Counts encounters in which the dribble skill was usable, whichever way the draw fell.
    if (is_encount) ++_dribble_keep_cnt;
  } else if (is_encount && IsSafe(50.0f)) {
    table = &kNormalDribbleMove;
  }
  // Without a receiver the dribble table replaces whatever was set above.
  if (*receiver == nullptr) table = &kNormalDribble;
  // Deep in the other half the tables chosen so far are dropped. The bound is strict: exactly 0.85
  // leaves them in force.
  if (_chara->GetCalcInvadeRate() > 0.85f) {
    bool other_shooter = false;
    if (try_skill) {
      for (Chara* mate : _league->GetMyTeamAry(*_chara)) {
        // Once a shooter is found the left side stops further skill checks. The array can hold
        // null entries, and the holder itself must not count as the other shooter.
        other_shooter =
            other_shooter || (mate != nullptr && mate != _chara &&
                              mate->IsUseSkill_Ok({static_cast<int32_t>(ST::SHOOT),
                                                   static_cast<int32_t>(ST::DIRECT_SHOOT)}));
      }
    }
    if (other_shooter) {
      table = &kNormalPass;
    } else {
      // Drawn before the receiver is looked at, so this branch uses the stream in the same way
      // with or without one.
      const bool direct = CommonDraws::IsPercentTrue(50, &rand);
      if (*receiver != nullptr) {
        table = direct ? &kNormalDirectShoot : &kNormalShoot;
      } else {
        table = direct ? &kNormalDirectShootDribble : &kNormalShootDribble;
      }
    }
    // The holder could use a shoot skill but none is among the offers. This replaces the table
    // just chosen, so that a plain shot is not taken while any other row matches.
    if (IsUseSkillNow(static_cast<int32_t>(ST::SHOOT)) &&
        !tmp_IsListType_And(nodes, T::SHOOT, T::SKILL)) {
      table = &kNormalShootStanby;
    }
  }
  const CMD_TYPE walked = Walk(*table, nodes, skill);
  if (walked != T::NONE) return walked;
  if (tmp_IsListType(nodes, T::KEEPER_CATCH) && tmp_IsListType(nodes, T::KEEPER_PUNCHING)) {
    int32_t per = 50;
    if (skill) {
      const bool c = tmp_IsListType_And(nodes, T::KEEPER_CATCH, T::SKILL);
      const bool p = tmp_IsListType_And(nodes, T::KEEPER_PUNCHING, T::SKILL);
      // A skill on one side alone settles it: 100 is a sure catch, 0 a sure punch. Skills on both
      // or neither leave an even draw.
      per = c && !p ? 100 : (p && !c ? 0 : 50);
    }
    return CommonDraws::IsPercentTrue(per, &rand) ? T::KEEPER_CATCH : T::KEEPER_PUNCHING;
  }
  if (tmp_IsListType(nodes, T::SLIDING) && tmp_IsListType(nodes, T::PASS_CUT_STANDBY)) {
    return SlidingDraw(nodes, skill, true);
  }
  return T::NONE;
}

// The first offered type in the chain decides alone. If a shot is offered and IsTryShoot says no,
// the type stays NONE and the pass test below is not reached.
const CmdNode* CharaAI::GetSelectCmdNode_normal(const std::vector<Chara*>* corner_kick_receivers,
                                                const List& nodes, bool is_skill_ok) {
  const List distinct = tmp_AddListType(nodes);
  Chara* receiver = SelectReceiver(corner_kick_receivers);
  const bool skill = SelectSkill(distinct, is_skill_ok);
  CMD_TYPE type = T::NONE;
  if (tmp_IsListType(distinct, T::SHOOT)) {
    type = IsTryShoot() ? T::SHOOT : T::NONE;
  } else if (tmp_IsListType(distinct, T::PASS)) {
    type = receiver != nullptr ? T::PASS : T::NONE;
  } else if (tmp_IsListType(distinct, T::DRIBBLE_MOVE)) {
    type = T::DRIBBLE_MOVE;
  } else if (tmp_IsListType(distinct, T::KEEPER_PUNCHING)) {
    // With skills on the left side is false, so no draw is made here and the default case below
    // picks with skills preferred.
    if (!skill && CommonDraws::IsPercentTrue(50, &_league->GetRand())) type = T::KEEPER_PUNCHING;
  } else if (tmp_IsListType(distinct, T::SLIDING) &&
             tmp_IsListType(distinct, T::PASS_CUT_STANDBY)) {
    type = SlidingDraw(distinct, skill, false);
  }
  const CmdNode* node = nullptr;
  switch (type) {
    case T::SHOOT:
      node = tmp_GetSelectCmdNodeShoot(tmp_CreateList_formType(nodes, T::SHOOT, skill), skill);
      break;
    case T::PASS:
      // The flag is false, but the receiver cannot be null here: PASS was chosen only with one.
      node = tmp_GetSelectCmdNodePass(tmp_CreateList_formType(nodes, T::PASS, skill), receiver,
                                      skill, false);
      break;
    case T::DRIBBLE_MOVE:
      node =
          tmp_GetSelectCmdNodeDribbleMove(tmp_CreateList_formType(nodes, T::DRIBBLE_MOVE, false));
      break;
    case T::KEEPER_PUNCHING:
      node =
          tmp_GetSelectCmdNodeEtc(tmp_CreateList_formType(nodes, T::KEEPER_PUNCHING, false), false);
      break;
    case T::SLIDING:
    case T::PASS_CUT_STANDBY:
      node = tmp_GetSelectCmdNodeEtc(tmp_CreateList_formType(nodes, type, skill), skill);
      break;
    // NONE lands here. Passes are left out, so a holder without a receiver does something else
    // with the ball; skill nodes stay in only when skills are on.
    default: {
      List others;
      for (const CmdNode* n : nodes) {
        if (!n->IsCmdType(T::PASS) && (skill || !n->IsSkill())) others.push_back(n);
      }
      node = tmp_GetSelectCmdNodeEtc(others, skill);
      break;
    }
  }
  return node != nullptr ? node : Fallback(type, nodes, skill);
}

}  // namespace LeagueGame2

namespace LeagueGame2 {

bool CharaAI::tmp_IsArcheLuneAi() const {
  if (!_league->IsEnableArcheLuneAi() || !_league->IsArcheLuneEvent() || _chara->IsEnemy() ||
      _chara->IsKeeper()) {
    return false;
  }
  const int32_t mine = _league->GetTeamScore(0);
  const int32_t theirs = _league->GetTeamScore(1);
  // A level score is enough in the first half but not in the second: at 1-1 this is true before
  // the break and false after it.
  return _league->IsSecondHalf() ? mine > theirs : mine >= theirs;
}

const CmdNode* CharaAI::GetSelectCmdNode_arche(const List& nodes, bool is_skill_ok) {
  // Asked on every call, without first checking that a skill is on offer as SelectSkill does.
  const bool try_skill = IsTrySkill();
  const bool skill = is_skill_ok && try_skill;
  Chara* receiver = tmp_GetCalcPassChara_Arche();
  const CMD_TYPE type = tmp_GetSelectCmdType_arche(nodes, skill, receiver);
  const CmdNode* node =
      type == T::PASS ? tmp_GetSelectCmdNodePass(tmp_CreateList_formType(nodes, T::PASS, skill),
                                                 receiver, skill, false)
                      : tmp_GetSelectCmdNodeEtc(tmp_CreateList_formType(nodes, type, skill), skill);
  return node != nullptr ? node : Fallback(type, nodes, skill);
}

// The later rules win: first the share of turns played, then the holder's dribble skill, and from
// 0.85 on the shooting rules, which discard both.
CMD_TYPE CharaAI::tmp_GetSelectCmdType_arche(const List& nodes, bool skill, Chara* receiver) {
  const float t = _league->GetTurnCntNormalize();
  const Table* table = t >= 0.7f ? &kArchePassAttack : &kArchePass;
  if (IsUseSkillNow(static_cast<int32_t>(ST::DRIBBLE))) {
    // With nobody to pass to at the 70 limit, the dribble skill goes ahead of the pass skill;
    // otherwise the pass skill leads.
    table = Candidates(Chara::SAFE_PASS, 70.0f).empty() ? &kArcheDribbleKeep : &kArcheDribble;
  }
  if (t >= 0.85f) {
    table = &kArcheShoot;
    const std::vector<int32_t> shoot = {static_cast<int32_t>(ST::SHOOT),
                                        static_cast<int32_t>(ST::DIRECT_SHOOT)};
    if (receiver != nullptr && receiver->IsUseSkill_Ok(shoot)) {
      // A receiver who can shoot makes the plain pass rank above the plain shot, the reverse of
      // kArcheShoot.
      table = &kArchePassAttack2;
    }
    if (skill) {
      if (IsUseSkillNow(static_cast<int32_t>(ST::SHOOT))) {
        // This also replaces the table set for a shooting receiver: the holder waits for its own
        // skill shot.
        if (!tmp_IsListType_And(nodes, T::SHOOT, T::SKILL)) table = &kArcheShootStanby;
      } else {
        for (Chara* mate : _league->GetMyTeamAry(*_chara)) {
          if (mate == nullptr || mate == _chara ||
              !mate->IsUseSkill_Ok({static_cast<int32_t>(ST::SHOOT)})) {
            continue;
          }
          if (!_league->IsTurnPhase_NextQuick()) table = &kArcheShooterPassWait;
          // One able team mate is enough. The phase test does not depend on which one, so looking
          // further would change nothing.
          break;
        }
      }
    }
  }
  const CMD_TYPE walked = Walk(*table, nodes, skill);
  if (walked != T::NONE) return walked;
  if (tmp_IsListType(nodes, T::SLIDING) && tmp_IsListType(nodes, T::PASS_CUT_STANDBY)) {
    return SlidingDraw(nodes, skill, false);
  }
  return T::NONE;
}

Chara* CharaAI::tmp_GetCalcPassChara_Arche() {
  const float t = _league->GetTurnCntNormalize();
  const auto type = [](ST st) { return static_cast<int32_t>(st); };
  // A dribbler without a pass skill holds on to the ball until 0.95 of the turns and looks for
  // safe receivers first.
  const bool keep = _chara->IsHaveSkill({type(ST::DRIBBLE)}) && t <= 0.95f &&
                    !_chara->IsHaveSkill({type(ST::PASS)});
  std::vector<Chara*> list;
  if (keep) {
    list = Candidates(Chara::SAFE_PASS, 70.0f);
    if (list.empty()) list = CreatePassListPass(Chara::PASS_FLG_NONE);
  } else {
    // Up to and including half of the turns the defensive list is used, after that the general
    // one.
    list = t <= 0.5f ? CreatePassListDefence() : CreatePassListPass(Chara::PASS_FLG_NONE);
  }
  if (list.empty()) return nullptr;
  const bool behind =
      _league->GetTeamScore(_chara->GetTeamId()) <= _league->GetTeamScore(1 - _chara->GetTeamId());
  std::vector<std::pair<int32_t, Chara*>> scored;
  for (Chara* c : list) {
    const POSITION_CATEGORY cat = c->GetPositionCategory();
    // Stamina separates players with equal bonuses. At 0.3 a DF with stamina 500 and no skill
    // scores 20500, while an MF with the same stamina and a usable PASS skill scores 40500 and
    // gets the ball.
    int32_t score = c->GetStamina() + (t <= 0.5f && cat == POSITION_CATEGORY::DF ? 20000 : 10000);
    if (t >= 0.95f && behind && cat == POSITION_CATEGORY::FW) score += 40000;
    if (c->IsUseSkill_Ok({type(ST::PASS)})) score += 30000;
    if (c->IsUseSkill_Ok({type(ST::DRIBBLE)})) score += 20000;
    // These outweigh the other bonuses. At 0.95 and level, an FW with PASS and DRIBBLE has 100000
    // before stamina, a player with SHOOT alone 110000; SHOOT and DIRECT_SHOOT together add
    // 210000.
    if (t >= 0.9f) {
      if (c->IsUseSkill_Ok({type(ST::SHOOT)})) score += 100000;
      if (c->IsUseSkill_Ok({type(ST::DIRECT_SHOOT)})) score += 110000;
    }
    if (c->GetActionPointBonusCharaData() != nullptr && t <= 0.15f &&
        c->GetTotalBallGetCnt() <= 10) {
      score += 50000;
    }
    scored.emplace_back(score, c);
  }
  // Compares scores alone, so pointer values, which can differ between runs, do not enter. front()
  // is valid because an empty list has already returned null.
  std::sort(scored.begin(), scored.end(),
            [](const auto& a, const auto& b) { return a.first > b.first; });
  return scored.front().second;
}

}  // namespace LeagueGame2
