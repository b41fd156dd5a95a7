// The receiver's shot choice, the shot and the keeper's choice.

#include "match/sim/event/shoot/EventNode_Shoot.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "data/skill/SkillDataActive.h"
#include "foundation/common/CommonDraws.h"
#include "foundation/record/Value.h"
#include "match/sim/Chara.h"
#include "match/sim/CmdNode.h"
#include "match/sim/Def.h"
#include "match/sim/LeagueContext.h"
#include "match/sim/LeagueUtil.h"
#include "match/sim/RecordRead.h"
#include "match/sim/event/EventCmdPanel.h"
#include "match/sim/event/EventLeague.h"
#include "match/sim/event/EventPitch.h"
#include "match/sim/event/LeagueCmdNode.h"
#include "match/sim/event/restart/EventNode_CornerKick.h"
#include "match/sim/event/restart/EventNode_GoalKick.h"
#include "match/sim/event/shoot/EventNode_Keeper.h"

namespace LeagueGame2 {
namespace {

using PANEL = EventCmdPanel::SET_PIECE_PANEL;

// The shooter aims at the goal he attacks, level with the ball.
void AimAtGoal(EventLeague& league, Chara& shooter) {
  // With no one holding the ball, the shooter's own y stands in, so the target is valid either
  // way; the x comes from the attacked goal in both cases.
  const Chara* holder = league.GetLeagueContext().GetBallChara();
  const float y = holder ? holder->GetPos().y : shooter.GetPos().y;
  shooter.SetTergetPos({shooter.GetGoalPos().x, y});
}

}  // namespace

// The choice is left in the command panel, and OnExeEvent picks it up from there. An
// auto-selecting receiver is settled at once and sees no input cut-in; otherwise the cut-in
// matching the pass is played while the panel is open.
void EventNode_ShootSelect::StartupUserInput() {
  Chara* receiver = GetEventOwnerChara();
  if (!receiver) return;
  EventCmdPanel& panel = GetLeague()->GetCmdPanel();
  panel.StartSetPieceCmdPanel(PANEL::SHOOT_SELECT, *receiver, {});
  if (GetLeague()->GetLeagueContext().IsInputAutoSelect(*receiver)) {
    // If the automatic choice fails, the panel is cleared rather than left open for a player who
    // gives no input.
    if (!panel.ExeAutoSelect(*receiver, true)) panel.Clear();
    return;
  }
  const bool is_low = IsCmd(GetEventParamChara(0), CMD_TYPE::LOW_PASS);
  PlayInputDemo(is_low ? "input_shoot_select_low" : "input_shoot_select", IsDemoRev(*receiver),
                {receiver});
}

void EventNode_ShootSelect::OnExeEvent() {
  Chara* receiver = GetEventOwnerChara();
  const CmdNode* node = GetLeague()->GetCmdPanel().GetResultNode();
  // Without a result node the event ends here: no command is set and no shot follows.
  if (!receiver || !node) return;
  AimAtGoal(*GetLeague(), *receiver);
  // The command must be on the receiver before the shot is queued, because
  // EventNode_Shoot::onStartup takes its shot command from the shooter and falls back to a dummy
  // one if there is none.
  receiver->SetCmdNode_UseStamina(node, true);
  if (node->IsCmdType(CMD_TYPE::SHOOT) || node->IsCmdType(CMD_TYPE::DIRECT_SHOOT)) {
    PushFollowUp(std::make_unique<EventNode_Shoot>(GetPitch(), GetEventParamChara(0)), receiver,
                 {});
  }
}

void EventNode_ShootSelect::OnPlayResultDemo() {
  Chara* receiver = GetEventOwnerChara();
  if (!receiver || !receiver->GetCmdNode()) return;
  const std::string id = receiver->GetCmdNode()->GetId();
  // Just these two ids, the choices not to shoot, show the ball being received. After a shot is
  // chosen, EventNode_Shoot plays the cut-ins instead.
  if (id != "shoot_select_none" && id != "cant_move_shoot_select_none") return;
  // Anything but a high pass, including no passer or a passer without a command, plays the low
  // ending.
  CreateAddDemo(IsCmd(GetEventParamChara(0), CMD_TYPE::HI_PASS) ? "pass_hi_end" : "pass_low_end",
                IsDemoRev(*receiver))
      .SetDemo_1P({receiver});
}

// Fixes the shot command for the whole event. A shooter without one gets a plain, not direct, shot
// that the panel keeps, so the later checks on _shoot_node and on his command have something to
// read.
void EventNode_Shoot::onStartup() {
  Chara* shooter = GetEventOwnerChara();
  if (!shooter) return;
  _shoot_node = shooter->GetCmdNode();
  if (!_shoot_node) {
    _shoot_node = KeepShootNode("dummy", "dummy", -1, false);
    shooter->SetCmdNode_UseStamina(_shoot_node, true);
  }
}

void EventNode_Shoot::onStartupEvent() {
  if (Chara* shooter = GetEventOwnerChara()) {
    _keeper_chara = GetPitch().GetTargetTeamKeeper(*shooter);
  }
  AddEventChara(_keeper_chara);
}

// Turns distance into a chance: the rate is distance over shoot range, and the stretch from t to 1
// is scaled to 0 to 1 and multiplied by k. If t and k were both 0.5, a rate of 0.75 would give f =
// 0.25 * 2 = 0.5 and a result of 25.
std::optional<int32_t> EventNode_Shoot::GetBallOutPer(const Chara& shooter) const {
  const float range = shooter.GetShootRange();
  // The zero check also guards the division by range below.
  if (range == 0.0f || IsCmd(&shooter, CMD_TYPE::SKILL)) return std::nullopt;
  const bool is_direct = _shoot_node && _shoot_node->IsCmdType(CMD_TYPE::DIRECT_SHOOT);
  const float t = is_direct ? Def::SHOOT_DIRECT_NOMISS_RANGE : Def::SHOOT_NOMISS_RANGE;
  const float k = is_direct ? Def::SHOOT_DIRECT_MISS_PER_MAX : Def::SHOOT_MISS_PER_MAX;
  const engine::Vec2 d = shooter.GetGoalPos() - shooter.GetPos();
  const float rate = std::sqrt(d.x * d.x + d.y * d.y) / range;
  // No value differs from a value of 0: a rate exactly at t returns 0, and the caller then still
  // takes its draw.
  if (rate < t) return std::nullopt;
  // The clamp caps a shot from beyond the full range at f = 1, so the chance does not grow past k.
  const float f = std::clamp((rate - t) * (1.0f / (1.0f - t)), 0.0f, 1.0f);
  return static_cast<int32_t>(k * f * 100.0f);
}

// Settles the shot in a fixed order: power, blockers, distance draw, power check, follow-up event,
// fans. The draws come from the match's random stream, so moving or adding one changes the results
// of those after it.
void EventNode_Shoot::OnExeEvent() {
  Chara* shooter = GetEventOwnerChara();
  if (!shooter || !_keeper_chara) return;
  EventLeague& league = *GetLeague();
  // Aiming comes before the ball is handed to the keeper below, since it reads the y of the
  // current ball holder.
  AimAtGoal(league, *shooter);
  shooter->SetStopCnt(Def::ACTION_STOP_CNT);
  shooter->AddShootCnt(false);
  // The keeper gets the ball whatever the outcome, even when the shot later turns out to fly wide.
  league.SetBallChara(_keeper_chara);

  _shoot_result = SHOOT_RESULT::NONE;
  _shoot_decay_ary = GetPitch().GetCreateShootDecayCharaAry(*shooter, *_keeper_chara, {});
  _shoot_pow = LeagueUtil::GetShootPow(*shooter, *_keeper_chara);
  // Each blocker works on the power left by the one before, so the list is applied as a chain. The
  // flag remembers that somebody touched the ball, which later decides between a corner and a goal
  // kick.
  for (const Chara* blocker : _shoot_decay_ary) {
    _is_shoot_decay = true;
    _shoot_pow = LeagueUtil::GetCalcShootPow(_shoot_pow, *blocker);
  }
  // Only a shot from far enough out may fly wide by its distance; that takes one draw.
  if (const std::optional<int32_t> per = GetBallOutPer(*shooter)) {
    // The draw runs from 0 to 99, so a chance of 25 is met by 0 to 24.
    if (Draw(0, 100) < *per) _shoot_result = SHOOT_RESULT::FAIL_BALL_OUT;
  }
  // A shot already wide by distance skips the power check and its draw.
  if (_shoot_result == SHOOT_RESULT::NONE) {
    if (_shoot_pow > 0) {
      _shoot_result = SHOOT_RESULT::SUCCESS;
    } else {
      // A shot with no power left goes out half the time if it fell short by less than 500,
      // otherwise rarely: -499 gives 50 per cent, -500 gives 5. The rest drop softly to the
      // keeper.
      const int32_t out_per = _shoot_pow > -500 ? 50 : 5;
      _shoot_result = Draw(0, 100) < out_per ? SHOOT_RESULT::FAIL_BALL_OUT
                                             : SHOOT_RESULT::FAIL_KEEPER_CATCH_SOFT;
    }
  }

  // The tutorial overrides the outcome after the draws above are taken. The power is passed on as
  // calculated, so here it can be zero or negative, which an ordinary success never has.
  if (league.IsTutorial()) {
    _shoot_result = SHOOT_RESULT::SUCCESS;
    PushFollowUp(std::make_unique<EventNode_ShootStep2>(GetPitch(), _shoot_pow), shooter, {});
  } else {
    switch (_shoot_result) {
      case SHOOT_RESULT::SUCCESS:
        PushFollowUp(std::make_unique<EventNode_ShootStep2>(GetPitch(), _shoot_pow), shooter, {});
        break;
      case SHOOT_RESULT::FAIL_BALL_OUT:
        // A reserved member change is pushed ahead of the corner or goal kick. The soft catch and
        // the success push none here.
        PushMemberChangeIfReserved(_keeper_chara);
        // A ball that went out after touching a blocker is a corner for the shooter's side, with a
        // draw for which end; an untouched one is a goal kick for the keeper.
        if (_is_shoot_decay) {
          Chara* kicker = GetCornerKickChara(*shooter);
          const bool is_bottom = Draw(0, 100) < 50;
          PushFollowUp(std::make_unique<EventNode_CornerKick>(GetPitch(), is_bottom), kicker, {});
        } else {
          PushFollowUp(std::make_unique<EventNode_GoalKick>(GetPitch(), true), _keeper_chara, {});
        }
        break;
      case SHOOT_RESULT::FAIL_KEEPER_CATCH_SOFT:
        PushFollowUp(std::make_unique<EventNode_GoalKick>(GetPitch(), false), _keeper_chara, {});
        break;
      case SHOOT_RESULT::NONE:
        break;
    }
  }
  const bool is_skill = IsCmd(shooter, CMD_TYPE::SKILL);
  // Success means that the shot goes on to the keeper, not that it is a goal. The check follows
  // the tutorial override, so a tutorial shot earns the winning value.
  if (_shoot_result == SHOOT_RESULT::SUCCESS) {
    shooter->AddFan(is_skill ? Def::FAN_VAL_SHOOT_WIN_SP : Def::FAN_VAL_SHOOT_WIN);
  } else {
    shooter->AddFan(is_skill ? Def::FAN_VAL_SHOOT_LOSE_SP : Def::FAN_VAL_SHOOT_LOSE);
  }
}

void EventNode_Shoot::onStartupResultDemo() {
  const SkillDataActive* skill = _shoot_node ? _shoot_node->GetSkillData() : nullptr;
  AddEventSkill(skill);
}

// Names the cut-in of a shot without a skill. The low pass is tested first and at any distance,
// while the header needs both a high pass and a short distance; a far high pass, or no passer,
// gives the general direct shot.
std::string EventNode_Shoot::GetShootDemoName(const Chara& shooter) const {
  if (!_shoot_node || !_shoot_node->IsCmdType(CMD_TYPE::DIRECT_SHOOT)) return "shoot";
  const engine::Vec2 d = shooter.GetGoalPos() - shooter.GetPos();
  // Both sides are squared, so no root is needed; a distance exactly equal to the range still
  // counts as near.
  const bool is_near =
      d.x * d.x + d.y * d.y <= Def::CHARA_SHOOT_HEAD_RANGE * Def::CHARA_SHOOT_HEAD_RANGE;
  if (IsCmd(_from_pass_chara, CMD_TYPE::LOW_PASS)) return "shoot_direct_low";
  if (is_near && IsCmd(_from_pass_chara, CMD_TYPE::HI_PASS)) return "shoot_direct_head";
  return "shoot_direct";
}

// A skill brings its own cut-in and takes precedence over the plain names. Its use is counted
// here, in the result demo, not when the shot is calculated, so playing this twice would count it
// twice.
void EventNode_Shoot::PlayShootDemo(Chara& shooter) {
  const bool is_rev = IsDemoRev(shooter);
  const SkillDataActive* skill = CmdSkill(&shooter);
  if (skill) shooter.AddSkillUseCount(*skill);
  EventDemo& demo =
      CreateAddDemo(skill ? skill->GetDemoName(0) : GetShootDemoName(shooter), is_rev);
  SetShootDuel(demo, &shooter, _keeper_chara)
      .SetSkill(&shooter, skill, GetDemoStartSPPoint(shooter));
}

// Plays the shot, then one cut-in for each blocker, then the ending. A success gets no ending
// here, because the keeper's choice in EventNode_ShootStep2 follows.
void EventNode_Shoot::OnPlayResultDemo() {
  Chara* shooter = GetEventOwnerChara();
  if (!shooter || !_keeper_chara) return;
  PlayLeagueSe_Rand({"shoot_00"});
  PlayShootDemo(*shooter);
  // The block cut-ins face either way: the presentation's own stream, not the match's.
  for (Chara* blocker : _shoot_decay_ary) {
    // The empty list replaces the shooter set by SetShootDuel on the first side; the gauges and
    // fate players are not set again.
    SetShootDuel(CreateAddDemo("shoot_decay", CommonDraws::GetRandVal(0, 100) < 50), shooter,
                 blocker)
        .SetDemo_1P({});
  }
  if (_shoot_result == SHOOT_RESULT::FAIL_KEEPER_CATCH_SOFT) {
    EventDemo& demo = CreateAddDemo("keeper_catch_soft", IsDemoRev(*_keeper_chara));
    SetShootDuel(demo, _keeper_chara, shooter);
  } else if (_shoot_result == SHOOT_RESULT::FAIL_BALL_OUT) {
    SetShootDuel(CreateAddDemo("shoot_miss", IsDemoRev(*shooter)), shooter, _keeper_chara);
  }
}

// Moves the blockers onto the line between shooter and keeper once the event has played.
void EventNode_Shoot::OnPlayEnd() {
  const Chara* shooter = GetEventOwnerChara();
  if (!shooter || !_keeper_chara) return;
  const engine::Vec2 start = shooter->GetPos();
  const engine::Vec2 end = _keeper_chara->GetPos();
  // Two equal points make no line to place anyone on.
  if (start == end) return;
  for (Chara* blocker : _shoot_decay_ary) {
    blocker->SetPos(LeagueUtil::GetLinePos(blocker->GetPos(), start, end));
  }
}

// The keeper and passer are held here as plain pointers, so they must follow a substitution;
// otherwise later steps would go on using the player who left.
void EventNode_Shoot::NotifyChangeChara(Chara* from, Chara* to) {
  EventNode::NotifyChangeChara(from, to);
  if (_keeper_chara == from) _keeper_chara = to;
  if (_from_pass_chara == from) _from_pass_chara = to;
}

// A passer id of -1 stands for no passer. A passer without a command gets neither flag, and the
// missing low flag tells SetData_FromMetaObj not to rebuild a pass for him.
Dict EventNode_Shoot::CreateMetaObj() const {
  Dict record = EventNode::CreateMetaObj();
  record.Set("from_pass_chara_lg_man_id", _from_pass_chara ? _from_pass_chara->GetLgManId() : -1);
  if (_from_pass_chara && _from_pass_chara->GetCmdNode()) {
    record.Set("from_pass_chara_is_low", IsCmd(_from_pass_chara, CMD_TYPE::LOW_PASS) ? 1 : 0);
    record.Set("from_pass_chara_is_advance_lock",
               IsCmd(_from_pass_chara, CMD_TYPE::PASS_AND_GO) ? 1 : 0);
  } else if (!_from_pass_chara) {
    record.Set("from_pass_chara_is_advance_lock", 0);
  }
  if (_shoot_node) WriteShootNode(_shoot_node, record);
  return record;
}

// Rebuilds the passer, his pass command and the shot command from the record. The base call comes
// first, because the owner it restores is the pass's target and the shooter below.
void EventNode_Shoot::SetData_FromMetaObj(const Dict& record) {
  EventNode::SetData_FromMetaObj(record);
  _from_pass_chara = nullptr;
  _shoot_node = nullptr;
  EventLeague& league = *GetLeague();
  const Value* pass_id = record.Find("from_pass_chara_lg_man_id");
  const std::optional<int32_t> lg_man_id = pass_id ? ReadWholeNumber(*pass_id) : std::nullopt;
  // A missing, unreadable or negative id leaves the shot without a passer, which alone does not
  // fail the restore.
  if (lg_man_id && *lg_man_id >= 0) {
    _from_pass_chara = league.GetFindChara_formLgManId(*lg_man_id);
  }
  const Value* is_low = record.Find("from_pass_chara_is_low");
  if (_from_pass_chara && is_low) {
    const Value* lock = record.Find("from_pass_chara_is_advance_lock");
    // An unreadable low flag counts as 0 and so gives a high pass; an unreadable or missing lock
    // counts as not set.
    const bool is_hi = ReadWholeNumber(*is_low).value_or(0) == 0;
    const bool is_lock = lock && ReadWholeNumber(*lock).value_or(0) != 0;
    // The lists are named locals because an initializer_list only points to its elements: these
    // arrays live to the end of the block, past the constructor that reads them.
    std::initializer_list<CMD_TYPE> hi_types = {CMD_TYPE::PASS, CMD_TYPE::HI_PASS};
    std::initializer_list<CMD_TYPE> low_types = {CMD_TYPE::PASS, CMD_TYPE::LOW_PASS};
    std::initializer_list<CMD_TYPE> hi_lock = {CMD_TYPE::PASS, CMD_TYPE::HI_PASS,
                                               CMD_TYPE::PASS_AND_GO};
    std::initializer_list<CMD_TYPE> low_lock = {CMD_TYPE::PASS, CMD_TYPE::LOW_PASS,
                                                CMD_TYPE::PASS_AND_GO};
    auto node = std::make_unique<LeagueCmdNode>(
        "restored_pass", "", 0,
        is_lock ? (is_hi ? hi_lock : low_lock) : (is_hi ? hi_types : low_types));
    node->SetTarget(GetEventOwnerChara());
    // The panel owns the node and the passer gets a plain pointer. GetShootDemoName later reads
    // the pass kind from this command.
    _from_pass_chara->SetCmdNode(league.GetCmdPanel().Keep(std::move(node)));
  }
  Chara* shooter = GetEventOwnerChara();
  if (!shooter) {
    _is_restore_ok = false;
    return;
  }
  // A failed read leaves _shoot_node null, and the flag makes the restore give up the event.
  _is_restore_ok = ReadShootNode(league, *shooter, record, &_shoot_node);
  // The command is set directly, not through SetCmdNode_UseStamina as for a fresh choice.
  shooter->SetCmdNode(_shoot_node);
}

void EventNode_ShootStep2::onStartupEvent() {
  if (Chara* shooter = GetEventOwnerChara()) {
    _keeper_chara = GetPitch().GetTargetTeamKeeper(*shooter);
  }
  AddEventChara(_keeper_chara);
}

void EventNode_ShootStep2::StartupUserInput() {
  // The tutorial's keeper always punches: no panel, its placeholder is taken below.
  if (!_keeper_chara || GetLeague()->IsTutorial()) return;
  EventCmdPanel& panel = GetLeague()->GetCmdPanel();
  panel.StartSetPieceCmdPanel(PANEL::KEEPER, *_keeper_chara, {});
  if (GetLeague()->GetLeagueContext().IsInputAutoSelect(*_keeper_chara)) {
    if (!panel.ExeAutoSelect(*_keeper_chara, true)) panel.Clear();
    return;
  }
  PlayInputDemo("input_keeper", IsDemoRev(*_keeper_chara), {_keeper_chara});
}

// Puts the keeper's command on him and hands over to the matching duel, with the keeper as owner,
// the shooter as parameter and the shot power passed on unchanged.
void EventNode_ShootStep2::OnExeEvent() {
  Chara* shooter = GetEventOwnerChara();
  if (!shooter || !_keeper_chara) return;
  EventLeague& league = *GetLeague();
  const CmdNode* node = league.GetCmdPanel().GetResultNode();
  if (league.IsTutorial()) {
    // This replaces whatever the panel returned, since the tutorial opened no panel for the
    // keeper.
    node = league.GetCmdPanel().Keep(std::make_unique<LeagueCmdNode>(
        "dummy", "", -1, std::initializer_list<CMD_TYPE>{CMD_TYPE::KEEPER_PUNCHING}));
  }
  if (!node) return;
  _keeper_chara->SetCmdNode_UseStamina(node, true);
  shooter->SetStopCnt(Def::ACTION_STOP_CNT);
  if (node->IsCmdType(CMD_TYPE::KEEPER_CATCH)) {
    PushFollowUp(std::make_unique<EventNode_KeeperCatch>(GetPitch(), _shoot_pow), _keeper_chara,
                 {shooter});
  } else if (node->IsCmdType(CMD_TYPE::KEEPER_PUNCHING) || node->IsCmdType(CMD_TYPE::CANT_MOVE)) {
    // A keeper who cannot move goes through the punching duel too. A command of any other type
    // pushes no follow-up.
    PushFollowUp(std::make_unique<EventNode_KeeperPunching>(GetPitch(), _shoot_pow), _keeper_chara,
                 {shooter});
  }
}

}  // namespace LeagueGame2
