/*
 * Checks the clock and the order of work within a frame. The harness runs on a manual clock of
 * 1/30 second a step, so times can be predicted exactly; only the test that asks for real pacing
 * has to accept a range. Tests change the clock through static Time calls, then step or run the
 * engine and read the deltas or a log written by components, tickers and posted tasks.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "tests/support/Harness.h"

namespace {

using engine::Time;

TEST(Time, ManualClockStepsAdvanceAndTimeScale) {
  testsupport::Harness h;
  h.Step(30);
  EXPECT_NEAR(Time::timeAsDouble(), 1.0, 1e-9);
  EXPECT_EQ(Time::frameCount(), 30);
  // Replaces the next frame's step instead of adding to it: the delta is 0.25, not 0.25 + 1/30.
  Time::Advance(0.25);
  h.Step();
  EXPECT_NEAR(Time::deltaTime(), 0.25f, 1e-6) << "an advanced frame takes exactly that delta";
  Time::SetTimeScale(0.5f);
  h.Step();
  // Half of 1/30 is 1/60; the unscaled delta keeps the full step.
  EXPECT_NEAR(Time::deltaTime(), 1.0f / 60.0f, 1e-6);
  EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0f / 30.0f, 1e-6);
  // A negative scale is refused and the earlier 0.5 stays in force.
  Time::SetTimeScale(-1.0f);
  EXPECT_EQ(Time::timeScale(), 0.5f);
}

TEST(Time, OnTheManualClockRunStepsTheManualStepUnlessWorkAsksForTheRealOne) {
  testsupport::Harness h;
  std::vector<double> deltas;
  h.engine().AddTicker(0, [&] { deltas.push_back(Time::unscaledDeltaTime()); });
  h.engine().Run(3);
  for (double d : deltas) EXPECT_NEAR(d, 1.0 / 30.0, 1e-6) << "nothing asks: the manual step";
  // While the work runs each next frame stands for the real time the last one took, which
  // holds at least the rest between them, whatever the manual step.
  Time::SetManualStep(10.0);
  // The predicate says yes after frames 1 and 2 and no after 3 and 4. Each answer shapes the
  // following frame, so deltas[1] and deltas[2] are real, while the first and last are manual. A
  // step of 10 seconds keeps the two kinds from being confused.
  int asked = 0;
  h.engine().SetPaceWhile([&] { return ++asked <= 2; });
  deltas.clear();
  h.engine().Run(4);
  EXPECT_EQ(asked, 4) << "asked after every frame";
  ASSERT_EQ(deltas.size(), 4u);
  EXPECT_NEAR(deltas[0], 10.0, 1e-6);
  for (int i : {1, 2}) {
    EXPECT_GE(deltas[i], 0.001) << i;
    EXPECT_LT(deltas[i], 10.0) << i;
  }
  EXPECT_NEAR(deltas[3], 10.0, 1e-6) << "the work is done: the manual step again";
  // The predicate refers to a local that is destroyed before the harness, so it is taken out of
  // the engine first.
  h.engine().SetPaceWhile(nullptr);
}

TEST(Time, SuspensionStopsGameTimeAndNotifiesComponents) {
  testsupport::Harness h;
  std::vector<bool> pauses;
  struct Listener : engine::Component {
    std::vector<bool>* out;
    void OnApplicationPause(bool paused) override { out->push_back(paused); }
  };
  engine::CreateObject("l")->AddComponent<Listener>()->out = &pauses;
  h.Step(3);
  double before = Time::timeAsDouble();
  h.engine().Suspend();
  Time::Advance(60.0);  // a minute away
  h.Step();
  EXPECT_EQ(Time::timeAsDouble(), before);
  h.engine().Resume();
  h.Step();
  // Only one ordinary step has been added: the 60 seconds advanced during the suspension are not
  // caught up on.
  EXPECT_NEAR(Time::timeAsDouble() - before, 1.0 / 30.0, 1e-9);
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST(Time, DeviceClockAndZoneAreInjectable) {
  testsupport::Harness h;
  auto fixed = Time::TimePoint(std::chrono::seconds(1700000000));
  Time::SetDeviceClock([fixed] { return fixed; });
  Time::SetLocalUtcOffset(9 * 3600);
  EXPECT_EQ(Time::UtcNow(), fixed);
  EXPECT_EQ(Time::LocalNow() - Time::UtcNow(), std::chrono::seconds(9 * 3600));
  // A null function removes the injected clock, so the fixed time is no longer returned.
  Time::SetDeviceClock(nullptr);
  EXPECT_NE(Time::UtcNow(), fixed);
}

TEST(Frame, TickersRunInOrderAfterRoutinesAndPostedTasksAtTheNextFrameStart) {
  testsupport::Harness h;
  std::vector<std::string> log;
  struct Updater : engine::Component {
    std::vector<std::string>* log;
    void Update() override { log->push_back("update"); }
    void LateUpdate() override { log->push_back("late"); }
  };
  engine::CreateObject("u")->AddComponent<Updater>()->log = &log;
  h.Step();
  log.clear();
  auto& e = h.engine();
  int anim = e.AddTicker(engine::TickOrder::kAnimation, [&] { log.push_back("anim"); });
  e.AddTicker(engine::TickOrder::kTweens, [&] { log.push_back("tween"); });
  int once = 0;
  // The lambda captures the id by reference because AddTicker returns it only after the lambda has
  // been built; by the time it runs, the variable is filled in.
  once = e.AddTicker(engine::TickOrder::kHttp, [&] {
    log.push_back("http");
    e.RemoveTicker(once);  // removing itself mid-pass
  });
  // Posts from another thread and joins before going on, so this empty task is already queued when
  // the logging one is posted.
  std::thread worker([] { engine::Engine::Post([] {}); });
  worker.join();
  engine::Engine::Post([&] { log.push_back("posted"); });
  h.Step();
  // The tickers run by order value, not by when they were added: anim was added first and runs
  // last of the three. All of them come before LateUpdate.
  EXPECT_EQ(log, (std::vector<std::string>{"posted", "update", "http", "tween", "anim", "late"}));
  log.clear();
  e.RemoveTicker(anim);
  h.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"update", "tween", "late"}));
}

}  // namespace
