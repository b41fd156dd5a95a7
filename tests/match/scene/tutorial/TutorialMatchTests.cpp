// Tutorial mode at the scene's start, its pause and the instruction overlays' waits.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match/scene/cutin/LeagueCutInStage.h"
#include "match/scene/tutorial/LeagueTutorial.h"
#include "match/scene/tutorial/TutorialHooks.h"
#include "match/scene/tutorial/TutorialOverlayWait.h"

namespace LeagueGame2 {
namespace {

// Holds the opening state it was built with, so a case can pair either state with any demo mode in
// one expression.
class Opening : public TutorialHooks {
 public:
  explicit Opening(bool running) : _running(running) {}
  bool IsNowOpening() const override { return _running; }

 private:
  bool _running;
};

TEST(TutorialMode, OnlyWhileTheOpeningRunsAndNeverInADemoMode) {
  EXPECT_TRUE(IsTutorialModeAtStart(Opening(true), DEMO_PLAYER_MODE::NONE));
  EXPECT_FALSE(IsTutorialModeAtStart(Opening(false), DEMO_PLAYER_MODE::NONE));
  EXPECT_FALSE(IsTutorialModeAtStart(Opening(true), DEMO_PLAYER_MODE::DEMO_PLAYER));
  // The hooks from TutorialHooks::Get() report no running opening here, so a start with them is
  // not in tutorial mode.
  EXPECT_FALSE(IsTutorialModeAtStart(TutorialHooks::Get(), DEMO_PLAYER_MODE::NONE));
  EXPECT_FLOAT_EQ(GetTutorialShootPos(200).x, 890);
}

// Answers the wait's questions from three flags, whatever name is asked about, and writes shows,
// hides and presses into one log. The single log lets a test check their order against each other.
class OverlayLog : public TutorialOverlay {
 public:
  void Show(const std::string& n) override { log.push_back("show " + n); }
  void Hide(const std::string& n) override { log.push_back("hide " + n); }
  bool HasTapTarget(const std::string&) const override { return has_target; }
  bool IsTapped(const std::string&) const override { return tapped; }
  bool IsTouchEnded() const override { return touched; }
  void PressDown(EventTutorial::PANEL, const std::string& b) override {
    log.push_back("down " + b);
  }
  void PressUp(EventTutorial::PANEL, const std::string& b) override { log.push_back("up " + b); }
  std::vector<std::string> log;
  bool has_target = false, tapped = false, touched = false;
};

// Keeps the last pause state it was given. The wait reaches it through the pause object and the
// stage that plays it, not directly.
class CutInPauseLog : public LeagueCutIn {
 public:
  void Play() override {}
  void SetPause(bool p) override { paused = p; }
  void SetAnimPause(bool) override {}
  bool IsAnimPauseOwn() const override { return false; }
  void Clear() override {}
  bool paused = false;
};

TEST(TutorialOverlayWait, HoldsItsFixedWaitThenWaitsForTheTapAndPressesTheButton) {
  LeagueCutInStage stage;
  auto demo = std::make_shared<CutInPauseLog>();
  stage.PlayDemo(demo);
  LeagueTutorialPause pause(stage);
  // Movement is switched on first, so that the wait turning it off at construction shows as a
  // change.
  pause.tutorial_SetCharaMove(true);
  OverlayLog overlay;
  overlay.has_target = true;
  overlay.touched = true;  // a touch elsewhere does not close an overlay with a target
  TutorialOverlayWait wait(overlay, pause, "t05-10", "Close", 1.0f);
  EXPECT_FALSE(pause.IsCharaMove());
  EXPECT_TRUE(demo->paused);
  overlay.tapped = true;  // tapped during the fixed wait: it still holds its second
  int frames = 0;
  while (!wait.Step(0.25f)) ++frames;
  EXPECT_EQ(overlay.log,
            (std::vector<std::string>{"show t05-10", "down Close", "up Close", "hide t05-10"}));
  // Steps of 0.25 fill the 1.0 second hold in 4, and at least 2 more unfinished steps follow for
  // the button and the hiding. The step that returns true is not counted.
  EXPECT_GE(frames, 4 + 2);
  EXPECT_TRUE(pause.IsCharaMove());
  EXPECT_TRUE(pause.IsFirstMove());
  EXPECT_FALSE(demo->paused);
}

TEST(TutorialOverlayWait, WithoutATargetAnyTouchEndsIt) {
  LeagueCutInStage stage;
  LeagueTutorialPause pause(stage);
  OverlayLog overlay;
  TutorialOverlayWait wait(overlay, pause, "t05-7", "", -1);
  // Untouched, the overlay must stay up through all ten frames: with a wait of -1, this much time
  // alone does not close it.
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(wait.Step(1.0f / 60));
  overlay.touched = true;
  EXPECT_FALSE(wait.Step(1.0f / 60));  // the frame after the touch hides it
  EXPECT_TRUE(wait.Step(1.0f / 60));
  EXPECT_EQ(overlay.log.back(), "hide t05-7");
}

}  // namespace
}  // namespace LeagueGame2
