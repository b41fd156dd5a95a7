// The event kinds on a real pitch: what an encounter's choice leads to, the dribble battle's
// stand-off, the pass cut's line, the holder's input with nothing offered and the member
// change's renaming of queued events and its uniforms.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "match/scene/LeagueEventProc.h"
#include "match/scene/LeaguePitch.h"
#include "match/sim/event/EventNode_DlibbleBtl.h"
#include "match/sim/event/EventNode_Encount.h"
#include "match/sim/event/EventNode_Input.h"
#include "match/sim/event/EventNode_MemberChange.h"
#include "match/sim/event/EventNode_Pass.h"
#include "match/sim/event/HeadlessCmdPanel.h"
#include "match/sim/event/LeagueCmdNode.h"
#include "tests/match/scene/EventRunSupport.h"
#include "tests/match/scene/PitchSetup.h"

namespace LeagueGame2 {
namespace {

using testing::Cards;
using testing::Slots;

// Panels whose AI picks a scripted command per player (the first offered when none is set).
class ScriptedPanel : public HeadlessCmdPanel {
 public:
  // A scripted player gets a copy of his node, handed to Keep so that it does not depend on the
  // map entry, which a test may clear between runs. Anyone else falls through to the base class's
  // choice.
  bool ExeAutoSelect(Chara& chara, bool is_skill_ok) override {
    const auto it = script.find(&chara);
    if (it == script.end()) return HeadlessCmdPanel::ExeAutoSelect(chara, is_skill_ok);
    _scripted = Keep(std::make_unique<LeagueCmdNode>(it->second));
    return true;
  }
  // A scripted node hides the base result until Reset clears it, so a choice for one player must
  // be reset before the next player's result is read.
  const CmdNode* GetResultNode() const override {
    return _scripted ? _scripted : HeadlessCmdPanel::GetResultNode();
  }
  void Reset() override {
    _scripted = nullptr;
    HeadlessCmdPanel::Reset();
  }
  // Keyed by player pointer. Filling it with emplace keeps an existing entry, so a test that
  // scripts the same player again clears the map first.
  std::map<const Chara*, LeagueCmdNode> script;

 private:
  const CmdNode* _scripted = nullptr;
};

// Sets up a semi-automatic match with a fixed seed, in which the player at index 5 has the ball.
// The own side gets 13 cards, which leaves two players on the bench for the substitution tests;
// the other side has just its eleven.
class EventKindsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(testing::SetUpSides(pitch, testing::FitCards(13, 100), Cards(11, 200)), "");
    pitch.SetLeaguePlayMode(LeaguePitch::LEAGUE_PLAY_MODE::SEMI_AUTO);
    pitch.SetCmdPanel(&panel);
    holder = pitch.GetPlayerAry()[5];
    pitch.SetBallChara(holder);
  }
  // The panel is declared after the pitch and so destroyed before it; unhooking it here keeps the
  // pitch from holding a dead pointer while it is torn down.
  void TearDown() override { pitch.SetCmdPanel(nullptr); }
  // Runs the queue; the kinds of the events in the order they finished.
  std::vector<const EventNode*> Run() {
    // The list borrows the events and owns none, so each test reads its results before it runs the
    // pitch again.
    std::vector<const EventNode*> done;
    LeagueEventProc run(
        pitch, {.save = {}, .on_event_end = [&](const EventNode& e) { done.push_back(&e); }});
    // With no presenter attached there is nothing to wait for, so one Step has to drain the queue.
    // ASSERT cannot be used here because it needs a function that returns void.
    EXPECT_TRUE(run.Step());
    return done;
  }
  LeaguePitch pitch{42};
  ScriptedPanel panel;
  Chara* holder = nullptr;
};

// Each row scripts the holder's choice, runs an encounter from the front or the back and looks at
// the event that follows it.
TEST_F(EventKindsTest, EncounterChoiceLeadsToItsEvent) {
  Chara* receiver = pitch.GetPlayerAry()[7];
  struct Case {
    const char* name;
    bool is_front;
    LeagueCmdNode cmd;
    std::string want_kind;
    bool want_lock;
  };
  // Every node targets the receiver, dribbles included, so the rows differ in command types and
  // facing alone.
  auto node = [&](const char* id, std::initializer_list<CMD_TYPE> types) {
    LeagueCmdNode n(id, id, 0, types);
    n.SetTarget(receiver);
    return n;
  };
  // Facing picks the kind of battle, and being unable to move leads to the same front battle as a
  // dribble. A pass starts the same event from either side, but the advance lock needs both
  // pass-and-go and a front encounter: the last two rows share one command and differ in the lock.
  const std::vector<Case> cases = {
      {"dribble front", true, node("dribble_btl", {CMD_TYPE::DRIBBLE}), "EventNode_DlibbleBtl",
       false},
      {"dribble back", false, node("dribble_btl", {CMD_TYPE::DRIBBLE}), "EventNode_DlibbleBtlBack",
       false},
      {"nothing front", true, node("cant_move", {CMD_TYPE::CANT_MOVE}), "EventNode_DlibbleBtl",
       false},
      {"pass front", true, node("pass_1", {CMD_TYPE::PASS, CMD_TYPE::LOW_PASS}),
       "EventNode_PassStart", false},
      {"pass and go front", true,
       node("passandgo_1", {CMD_TYPE::PASS, CMD_TYPE::LOW_PASS, CMD_TYPE::PASS_AND_GO}),
       "EventNode_PassStart", true},
      {"pass and go back", false,
       node("passandgo_1", {CMD_TYPE::PASS, CMD_TYPE::LOW_PASS, CMD_TYPE::PASS_AND_GO}),
       "EventNode_PassStart", false},
  };
  for (const Case& c : cases) {
    Chara* defender = pitch.GetEnemyAry()[4];
    panel.script.clear();
    panel.script.emplace(holder, c.cmd);
    // The defender is scripted too, so that the panel's default choice cannot decide the encounter
    // for him.
    panel.script.emplace(defender, node("deffence_wait", {CMD_TYPE::DEFENCE_WAIT}));
    // The previous row's run may have moved the ball, so it goes back to the holder.
    pitch.SetBallChara(holder);
    std::unique_ptr<EventNode> encount;
    if (c.is_front) {
      encount = std::make_unique<EventNode_Encount>();
    } else {
      encount = std::make_unique<EventNode_EncountBack>();
    }
    pitch.PushEvent(std::move(encount), 0, holder, {defender});
    const std::vector<const EventNode*> done = Run();
    // Index 0 is the encounter and index 1 what it led to. The chain may run on further, so only a
    // minimum is asked for, which also guards the indexing below.
    ASSERT_GE(done.size(), 2u) << c.name;
    EXPECT_EQ(done[1]->GetKindName(), c.want_kind) << c.name;
    EXPECT_EQ(done[1]->GetEventParamCharaList(), std::vector<Chara*>{defender}) << c.name;
    // The cast gives null for a battle, so the lock is compared in the pass rows alone.
    if (const auto* start = dynamic_cast<const EventNode_PassStart*>(done[1])) {
      EXPECT_EQ(start->IsAdvanceLock(), c.want_lock) << c.name;
    }
  }
}

// Commands are set on the players directly, so the battle is tested without an encounter or a
// panel choice before it.
TEST_F(EventKindsTest, StandingOffDefendersTakeNoDrawAndTheHolderRunsOn) {
  Chara* d1 = pitch.GetEnemyAry()[3];
  Chara* d2 = pitch.GetEnemyAry()[4];
  const LeagueCmdNode wait("deffence_wait", "Wait", 0, {CMD_TYPE::DEFENCE_WAIT});
  const LeagueCmdNode dribble("dribble_btl", "Dribble Thru", 0, {CMD_TYPE::DRIBBLE});
  d1->SetCmdNode(&wait);
  d2->SetCmdNode(&wait);
  holder->SetCmdNode(&dribble);
  const engine::Vec2 before = holder->GetPos();
  pitch.PushEvent(std::make_unique<EventNode_DlibbleBtl>(), 0, holder, {d1, d2});
  // Read after the push, so that draws made while queuing do not count against the battle.
  const int32_t seed = pitch.GetRand().GetRandSeed();
  // at() throws when nothing ran and the reference cast throws on another kind, so a wrong chain
  // fails here rather than through a bad pointer.
  const auto& battle = dynamic_cast<const DlibbleBtlEvent&>(*Run().at(0));
  EXPECT_TRUE(battle.IsDribbleResult());
  EXPECT_EQ(d1->GetStopCnt(), 72.0f);
  EXPECT_EQ(d2->GetStopCnt(), 72.0f);
  EXPECT_EQ(pitch.GetBallChara(), holder);
  EXPECT_GT(holder->GetPos().x, before.x);
  // The only draws are the set-ups of the two "dribble_result" cut-ins.
  KstRandom expected(seed);
  // A second generator started from the same seed repeats the two draws. If the battle had drawn
  // once more for the waiting defenders, the two seeds would differ.
  expected.GetRandVal(0, 1);
  expected.GetRandVal(0, 1);
  EXPECT_EQ(pitch.GetRand().GetRandSeed(), expected.GetRandSeed());
}

TEST_F(EventKindsTest, WinningCutEndsThePassChain) {
  Chara* passer = pitch.GetEnemyAry()[5];
  Chara* receiver = pitch.GetEnemyAry()[8];
  Chara* standby = pitch.GetPlayerAry()[4];
  const LeagueCmdNode pass("pass_1", "Pass", 0, {CMD_TYPE::PASS, CMD_TYPE::LOW_PASS});
  const LeagueCmdNode passcut("passcut", "Intercept", 0, {CMD_TYPE::PASS_CUT_STANDBY});
  passer->SetCmdNode(&pass);
  standby->SetCmdNode(&passcut);
  pitch.SetBallChara(passer);
  // Forces the duel for the 1P side, to which the cutter belongs, so the outcome does not hang on
  // the seed.
  pitch.Set1PWinForce(true);
  pitch.PushEvent(std::make_unique<EventNode_PassStart>(receiver, false, false), 0, passer,
                  {standby});
  const std::vector<const EventNode*> done = Run();
  // Just the start and the cut have run; a won cut leaves no pass end behind, and the ball stays
  // with the cutter.
  ASSERT_EQ(done.size(), 2u);
  const auto& start = dynamic_cast<const EventNode_PassStart&>(*done[0]);
  EXPECT_GE(start.GetPassCutNum(), 1);
  const auto& cut = dynamic_cast<const EventNode_PassCut&>(*done[1]);
  EXPECT_TRUE(cut.IsCmdPassCut());
  EXPECT_TRUE(cut.IsPassCutWin());
  EXPECT_EQ(pitch.GetBallChara(), standby);
  EXPECT_FALSE(pitch.GetEventQueue().IsEvent());
}

TEST_F(EventKindsTest, PassStartWithoutReceiverCancelsAndDropsTheChain) {
  auto start = std::make_unique<EventNode_PassStart>(nullptr, false, false);
  pitch.PushEvent(std::move(start), 0, holder, {});
  // Had this pass end run, the ball would have gone to its owner at index 7. The single finished
  // event and the unchanged holder show that the cancelled start took it out of the queue.
  pitch.PushEvent(std::make_unique<EventNode_PassEnd>(0), 0, pitch.GetPlayerAry()[7], {holder});
  const std::vector<const EventNode*> done = Run();
  ASSERT_EQ(done.size(), 1u);
  EXPECT_TRUE(done[0]->IsCancel());
  EXPECT_EQ(pitch.GetBallChara(), holder);
}

TEST_F(EventKindsTest, PassWithoutLengthLeavesTheCutterInPlace) {
  Chara* keeper = pitch.GetPlayerAry()[0];
  Chara* cutter = pitch.GetEnemyAry()[6];
  const engine::Vec2 before = cutter->GetPos();
  // The keeper is both the pass's other player and the event's parameter, so the line has the same
  // point at both ends. Scaling a direction by that zero length would give NaN, which the finite
  // check rules out.
  pitch.PushEvent(std::make_unique<EventNode_PassCut>(false, true, keeper), 0, cutter, {keeper});
  Run();
  EXPECT_EQ(cutter->GetPos(), before);
  EXPECT_TRUE(std::isfinite(cutter->GetPos().x) && std::isfinite(cutter->GetPos().y));
}

TEST_F(EventKindsTest, InputWithNothingOfferedEndsWithoutDrawOrEvent) {
  Chara* keeper = pitch.GetPlayerAry()[0];
  // With no range there is no teammate to pass to, which leaves the keeper without a command.
  keeper->SetPassRange(0.0f);
  pitch.SetBallChara(keeper);
  pitch.PushEvent(std::make_unique<EventNode_Input>(), 0, keeper, {});
  const int32_t seed = pitch.GetRand().GetRandSeed();
  const std::vector<const EventNode*> done = Run();
  EXPECT_EQ(done.size(), 1u);
  EXPECT_EQ(keeper->GetCmdNode(), nullptr);
  EXPECT_EQ(pitch.GetRand().GetRandSeed(), seed);
}

// Bench slot 1 comes on for field index 6. With eleven on the field that slot is member index 11 +
// 1 = 12, which is where the outgoing player ends up.
TEST_F(EventKindsTest, MemberChangeRenamesQueuedEvents) {
  Chara* outgoing = pitch.GetPlayerAry()[6];
  Chara* incoming = pitch.GetPlayerBenchToField(1);
  ASSERT_NE(incoming, nullptr);
  pitch.AddMemberChangeReserve(1, 6);
  ASSERT_TRUE(pitch.IsMemberChangeData());
  pitch.PushEvent(std::make_unique<EventNode_MemberChange>(), 0, holder, {});
  // Queued behind the change and still naming the outgoing player. By the time it runs its owner
  // must be the substitute, who therefore also receives the ball.
  pitch.PushEvent(std::make_unique<EventNode_PassEnd>(0), 0, outgoing, {holder});
  const std::vector<const EventNode*> done = Run();
  ASSERT_EQ(done.size(), 2u);
  EXPECT_EQ(done[1]->GetEventOwnerChara(), incoming);
  EXPECT_EQ(pitch.GetPlayerAry()[6], incoming);
  EXPECT_EQ(incoming->member_index(), 6);
  EXPECT_EQ(outgoing->member_index(), 12);
  EXPECT_FALSE(pitch.IsMemberChangeData());
  EXPECT_EQ(pitch.GetBallChara(), incoming);
}

// A window that logs the member change's uniform and head steps; uniforms take a while.
class UniformPresenter : public testing::DemoLog {
 public:
  void PlayDemo(const std::string& name, bool, int32_t) override { log.push_back("demo:" + name); }
  void AddLoadRequestCharaUniform(const Chara& c) override { log.push_back("ask:" + Id(c)); }
  void StartLoadReqCharaUniform() override { log.push_back("load"); }
  // The test flips the flag by hand, which lets it hold the change in its loading wait for as many
  // steps as it likes.
  bool IsLoadEndCharaUniform() const override { return uniforms_loaded; }
  void SetupChangeHeadSprite(Chara& c) override { log.push_back("head:" + Id(c)); }
  void ReleaseCharaUniform(Chara& c) override { log.push_back("release:" + Id(c)); }
  void OnMemberChangeExecuted() override { log.push_back("dialog_reset"); }
  static std::string Id(const Chara& c) { return std::to_string(c.GetLgManId()); }
  std::vector<std::string> log;
  bool uniforms_loaded = false;
};

// Follows one substitution through a slow window, where the order of the uniform calls matters as
// much as their number.
TEST_F(EventKindsTest, MemberChangeWaitsForTheIncomingUniformsAndReleasesTheOutgoingOnes) {
  UniformPresenter window;
  pitch.SetEventPresenter(&window);
  Chara* outgoing = pitch.GetPlayerAry()[6];
  Chara* incoming = pitch.GetPlayerBenchToField(1);
  ASSERT_NE(incoming, nullptr);
  const std::string in = UniformPresenter::Id(*incoming);
  const std::string out = UniformPresenter::Id(*outgoing);
  pitch.AddMemberChangeReserve(1, 6);
  pitch.PushEvent(std::make_unique<EventNode_MemberChange>(), 0, holder, {});
  // Two later events push the change out of the kept pair.
  pitch.PushEvent(std::make_unique<EventNode>(), 0, holder, {});
  pitch.PushEvent(std::make_unique<EventNode>(), 0, holder, {});
  LeagueEventProc run(pitch, {});
  // Three waiting steps leave a single request in the log, so the wait must not ask again each
  // time.
  for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(run.Step());
  // Changed and asked for at once; nothing shown until the uniforms are in.
  EXPECT_EQ(window.log, (std::vector<std::string>{"dialog_reset", "ask:" + in, "load"}));
  window.uniforms_loaded = true;
  EXPECT_TRUE(run.Step());
  // The head is set before the demos that show the new player. The outgoing uniform is let go
  // last, once the change event itself has left the kept pair.
  EXPECT_EQ(window.log, (std::vector<std::string>{"dialog_reset", "ask:" + in, "load", "head:" + in,
                                                  "demo:member_change_start", "demo:member_change",
                                                  "release:" + out}));
  // The window is a local and dies before the fixture's pitch, so it has to be detached first.
  pitch.SetEventPresenter(nullptr);
}

}  // namespace
}  // namespace LeagueGame2
