// Where the events end or re-side the user's action combo: a keeper who wins the ball, a pass
// nobody cut, a dribble battle, a kick-off, a corner and a side-out, seen through a recording
// combo on a real pitch.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/scene/LeaguePitch.h"
#include "match/scene/LeagueSetPiece.h"
#include "match/sim/Chara.h"
#include "match/sim/event/EventActionCombo.h"
#include "match/sim/event/EventNode_DlibbleBtl.h"
#include "match/sim/event/EventNode_Pass.h"
#include "match/sim/event/restart/EventNode_BallSideOut.h"
#include "match/sim/event/restart/EventNode_CornerKick.h"
#include "match/sim/event/shoot/EventNode_Goal.h"
#include "match/sim/event/shoot/EventNode_Keeper.h"
#include "tests/match/scene/EventRunSupport.h"

namespace LeagueGame2 {
namespace {

using testing::Slots442;

// A check names the player by in-match id.
std::string Check(const Chara* c) {
  // A null player is written as "check:none", so the log tells a check that names nobody from a
  // check on a player: in-match id 5 would read "check:5".
  return "check:" + (c ? std::to_string(c->GetLgManId()) : std::string("none"));
}

// Every call becomes one string in a single list, so comparing the list fixes the order of the
// calls as well as their number and arguments. No combo count is kept, so what an event asks for
// is seen whether or not a real combo would have changed.
class RecordingCombo : public EventActionCombo {
 public:
  void ResetActionComboCnt(bool forced) override {
    calls.push_back(forced ? "reset:forced" : "reset");
  }
  void UpdateActionComboResetCheck(const Chara* chara) override { calls.push_back(Check(chara)); }
  void SetActionComboTeamId_force(int32_t team_id) override {
    calls.push_back("team:" + std::to_string(team_id));
  }
  std::vector<std::string> calls;
};

// Events that ask the pitch for its combo get the recorder through this override. The member is
// built after the LeaguePitch base, so the pointer is fit for use only once the whole pitch is
// constructed.
class ComboPitch : public LeaguePitch {
 public:
  using LeaguePitch::LeaguePitch;
  EventActionCombo* GetActionCombo() override { return &combo; }
  RecordingCombo combo;
};

class ActionComboEventTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(testing::SetupSeededPitch(pitch, 9), ""); }
  // Runs the event up to its outcome but not through its result cut-ins. Calls found right after
  // this come from the start-up, the user input or the execution; what PlayResult adds comes from
  // the cut-ins.
  std::unique_ptr<EventNode> Execute(std::unique_ptr<EventNode> event, Chara* owner,
                                     std::vector<Chara*> params = {}) {
    return testing::ExecuteQueued(pitch, std::move(event), owner, params);
  }
  static void PlayResult(EventNode& e) {
    while (!e.StepResultDemo()) {
    }
  }
  std::vector<std::string>& Calls() { return pitch.combo.calls; }

  // Must stay declared before set_piece, which is constructed with this pitch; members are built
  // in the order of declaration.
  ComboPitch pitch{1234};
  LeagueSetPiece set_piece{pitch, Slots442(true), Slots442(false), {}};
};

TEST_F(ActionComboEventTest, AKeeperWhoWinsTheBallChecksTheComboForHimself) {
  // The user's keeper against an opponent's shot, the match forced to the user's side.
  pitch.Set1PWinForce(true);
  Chara* shooter = pitch.GetEnemyAry()[1];
  // The keeper is looked up from the shooter, so an opponent's shot has to yield the user's
  // keeper. The next assertion confirms that before anything relies on it.
  Chara* keeper = pitch.GetTargetTeamKeeper(*shooter);
  ASSERT_FALSE(keeper->IsEnemy());
  pitch.SetBallChara(keeper);

  std::unique_ptr<EventNode> caught =
      Execute(std::make_unique<EventNode_KeeperCatch>(set_piece, 100), keeper, {shooter});
  ASSERT_FALSE(static_cast<EventNode_KeeperCatch&>(*caught).IsGoal());
  EXPECT_TRUE(Calls().empty()) << "the catch checks in its result cut-ins";
  PlayResult(*caught);
  EXPECT_EQ(Calls(), std::vector<std::string>{Check(keeper)});

  Calls().clear();
  // ExecuteQueued runs whatever PopEvent returns first. An event left in the queue by the catch
  // could come out in place of the punch, and the casts below would then be wrong.
  pitch.GetEventQueue().ClearEvent();
  std::unique_ptr<EventNode> punched =
      Execute(std::make_unique<EventNode_KeeperPunching>(set_piece, 100), keeper, {shooter});
  ASSERT_FALSE(static_cast<EventNode_KeeperPunching&>(*punched).IsGoal());
  // The punch has made its check by the time its outcome is known, with no PlayResult, whereas the
  // catch makes it only during the result cut-ins.
  EXPECT_EQ(Calls(), std::vector<std::string>{Check(keeper)});
}

// The same forced win now favours the shooter, who is the user's, so the catch ends as a goal. The
// log must stay empty through the result cut-ins too, since that is where a successful catch makes
// its check.
TEST_F(ActionComboEventTest, ABeatenKeeperLeavesTheCombo) {
  pitch.Set1PWinForce(true);
  Chara* shooter = pitch.GetPlayerAry()[1];
  Chara* keeper = pitch.GetTargetTeamKeeper(*shooter);
  pitch.SetBallChara(keeper);
  std::unique_ptr<EventNode> caught =
      Execute(std::make_unique<EventNode_KeeperCatch>(set_piece, 100), keeper, {shooter});
  ASSERT_TRUE(static_cast<EventNode_KeeperCatch&>(*caught).IsGoal());
  PlayResult(*caught);
  EXPECT_TRUE(Calls().empty());
}

TEST_F(ActionComboEventTest, APassChecksTheComboOnlyWhenNobodyCouldCutIt) {
  Chara* passer = pitch.GetPlayerAry()[5];
  Chara* receiver = pitch.GetPlayerAry()[6];
  for (const int32_t cut_num : {0, 1}) {
    Calls().clear();
    pitch.SetBallChara(passer);
    // The receiver owns the end of the pass and the passer is its parameter. With a cut_num of 0
    // the event makes one check that names no player, not even the receiver; with 1 it makes none.
    Execute(std::make_unique<EventNode_PassEnd>(cut_num), receiver, {passer});
    EXPECT_EQ(Calls(),
              cut_num == 0 ? std::vector<std::string>{Check(nullptr)} : std::vector<std::string>{})
        << cut_num;
  }
}

TEST_F(ActionComboEventTest, ADribbleBattleResidesTheComboOnItsLastHolder) {
  struct Case {
    bool front;
    bool enemy_on_ball;
  };
  for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}}) {
    Calls().clear();
    // Each round starts with an empty queue, so that an event left by the round before cannot be
    // popped instead of this battle.
    pitch.GetEventQueue().ClearEvent();
    Chara* dribbler = c.enemy_on_ball ? pitch.GetEnemyAry()[7] : pitch.GetPlayerAry()[7];
    Chara* defender = c.enemy_on_ball ? pitch.GetPlayerAry()[3] : pitch.GetEnemyAry()[3];
    pitch.SetBallChara(dribbler);
    std::unique_ptr<EventNode> event;
    if (c.front) {
      event = std::make_unique<EventNode_DlibbleBtl>();
    } else {
      event = std::make_unique<EventNode_DlibbleBtlBack>();
    }
    std::unique_ptr<EventNode> btl = Execute(std::move(event), dribbler, {defender});
    // From the front the opponent on the ball ends the combo outright; from behind not.
    std::vector<std::string> want;
    // The order counts: the combo is first given to team 1, the opponent's, and then reset by
    // force. In the two other cases the battle reaches its outcome without touching the combo.
    if (c.front && c.enemy_on_ball) want = {"team:1", "reset:forced"};
    EXPECT_EQ(Calls(), want) << c.front << c.enemy_on_ball;

    Calls().clear();
    PlayResult(*btl);
    // Who ends up with the ball is not fixed by the case, so the expected calls are built from the
    // holder the event itself reports once its cut-ins are over.
    const Chara* last = static_cast<DlibbleBtlEvent&>(*btl).GetLastBallChara();
    ASSERT_NE(last, nullptr);
    const std::string team = "team:" + std::to_string(last->GetTeamId());
    // If an opponent of team 1 has the ball last, the calls are "team:1", "reset", "team:1", the
    // reset being an unforced one. If one of the user's players has it, his team is set twice with
    // no reset between.
    want = last->IsEnemy() ? std::vector<std::string>{team, "reset", team}
                           : std::vector<std::string>{team, team};
    EXPECT_EQ(Calls(), want) << c.front << c.enemy_on_ball;
  }
}

TEST_F(ActionComboEventTest, KickOffEndsTheComboAndRestartsCheckIt) {
  Chara* owner = pitch.GetPlayerAry()[9];
  pitch.SetBallChara(owner);
  pitch.PushEvent(std::make_unique<EventNode_KickOff>(set_piece), 0, owner, {});
  // Only the start-up is run, which pins the unforced reset to that step. The event is destroyed
  // at the end of this statement, but its calls stay in the pitch's recorder.
  pitch.GetEventQueue().PopEvent()->StartupEvent();
  EXPECT_EQ(Calls(), std::vector<std::string>{"reset"});

  Calls().clear();
  pitch.PushEvent(std::make_unique<EventNode_CornerKick>(set_piece, true), 0, owner, {});
  std::unique_ptr<EventNode> corner = pitch.GetEventQueue().PopEvent();
  // Neither restart is started up or executed here; stepping the encounter cut-ins to their end is
  // enough to bring out the check.
  while (!corner->StepEncountDemo()) {
  }
  EXPECT_EQ(Calls(), std::vector<std::string>{Check(owner)});

  Calls().clear();
  pitch.PushEvent(std::make_unique<EventNode_BallSideOut>(set_piece, true, 0.9f, owner), 0, owner,
                  {});
  std::unique_ptr<EventNode> side_out = pitch.GetEventQueue().PopEvent();
  while (!side_out->StepEncountDemo()) {
  }
  // The side-out is given the same owner as the corner, yet its check names nobody while the
  // corner's names the owner.
  EXPECT_EQ(Calls(), std::vector<std::string>{Check(nullptr)});
}

}  // namespace
}  // namespace LeagueGame2
