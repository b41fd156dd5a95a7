// The shot, keeper, goal and restart events on a real pitch: shot and keeper outcomes against
// the seeded stream, the goal's count, save and kick-off, set-piece positions, the restore
// checks of a saved event, and a whole match with goals and a shoot-out.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <typeinfo>
#include <vector>

#include "foundation/record/Value.h"
#include "match/scene/LeagueEventProc.h"
#include "match/scene/LeaguePitch.h"
#include "match/scene/LeagueSetPiece.h"
#include "match/sim/Chara.h"
#include "match/sim/event/EventPresenter.h"
#include "match/sim/event/LeagueCmdNode.h"
#include "match/sim/event/restart/EventNode_BallSideOut.h"
#include "match/sim/event/restart/EventNode_CornerKick.h"
#include "match/sim/event/restart/EventNode_GoalKick.h"
#include "match/sim/event/shoot/EventNode_Goal.h"
#include "match/sim/event/shoot/EventNode_Keeper.h"
#include "match/sim/event/shoot/EventNode_Shoot.h"
#include "match/sim/event/shoot/SavedEventRestore.h"
#include "tests/match/scene/EventRunSupport.h"
#include "tests/match/scene/HeadlessMatch.h"

namespace LeagueGame2 {
namespace {

using testing::DemoLog;
using testing::Slots442;

// The shooter belongs to the player's side and the keeper is the one he shoots at. Tests either
// run a single event to its outcome with Execute, or push events and let Runs play the queue.
class SetPieceEventTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(testing::SetupSeededPitch(pitch, 9), "");
    shooter = pitch.GetPlayerAry()[1];
    keeper = pitch.GetTargetTeamKeeper(*shooter);
    ASSERT_NE(keeper, nullptr);
  }
  // Queues the event, then takes it out again and runs it up to its outcome.
  template <class T>
  std::unique_ptr<EventNode> Execute(std::unique_ptr<T> event, Chara* owner,
                                     std::vector<Chara*> params = {}) {
    // Ownership of the event moves into the queue and comes back in the returned pointer. A test
    // that keeps a raw pointer to the event must hold that result for as long as it reads from it.
    return testing::ExecuteQueued(pitch, std::move(event), owner, params);
  }
  std::vector<std::string> QueuedKinds() const {
    std::vector<std::string> kinds;
    // The queue is reached only through a non-const getter; the cast lets this const helper read
    // it, and nothing is changed.
    LeagueEventQueue& q = const_cast<LeaguePitch&>(pitch).GetEventQueue();
    for (size_t i = 0; i < q.GetEventCount(); ++i) kinds.push_back(q.GetEvent(i)->GetKindName());
    return kinds;
  }
  // Every other on-pitch player far off, so nobody blocks or cuts.
  void ClearTheLine() {
    // Everyone else goes to half way at x 525, the enemies to y 20 and the own side to y 660. A
    // test that wants a blocker must therefore place him after this call.
    for (Chara* c : pitch.GetAllCharaList()) {
      if (c != shooter && c != keeper) c->SetPos({525.0f, c->IsEnemy() ? 20.0f : 660.0f});
    }
  }
  void Runs(const std::function<void(const EventNode&)>& on_end = {}) {
    // A single Step has to play the queue to its end, including events pushed on the way, such as
    // the kick-off that follows a goal. An event that waits over several frames needs its own
    // stepping loop.
    LeagueEventProc run(pitch, {.save = {}, .on_event_end = on_end});
    EXPECT_TRUE(run.Step());
  }

  LeaguePitch pitch{1234};
  std::vector<const EventNode*> saved;
  std::vector<std::string> saved_names;
  // Built from the pitch, so it must stay declared after it. The save hook writes to saved_names,
  // which is declared earlier for the same reason.
  LeagueSetPiece set_piece{
      pitch,
      Slots442(true),
      Slots442(false),
      {.save =
           [this](const EventNode& e) {
             // Stores the name as text, so the list stays valid after the event itself is gone.
             saved_names.emplace_back(e.CreateMetaObj().Find("name")->AsText());
           },
       .on_event_end = {}}};
  Chara* shooter = nullptr;
  Chara* keeper = nullptr;
};

// The shot's outcome against the draws it makes: the wide draw (only from far out), then the
// power draw (only without a positive power).
TEST_F(SetPieceEventTest, ShotOutcomeFollowsPowerDistanceAndTheSeededDraws) {
  struct Case {
    const char* name;
    engine::Vec2 pos;
    int32_t shoot;
    // A defender on the line with this technic; 0 for none.
    int32_t blocker_tec;
  };
  const Case cases[] = {
      {"close and strong", {1000.0f, 340.0f}, 400, 0},
      {"far and strong", {700.0f, 340.0f}, 400, 0},
      {"far and weak", {700.0f, 200.0f}, 1, 0},
      {"blocked to nothing", {900.0f, 340.0f}, 100, 300},
      {"blocked far below", {900.0f, 340.0f}, 100, 2000},
  };
  Chara* blocker = pitch.GetEnemyAry()[3];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case leaves its follow-up event in the queue; without clearing, the check for exactly
    // one queued event would fail from the second case on.
    pitch.GetEventQueue().ClearEvent();
    ClearTheLine();
    shooter->SetPos(c.pos);
    shooter->SetShootBase(c.shoot);
    keeper->SetPos({1010.0f, 340.0f});
    if (c.blocker_tec > 0) {
      blocker->SetTecBase(c.blocker_tec);
      // Puts him at x 955 on the line y 340, between the shooter at 900 and the keeper at 1010.
      blocker->SetPos({955.0f, 340.0f});
    }
    shooter->ResetCmdNode();
    pitch.SetBallChara(shooter);
    // A copy of the generator taken just before the shot. The test repeats the expected draws on
    // the copy, so the order and number of draws below must match those of the event exactly.
    KstRandom draws = pitch.GetRand();
    auto shot = std::make_unique<EventNode_Shoot>(set_piece, nullptr);
    EventNode_Shoot* s = shot.get();
    std::unique_ptr<EventNode> e = Execute(std::move(shot), shooter);
    const engine::Vec2 d = shooter->GetGoalPos() - c.pos;
    // The distance to the goal as a share of the shooter's range: 1 means the goal is just at the
    // edge of it.
    const float rate = std::sqrt(d.x * d.x + d.y * d.y) / shooter->GetShootRange();
    EventNode_Shoot::SHOOT_RESULT expected = EventNode_Shoot::SHOOT_RESULT::NONE;
    // From 0.6 of the range on, the wide draw is made even when the chance works out as 0, so the
    // stream moves on either way.
    if (rate >= 0.6f) {
      // The chance grows from 0 per cent at a rate of 0.6 to 40 at the full range and stays there:
      // a rate of 1.5 is clamped to 1 and gives 40, and a rate halfway between 0.6 and 1 gives
      // about 20.
      const int32_t per =
          static_cast<int32_t>(0.4f * std::clamp((rate - 0.6f) / 0.4f, 0.0f, 1.0f) * 100.0f);
      if (draws.GetRandVal(0, 100) < per) expected = EventNode_Shoot::SHOOT_RESULT::FAIL_BALL_OUT;
    }
    // A shot already wide makes no power draw, so one shot uses at most two draws.
    if (expected == EventNode_Shoot::SHOOT_RESULT::NONE) {
      if (s->GetShootPow() > 0) {
        expected = EventNode_Shoot::SHOOT_RESULT::SUCCESS;
      } else {
        // Applies at a power of zero or less. At -499 the shot goes out in 50 of 100 draws, at
        // -500 or lower in only 5; otherwise the keeper catches it softly.
        const int32_t out_per = s->GetShootPow() > -500 ? 50 : 5;
        expected = draws.GetRandVal(0, 100) < out_per
                       ? EventNode_Shoot::SHOOT_RESULT::FAIL_BALL_OUT
                       : EventNode_Shoot::SHOOT_RESULT::FAIL_KEEPER_CATCH_SOFT;
      }
    }
    EXPECT_EQ(s->GetShootResult(), expected);
    // Equal results could still hide an extra draw. Comparing the seeds shows that the event used
    // just as many as the copy, which every later outcome of a seeded match depends on.
    EXPECT_EQ(pitch.GetRand().GetRandSeed(), draws.GetRandSeed()) << "draws made";
    // The keeper holds the ball after every outcome, also when the shot flew wide or has yet to be
    // played against him.
    EXPECT_EQ(pitch.GetBallChara(), keeper);
    // The list of those who weakened the shot holds the one blocker, or nobody when the line was
    // clear.
    EXPECT_EQ(s->GetShootDecayAry().size(), c.blocker_tec > 0 ? 1u : 0u);
    const std::vector<std::string> kinds = QueuedKinds();
    ASSERT_EQ(kinds.size(), 1u);
    switch (expected) {
      case EventNode_Shoot::SHOOT_RESULT::SUCCESS:
        EXPECT_EQ(kinds[0], "EventNode_ShootStep2");
        break;
      case EventNode_Shoot::SHOOT_RESULT::FAIL_BALL_OUT:
        // Wide after a block is a corner; wide without one a real goal kick.
        if (c.blocker_tec > 0) {
          EXPECT_EQ(kinds[0], "EventNode_CornerKick");
          break;
        }
        EXPECT_EQ(kinds[0], "EventNode_GoalKick");
        EXPECT_TRUE(static_cast<const EventNode_GoalKick*>(pitch.GetEventQueue().GetEvent(0))
                        ->IsGoalKick());
        break;
      // A soft catch goes on through the same event kind as a goal kick, so only the IsGoalKick
      // flag tells the two apart.
      default:
        EXPECT_EQ(kinds[0], "EventNode_GoalKick");
        EXPECT_FALSE(static_cast<const EventNode_GoalKick*>(pitch.GetEventQueue().GetEvent(0))
                         ->IsGoalKick());
    }
    EXPECT_EQ(s->IsReqEndCheck(), expected == EventNode_Shoot::SHOOT_RESULT::FAIL_BALL_OUT);
  }
}

TEST_F(SetPieceEventTest, AWideShotAfterABlockGivesACornerToTheShootingSide) {
  ClearTheLine();
  shooter->SetPos({700.0f, 340.0f});
  keeper->SetPos({1010.0f, 340.0f});
  Chara* blocker = pitch.GetEnemyAry()[3];
  blocker->SetPos({850.0f, 340.0f});
  // A base of 1 keeps the shot weak, so that it can go wide through the power draw as well as
  // through the distance draw.
  shooter->SetShootBase(1);
  keeper->SetTecBase(400);
  pitch.SetBallChara(shooter);
  // Shots until one flies wide: each is its own fixed draw sequence.
  for (int tries = 0; tries < 50; ++tries) {
    // The random stream is not reset between tries, so each shot draws new values, while a new run
    // of the test repeats the same series.
    pitch.GetEventQueue().ClearEvent();
    shooter->ResetCmdNode();
    // Position and stop count are put back so that the blocker can meet every shot under the same
    // conditions; the assertion on the decay list below requires him each time.
    blocker->SetPos({850.0f, 340.0f});
    blocker->ResetStopCnt();
    auto shot = std::make_unique<EventNode_Shoot>(set_piece, nullptr);
    EventNode_Shoot* s = shot.get();
    std::unique_ptr<EventNode> e = Execute(std::move(shot), shooter);
    ASSERT_EQ(s->GetShootDecayAry(), std::vector<Chara*>{blocker});
    if (s->GetShootResult() != EventNode_Shoot::SHOOT_RESULT::FAIL_BALL_OUT) continue;
    ASSERT_EQ(QueuedKinds(), std::vector<std::string>{"EventNode_CornerKick"});
    // The corner's owner decides which side kicks, and here he must come from the shooter's side,
    // not the blocker's.
    EXPECT_FALSE(pitch.GetEventQueue().GetEvent(0)->GetEventOwnerChara()->IsEnemy());
    return;
  }
  FAIL() << "no wide shot in 50 tries";
}

TEST_F(SetPieceEventTest, ABeatenKeeperCountsTheGoalSavesAndTheGoalRestartsWithAKickOff) {
  // Takes chance out of the duel: with the player's win forced, the catch has to end in a goal.
  pitch.Set1PWinForce(true);
  shooter->SetPos({1000.0f, 340.0f});
  keeper->SetPos({1010.0f, 340.0f});
  pitch.SetBallChara(keeper);
  std::unique_ptr<EventNode> catch_event =
      Execute(std::make_unique<EventNode_KeeperCatch>(set_piece, 100), keeper, {shooter});
  EXPECT_TRUE(static_cast<EventNode_KeeperCatch&>(*catch_event).IsGoal());
  EXPECT_FALSE(catch_event->IsReqEndCheck());
  ASSERT_EQ(QueuedKinds(), std::vector<std::string>{"EventNode_Goal"});
  // The result cut-ins count the goal and save; the board waits for the goal event.
  while (!catch_event->StepResultDemo()) {
  }
  // The team score changes during the result cut-ins, but the score board still shows 0. The board
  // follows only when the goal event runs, which the second check of GetScore1P below confirms.
  EXPECT_EQ(pitch.GetTeamScore(0), 1);
  EXPECT_EQ(set_piece.GetScoreBoardScore().GetScore1P(), 0);
  // Exactly one save, and of the goal rather than of the catch, so a match restored from it
  // resumes at the goal.
  EXPECT_EQ(saved_names, std::vector<std::string>{"EventNode_Goal"});
  EXPECT_EQ(shooter->GetShootSuccessCnt(), 1);
  std::vector<std::string> done;
  Runs([&](const EventNode& e) { done.push_back(e.GetKindName()); });
  // The goal pushes the kick-off by itself; nothing was queued here besides the goal.
  EXPECT_EQ(done, (std::vector<std::string>{"EventNode_Goal", "EventNode_KickOff"}));
  EXPECT_EQ(set_piece.GetScoreBoardScore().GetScore1P(), 1);
  const Chara* kicker = pitch.GetBallChara();
  ASSERT_NE(kicker, nullptr);
  EXPECT_TRUE(kicker->IsEnemy()) << "the conceding side kicks off";
  // The centre spot, half of the pitch's 1050 by 680.
  EXPECT_EQ(kicker->GetPos(), (engine::Vec2{525.0f, 340.0f}));
}

TEST_F(SetPieceEventTest, AGoalInTheLastTurnEndsTheHalfInsteadOfAKickOff) {
  // The two turns lie on either side of the boundary: one before the limit still gets its
  // kick-off, the limit itself does not.
  for (const int32_t turn : {Def::TURN_LIMIT - 1, Def::TURN_LIMIT}) {
    pitch.GetEventQueue().ClearEvent();
    // The flag stays on the pitch once set, so it is reset to keep one case from deciding the
    // next.
    pitch.SetForceEndGoal(false);
    pitch.SetTurnCnt(turn);
    pitch.PushEvent(std::make_unique<EventNode_Goal>(set_piece), 0, shooter, {});
    std::vector<std::string> done;
    Runs([&](const EventNode& e) { done.push_back(e.GetKindName()); });
    const bool is_kick_off = turn <= Def::TURN_LIMIT - 1;
    // Two finished events are the goal and its kick-off; one is the goal alone.
    EXPECT_EQ(done.size(), is_kick_off ? 2u : 1u) << turn;
    EXPECT_EQ(pitch.IsForceEndGoal(), !is_kick_off) << turn;
  }
}

TEST_F(SetPieceEventTest, TheGoalTakesTheServersScoresWhereTheAnswerHasThem) {
  struct Case {
    const char* what;
    bool has_answer;
    bool has_1p;
    bool has_2p;
    bool is_restored;
  };
  const Case cases[] = {
      {"both scores", true, true, true, false},
      {"only the user's", true, true, false, false},
      {"no answer", false, false, false, false},
      {"a restored goal asks nothing", true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pitch.GetEventQueue().ClearEvent();
    pitch.SetTurnCnt(3);
    // The pitch starts at 1 to 2 while the server answers with 7 and 8, so each final score shows
    // which source it came from.
    pitch.SetTeamScore(0, 1);
    pitch.SetTeamScore(1, 2);
    int32_t requests = 0;
    // The hook holds references to this case's locals. It is replaced at the start of each case
    // and cleared after the loop, so it is not called once they are gone.
    set_piece.SetGoalScoreRequest(
        [&](const EventNode& goal, bool is_player_ball, std::function<void(const Dict*)> answer) {
          ++requests;
          EXPECT_EQ(goal.CreateMetaObj().Find("name")->AsText(), "EventNode_Goal");
          EXPECT_TRUE(is_player_ball);
          Dict block;
          if (c.has_1p) block.Set("score_1p", 7);
          if (c.has_2p) block.Set("score_2p", 8);
          // The block lives only until this hook returns, so the answer is given at once. A null
          // pointer stands for no answer and leaves both scores as they were.
          answer(c.has_answer ? &block : nullptr);
        });
    auto goal = std::make_unique<EventNode_Goal>(set_piece);
    // Marks the goal as coming from a save. It then sends no request and keeps the pitch's scores,
    // although the hook would have answered with both.
    goal->SetLoadStart(c.is_restored);
    pitch.PushEvent(std::move(goal), 0, shooter, {});
    Runs();
    EXPECT_EQ(requests, c.is_restored ? 0 : 1);
    const bool is_taken = c.has_answer && !c.is_restored;
    // Each score is taken on its own: with only score_1p in the answer the result is 7 to 2, not 7
    // to 8 or 1 to 2.
    EXPECT_EQ(pitch.GetTeamScore(0), is_taken && c.has_1p ? 7 : 1);
    EXPECT_EQ(pitch.GetTeamScore(1), is_taken && c.has_2p ? 8 : 2);
  }
  set_piece.SetGoalScoreRequest({});
}

// A window that counts the frames its goal panel stays up; its cut-ins end at once.
class GoalPanelWindow : public testing::DemoLog {
 public:
  // The test raises frame before each Step, so this is the number of the step in which the panel
  // appeared.
  void ShowGoalScore(int32_t, int32_t) override { shown_at = frame; }
  int frame = 0;
  int shown_at = -1;
};

TEST_F(SetPieceEventTest, TheGoalsScorePanelStaysThreeSecondsAtAnyFrameRateAndSpeed) {
  struct Case {
    int fps;
    float rate;
    int frames;  // 3 s / rate at fps, the panel's frame included
  };
  GoalPanelWindow window;
  pitch.SetEventPresenter(&window);
  // The expected count is 3 * fps / rate: 90 at 30 fps, 180 at 60 fps, and 30 at 30 fps with
  // triple speed. A panel shown in frame 5 with a count of 90 has its request in frame 94, as both
  // ends are counted.
  for (const Case& c : {Case{30, 1.0f, 90}, Case{60, 1.0f, 180}, Case{30, 3.0f, 30}}) {
    SCOPED_TRACE(std::to_string(c.fps) + " fps, rate " + std::to_string(c.rate));
    pitch.GetEventQueue().ClearEvent();
    pitch.SetTurnCnt(3);
    pitch.SetGameSpeedRate(c.rate);
    // The panel's wait is measured in time, so the length of a frame must be set together with the
    // frame rate the case assumes.
    pitch.SetFrameSeconds(1.0f / static_cast<float>(c.fps));
    window.frame = 0;
    window.shown_at = -1;
    int requested_at = -1;
    set_piece.SetGoalScoreRequest(
        [&](const EventNode&, bool, std::function<void(const Dict*)> answer) {
          requested_at = window.frame;
          answer(nullptr);
        });
    pitch.PushEvent(std::make_unique<EventNode_Goal>(set_piece), 0, shooter, {});
    LeagueEventProc run(pitch, {.save = {}, .on_event_end = {}});
    // Stepped one frame at a time, because the panel keeps the event waiting. The cap of 1000 lies
    // well above the longest wait of 180 and ends the loop if no request comes.
    for (int i = 0; i < 1000 && requested_at < 0; ++i) {
      ++window.frame;
      run.Step();
    }
    // Still -1 if the panel never appeared, which would make the frame count below meaningless.
    ASSERT_GE(window.shown_at, 0);
    // The request goes out on the first frame after the panel's wait.
    EXPECT_EQ(requested_at - window.shown_at + 1, c.frames);
  }
  // The window is a local of this test while the pitch belongs to the fixture, so the pointer must
  // be taken back before the window goes.
  pitch.SetEventPresenter(nullptr);
  pitch.SetGameSpeedRate(1.0f);
  set_piece.SetGoalScoreRequest({});
}

TEST_F(SetPieceEventTest, ABeatenPunchingKeeperSeesThePostOnlyOnADrawBelowFive) {
  pitch.Set1PWinForce(true);
  // Nothing resets the stream between tries, so the 40 punches see different draws and can meet
  // both the post and the goal.
  for (int tries = 0; tries < 40; ++tries) {
    pitch.GetEventQueue().ClearEvent();
    keeper->SetPos({1010.0f, 340.0f});
    KstRandom draws = pitch.GetRand();
    // The shot check, the attacker target and the mate target come first.
    for (int k = 0; k < 3; ++k) draws.GetRandVal(0, 2);
    // The fourth draw decides: 0 to 4 is the post, 5 and above the goal. Even with the win forced,
    // this draw can still deny the goal.
    const bool is_post = draws.GetRandVal(0, 100) <= 4;
    std::unique_ptr<EventNode> punch =
        Execute(std::make_unique<EventNode_KeeperPunching>(set_piece, 100), keeper, {shooter});
    const auto& p = static_cast<EventNode_KeeperPunching&>(*punch);
    EXPECT_EQ(p.IsGoal(), !is_post);
    EXPECT_EQ(QueuedKinds(),
              std::vector<std::string>{is_post ? "EventNode_GoalPost" : "EventNode_Goal"});
    EXPECT_FALSE(p.IsReqEndCheck());
  }
}

TEST_F(SetPieceEventTest, ACornerLinesBothSidesUpFromTheTableWithAFixedNumberOfDraws) {
  struct Case {
    bool is_enemy_kicks;
    bool is_bottom;
    engine::Vec2 kicker_at;
  };
  // The two cases are opposite corners: the player's side kicks from the bottom at the far end,
  // the enemy from the top at x 0. Between them they cover the mirroring on both axes.
  for (const Case c : {Case{false, true, {1050.0f, 680.0f}}, Case{true, false, {0.0f, 0.0f}}}) {
    Chara* owner = (c.is_enemy_kicks ? pitch.GetEnemyAry() : pitch.GetPlayerAry())[5];
    // This corner never enters the queue, so the pitch and the owner have to be given to it by
    // hand before the positions are set up.
    EventNode_CornerKick corner(set_piece, c.is_bottom);
    corner.Startup(&pitch);
    corner.SetOwner(owner);
    KstRandom draws = pitch.GetRand();
    corner.SetupCornerKickPosition();
    // 16 for the kicking slots, 13 for the marking ones, 8 and 16 for the players left over.
    for (int k = 0; k < 16 + 13 + 8 + 16; ++k) draws.GetRandVal(0, 2);
    // Only the number of draws is compared, 53 in all. A placement that drew a varying number
    // would shift every later random result of the match.
    EXPECT_EQ(pitch.GetRand().GetRandSeed(), draws.GetRandSeed());
    ASSERT_NE(corner.GetCornerKickChara(), nullptr);
    EXPECT_EQ(corner.GetCornerKickChara()->GetPos(), c.kicker_at);
    EXPECT_EQ(corner.GetCornerKickChara(),
              EventNode_CornerKick::tmp_GetPassMost(pitch.GetMyTeamAry(*owner)));
    const std::vector<Chara*>& mates = corner.GetCornerKickPassCharaList();
    // Slot 0 of the table is left to the kicker, so slots 1 to 7 belong to the seven mates and
    // slot n is found at index n - 1.
    ASSERT_EQ(mates.size(), 7u);
    for (size_t slot = 1; slot < 8; ++slot) {
      const Def::CORNER_KICK_POS_DATA& data = Def::CORNER_KICK_POS_DATA_ARY[slot];
      // The table holds places for the player's side kicking from the bottom. The enemy's are
      // mirrored in x and a top corner's in y: a place at (1000, 600) becomes (50, 80) for an
      // enemy corner from the top.
      engine::Vec2 at = data._pos;
      if (c.is_enemy_kicks) at.x = 1050.0f - at.x;
      if (!c.is_bottom) at.y = 680.0f - at.y;
      const engine::Vec2 off = mates[slot - 1]->GetPos() - at;
      // Each mate stands somewhere within the slot's random radius; the 0.01 only allows for float
      // rounding.
      EXPECT_LE(std::sqrt(off.x * off.x + off.y * off.y), data._rand_radius + 0.01f) << slot;
    }
  }
}

TEST_F(SetPieceEventTest, SidesOutAndThrowInsTakeTheirPlacesOnTheTouchLine) {
  Chara* enemy = pitch.GetEnemyAry()[2];
  EventNode_BallSideOut out(set_piece, true, 0.8f, enemy);
  // The 0.8 is measured from the far end for this enemy: 1050 - 0.8 * 1050 = 210.
  EXPECT_FLOAT_EQ(out.GetStartPos().x, 210.0f);
  EXPECT_FLOAT_EQ(out.GetStartPos().y, 680.0f);
  // Exactly half the height, 340, still counts as the top; the bottom begins above it.
  EXPECT_FALSE(EventNode_ThrowIn(set_piece, 300.0f, 340.0f, nullptr).IsBottom());
  EXPECT_TRUE(EventNode_ThrowIn(set_piece, 300.0f, 341.0f, nullptr).IsBottom());

  Chara* owner = pitch.GetPlayerAry()[4];
  Chara* defender = pitch.GetEnemyAry()[4];
  pitch.SetBallChara(owner);
  owner->SetPos({200.0f, 600.0f});
  // The x of 200 lies in the owner's own half, which ends at 525. The y of 650 is short of the
  // touch line on purpose, to show below that the thrower is moved out to 680.
  EventNode_ThrowIn throw_in(set_piece, 200.0f, 650.0f, defender);
  throw_in.Startup(&pitch);
  throw_in.SetOwner(owner);
  Chara* thrower = throw_in.SetupThrowInPos();
  ASSERT_EQ(thrower, owner) << "behind half way the owner throws";
  EXPECT_EQ(thrower->GetPos(), (engine::Vec2{200.0f, 680.0f}));
  EXPECT_EQ(pitch.GetBallChara(), thrower);
  const engine::Vec2 to_def = defender->GetPos() - thrower->GetPos();
  // The defender is set at 0.4 of the thrower's pass range, so his distance depends on who throws.
  EXPECT_NEAR(std::sqrt(to_def.x * to_def.x + to_def.y * to_def.y), thrower->GetPassRange() * 0.4f,
              0.01f);
}

TEST_F(SetPieceEventTest, ASavedEventIsTakenOnlyWithAKnownKindOwnerAndSkill) {
  // Builds a saved record. An owner id of -2 leaves the owner's key out altogether, unlike 99999,
  // which is written but belongs to nobody; a skill id of -1 means no skill.
  auto record = [&](const char* name, int32_t owner_id, int32_t skill_id) {
    Dict d;
    d.Set("name", name);
    if (owner_id != -2) d.Set("owner_chara_lg_man_id", owner_id);
    d.Set("from_pass_chara_lg_man_id", -1);
    d.Set("shoot_node_is_direct_shoot", 0);
    d.Set("shoot_node_skill_id", skill_id);
    return d;
  };
  const int32_t id = shooter->GetLgManId();
  struct Case {
    const char* what;
    Dict rec;
    bool is_taken;
  };
  const Case cases[] = {
      {"a shot", record("EventNode_Shoot", id, -1), true},
      {"a goal", record("EventNode_Goal", id, -1), true},
      {"a kick-off", record("EventNode_KickOff", id, -1), true},
      {"an unknown kind", record("EventNode_Input", id, -1), false},
      {"no owner", record("EventNode_Shoot", -2, -1), false},
      {"a stranger", record("EventNode_Shoot", 99999, -1), false},
      {"a skill he lacks", record("EventNode_Goal", id, 987654), false},
  };
  for (const Case& c : cases) {
    std::unique_ptr<EventNode> e = CreateEventNode_fromMetaObj(set_piece, c.rec);
    EXPECT_EQ(e != nullptr, c.is_taken) << c.what;
    if (!e) continue;
    EXPECT_EQ(e->GetEventOwnerChara(), shooter) << c.what;
    // The mark matters after a restore: a goal that carries it does not ask the server for the
    // scores again.
    EXPECT_TRUE(e->IsLoadStart()) << c.what;
  }
  // A restored shot writes the record it came from.
  std::unique_ptr<EventNode> shot =
      CreateEventNode_fromMetaObj(set_piece, record("EventNode_Shoot", id, -1));
  ASSERT_NE(shot, nullptr);
  const Dict again = shot->CreateMetaObj();
  EXPECT_EQ(again.Find("from_pass_chara_lg_man_id")->AsInt32(), -1);
  // This key was not in the record read above, yet it is written as 0, while the low-pass key
  // stays out when there was no passer.
  EXPECT_EQ(again.Find("from_pass_chara_is_advance_lock")->AsInt32(), 0);
  EXPECT_EQ(again.Find("from_pass_chara_is_low"), nullptr);
  EXPECT_EQ(again.Find("shoot_node_skill_id")->AsInt32(), -1);
}

TEST_F(SetPieceEventTest, AGoalKickAnnouncesOnlyARealGoalKickAndPassesToAChosenMate) {
  DemoLog demos;
  pitch.SetEventPresenter(&demos);
  for (const bool is_goal_kick : {false, true}) {
    // The log is shared by both cases, and the check below looks at its first entry, so an old
    // name would spoil the second case.
    demos.names.clear();
    pitch.GetEventQueue().ClearEvent();
    Chara* own_keeper = pitch.GetMyTeamKeeper(*shooter);
    pitch.PushEvent(std::make_unique<EventNode_GoalKick>(set_piece, is_goal_kick), 0, own_keeper,
                    {});
    std::vector<std::string> done;
    Runs([&](const EventNode& e) { done.push_back(e.GetKindName()); });
    ASSERT_FALSE(demos.names.empty());
    // The opening cut-in must come first for a real goal kick and must not come first for the
    // keeper's own restart.
    EXPECT_EQ(demos.names.front() == "goal_kick_begin", is_goal_kick);
    ASSERT_GE(done.size(), 2u);
    EXPECT_EQ(done.front(), "EventNode_GoalKick");
    // The kick is carried through to the end of the pass, so a receiver was chosen and reached
    // without further input.
    EXPECT_EQ(done.back(), "EventNode_PassEnd");
    // Only the keeper keeps a command: his placeholder kick.
    ASSERT_NE(own_keeper->GetCmdNode(), nullptr);
    EXPECT_EQ(own_keeper->GetCmdNode()->GetText(), "Goal Kick");
  }
  pitch.SetEventPresenter(nullptr);
}

TEST_F(SetPieceEventTest, ARestartPassNamesItsReceiverByInMatchId) {
  const std::string id = std::to_string(shooter->GetLgManId());
  const struct {
    std::string node_id;
    bool is_found;
  } cases[] = {{"pass_" + id, true},        {"pass_", false}, {"pass_x" + id, false},
               {"pass_" + id + "x", false}, {"dummy", false}, {"pass_99999", false}};
  // The part after the prefix must be a complete number and belong to someone on the pitch.
  // Letters before or after the digits, no digits, and an id nobody has all give null.
  for (const auto& c : cases) {
    const LeagueCmdNode node(c.node_id, "", 0, {CMD_TYPE::PASS});
    EXPECT_EQ(FindPassReceiver(pitch, node), c.is_found ? shooter : nullptr) << c.node_id;
  }
}

TEST(HeadlessMatch, AWholeMatchWithGoalsAndAShootOutRunsFromASeed) {
  const testing::HeadlessMatchResult first = testing::RunHeadlessMatch(1029);
  // The result hangs on every draw made from this seed. A change that adds or removes a single
  // draw can alter it, and the seed must then again lead to a draw with goals for the shoot-out to
  // be covered.
  EXPECT_EQ(first.score_1p, 1);
  EXPECT_EQ(first.score_2p, 1);
  EXPECT_NE(first.log.find("EventNode_Goal"), std::string::npos);
  EXPECT_NE(first.log.find("EventNode_KickOff"), std::string::npos);
  EXPECT_GT(first.pk_kick_cnt, 0);
  EXPECT_NE(first.pk_result, -1);
  EXPECT_NE(first.pk_goal_1p, first.pk_goal_2p);
  // The result is 0 when the first side wins the shoot-out and 1 when the second does; -1 stands
  // for undecided, and level goals are ruled out above.
  EXPECT_EQ(first.pk_result, first.pk_goal_1p > first.pk_goal_2p ? 0 : 1);
  const testing::HeadlessMatchResult again = testing::RunHeadlessMatch(1029);
  // The same seed must give the same log to the last character, so any state carried over from the
  // first run would show here.
  EXPECT_EQ(again.log, first.log);
  EXPECT_EQ(again.pk_kick_cnt, first.pk_kick_cnt);
}

}  // namespace
}  // namespace LeagueGame2
