// The goal kick and the throw-in.

#include "match/sim/event/restart/EventNode_GoalKick.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "match/sim/Chara.h"
#include "match/sim/CmdNode.h"
#include "match/sim/Def.h"
#include "match/sim/LeagueContext.h"
#include "match/sim/event/EventCmdPanel.h"
#include "match/sim/event/EventLeague.h"
#include "match/sim/event/EventPitch.h"

namespace LeagueGame2 {
namespace {

using PANEL = EventCmdPanel::SET_PIECE_PANEL;
// Runs the two restarts in which one player picks a receiver from a pass panel. StartupUserInput
// gives the ball to the passer, collects his receivers and opens the panel, or lets the AI choose.
// OnExeEvent reads the panel's result node, turns its id into a player through FindPassReceiver
// and pushes the pass chain; without a node or a receiver nothing is pushed. OnPlayResultDemo then
// adds the cut-in. The throw-in also moves its players first, and its later steps depend on the
// thrower remembered there.
constexpr std::string_view PASS_PREFIX = "pass_";
// The y of the lower touch line; the upper one is y = 0.
constexpr float GOAL_KICK_TOUCH_LINE_BOTTOM = 680.0f;
// The goal kick's catch-up towards the formation, in movement steps at rate 1.
constexpr float GOAL_KICK_MOVE_STEPS = 60.0f;

// The pass panel for the passer's receivers; the AI picks at once when it chooses for him.
// False when the prompt is to be shown.
bool StartPassPanel(EventLeague& league, Chara& passer, const std::vector<Chara*>& receivers) {
  EventCmdPanel& panel = league.GetCmdPanel();
  panel.StartSetPieceCmdPanel(PANEL::PASS, passer, receivers);
  if (!league.GetLeagueContext().IsInputAutoSelect(passer)) return false;
  // The panel has to be started before this, since the choice is made from its commands. A failed
  // choice clears it and the function still returns true, so no prompt appears for an
  // AI-controlled passer.
  if (!panel.ExeAutoSelect(passer, true)) panel.Clear();
  return true;
}

// The passer's list, or the nearest team mate when it is empty.
std::vector<Chara*> OrNearestMate(EventPitch& pitch, const Chara& passer,
                                  std::vector<Chara*> list) {
  if (!list.empty()) return list;
  const engine::Vec2 p = passer.GetPos();
  // The passer is excluded, otherwise he would be his own nearest player at distance 0. When no
  // mate is found the list is returned empty.
  if (Chara* near = pitch.GetFind_NearChara_Pos(p.x, p.y, passer.IsEnemy(), {&passer})) {
    list.push_back(near);
  }
  return list;
}

}  // namespace

Chara* FindPassReceiver(EventLeague& league, const CmdNode& node) {
  const std::string id = node.GetId();
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  if (id.rfind(PASS_PREFIX, 0) != 0) return nullptr;
  // The view points into the local id string, which therefore has to stay alive until the parse is
  // finished.
  const std::string_view rest = std::string_view(id).substr(PASS_PREFIX.size());
  int32_t lg_man_id = 0;
  const auto [end, err] = std::from_chars(rest.data(), rest.data() + rest.size(), lg_man_id);
  // The whole rest must be one number: "pass_12" gives 12, while "pass_12a" stops before the end
  // and "pass_" has no digits, so both give null.
  if (err != std::errc() || end != rest.data() + rest.size() || rest.empty()) return nullptr;
  return league.GetFindChara_formLgManId(lg_man_id);
}

void EventNode_GoalKick::OnPlayEncountDemo() {
  if (_is_goal_kick) CreateAddDemo("goal_kick_begin", false);
  const std::vector<Chara*>& charas = GetPitch().GetAllCharaList();
  for (Chara* c : charas) {
    c->ResetStopCnt();
    c->SetTergetPos(c->GetFormationPos());
  }
  // A faster game gets fewer steps: rate 1 gives 60 and rate 2 gives 30, with fractions cut off.
  // The rate has to be above zero.
  const int32_t steps = static_cast<int32_t>(GOAL_KICK_MOVE_STEPS /
                                             GetLeague()->GetLeagueContext().GetGameSpeedRate());
  // Steps are the outer loop so that all players advance together, one step each, instead of one
  // player finishing his run before the next starts.
  for (int32_t i = 0; i < steps; ++i) {
    for (Chara* c : charas) c->Update_Move(true);
  }
}

void EventNode_GoalKick::StartupUserInput() {
  Chara* keeper = GetEventOwnerChara();
  if (!keeper) return;
  // The keeper takes the ball before his pass list is built and the panel opens.
  GetLeague()->SetBallChara(keeper);
  const std::vector<Chara*> receivers =
      OrNearestMate(GetPitch(), *keeper, keeper->GetPassList(0, true, true));
  if (!StartPassPanel(*GetLeague(), *keeper, receivers)) {
    PlayInputDemo("input_goalkick", IsDemoRev(*keeper), {keeper});
  }
}

void EventNode_GoalKick::OnExeEvent() {
  Chara* keeper = GetEventOwnerChara();
  const CmdNode* node = GetLeague()->GetCmdPanel().GetResultNode();
  if (!keeper || !node) return;
  // Kept in the member as well, so that GetPassChara can name the receiver after execution.
  _pass_chara = FindPassReceiver(*GetLeague(), *node);
  if (!_pass_chara) return;
  keeper->SetCmdNode_UseStamina(KeepDummyPass("Goal Kick", _pass_chara), true);
  PushPassChain(*keeper, *_pass_chara, true, false);
  keeper->AddFan(Def::FAN_VAL_GOAL_KICK);
}

void EventNode_GoalKick::OnPlayResultDemo() {
  Chara* keeper = GetEventOwnerChara();
  if (!keeper) return;
  SetTitle("Goal Kick");
  // The direction flag is the opposite of the one used for the input prompt, and the keeper fills
  // both sides of the cut-in.
  CreateAddDemo("goal_kick", !IsDemoRev(*keeper))
      .SetDemoTitle(GetTitle())
      .SetDemo_1P({keeper})
      .SetDemo_2P({keeper});
  GetLeague()->ResetCmdNode(keeper);
}

// Chooses the nearer touch line from the ball's y: at 500 the distances are 180 and 500, so the
// throw is at the bottom; at 340 both are 340 and the top is taken.
EventNode_ThrowIn::EventNode_ThrowIn(EventPitch& pitch, float ball_x, float ball_y,
                                     Chara* defence_chara)
    : SetPieceEvent(pitch),
      // On equal distance the top line wins.
      _is_bottom(std::fabs(GOAL_KICK_TOUCH_LINE_BOTTOM - ball_y) < std::fabs(ball_y)),
      _defence_chara(defence_chara),
      _ball_pos{ball_x, ball_y} {}

Chara* EventNode_ThrowIn::SetupThrowInPos() {
  Chara* owner = GetEventOwnerChara();
  if (!owner) return nullptr;
  EventPitch& pitch = GetPitch();
  pitch.ResetStopCntCharaAll();
  // Keeps the x where the ball went out but snaps y onto the chosen touch line.
  const engine::Vec2 t{_ball_pos.x, _is_bottom ? GOAL_KICK_TOUCH_LINE_BOTTOM : 0.0f};
  Chara* thrower = owner;
  Chara* receiver = nullptr;
  // The owner goes to the line first, so the searches for a mate below start from the throwing
  // spot.
  owner->SetPos(t);
  // Below half advantage the owner throws, preferably to a mate on the goal side. Otherwise the
  // owner is the receiver, and a mate from behind him, or failing that any near one, comes to
  // throw.
  if (pitch.GetTeamAdvantageVal(*owner) < 0.5f) {
    receiver = owner->GetCalcGoalDirNearChara(true);
    if (!receiver) receiver = owner->GetCalcNearChara(true);
  } else {
    receiver = owner;
    thrower = owner->GetCalcNearChara_Dir(-owner->GetGoalDir_X(1.0f), 0.0f, true);
    if (!thrower) thrower = owner->GetCalcNearChara(true);
    // With no mate at all the owner is both thrower and receiver; the check further down then
    // keeps him on the line.
    if (!thrower) thrower = owner;
    thrower->SetPos(t);
  }
  GetLeague()->SetBallChara(thrower);
  const engine::Vec2 to_goal = thrower->GetGoalPos() - t;
  const float len = std::sqrt(to_goal.x * to_goal.x + to_goal.y * to_goal.y);
  // A thrower exactly on the goal position would give length 0; the zero direction avoids that
  // division and puts the others on the throwing spot.
  const engine::Vec2 d =
      len > 0.0f ? engine::Vec2{to_goal.x / len, to_goal.y / len} : engine::Vec2{0.0f, 0.0f};
  const float range = thrower->GetPassRange();
  if (receiver && receiver != thrower) {
    receiver->SetPos({t.x + d.x * range * 0.5f, t.y + d.y * range * 0.5f});
  }
  // Both stand on the line from the thrower to the goal. With a range of 100 the receiver is 50
  // away and the defender 40, which places the defender between the two.
  if (_defence_chara) _defence_chara->SetPos({t.x + d.x * range * 0.4f, t.y + d.y * range * 0.4f});
  _throwin_chara = thrower;
  return thrower;
}

void EventNode_ThrowIn::StartupUserInput() {
  // Positions are set before the receivers are collected, because the nearest-mate fallback
  // measures from the thrower's new place.
  Chara* thrower = SetupThrowInPos();
  if (!thrower) return;
  const std::vector<Chara*> receivers =
      OrNearestMate(GetPitch(), *thrower, thrower->GetPassList(0, false, false));
  if (!StartPassPanel(*GetLeague(), *thrower, receivers)) {
    PlayInputDemo(_is_bottom ? "input_throw_in_btm" : "input_throw_in_top", IsDemoRev(*thrower),
                  {thrower});
  }
}

void EventNode_ThrowIn::OnExeEvent() {
  const CmdNode* node = GetLeague()->GetCmdPanel().GetResultNode();
  // The thrower is null until SetupThrowInPos has run, so execution depends on StartupUserInput
  // coming first.
  if (!_throwin_chara || !node) return;
  Chara* receiver = FindPassReceiver(*GetLeague(), *node);
  if (!receiver) return;
  _throwin_chara->SetCmdNode_UseStamina(KeepDummyPass("Throw In", receiver), true);
  _throwin_chara->AddFan(Def::FAN_VAL_THROW_IN);
  // SetupThrowInPos cleared everyone's stop count, so the thrower's new one has to be set after
  // it.
  _throwin_chara->SetStopCnt(Def::ACTION_STOP_CNT_THROWIN);
  PushPassChain(*_throwin_chara, *receiver, true, false);
}

void EventNode_ThrowIn::OnPlayResultDemo() {
  if (!_throwin_chara) return;
  CreateAddDemo(_is_bottom ? "throw_in_bottom" : "throw_in_top", IsDemoRev(*_throwin_chara))
      .SetDemo_1P({_throwin_chara});
  SetReqCmdNodeClear(_throwin_chara);
}

}  // namespace LeagueGame2
