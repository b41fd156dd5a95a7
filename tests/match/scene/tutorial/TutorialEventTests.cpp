// The tutorial's scripted inputs on a real pitch: the instruction objects in order, each
// waited for, the button they press for the user, and the encounter whose opponents always
// take their AI's command.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "match/scene/LeagueEventProc.h"
#include "match/scene/LeaguePitch.h"
#include "match/sim/Chara.h"
#include "match/sim/CmdNode.h"
#include "match/sim/ai/CharaAI.h"
#include "match/sim/event/HeadlessCmdPanel.h"
#include "match/sim/event/tutorial/EventNode_Tutorial.h"
#include "tests/match/scene/PitchSetup.h"
#include "tests/match/scene/PressablePanel.h"

namespace LeagueGame2 {
namespace {

using testing::Cards;
using testing::PressablePanel;
using testing::Slots;

// Logs each object; a tap on a bound one presses the command its button stands for.
class TapTutorial : public EventTutorial {
 public:
  void StartTutorialObj(const std::string& name, PANEL panel, const std::string& button) override {
    shown.push_back(name + (panel == PANEL::NONE ? "" : "@" + button));
    bound = button;
    is_tapped = false;
  }
  bool IsTutorialObjEnd() const override { return is_tapped; }
  void Tap(PressablePanel& panel) {
    is_tapped = true;
    const auto it = presses.find(bound);
    if (it != presses.end()) panel.Press(it->second);
  }
  std::vector<std::string> shown;
  std::string bound;
  bool is_tapped = false;
  std::map<std::string, std::string> presses = {{"ActionButton_dribble_center", "dribble_center"},
                                                {"ActionButton_dribble", "dribble_btl"}};
};

class TutorialPitch : public LeaguePitch {
 public:
  using LeaguePitch::LeaguePitch;
  EventTutorial* GetEventTutorial() override { return &tutorial; }
  TapTutorial tutorial;
};

class TutorialEventTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(testing::SetUpSides(pitch, testing::FitCards(11, 100), Cards(11, 200)), "");
    pitch.SetLeaguePlayMode(LeaguePitch::LEAGUE_PLAY_MODE::MANUAL);
    pitch.SetCmdPanel(&panel);
    holder = pitch.GetPlayerAry()[5];
    pitch.SetBallChara(holder);
  }
  void TearDown() override { pitch.SetCmdPanel(nullptr); }
  // Steps the run, tapping the object up after each frame, until it ends.
  int RunTapping(LeagueEventProc& run) {
    int frames = 0;
    while (!run.Step()) {
      pitch.tutorial.Tap(panel);
      if (++frames > 50) break;
    }
    return frames;
  }
  TutorialPitch pitch{8};
  PressablePanel panel;
  Chara* holder = nullptr;
};

TEST_F(TutorialEventTest, TheFirstInputExplainsTwiceThenPressesTheCentreDribble) {
  pitch.PushEvent(std::make_unique<EventNode_Input_tutorial>(), 0, holder, {});
  LeagueEventProc run(pitch, {});
  for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(run.Step());
  EXPECT_EQ(pitch.tutorial.shown, std::vector<std::string>{"t05-3"}) << "untapped, it waits";
  RunTapping(run);
  EXPECT_EQ(pitch.tutorial.shown,
            (std::vector<std::string>{"t05-3", "t05-4", "t05-5@ActionButton_dribble_center"}));
  ASSERT_NE(holder->GetCmdNode(), nullptr);
  EXPECT_EQ(holder->GetCmdNode()->GetId(), "dribble_center");
  EXPECT_EQ(holder->GetCharaAI()->GetDribbleTargetPos(), holder->GetGoalPos());
}

TEST_F(TutorialEventTest, TheSkillLessonWaitsForTheScriptAndPointsAtTheSkillButtons) {
  auto event = std::make_unique<EventNode_Input_tutorial2>();
  EventNode_Input_tutorial2* lesson = event.get();
  pitch.PushEvent(std::move(event), 0, holder, {});
  LeagueEventProc run(pitch, {});
  for (int frame = 0; frame < 5; ++frame) {
    EXPECT_FALSE(run.Step());
    pitch.tutorial.Tap(panel);
  }
  EXPECT_TRUE(pitch.tutorial.shown.empty());
  lesson->StartTutorial();
  EXPECT_FALSE(run.Step());
  pitch.tutorial.Tap(panel);
  EXPECT_FALSE(run.Step());
  EXPECT_EQ(pitch.tutorial.shown,
            (std::vector<std::string>{"t05-13@ActionButton_sp", "t05-14@/work/SkillButton_0"}));
}

TEST_F(TutorialEventTest, TheEncounterPressesTheDribbleAndTheOpponentsTakeTheirAI) {
  // The defender is the user's own player here: the tutorial still lets his AI choose.
  Chara* defender = pitch.GetPlayerAry()[6];
  pitch.PushEvent(std::make_unique<EventNode_Encount_tutorial>(), 0, holder, {defender});
  // The commands as the encounter leaves them, before the battle it queues reads them.
  std::string holder_cmd;
  const CmdNode* defender_cmd = nullptr;
  LeagueEventProc::Hooks hooks;
  hooks.on_event_end = [&](const EventNode& e) {
    if (std::string(e.GetKindName()) != "EventNode_Encount_tutorial") return;
    holder_cmd = holder->GetCmdNode() ? holder->GetCmdNode()->GetId() : "";
    defender_cmd = defender->GetCmdNode();
  };
  LeagueEventProc run(pitch, std::move(hooks));
  RunTapping(run);
  EXPECT_EQ(pitch.tutorial.shown, std::vector<std::string>{"t05-6@ActionButton_dribble"});
  EXPECT_EQ(holder_cmd, "dribble_btl");
  EXPECT_NE(defender_cmd, nullptr);
}

TEST_F(TutorialEventTest, AnAutomaticModeCollectsNothingAndShowsNothing) {
  pitch.SetLeaguePlayMode(LeaguePitch::LEAGUE_PLAY_MODE::SEMI_AUTO);
  Chara* defender = pitch.GetEnemyAry()[6];
  pitch.PushEvent(std::make_unique<EventNode_Encount_tutorial>(), 0, holder, {defender});
  LeagueEventProc run(pitch, {});
  EXPECT_FALSE(run.Step()) << "one frame";
  EXPECT_TRUE(run.Step());
  EXPECT_TRUE(pitch.tutorial.shown.empty());
  // Nobody had a command, so nobody has one now and nothing follows.
  EXPECT_EQ(holder->GetCmdNode(), nullptr);
  EXPECT_EQ(defender->GetCmdNode(), nullptr);
  EXPECT_EQ(pitch.GetPrevEventQue().size(), 1u);
}

}  // namespace
}  // namespace LeagueGame2
