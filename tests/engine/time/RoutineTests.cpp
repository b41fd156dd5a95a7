/*
 * Exercises coroutines run by components: when their steps fall within a frame, how waits end, and
 * when a stopped routine's frame is freed. Starting a routine runs it up to its first suspension;
 * after that, each harness step gives it a chance to resume between Update and LateUpdate. The
 * small coroutines below report through pointers into the test's locals, so a test steps the
 * harness and then compares a log, a counter or a flag. Guards living inside the frames turn the
 * freeing of a frame into something a test can check.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "tests/support/Harness.h"

namespace {

using engine::CreateObject;
using engine::NextFrame;
using engine::Routine;
using engine::Time;
using Log = std::vector<std::string>;

// Logs Update/LateUpdate so routine steps can be placed within the frame.
class Host : public engine::Component {
 public:
  explicit Host(Log* log) : _log(log) {}
  void Update() override { _log->push_back("Update"); }
  void LateUpdate() override { _log->push_back("LateUpdate"); }

 private:
  Log* _log;
};

// Sets a flag when the coroutine frame holding it is destroyed.
struct FrameGuard {
  // Points at a local of the test, which has to live until the frame is freed, because the
  // destructor writes through it.
  bool* destroyed;
  ~FrameGuard() { *destroyed = true; }
};

// Suspends n times and logs n + 1 lines: with tag "r" and n = 2 it gives r0, r1 and rend. With n =
// 0 it would finish without suspending at all.
Routine Steps(Log* log, std::string tag, int n) {
  for (int i = 0; i < n; ++i) {
    log->push_back(tag + std::to_string(i));
    co_await NextFrame{};
  }
  log->push_back(tag + "end");
}

// The child is awaited between two log lines, which shows both that the outer part waits for it
// and in which frame it goes on.
Routine Outer(Log* log) {
  log->push_back("outer-begin");
  co_await Steps(log, "inner", 2);
  log->push_back("outer-after-inner");
  co_await NextFrame{};
  log->push_back("outer-end");
}

// Never ends by itself, so the flag can only be set by the frame being freed from outside. The
// count rises before the suspension, so it includes the step made inside StartRoutine.
Routine Guarded(bool* destroyed, int* steps) {
  FrameGuard guard{destroyed};
  for (;;) {
    ++*steps;
    co_await NextFrame{};
  }
}

// The finishing time is taken from the unscaled clock for both kinds, so scaled and realtime waits
// can be compared on one scale.
Routine Wait(engine::Routine::Wait::Kind kind, float seconds, double* finished_at) {
  if (kind == engine::Routine::Wait::Kind::Realtime)
    co_await engine::WaitSecondsRealtime{seconds};
  else
    co_await engine::WaitSeconds{seconds};
  *finished_at = Time::unscaledTimeAsDouble();
}

TEST(Routines, FirstStepRunsAtOnceThenOncePerFrameAfterTheUpdates) {
  Log log;
  testsupport::Harness h;
  h.Step();
  auto* host = CreateObject("host")->AddComponent<Host>(&log);
  host->StartRoutine(Steps(&log, "r", 2));
  EXPECT_EQ(log, (Log{"r0"}));
  log.clear();
  h.Step(3);
  // Three frames: the first resumes to r1, the second runs the routine off its end with rend, and
  // the third has no routine left between Update and LateUpdate.
  EXPECT_EQ(log, (Log{"Update", "r1", "LateUpdate", "Update", "rend", "LateUpdate", "Update",
                      "LateUpdate"}));
}

TEST(Routines, NestedRoutineRunsToItsEndThenTheOuterContinuesInTheSameFrame) {
  Log log;
  testsupport::Harness h;
  auto* host = CreateObject("host")->AddComponent<engine::Component>();
  host->StartRoutine(Outer(&log), "outer");
  EXPECT_EQ(log, (Log{"outer-begin", "inner0"}));
  h.Step();
  EXPECT_EQ(log.back(), "inner1");
  h.Step();
  // In this one step the child logs innerend and returns, and the outer routine continues straight
  // away. It then suspends on its own NextFrame, which is why it still counts as running.
  EXPECT_EQ(log, (Log{"outer-begin", "inner0", "inner1", "innerend", "outer-after-inner"}));
  EXPECT_TRUE(host->IsRoutineRunning("outer"));
  h.Step();
  EXPECT_EQ(log.back(), "outer-end");
  EXPECT_FALSE(host->IsRoutineRunning("outer"));
}

TEST(Routines, WaitsUseScaledOrUnscaledTime) {
  using Kind = engine::Routine::Wait::Kind;
  // A scaled wait of 1 second lasts 1 / scale unscaled seconds: at 0.5 it takes 2, at 2.0 it takes
  // 0.5. A realtime wait ignores the scale, so it ends after 1 second even at scale 0, where game
  // time stands still.
  struct Case {
    Kind kind;
    float scale;
    double expected;  // unscaled seconds until it resumes
  } cases[] = {{Kind::Seconds, 1.0f, 1.0},
               {Kind::Seconds, 0.5f, 2.0},
               {Kind::Seconds, 2.0f, 0.5},
               {Kind::Realtime, 0.5f, 1.0},
               {Kind::Realtime, 0.0f, 1.0}};
  for (const Case& c : cases) {
    testsupport::Harness h;
    h.Step();
    Time::SetTimeScale(c.scale);
    double start = Time::unscaledTimeAsDouble();
    // Stays negative if the wait never ends, which then fails the comparison below.
    double finished = -1;
    CreateObject("host")->AddComponent<engine::Component>()->StartRoutine(
        Wait(c.kind, 1.0f, &finished));
    // At 1/30 second a step this is 3 seconds, enough for the longest case of 2.
    h.Step(90);
    EXPECT_NEAR(finished - start, c.expected, 1e-6) << "scale " << c.scale;
  }
}

TEST(Routines, StoppedWithTheirHostAndFramesFreed) {
  Log log;
  testsupport::Harness h;
  bool destroyed = false;
  int steps = 0;
  engine::SceneObject* obj = CreateObject("host");
  auto* host = obj->AddComponent<engine::Component>();
  auto handle = host->StartRoutine(Guarded(&destroyed, &steps));
  h.Step(2);
  // One step inside StartRoutine and one for each of the two frames.
  EXPECT_EQ(steps, 3);
  engine::Destroy(obj);
  h.Step();  // still steps this frame: the object goes at the end of it
  EXPECT_TRUE(destroyed);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(steps, 4);
  h.Step(3);
  EXPECT_EQ(steps, 4);
}

TEST(Routines, StopByNameHandleDeactivationAndFromInside) {
  testsupport::Harness h;
  engine::SceneObject* obj = CreateObject("host");
  auto* host = obj->AddComponent<engine::Component>();
  bool d1 = false, d2 = false, d3 = false;
  int s1 = 0, s2 = 0, s3 = 0;
  host->StartRoutine(Guarded(&d1, &s1), "blink");
  auto h2 = host->StartRoutine(Guarded(&d2, &s2));
  host->StartRoutine(Guarded(&d3, &s3), "other");
  // The flags are checked with no step in between, so stopping a suspended routine has to free its
  // frame before the call returns.
  host->StopRoutine("blink");
  EXPECT_TRUE(d1);
  EXPECT_FALSE(d2);
  host->StopRoutine(h2);
  EXPECT_TRUE(d2);
  EXPECT_TRUE(host->IsRoutineRunning("other"));
  obj->SetActive(false);  // deactivation stops every routine of the object
  EXPECT_TRUE(d3);
  Log unused;
  // The refusal gives an empty handle and logs one error, which is the single entry counted next.
  EXPECT_FALSE(host->StartRoutine(Steps(&unused, "x", 0)));  // refused while inactive
  EXPECT_EQ(h.errors().size(), 1u);

  obj->SetActive(true);
  bool self_stopped = false;
  struct SelfStop {
    static Routine Run(engine::Component* c, bool* flag) {
      FrameGuard g{flag};
      co_await NextFrame{};
      c->StopAllRoutines();  // its own frame must survive until it suspends
      co_await NextFrame{};
      ADD_FAILURE() << "resumed after stopping itself";
    }
  };
  host->StartRoutine(SelfStop::Run(host, &self_stopped));
  // The first step resumes the routine, which stops itself and runs on to its second co_await; the
  // frame is freed there, and the remaining steps would expose a wrong resume.
  h.Step(3);
  EXPECT_TRUE(self_stopped);
}

TEST(Routines, WaitUntilAndWaitFrames) {
  testsupport::Harness h;
  bool go = false;
  int phase = 0;
  struct R {
    static Routine Run(bool* go, int* phase) {
      co_await engine::WaitUntil{[go] { return *go; }};
      *phase = 1;
      co_await engine::WaitFrames{3};
      *phase = 2;
    }
  };
  CreateObject("host")->AddComponent<engine::Component>()->StartRoutine(R::Run(&go, &phase));
  h.Step(5);
  EXPECT_EQ(phase, 0);
  go = true;
  // The predicate is tried again in this step and passes, so phase becomes 1 and the three-frame
  // wait begins. Two more steps leave it at 1, and the third ends the wait.
  h.Step();
  EXPECT_EQ(phase, 1);
  h.Step(2);
  EXPECT_EQ(phase, 1);
  h.Step();
  EXPECT_EQ(phase, 2);
}

// Each routine is stopped while suspended on a wait whose predicate owns heap memory; the
// sanitizer reports a second destruction of any temporary of the co_await.
TEST(Routines, StoppedWhileWaitingFreesEachPredicateOnce) {
  struct R {
    static Routine Busy(std::function<bool()> busy) {
      while (busy()) co_await NextFrame{};
    }
    // Three references: too wide for std::function's inline buffer.
    static Routine WideCapture(bool* destroyed) {
      FrameGuard guard{destroyed};
      // The sum stays 0, so the predicate never passes and the routine is still waiting when its
      // object is destroyed. The references point into the coroutine's own frame and are valid
      // only as long as it is.
      int a = 0, b = 0, c = 0;
      co_await engine::WaitUntil{[&a, &b, &c] { return a + b + c == 1; }};
    }
    static Routine NamedWaitOwningText(bool* destroyed) {
      FrameGuard guard{destroyed};
      // Here the awaited object is a named local instead of a temporary, so it is destroyed with
      // the frame's other locals. Its text is never empty, so the wait does not end.
      engine::WaitWhile busy{[text = std::string(64, 'x')] { return !text.empty(); }};
      co_await busy;
    }
    static Routine NamedChildWithOwningArgument(bool* destroyed) {
      FrameGuard guard{destroyed};
      // The child is a local of this frame and is itself suspended when the stop comes, so freeing
      // the parent has to free the child and the predicate it holds.
      Routine child = Busy([text = std::string(64, 'x')] { return !text.empty(); });
      co_await child;
    }
  };
  using Make = Routine (*)(bool*);
  for (Make make : {Make{R::WideCapture}, Make{R::NamedWaitOwningText},
                    Make{R::NamedChildWithOwningArgument}}) {
    testsupport::Harness h;
    bool destroyed = false;
    engine::SceneObject* obj = CreateObject("host");
    obj->AddComponent<engine::Component>()->StartRoutine(make(&destroyed));
    h.Step(2);
    engine::Destroy(obj);
    h.Step();
    EXPECT_TRUE(destroyed);
  }
}

TEST(Routines, HandSteppedFromAnotherRoutine) {
  Log log;
  testsupport::Harness h;
  struct Driver {
    static Routine Run(Log* log) {
      // Calling the coroutine runs none of its body; the first Step() logs d0. Step() returns true
      // while there is more to do, so the call that logs dend returns false and ends the loop with
      // no further tick.
      Routine download = Steps(log, "d", 2);
      while (download.Step()) {
        log->push_back("tick");
        co_await NextFrame{};
      }
      log->push_back("driver-end");
    }
  };
  CreateObject("host")->AddComponent<engine::Component>()->StartRoutine(Driver::Run(&log));
  h.Step(3);
  EXPECT_EQ(log, (Log{"d0", "tick", "d1", "tick", "dend", "driver-end"}));
}

}  // namespace

namespace {

// A waiter started before the routine that ends its wait: checked once a frame, it goes on a
// frame late unless that routine asks for it to be tried again this frame. A wait it sets
// while going on still waits for the next frame, and a waiter stopped meanwhile is not run.
TEST(Routines, ResumeAgainThisFrameGoesOnInTheFrameTheWaitEnds) {
  struct R {
    static Routine Waiter(const bool* go, int* phase) {
      co_await engine::WaitUntil{[go] { return *go; }};
      *phase = 1;
      co_await NextFrame{};
      *phase = 2;
    }
    static Routine Ender(bool* go, engine::RoutineHandle* waiter, int at_frame) {
      while (Time::frameCount() < at_frame) co_await NextFrame{};
      *go = true;
      // The waiter started earlier and was already checked in this pass while the flag was false;
      // without this call it would go on one frame later. In the stopped case the handle refers to
      // a finished routine and the call does nothing.
      waiter->ResumeAgainThisFrame();
    }
  };
  for (const bool stop_first : {false, true}) {
    testsupport::Harness h;
    bool go = false;
    int phase = 0;
    engine::Component* host = CreateObject("host")->AddComponent<engine::Component>();
    engine::RoutineHandle waiter = host->StartRoutine(R::Waiter(&go, &phase));
    // The loop below halts one frame short of this number, so the single step after it is the one
    // in which the ender acts.
    const int at = Time::frameCount() + 2;
    host->StartRoutine(R::Ender(&go, &waiter, at));
    while (Time::frameCount() < at - 1) h.Step();
    if (stop_first) waiter.Stop();
    h.Step();  // the ender's frame
    ASSERT_TRUE(go);
    // Exactly 1 shows both halves: the waiter was tried again in this frame, and its following
    // NextFrame was not used up by the same retry.
    EXPECT_EQ(phase, stop_first ? 0 : 1) << "stopped first: " << stop_first;
    h.Step();
    EXPECT_EQ(phase, stop_first ? 0 : 2) << "stopped first: " << stop_first;
  }
}

}  // namespace
