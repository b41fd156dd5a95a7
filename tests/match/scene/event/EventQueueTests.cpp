// The event base, the queue and a queue run: order of the life steps, the kept events, the
// turn counter and end check, the strategies and the waits on the presentation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/record/Value.h"
#include "match/scene/LeagueEventProc.h"
#include "match/scene/LeaguePitch.h"
#include "match/sim/event/EventCommandList.h"
#include "match/sim/event/EventNode.h"
#include "match/sim/event/EventPresenter.h"
#include "tests/match/scene/PitchSetup.h"

namespace LeagueGame2 {
namespace {

using testing::Cards;
using testing::SetUpSides;
using testing::Slots;

// Writes each life step it goes through to a shared log.
class LoggingEvent : public EventNode {
 public:
  // The log is borrowed and shared by several events, so one list shows how their steps
  // interleave; the tag tells them apart.
  LoggingEvent(std::vector<std::string>* log, std::string tag) : _log(log), _tag(std::move(tag)) {}
  void onStartup() override { Note("startup"); }
  void onStartupEvent() override { Note("startup_event"); }
  bool IsTrySave() const override { return try_save; }
  bool IsReqNextTurn() const override { return next_turn; }
  bool IsReqEndCheck() const override { return end_check; }
  // Calls the base after noting the step, so the real unloading still takes place.
  void UnloadStartDemoResource() override {
    Note("unload");
    EventNode::UnloadStartDemoResource();
  }
  // Events to push while this one decides; the flags below answer the queue run's questions and
  // are set by each test before the push.
  std::vector<std::unique_ptr<EventNode>> follow_ups;
  bool try_save = false;
  bool next_turn = false;
  bool end_check = false;

 protected:
  void OnPlayEncountDemo() override {
    Note("encount_demo");
    // Gives the event one demo to play, which is what the slow window makes the run wait for.
    CreateAddDemo("offence_1", false);
  }
  void OnExeEvent() override {
    Note("exe");
    // The new events take over this event's owner and go to the back of the queue in the middle of
    // the decision, before the result demo.
    for (auto& e : follow_ups) GetLeague()->PushEvent(std::move(e), 0, GetEventOwnerChara(), {});
    // The moves leave null pointers behind, and clearing drops them so that they cannot be pushed
    // later.
    follow_ups.clear();
  }
  void OnPlayResultDemo() override { Note("result_demo"); }
  void OnPlayEnd() override { Note("play_end"); }

 private:
  void Note(const std::string& step) { _log->push_back(_tag + ":" + step); }
  std::vector<std::string>* _log;
  std::string _tag;
};

// Adds nothing but a distinct type, which lets the removal test tell an exact match from a derived
// one.
class OtherEvent : public LoggingEvent {
 public:
  using LoggingEvent::LoggingEvent;
};

// A window whose resources and demos take a number of frames.
class SlowPresenter : public EventPresenter {
 public:
  void LoadStartDemoResource(Chara&, int32_t) override { ++loads; }
  // Time is the frame field, which the test advances by hand: player resources are ready from
  // frame 2, skill resources at once.
  bool IsLoadedStartDemoResource(const Chara&, int32_t) const override { return frame >= 2; }
  void SetupDemoResource(Chara&) override {}
  void UnloadStartDemoResource(Chara&, int32_t) override { ++unloads; }
  void LoadStartDemoResource(const SkillDataActive&, int32_t) override {}
  bool IsLoadedStartDemoResource(const SkillDataActive&, int32_t) const override { return true; }
  void SetupDemoResource(const SkillDataActive&) override {}
  void UnloadStartDemoResource(const SkillDataActive&, int32_t) override {}
  int32_t GetDemoDataCount(const std::string&) const override { return 1; }
  void PlayInputDemo(const std::string&, bool, int32_t) override {}
  void PlayDemo(const std::string& name, bool, int32_t) override {
    demos.push_back(name);
    // A demo started at frame 2 ends at frame 5. Before the first demo the end frame is 0, so
    // nothing counts as playing.
    demo_end_frame = frame + 3;
  }
  bool IsDemoEnd() const override { return frame >= demo_end_frame; }
  void HideCharaComment() override {}
  void PlayLeagueSe(const std::string&) override {}
  int frame = 0;
  int demo_end_frame = 0;
  int loads = 0;
  int unloads = 0;
  std::vector<std::string> demos;
};

// Gives each test a fresh seeded pitch with the ball at index 5, plus the lists that collect life
// steps and saved ids.
class EventQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SetUpSides(pitch, Cards(11, 100), Cards(11, 200)), "");
    holder = pitch.GetPlayerAry()[5];
    pitch.SetBallChara(holder);
  }
  std::unique_ptr<LoggingEvent> Make(const std::string& tag) {
    return std::make_unique<LoggingEvent>(&log, tag);
  }
  void Run() {
    LeagueEventProc run(pitch,
                        {.save = [&](const EventNode& e) { saved.push_back(e.GetEventUniquId()); },
                         .on_event_end = {}});
    // A failed assertion leaves this helper alone; the calling test carries on with its own
    // checks.
    ASSERT_TRUE(run.Step());
  }
  LeaguePitch pitch{7};
  Chara* holder = nullptr;
  std::vector<std::string> log;
  std::vector<int32_t> saved;
};

// Startup belongs to the push and the remaining steps to the run, so both startups come before a's
// first own step. c is pushed during a's decision, yet waits its turn behind b. The unload of a
// comes last, when c as the third event pushes it out of the kept pair.
TEST_F(EventQueueTest, EventsRunInQueueOrderThroughTheirWholeLife) {
  auto a = Make("a");
  a->follow_ups.push_back(Make("c"));
  pitch.PushEvent(std::move(a), 0, holder, {});
  pitch.PushEvent(Make("b"), 0, holder, {});
  Run();
  const std::vector<std::string> want = {
      "a:startup", "b:startup",     "a:startup_event", "a:encount_demo",  "a:exe",
      "c:startup", "a:result_demo", "a:play_end",      "b:startup_event", "b:encount_demo",
      "b:exe",     "b:result_demo", "b:play_end",      "c:startup_event", "c:encount_demo",
      "c:exe",     "c:result_demo", "c:play_end",      "a:unload"};
  EXPECT_EQ(log, want);
  EXPECT_FALSE(pitch.GetEventQueue().IsEvent());
  // The two latest stay loaded; every pop, the empty one too, counts for the holder.
  EXPECT_EQ(pitch.GetPrevEventQue().size(), 2u);
  EXPECT_EQ(holder->GetBallGetCnt(), 4);
}

// Cancelling skips both demos and the play end, but the decision still runs, so an event has to
// cope with being cancelled inside OnExeEvent.
TEST_F(EventQueueTest, CancelledEventDecidesButPlaysNothing) {
  auto e = Make("x");
  e->SetCancel(true);
  pitch.PushEvent(std::move(e), 0, holder, {});
  Run();
  EXPECT_EQ(log, (std::vector<std::string>{"x:startup", "x:startup_event", "x:exe"}));
}

// Of the three events one asks and is fresh, one asks but is marked as restored, and one does not
// ask; just the first may reach the save hook.
TEST_F(EventQueueTest, SaveOnlyForFreshEventsThatAskForIt) {
  auto fresh = Make("f");
  fresh->try_save = true;
  // Taken before the push, since the pointer is null once it has been moved from.
  const int32_t fresh_id = fresh->GetEventUniquId();
  auto restored = Make("r");
  restored->try_save = true;
  restored->SetLoadStart(true);
  pitch.PushEvent(std::move(fresh), 0, holder, {});
  pitch.PushEvent(std::move(restored), 0, holder, {});
  pitch.PushEvent(Make("n"), 0, holder, {});
  Run();
  EXPECT_EQ(saved, std::vector<int32_t>{fresh_id});
}

// The end check looks at the counter after the step: 12 becomes 13 and play goes on, while 13
// becomes 14 and forces the end.
TEST_F(EventQueueTest, TurnStepAndEndCheck) {
  struct Case {
    int32_t turn_cnt;
    bool end_check;
    int32_t want_turn_cnt;
    bool want_force_end;
    // Counts the kept events: 2 means that the event and its follow-up both ran, 1 that the
    // follow-up was dropped from the queue.
    size_t want_kept;  // the follow-up runs unless the end check drops it
  };
  for (const Case& c :
       {Case{5, false, 6, false, 2}, Case{12, true, 13, false, 2}, Case{13, true, 14, true, 1}}) {
    // Each row has its own pitch, so neither the forced end nor the kept events of one row reach
    // the next.
    LeaguePitch p(3);
    ASSERT_EQ(p.CreateSide(false, Cards(11, 100)), "");
    ASSERT_EQ(p.CreateSide(true, Cards(11, 200)), "");
    p.SetupSides(Slots(true), Slots(false), true);
    p.SetTurnCnt(c.turn_cnt);
    auto e = Make("t");
    e->next_turn = true;
    e->end_check = c.end_check;
    e->follow_ups.push_back(Make("dropped"));
    // Without an owner the follow-up gets none either, so this also runs events that belong to
    // nobody.
    p.PushEvent(std::move(e), 0, nullptr, {});
    LeagueEventProc run(p, {});
    ASSERT_TRUE(run.Step());
    EXPECT_EQ(p.GetTurnCnt(), c.want_turn_cnt) << c.turn_cnt;
    EXPECT_EQ(p.IsForceEndFromEvent(), c.want_force_end) << c.turn_cnt;
    EXPECT_EQ(p.GetPrevEventQue().size(), c.want_kept) << c.turn_cnt;
  }
}

// Even a run with an empty queue records who has the ball. When nobody has it, the second run
// leaves the recorded holder as he was.
TEST_F(EventQueueTest, StrategiesFollowTheHolderAtTheStartAndNotALooseBall) {
  Run();
  EXPECT_EQ(pitch.GetOldBallChara(), holder);
  pitch.SetBallLostCharaAll();
  Run();
  EXPECT_EQ(pitch.GetOldBallChara(), holder);
}

TEST_F(EventQueueTest, RemoveByExactKindAndPerformers) {
  LeagueEventQueue& q = pitch.GetEventQueue();
  Chara* defender = pitch.GetEnemyAry()[3];
  pitch.PushEvent(Make("a"), 0, holder, {defender});
  pitch.PushEvent(std::make_unique<OtherEvent>(&log, "o"), 0, holder, {});
  pitch.PushEvent(Make("b"), 0, holder, {});
  // A player counts as a performer through the parameter list as well as through ownership.
  EXPECT_TRUE(q.IsEventPerformer(defender));
  EXPECT_FALSE(q.IsEventPerformer(pitch.GetEnemyAry()[4]));
  // The match is on the exact type: a and b go, while o stays although it derives from
  // LoggingEvent.
  q.RemoveEvent(typeid(LoggingEvent));
  ASSERT_EQ(q.GetEventCount(), 1u);
  EXPECT_NE(dynamic_cast<const OtherEvent*>(q.GetEvent(0)), nullptr);
  // The defender took part in a alone, so he stops being a performer once it is removed.
  EXPECT_FALSE(q.IsEventPerformer(defender));
}

TEST_F(EventQueueTest, BaseRecordIdsParamsAndSubstitution) {
  auto first = Make("1");
  auto second = Make("2");
  // Ids rise by one with each event made, so this holds just as long as nothing else creates an
  // event between the two.
  EXPECT_EQ(second->GetEventUniquId(), first->GetEventUniquId() + 1);

  Chara* sub = pitch.GetPlayerAry()[6];
  first->Startup(&pitch);
  first->SetOwner(holder);
  first->AddEventParamChara(pitch.GetEnemyAry()[1]);
  first->AddEventParamChara(pitch.GetEnemyAry()[2]);
  EXPECT_EQ(first->GetEventParamChara(1), pitch.GetEnemyAry()[2]);
  // An index past the end or below zero gives null, so callers can probe for a parameter without
  // checking the count.
  EXPECT_EQ(first->GetEventParamChara(5), nullptr);
  EXPECT_EQ(first->GetEventParamChara(-1), nullptr);

  const Dict record = first->CreateMetaObj();
  second->Startup(&pitch);
  // The second event is started on the same pitch before it reads the record, and has to arrive at
  // the very same player object as its owner.
  second->SetData_FromMetaObj(record);
  EXPECT_EQ(second->GetEventOwnerChara(), holder);
  // An event without an owner leaves the key out altogether, so a reader must test for it first.
  EXPECT_FALSE(Make("none")->CreateMetaObj().Contains("owner_chara_lg_man_id"));

  // Before it starts only the owner follows a substitution; afterwards the event players too.
  first->NotifyChangeChara(holder, sub);
  EXPECT_EQ(first->GetEventOwnerChara(), sub);
  // Neither a null nor the owner a second time may add an entry: the owner and two parameters make
  // 3.
  first->AddEventChara(nullptr);
  first->AddEventChara(sub);
  first->StartupEvent();
  EXPECT_EQ(first->GetEventCharaList().size(), 3u);
  first->NotifyChangeChara(sub, holder);
  EXPECT_EQ(first->GetEventCharaList()[0], holder);
}

TEST_F(EventQueueTest, WaitsForResourcesAndEachDemo) {
  SlowPresenter window;
  pitch.SetEventPresenter(&window);
  // The same opponent is passed twice, yet two loads are expected in all, one for the owner and
  // one for him.
  pitch.PushEvent(Make("w"), 0, holder, {pitch.GetEnemyAry()[2], pitch.GetEnemyAry()[2]});
  LeagueEventProc run(pitch, {});
  int frames = 0;
  // Step is false at frames 0 and 1 while loading, then at 2, 3 and 4 while the demo started at
  // frame 2 plays, and true at frame 5.
  while (!run.Step()) {
    ++window.frame;
    // The limit turns a run that never finishes into a failure instead of a hang.
    ASSERT_LT(++frames, 100);
  }
  // Two frames of loading, three of the demo.
  EXPECT_EQ(frames, 5);
  EXPECT_EQ(window.loads, 2);
  EXPECT_EQ(window.demos, std::vector<std::string>{"offence_1"});
  // Detaches the local window before it goes out of scope, as the pitch lives longer.
  pitch.SetEventPresenter(nullptr);
}

TEST_F(EventQueueTest, SpeedJointCutInAndBoardHooksRunAroundEachEvent) {
  auto a = Make("a");
  a->next_turn = true;
  pitch.PushEvent(std::move(a), 0, holder, {});
  pitch.PushEvent(Make("b"), 0, holder, {});
  // Kept as a baseline so that the board entry shows the change in turns, whatever the counter
  // starts at.
  const int32_t turn_cnt = pitch.GetTurnCnt();
  LeagueEventProc::Hooks hooks;
  hooks.update_game_speed = [&] { log.push_back("speed"); };
  hooks.end_dribble_joint_demo = [&] { log.push_back("joint"); };
  hooks.clear_command_list = [&] { log.push_back("cmds"); };
  hooks.refresh_score_board = [&] {
    // The board reads the counter after the step.
    log.push_back("board:" + std::to_string(pitch.GetTurnCnt() - turn_cnt));
  };
  LeagueEventProc run(pitch, std::move(hooks));
  ASSERT_TRUE(run.Step());
  // Speed and joint come before an event starts, the command list is cleared after its play end,
  // and the board follows for a alone because it asked for the next turn. The closing speed
  // without a joint comes from the last pop, which finds the queue empty.
  const std::vector<std::string> want = {"a:startup",
                                         "b:startup",
                                         "speed",
                                         "joint",
                                         "a:startup_event",
                                         "a:encount_demo",
                                         "a:exe",
                                         "a:result_demo",
                                         "a:play_end",
                                         "cmds",
                                         "board:1",
                                         "speed",
                                         "joint",
                                         "b:startup_event",
                                         "b:encount_demo",
                                         "b:exe",
                                         "b:result_demo",
                                         "b:play_end",
                                         "cmds",
                                         "speed"};
  EXPECT_EQ(log, want);
}

TEST_F(EventQueueTest, OpenSubstitutionWindowHoldsTheNextEventWithTheSpritesPaused) {
  pitch.PushEvent(Make("a"), 0, holder, {});
  bool window_open = true;
  std::vector<bool> pauses;
  LeagueEventProc::Hooks hooks;
  // Captured by reference, so the test can close the window between two steps.
  hooks.is_member_change_window_open = [&] { return window_open; };
  hooks.set_ssp_view_pause = [&](bool pause) { pauses.push_back(pause); };
  LeagueEventProc run(pitch, std::move(hooks));
  for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(run.Step());
  // Popped (and counted for the holder) but not started; paused once however long it waits.
  EXPECT_EQ(log, std::vector<std::string>{"a:startup"});
  EXPECT_EQ(holder->GetBallGetCnt(), 1);
  EXPECT_EQ(pauses, std::vector<bool>{true});
  // Closing the window lets the same step resume the sprites and play the event to its end.
  window_open = false;
  EXPECT_TRUE(run.Step());
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
  EXPECT_EQ(log.back(), "a:play_end");
}

TEST_F(EventQueueTest, AClosedWindowLeavesTheSpritesAlone) {
  pitch.PushEvent(Make("a"), 0, holder, {});
  int pause_calls = 0;
  LeagueEventProc::Hooks hooks;
  hooks.is_member_change_window_open = [] { return false; };
  // Counts calls with either value, so a needless resume would fail the test just as a needless
  // pause would.
  hooks.set_ssp_view_pause = [&](bool) { ++pause_calls; };
  LeagueEventProc run(pitch, std::move(hooks));
  EXPECT_TRUE(run.Step());
  EXPECT_EQ(pause_calls, 0);
}

// A scene whose events each get a command list that logs what is done to it.
class CommandListPitch : public LeaguePitch {
 public:
  CommandListPitch(int32_t seed, std::vector<std::string>* log) : LeaguePitch(seed), _log(log) {}
  // Overrides the scene's factory, so that the log shows when an event asks for its list.
  std::unique_ptr<EventCommandList> CreateEventCommandList() override {
    struct List : EventCommandList {
      explicit List(std::vector<std::string>* log) : log(log) {}
      // Notes the call and nothing more, as just its place among the life steps matters.
      void Clear() override { log->push_back("cmd_clear"); }
      std::vector<std::string>* log;
    };
    _log->push_back("cmd_bind");
    return std::make_unique<List>(_log);
  }

 private:
  std::vector<std::string>* _log;
};

// The bind is logged before the startup, so an event already has its list when onStartup runs. The
// clear falls between the encounter demo and the decision, so commands shown for the encounter are
// gone before OnExeEvent.
TEST(EventCommandList, EachEventBindsItsOwnListWhenQueuedAndClearsItBeforeDeciding) {
  std::vector<std::string> log;
  CommandListPitch p(3, &log);
  ASSERT_EQ(p.CreateSide(false, Cards(11, 100)), "");
  ASSERT_EQ(p.CreateSide(true, Cards(11, 200)), "");
  p.SetupSides(Slots(true), Slots(false), true);
  p.PushEvent(std::make_unique<LoggingEvent>(&log, "a"), 0, nullptr, {});
  LeagueEventProc run(p, {});
  ASSERT_TRUE(run.Step());
  EXPECT_EQ(log,
            (std::vector<std::string>{"cmd_bind", "a:startup", "a:startup_event", "a:encount_demo",
                                      "cmd_clear", "a:exe", "a:result_demo", "a:play_end"}));
}

}  // namespace
}  // namespace LeagueGame2
