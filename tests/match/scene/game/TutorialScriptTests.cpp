// The tutorial match played headless from a fixed seed to its end: the overlays in order (the
// events' own among them), the buttons pressed for the user, the events the script runs, the
// speed switch locked throughout, the shooter's place, the score and the result request.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "match/scene/game/LeagueGame2.h"
#include "match/scene/progress/LeagueProgressForms.h"
#include "match/scene/tutorial/LeagueTutorial.h"
#include "match/scene/tutorial/TutorialHooks.h"
#include "match/sim/CmdNode.h"
#include "match/sim/event/EventNode_Input.h"
#include "tests/match/scene/EventRunSupport.h"
#include "tests/match/scene/PressablePanel.h"
#include "tests/match/scene/game/StartResponse.h"

namespace LeagueGame2 {
namespace {

using testing::PressablePanel;
using testing::RecordedGame;
using testing::StartResponse;

// Reports an opening in progress throughout and keeps each step it is told to start from, in call
// order, so the test can compare the whole list.
class Opening : public TutorialHooks {
 public:
  bool IsNowOpening() const override { return true; }
  void SetStartOpeningStep(int32_t step) override { steps.push_back(step); }
  std::vector<int32_t> steps;
};

// Overlay button names and the command each one presses on the panel. A button that isn't listed
// here, such as the field map's touch area, is logged by PressUp and presses nothing through this
// table.
const std::map<std::string, std::string> kButtonCommands = {
    {"ActionButton_dribble_center", "dribble_center"}, {"ActionButton_dribble", "dribble_btl"}};

// The user taps every overlay away at once; shows, hides and presses are logged by frame.
class TappingOverlay : public TutorialOverlay {
 public:
  explicit TappingOverlay(PressablePanel& panel) : _panel(panel) {}
  // The callback runs after the name is logged and while the script is still inside its step, so
  // it sees the pitch exactly as it stands when the overlay appears.
  void Show(const std::string& n) override {
    shown.push_back(n);
    show_frame = frame;
    if (on_show) on_show(n);
  }
  void Hide(const std::string& n) override {
    // Every Show overwrites show_frame, so this difference is the overlay's own time on screen as
    // long as no other overlay is shown before t05-10 is hidden.
    if (n == "t05-10") t05_10_frames = frame - show_frame;
  }
  bool HasTapTarget(const std::string&) const override { return false; }
  bool IsTapped(const std::string&) const override { return false; }
  bool IsTouchEnded() const override { return true; }
  void PressDown(EventTutorial::PANEL, const std::string&) override {}
  // The press is logged before the panel is looked at, so presses outside a panel still count in
  // the order the test compares, though they send no command.
  void PressUp(EventTutorial::PANEL panel, const std::string& b) override {
    pressed.push_back(b);
    if (panel == EventTutorial::PANEL::NONE) return;
    // The skill panel's first button takes the first command offered; the skill button itself
    // only opens that panel.
    if (b == "/work/SkillButton_0" && !_panel.GetSelectNodes().empty()) {
      _panel.Press(_panel.GetSelectNodes().front()->GetId());
    }
    const auto it = kButtonCommands.find(b);
    if (it != kButtonCommands.end()) _panel.Press(it->second);
  }
  std::vector<std::string> shown, pressed;
  std::function<void(const std::string&)> on_show;
  // The frame counter is advanced by the test loops, once before each game step; the overlay
  // itself only reads it.
  int frame = 0, show_frame = 0, t05_10_frames = 0;

 private:
  PressablePanel& _panel;
};

class TutorialScriptTest : public ::testing::Test {
 protected:
  // Hooks, overlay and listener go in before Startup, so nothing that start-up reports is lost. If
  // Startup fails, the fatal assertion skips the test body, but TearDown still runs and undoes the
  // installs.
  void SetUp() override {
    TutorialHooks::Install(opening);
    game.game.SetTutorialView({&overlay, nullptr});
    game.game.SetEventListener([this](const EventNode& e) { events.push_back(e.GetKindName()); });
    ASSERT_TRUE(game.game.Startup(StartResponse(31, 11), true));
    game.game.GetPitch().SetCmdPanel(&panel);
  }
  // Members are destroyed in reverse order of declaration, so the panel goes before the game; the
  // pitch has to let go of it here first. The hooks are installed through a static call and would
  // otherwise stay in place for the next test.
  void TearDown() override {
    game.game.GetPitch().SetCmdPanel(nullptr);
    TutorialHooks::Install(nullptr);
  }
  // Steps until the scene is left; the result request is answered. The cap only guards
  // against a script gone wrong.
  void PlayToEnd() {
    for (int i = 0; i < 20000 && game.scenes.empty(); ++i) {
      ++overlay.frame;
      // The lock is read before the step, and the first pass is left out. Frames are counted
      // instead of failing one by one, so a broken lock gives one failure with a total and not
      // thousands.
      if (game.game.IsSetup() && !game.game.GetParts().GetGameSpeed().IsLocked() && i > 0)
        ++unlocked_frames;
      game.game.Step();
      // The switch is pressed on every frame. A single press accepted anywhere in the match would
      // leave a change pending, and the next line would count it.
      game.game.GetParts().GetGameSpeed().PressSwitch();
      if (game.game.GetParts().GetGameSpeed().IsGameSpeedChanging()) ++speed_changes;
      const testing::Posted* result = game.Last(LeagueRequestPath::RESULT);
      // The request stays in the posted log after it is answered, so Last keeps finding it on
      // later frames; the flag makes sure the response is given once.
      if (result && !answered) {
        answered = true;
        const Dict answer;
        game.game.OnResponse(result->key, &answer);
      }
    }
  }
  std::shared_ptr<Opening> opening = std::make_shared<Opening>();
  RecordedGame game{3};
  PressablePanel panel;
  // Holds a reference to the panel, so the panel must stay declared above it.
  TappingOverlay overlay{panel};
  std::vector<std::string> events;
  int unlocked_frames = 0, speed_changes = 0;
  bool answered = false;
};

// Runs the match once and judges it from the logs afterwards. Only the turn counter and the
// shooter's place are sampled on the way, from the overlay's callback, because both have moved on
// by the end.
TEST_F(TutorialScriptTest, PlaysThroughItsLessonsToTheGoalAndTheResult) {
  LeaguePitch& pitch = game.game.GetPitch();
  Chara* taker = pitch.GetPlayerAry()[10];
  std::vector<int32_t> turn_at_show;
  bool shooter_placed = false;
  overlay.on_show = [&](const std::string& name) {
    turn_at_show.push_back(pitch.GetTurnCnt());
    if (name != "t05-7") return;
    // A fatal assertion inside a lambda leaves only the lambda. The match would play on, and
    // shooter_placed, still false, would fail the test at the end as well.
    const Chara* shooter = game.game.GetTutorial()->GetScript().GetShooter();
    ASSERT_NE(shooter, nullptr);
    const engine::Vec2 want = GetTutorialShootPos(shooter->GetShootRange());
    // The comparison is exact, without a tolerance: the shooter has to stand on the very value
    // GetTutorialShootPos returns for its range, not merely near it.
    shooter_placed = shooter->GetPos().x == want.x && shooter->GetPos().y == want.y;
  };
  PlayToEnd();

  std::vector<std::string> want_shown;
  for (int k = 1; k <= 14; ++k) want_shown.push_back("t05-" + std::to_string(k));
  EXPECT_EQ(overlay.shown, want_shown);
  EXPECT_EQ(overlay.pressed,
            (std::vector<std::string>{"ActionButton_dribble_center", "ActionButton_dribble",
                                      "Footer/FieldMap/touchArea_left", "ConfirmMemberChange/Close",
                                      "ActionButton_sp", "/work/SkillButton_0"}));
  // The turn counter reads 0, 3, 6 and 9 along the lessons.
  EXPECT_EQ(turn_at_show, (std::vector<int32_t>{0, 0, 3, 3, 3, 6, 9, 9, 9, 9, 9, 9, 9, 9}));
  // The match steps 30 frames a second here.
  EXPECT_GE(overlay.t05_10_frames, 30) << "t05-10 holds its second";
  EXPECT_TRUE(shooter_placed);
  EXPECT_EQ(game.game.GetTutorial()->GetScript().GetShooter(), taker);
  // The user's shot input is dropped with the queue; the script's shot scores.
  EXPECT_EQ(events, (std::vector<std::string>{
                        "EventNode_Input_tutorial", "EventNode_Encount_tutorial",
                        "EventNode_DlibbleBtl", "EventNode_Input_tutorial2", "EventNode_Shoot",
                        "EventNode_ShootStep2", "EventNode_KeeperPunching", "EventNode_Goal"}));
  EXPECT_EQ(pitch.GetTeamScore(0), 1);
  EXPECT_EQ(pitch.GetTeamScore(1), 0);
  EXPECT_EQ(pitch.GetTurnCnt(), TUTORIAL_GOAL_TURN_CNT);

  EXPECT_EQ(unlocked_frames, 0);
  EXPECT_EQ(speed_changes, 0);
  // The braces make a list of one element, so a second step, even the same one again, would fail.
  EXPECT_EQ(opening->steps, std::vector<int32_t>{OPENING_STEP_IN_GAME});
  size_t results = 0, saves = 0, first_halves = 0;
  for (const testing::Posted& p : game.posted) {
    // Each comparison adds 0 or 1, so the three totals come from one pass over everything posted.
    results += p.path == LeagueRequestPath::RESULT;
    saves += p.is_save;
    first_halves += p.path == LeagueRequestPath::END_FIRST_HALF;
  }
  EXPECT_EQ(results, 1u);
  EXPECT_EQ(saves, 0u);
  EXPECT_EQ(first_halves, 0u);
  EXPECT_EQ(game.scenes, std::vector<std::string>{LeagueGame2::SCENE_RESULT});
  EXPECT_EQ(game.league_states, std::vector<int32_t>{LeagueGame2::LEAGUE_STATE_RESULT});
}

// Plays the first 200 frames and tries the back key after each step, so a dialog that opened for a
// single frame would be caught too. Movement on either axis is enough for the last check.
TEST_F(TutorialScriptTest, BetweenOverlaysThePlayersMoveAndTheBackKeyOffersNoCancel) {
  LeaguePitch& pitch = game.game.GetPitch();
  const engine::Vec2 start = pitch.GetPlayerAry()[5]->GetPos();
  for (int i = 0; i < 200; ++i) {
    ++overlay.frame;
    game.game.Step();
    game.game.BackButtonFuncSub();
    EXPECT_FALSE(game.game.IsCancelDlgOpen());
  }
  const engine::Vec2 now = pitch.GetPlayerAry()[5]->GetPos();
  EXPECT_TRUE(now.x != start.x || now.y != start.y);
}

// Two inputs are queued but the run's count is 1: the first is run and moves to the previous-event
// queue, the second is thrown away, and the end action is called once, all within a single Step.
TEST(TutorialEventRun, RunsItsCountThenDropsTheQueueAndNeverStepsTheTurn) {
  LeaguePitch pitch(4);
  ASSERT_EQ(testing::SetupSeededPitch(pitch, 4), "");
  Chara* holder = pitch.GetPlayerAry()[5];
  pitch.SetBallChara(holder);
  int end_actions = 0;
  std::vector<std::string> ran;
  LeagueEventProc::Hooks hooks;
  hooks.on_event_end = [&](const EventNode& e) { ran.push_back(e.GetKindName()); };
  hooks.is_member_change_window_open = [] { return true; };  // not waited for
  pitch.PushEvent(std::make_unique<EventNode_Input>(), 0, holder, {});
  pitch.PushEvent(std::make_unique<EventNode_Input>(), 0, holder, {});
  LeagueEventProc run(pitch, hooks, {1, [&] { ++end_actions; }});
  EXPECT_TRUE(run.Step());
  EXPECT_EQ(ran, std::vector<std::string>{"EventNode_Input"});
  EXPECT_FALSE(pitch.GetEventQueue().IsEvent()) << "the second input is dropped";
  EXPECT_EQ(end_actions, 1);
  EXPECT_EQ(pitch.GetTurnCnt(), 0);
  EXPECT_EQ(pitch.GetPrevEventQue().size(), 1u);

  // An empty queue ends the run at once, without the end action.
  LeagueEventProc empty(pitch, hooks, {2, [&] { ++end_actions; }});
  // Step reports the end although the count of 2 was not reached. The counter is shared with the
  // first run, so a total still at 1 means this run did not call its end action.
  EXPECT_TRUE(empty.Step());
  EXPECT_EQ(end_actions, 1);
}

}  // namespace
}  // namespace LeagueGame2
