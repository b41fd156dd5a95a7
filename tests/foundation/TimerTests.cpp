/*
 * Checks the timers that count seconds, those that count frames, and the Pauser that switches
 * components off by name. The fixture sets the game clock to a whole second before it makes the
 * scene, so the second boundaries crossed by a StepSeconds call can be counted. Callbacks add to
 * local counters, and the tests compare these with the ticks expected after starting, pausing,
 * stopping or changing scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/draw/components/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/component/Pauser.h"
#include "foundation/singleton/Singleton.h"
#include "foundation/time/TimeCounter.h"
#include "foundation/time/TimeCounter2Mgr.h"
#include "foundation/time/TimeManager.h"
#include "tests/support/Harness.h"

namespace {

class TimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TimeManager::SetTimeOffset(0, 0, 0);
    TimeManager::SetBaseTime("2016-01-01 00:00:00");
    h.MakeScene("timers", [] {});
  }
  testsupport::Harness h;
};

TEST_F(TimerTest, SecondTimersFireAtOnceThenOnWholeSeconds) {
  int every = 0, third = 0, extra = 0;
  TimeCounter::StartTimer(
      "Expedition", 3, [&] { ++third; }, false);
  TimeCounter::StartTimer(
      "ObjectIcon", 1, [&] { ++every; }, false);
  EXPECT_EQ(third, 0) << "the first tick runs at once and counts one of three";
  EXPECT_EQ(every, 0) << "a name added while the routine runs joins at the next second";
  // Same name: ignored without a_same_add, appended with it (same ticks, no faster).
  TimeCounter::StartTimer(
      "ObjectIcon", 1, [&] { every += 100; }, false);
  TimeCounter::StartTimer(
      "ObjectIcon", 1, [&] { ++extra; }, true);
  // Crosses the boundaries at 1 and 2 seconds. "Expedition" counted one at the start, so it
  // reaches three at the second boundary; "ObjectIcon" joins at the first and fires at both.
  h.StepSeconds(2.5);
  EXPECT_EQ(third, 1) << "interval 3 fires after two whole-second boundaries";
  EXPECT_EQ(every, 2);
  EXPECT_EQ(extra, 2);
  // Now at 5.5 seconds, three boundaries later: "Expedition" completes its next three at 5
  // seconds, and "ObjectIcon" goes from 2 to 5.
  h.StepSeconds(3.0);
  EXPECT_EQ(third, 2);
  EXPECT_EQ(every, 5);
  EXPECT_EQ(TimeCounter::GetTimer(false)->gameObject()->name(), "sys:TimeCounter");
}

TEST_F(TimerTest, PauseStopAndRestart) {
  int ticks = 0;
  TimeCounter::StartTimer(
      "Count", 1, [&] { ++ticks; }, false);
  TimeCounter::PauseTimer();
  h.StepSeconds(3.0);
  // The one tick is the immediate one from StartTimer; three paused seconds add nothing.
  EXPECT_EQ(ticks, 1);
  TimeCounter::ResumeTimer();
  h.StepSeconds(1.5);
  // Only a lower bound, so the test does not depend on where within a second the timer resumes.
  EXPECT_GE(ticks, 2);
  const int before_stop = ticks;

  EXPECT_TRUE(TimeCounter::IsTimer("Count"));
  TimeCounter::StopTimer("Count");
  EXPECT_FALSE(TimeCounter::IsTimer("Count"));
  h.StepSeconds(2.0);
  EXPECT_EQ(ticks, before_stop);
  TimeCounter::StartTimer(
      "Count", 1, [&] { ++ticks; }, false);
  EXPECT_EQ(ticks, before_stop + 1) << "the routine starts again with the first name";
}

TEST_F(TimerTest, CallbacksMayStopTimersDuringATick) {
  int a = 0, b = 0;
  TimeCounter::StartTimer(
      "A", 1,
      [&] {
        ++a;
        TimeCounter::StopTimer("B");
      },
      false);
  TimeCounter::StartTimer(
      "B", 1, [&] { ++b; }, false);
  EXPECT_EQ(a, 1);
  // Crosses one boundary. A was added first and runs first, so it removes B before B has its turn
  // in the same tick.
  h.StepSeconds(1.5);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 0) << "stopped by A in the tick B first joined";
  EXPECT_FALSE(TimeCounter::IsTimer("B"));
}

TEST_F(TimerTest, TimersEndWithTheirScene) {
  int ticks = 0;
  TimeCounter::StartTimer(
      "Scene", 1, [&] { ++ticks; }, false);
  h.MakeScene("next", [] {});
  // Passing false must not bring a new timer object into being, so null shows that the old one
  // went with its scene.
  EXPECT_EQ(TimeCounter::GetTimer(false), nullptr);
  h.StepSeconds(2.0);
  EXPECT_EQ(ticks, 1);
}

TEST_F(TimerTest, FrameTimers) {
  auto mgr = TimeCounter2Mgr::GetInstance();
  int fired = 0, other = 0;
  mgr->StartTimer(
      "first", 1, [&] { ++other; }, false);
  const auto node = mgr->StartTimer(
      "third", 3, [&] { ++fired; }, false);
  // Ids count up from 0 in the order of starting, so the second timer has 1.
  EXPECT_EQ(node->_id, 1);
  EXPECT_TRUE(mgr->IsStartSystem());
  EXPECT_TRUE(mgr->IsTimer("third"));
  EXPECT_FALSE(mgr->IsTimer("none"));
  h.Step(9);  // with the step run at the start: 10 counted frames
  // An interval of 3 fits three times into these frames, while an interval of 1 fires in each of
  // them.
  EXPECT_EQ(fired, 3);
  EXPECT_EQ(other, 10);
  mgr->PauseTimer();
  h.Step(6);
  EXPECT_EQ(fired, 3);
  mgr->ResumeTimer();
  mgr->StopTimer("third");
  EXPECT_FALSE(mgr->IsTimer("third"));
  h.Step(6);
  EXPECT_EQ(fired, 3);
  mgr->Cleanup();
  EXPECT_FALSE(mgr->IsStartSystem());
  h.Step(3);
  // 10 before the pause, 6 after resuming and 1 in the frame of the clean-up make 17; the paused
  // frames and the last two add none.
  EXPECT_EQ(other, 17) << "the object goes at the end of the frame of the clean-up";
  SingletonDestroyer::RemoveAllInheritancedClass();
}

class Behaviour : public engine::Component {};

TEST_F(TimerTest, PauserDisablesAndRestoresExactly) {
  engine::SceneObject* root = engine::CreateObject("Scroll");
  auto* marker = root->AddComponent<Pauser>();
  marker->SetPauseName("ScrollList");
  auto* camera = root->AddComponent<engine::Camera>();
  auto* own = root->AddComponent<Behaviour>();
  engine::SceneObject* child = engine::CreateObject("Child", root);
  auto* running = child->AddComponent<Behaviour>();
  auto* off = child->AddComponent<Behaviour>();
  off->SetEnabled(false);
  engine::SceneObject* hidden = engine::CreateObject("Hidden", root);
  auto* hidden_behaviour = hidden->AddComponent<Behaviour>();
  hidden->SetActive(false);

  EXPECT_FALSE(Pauser::IsPause("ScrollList"));
  // The first flag spares the marker's own object and the second spares cameras, so here the
  // camera runs on while the other behaviours on the root stop.
  Pauser::Pause("ScrollList", false, true);
  EXPECT_TRUE(Pauser::IsPause("ScrollList"));
  EXPECT_TRUE(camera->enabled());
  EXPECT_FALSE(own->enabled());
  EXPECT_FALSE(running->enabled());
  EXPECT_FALSE(marker->enabled());
  EXPECT_TRUE(hidden_behaviour->enabled()) << "inactive descendants are left alone";
  // A second pause of a paused name is ignored, even with other flags: the camera stays on, and a
  // single Resume is enough.
  Pauser::Pause("ScrollList", false, false);  // no nesting
  EXPECT_TRUE(camera->enabled());

  Pauser::Resume("ScrollList");
  EXPECT_FALSE(Pauser::IsPause("ScrollList"));
  EXPECT_TRUE(own->enabled());
  EXPECT_TRUE(running->enabled());
  EXPECT_TRUE(marker->enabled());
  EXPECT_FALSE(off->enabled()) << "disabled before the pause, disabled after";

  // No Pauser is named "Other"; the names after it in the list must still be paused.
  Pauser::Pause(std::vector<std::string>{"Other", "ScrollList"}, true, false);
  EXPECT_TRUE(own->enabled()) << "self exclusion keeps the marker's object running";
  EXPECT_FALSE(camera->enabled() && running->enabled());
  EXPECT_FALSE(running->enabled());
  Pauser::Resume(std::vector<std::string>{"ScrollList"});
  EXPECT_TRUE(running->enabled());

  EXPECT_EQ(Pauser::GetPauserObject("ScrollList"), root);
  EXPECT_EQ(Pauser::GetPauserObject("Nothing"), nullptr);
  EXPECT_FALSE(Pauser::IsPause("Nothing"));
  Pauser::Resume("Nothing");
}

TEST_F(TimerTest, PauserSkipsBehavioursDestroyedWhilePaused) {
  engine::SceneObject* root = engine::CreateObject("Detail");
  root->AddComponent<Pauser>()->SetPauseName("Detail");
  engine::SceneObject* child = engine::CreateObject("Child", root);
  child->AddComponent<Behaviour>();
  Pauser::Pause("Detail");
  engine::Destroy(child);
  // Destruction waits for the end of the frame, so without this step Resume would still find the
  // behaviour it switched off.
  h.Step();
  Pauser::Resume("Detail");
  EXPECT_FALSE(Pauser::IsPause("Detail"));
}

}  // namespace
