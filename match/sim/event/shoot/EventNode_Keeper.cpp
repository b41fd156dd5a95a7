// The keeper's catch and punch, and the rebound off the post.

#include "match/sim/event/shoot/EventNode_Keeper.h"

#include <limits>

#include "data/skill/SkillDataActive.h"
#include "foundation/common/CommonDraws.h"
#include "match/sim/Chara.h"
#include "match/sim/CmdNode.h"
#include "match/sim/Def.h"
#include "match/sim/LeagueContext.h"
#include "match/sim/LeagueUtil.h"
#include "match/sim/event/EventActionCombo.h"
#include "match/sim/event/EventLeague.h"
#include "match/sim/event/EventPitch.h"
#include "match/sim/event/restart/EventNode_BallSideOut.h"
#include "match/sim/event/restart/EventNode_CornerKick.h"
#include "match/sim/event/restart/EventNode_GoalKick.h"
#include "match/sim/event/shoot/EventNode_Goal.h"

namespace LeagueGame2 {
namespace {

// Settles the duel between keeper and shooter and leads to what follows it. OnExeEvent decides the
// winner and stores the outcome in members, which OnPlayResultDemo reads to choose the cut-ins. A
// catch ends in a restart by the keeper or a goal; a punch can also give a corner, a ball out at
// the side, a loose pass or a hit on the post. Follow-ups are queued during execution, while a
// punched pass and the counting of a goal wait for the result demo. Random choices share the
// match's generator, so adding or reordering draws changes later results.
constexpr float NEAR_KEEPER_MIN = 100.0f;
constexpr float NEAR_KEEPER_MAX = 400.0f;

// The shot check, or the tutorial's shooter who always wins; true when the keeper wins.
bool DecideKeeper(EventLeague& league, Chara& shooter, int32_t shoot_pow, Chara& keeper) {
  if (league.IsTutorial()) {
    // The shot check is skipped here, so both success marks are set by hand.
    shooter.SetCmdSuccess(true);
    keeper.SetCmdSuccess(false);
    return false;
  }
  // The check answers for the shooter, hence the negation.
  return !LeagueUtil::ExeShootCheck(league.GetLeagueContext(), shooter, shoot_pow, keeper);
}

// The duel's title, from the user's side.
std::string DuelTitle(const Chara& keeper, const Chara& shooter) {
  // Either player may be without a command; the title is then empty.
  if (!keeper.GetCmdNode() || !shooter.GetCmdNode()) return {};
  return LeagueUtil::GetCalcDemoTitle(keeper, *keeper.GetCmdNode(), shooter, *shooter.GetCmdNode());
}

// The side's player whose advance is greatest but not above half the pitch; the first wins a
// tie.
Chara* GetFrontChara(const std::vector<Chara*>& side) {
  Chara* front = nullptr;
  float best = -std::numeric_limits<float>::max();
  for (Chara* c : side) {
    const float rate = c->GetCalcInvadeRate();
    // Exactly 0.5 still counts. With rates 0.3, 0.5 and 0.6 the second player is taken; if
    // everyone is beyond half the result is null.
    if (rate > 0.5f || rate <= best) continue;
    best = rate;
    front = c;
  }
  return front;
}

// The goal is counted now and the match saved with the goal as its current event, so a resumed
// match restarts at the goal.
void SaveGoal(EventPitch& pitch, Chara& shooter) {
  // The score and the shooter's count are raised before the save is sent, so that the saved match
  // already contains this goal.
  pitch.AddScore(shooter);
  shooter.AddShootSuccessCnt();
  // A temporary event that serves just to describe the save; the goal that will be played is the
  // one queued by OnExeEvent. It needs the owner set, because its record is written from the
  // scorer and his command.
  EventNode_Goal goal(pitch);
  goal.Startup(&pitch.GetEventLeague());
  goal.SetOwner(&shooter);
  pitch.SendSaveData_forMetaObj(goal);
}

}  // namespace

// Draws one player from those standing 100 to 400 away from the keeper, both ends included. If
// nobody is in that ring the whole list is used, so a list with players in it still yields one. An
// empty list gives null without a draw.
Chara* DrawNearKeeperChara(EventLeague& league, const Chara& keeper,
                           const std::vector<Chara*>& list) {
  if (list.empty()) return nullptr;
  std::vector<Chara*> near;
  for (Chara* c : list) {
    const engine::Vec2 d = c->GetPos() - keeper.GetPos();
    const float len = d.x * d.x + d.y * d.y;
    // Compares squares to avoid the root: an offset of (60, 80) gives 10000 and is just inside,
    // (300, 400) gives 250000 and is outside. The lower bound also drops the keeper himself, at
    // distance 0, when the list includes him.
    if (len >= NEAR_KEEPER_MIN * NEAR_KEEPER_MIN && len <= NEAR_KEEPER_MAX * NEAR_KEEPER_MAX) {
      near.push_back(c);
    }
  }
  const std::vector<Chara*>& pool = near.empty() ? list : near;
  KstRandom* rand = &league.GetLeagueContext().GetRand();
  return pool[static_cast<size_t>(
      CommonDraws::GetRandVal(0, static_cast<int32_t>(pool.size()), rand))];
}

// In these duels the owner is the keeper and event parameter 0 is the shooter; the methods below
// rely on that order.
void KeeperDuelEvent::onStartupEvent() {
  AddEventChara(GetEventOwnerChara());
  AddEventChara(GetEventParamChara(0));
}

void KeeperDuelEvent::onStartupResultDemo() {
  AddEventSkill(CmdSkill(GetEventParamChara(0)));
  AddEventSkill(CmdSkill(GetEventOwnerChara()));
}

// Adds a cut-in with the pair, the title and the success rate filled in, and returns it so that
// the caller can go on setting it up.
EventDemo& KeeperDuelEvent::AddKeeperDuelDemo(const std::string& demo_name, bool is_rev,
                                              Chara& keeper, Chara& shooter) {
  return SetShootDuel(CreateAddDemo(demo_name, is_rev), &shooter, &keeper)
      .SetFateChara({&keeper, &shooter})
      .SetDemoTitle(DuelTitle(keeper, shooter))
      .SetSuccessPer(LeagueUtil::GetCalcDemoSuccessPer(keeper, shooter));
}

// Shows the keeper's skill before the duel itself, using the skill's first demo and the point
// value he had when the demo started.
void KeeperDuelEvent::AddKeeperSkillDemo(const SkillDataActive& skill, bool is_rev, Chara& keeper,
                                         Chara& shooter) {
  CreateAddDemo(skill.GetDemoName(0), is_rev)
      .SetDemo_2P({&keeper})
      .SetSkill(&keeper, &skill, GetDemoStartSPPoint(keeper))
      .SetFateChara({&keeper, &shooter});
}

void EventNode_KeeperCatch::OnExeEvent() {
  Chara* keeper = GetEventOwnerChara();
  Chara* shooter = GetEventParamChara(0);
  // Cleared before the null check, so an event without its players cannot show a goal.
  _is_goal = false;
  if (!keeper || !shooter) return;
  const bool is_keeper_win = DecideKeeper(*GetLeague(), *shooter, _shoot_pow, *keeper);
  const SkillDataActive* skill = CmdSkill(keeper);
  // The use is counted whether the skill helped or not.
  if (skill) keeper->AddSkillUseCount(*skill);
  if (is_keeper_win) {
    // False because the ball did not go out: the keeper restarts from his hands, without the goal
    // kick's opening demo.
    PushFollowUp(std::make_unique<EventNode_GoalKick>(GetPitch(), false), keeper, {});
    keeper->AddFan(skill ? Def::FAN_VAL_KEEPER_CATCH_WIN_SP : Def::FAN_VAL_KEEPER_CATCH_WIN);
  } else {
    _is_goal = true;
    // The goal belongs to the shooter, so he becomes the owner of the follow-up.
    PushFollowUp(std::make_unique<EventNode_Goal>(GetPitch()), shooter, {});
    keeper->AddFan(skill ? Def::FAN_VAL_KEEPER_CATCH_LOSE_SP : Def::FAN_VAL_KEEPER_CATCH_LOSE);
  }
}

void EventNode_KeeperCatch::OnPlayResultDemo() {
  Chara* keeper = GetEventOwnerChara();
  Chara* shooter = GetEventParamChara(0);
  if (!keeper || !shooter) return;
  const bool is_rev = IsDemoRev(*shooter);
  SetTitle(DuelTitle(*keeper, *shooter));
  if (const SkillDataActive* skill = CmdSkill(keeper)) {
    AddKeeperSkillDemo(*skill, is_rev, *keeper, *shooter);
  }
  const SkillDataActive* shoot_skill = CmdSkill(shooter);
  // The opening depends on the shooter's skill; the keeper's own skill has already had its cut-in
  // above.
  AddKeeperDuelDemo(shoot_skill ? "keeper_begin_catch_sp" : "keeper_begin_catch", is_rev, *keeper,
                    *shooter);
  if (!_is_goal) {
    AddKeeperDuelDemo("keeper_begin_catch_win", is_rev, *keeper, *shooter);
    SetReqCmdNodeClear(keeper);
    if (EventActionCombo* combo = GetActionCombo()) combo->UpdateActionComboResetCheck(keeper);
    return;
  }
  AddKeeperDuelDemo(shoot_skill ? shoot_skill->GetDemoName(1) : "keeper_lose", is_rev, *keeper,
                    *shooter);
  // The goal is counted here and not in OnExeEvent, which merely queues its event. Leaving this
  // step out would play a goal that is missing from the score.
  SaveGoal(GetPitch(), *shooter);
}

void EventNode_KeeperPunching::OnExeEvent() {
  Chara* keeper = GetEventOwnerChara();
  Chara* shooter = GetEventParamChara(0);
  _has_pass = false;
  // Drops the pass of an earlier run, so that the result demo cannot push an old receiver.
  _tmp_pass_data = {};
  if (!keeper || !shooter) return;
  EventLeague& league = *GetLeague();
  LeagueContext& ctx = league.GetLeagueContext();
  const bool is_keeper_win = DecideKeeper(league, *shooter, _shoot_pow, *keeper);
  // The three candidates come first, whatever the outcome, so their draws always happen.
  Chara* front = GetFrontChara(ctx.GetMyTeamAry(*keeper));
  // The attacker comes from the shooter's side and the mate from the keeper's; either is null if
  // that side is empty.
  Chara* attacker = DrawNearKeeperChara(league, *keeper, ctx.GetMyTeamAry(*shooter));
  Chara* mate = DrawNearKeeperChara(league, *keeper, ctx.GetMyTeamAry(*keeper));
  int32_t corner_per = Def::KEEPER_PUNCHING_CORNER_KICK_PER;
  int32_t side_out_per = Def::KEEPER_PUNCHING_THROW_IN;
  const SkillDataActive* skill = CmdSkill(keeper);
  if (skill) {
    keeper->AddSkillUseCount(*skill);
    // A keeper skill replaces both chances together, so corner and side-out stay a matched pair.
    corner_per = Def::KEEPER_SP_PUNCHING_CORNER_KICK_PER;
    side_out_per = Def::KEEPER_SP_PUNCHING_THROW_IN;
  }
  _is_goal = false;
  if (is_keeper_win) {
    OnKeeperWin(*keeper, *shooter, front, attacker, mate, corner_per, side_out_per);
    return;
  }
  // The draw stands first in the condition, so it happens in the tutorial too, where the result is
  // a goal regardless. Elsewhere a draw of 4 or less hits the post.
  if (Draw(0, 100) > 4 || league.IsTutorial()) {
    _is_goal = true;
    PushFollowUp(std::make_unique<EventNode_Goal>(GetPitch()), shooter, {});
  } else {
    PushFollowUp(std::make_unique<EventNode_GoalPost>(GetPitch(), shooter), keeper, {});
  }
  // Being beaten counts for the fans in the same way whether the ball goes in or hits the post.
  keeper->AddFan(skill ? Def::FAN_VAL_KEEPER_PUNCHING_LOSE_SP : Def::FAN_VAL_KEEPER_PUNCHING_LOSE);
}

// Picks one outcome in a fixed order: corner, then ball out at the side, then a pass. Each later
// chance applies just to the punches left over by the earlier ones, so changing the corner chance
// also shifts the others.
void EventNode_KeeperPunching::OnKeeperWin(Chara& keeper, Chara& shooter, Chara* front,
                                           Chara* attacker, Chara* mate, int32_t corner_per,
                                           int32_t side_out_per) {
  if (EventActionCombo* combo = GetActionCombo()) combo->UpdateActionComboResetCheck(&keeper);
  _is_corner_kick = Draw(0, 100) < corner_per;
  if (_is_corner_kick) {
    // A reserved substitution is pushed ahead of the corner, and the kicker is chosen after that.
    PushMemberChangeIfReserved(GetLeague()->GetLeagueContext().GetBallChara());
    Chara* kicker = GetCornerKickChara(shooter);
    const bool is_bottom = Draw(0, 100) < 50;
    PushFollowUp(std::make_unique<EventNode_CornerKick>(GetPitch(), is_bottom), kicker, {});
    keeper.AddFan(CmdSkill(&keeper) ? Def::FAN_VAL_KEEPER_PUNCHING_WIN_SP
                                    : Def::FAN_VAL_KEEPER_PUNCHING_WIN);
    return;
  }
  if (Draw(0, 100) < side_out_per) {
    const bool is_bottom = Draw(0, 100) < 50;
    const float x_line_scale =
        CommonDraws::GetRandVal(0.8f, 0.95f, &GetLeague()->GetLeagueContext().GetRand());
    PushFollowUp(
        std::make_unique<EventNode_BallSideOut>(GetPitch(), is_bottom, x_line_scale, &shooter),
        &shooter, {});
    return;
  }
  _has_pass = true;
  // A front player gets the ball on a draw up to 49, as a pass that cannot be cut. Without one the
  // draw is skipped.
  if (front && Draw(0, 100) <= 49) {
    _tmp_pass_data = {&keeper, front, false};
    return;
  }
  // The side-out chance is used again here to decide between attacker and mate. The receiver can
  // be null; the result demo checks for that before it pushes the pass.
  Chara* receiver = attacker && Draw(0, 100) < side_out_per ? attacker : mate;
  _tmp_pass_data = {&keeper, receiver, true};
}

void EventNode_KeeperPunching::OnPlayResultDemo() {
  Chara* keeper = GetEventOwnerChara();
  Chara* shooter = GetEventParamChara(0);
  if (!keeper || !shooter) return;
  const bool is_rev = IsDemoRev(*shooter);
  EventPitch& pitch = GetPitch();
  SetTitle(DuelTitle(*keeper, *shooter));
  const SkillDataActive* skill = CmdSkill(keeper);
  if (skill) {
    AddKeeperSkillDemo(*skill, is_rev, *keeper, *shooter);
    const std::string begin = skill->GetDemoName(1);
    // A skill may have no punching demo of its own, in which case the common one is played.
    AddKeeperDuelDemo(pitch.IsExistDemoData(begin) ? begin : "keeper_begin_punching_sp", is_rev,
                      *keeper, *shooter);
  } else {
    AddKeeperDuelDemo("keeper_begin_punching", is_rev, *keeper, *shooter);
  }
  // A shot against the post also comes this way, since it is not a goal: the winning punch is
  // shown here, and the post's own cut-in belongs to the follow-up event.
  if (!_is_goal) {
    const std::string win = skill ? skill->GetDemoName(2) : std::string();
    AddKeeperDuelDemo(skill && pitch.IsExistDemoData(win) ? win : "keeper_begin_punching_win",
                      is_rev, *keeper, *shooter);
    SetReqCmdNodeClear(keeper);
  } else {
    const SkillDataActive* shoot_skill = CmdSkill(shooter);
    AddKeeperDuelDemo(shoot_skill ? shoot_skill->GetDemoName(1) : "keeper_lose", is_rev, *keeper,
                      *shooter);
  }
  if (_has_pass && _tmp_pass_data.end_chara) {
    // The dummy pass is set after the clear request above, and the chain is pushed after the
    // duel's cut-ins have been added.
    keeper->SetCmdNode(KeepDummyPass("", _tmp_pass_data.end_chara));
    PushPassChain(*keeper, *_tmp_pass_data.end_chara, _tmp_pass_data.is_passcut, true);
  }
  if (_is_goal) SaveGoal(pitch, *shooter);
  if (_is_corner_kick) CreateAddDemo("ball_out_bottom", is_rev);
}

void EventNode_GoalPost::onStartup() {
  const Chara* keeper = GetEventOwnerChara();
  if (!keeper) return;
  // Drawn from both sides, so the rebound can fall to either team. It happens at startup because
  // onStartupEvent already registers the receiver.
  _pass_chara = DrawNearKeeperChara(*GetLeague(), *keeper, GetPitch().GetAllCharaList());
}

void EventNode_GoalPost::onStartupEvent() {
  AddEventChara(_shoot_chara);
  AddEventChara(_pass_chara);
}

void EventNode_GoalPost::OnExeEvent() {
  Chara* keeper = GetEventOwnerChara();
  if (!keeper || !_pass_chara) return;
  GetLeague()->SetBallChara(_pass_chara);
  // The post is no player, so the keeper acts as the passer of the rebound and carries the dummy
  // command.
  keeper->SetCmdNode_UseStamina(KeepDummyPass("Goalpost", _pass_chara), true);
  PushPassChain(*keeper, *_pass_chara, true, true);
}

void EventNode_GoalPost::OnPlayResultDemo() {
  Chara* keeper = GetEventOwnerChara();
  if (_shoot_chara) {
    // The duel setup comes first and its two sides are then replaced: the keeper takes the first
    // and the second stays empty.
    SetShootDuel(CreateAddDemo("gall_post", IsDemoRev(*_shoot_chara)), _shoot_chara, keeper)
        .SetDemo_1P({keeper})
        .SetDemo_2P({})
        .SetFateChara({keeper, _shoot_chara});
  }
  // Requested even when there is no shooter and so no cut-in.
  SetReqCmdNodeClear(keeper);
}

}  // namespace LeagueGame2
