// Stopping routines through their owner's list: start order kept, stops made by other routines
// and by frames being freed, and destroys during the Updates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Routine.h"
#include "tests/support/Harness.h"

namespace {

using engine::Component;
using engine::CreateObject;
using engine::NextFrame;
using engine::Routine;
using Log = std::vector<std::string>;

// Logs its tag when the coroutine frame holding it is freed.
struct Freed {
  Log* log;
  std::string tag;
  ~Freed() { log->push_back(tag); }
};

Routine Tagged(Log* freed, std::string tag, int* steps) {
  Freed guard{freed, std::move(tag)};
  for (;;) {
    if (steps) ++*steps;
    co_await NextFrame{};
  }
}

TEST(RoutineStops, AnOwnersRoutinesAreFreedInStartOrderWhateverWasStoppedBefore) {
  Log freed;  // outlives the harness: frames freed at teardown log here
  testsupport::Harness h;
  auto* host = CreateObject("host")->AddComponent<Component>();
  auto* other = CreateObject("other")->AddComponent<Component>();
  std::vector<engine::RoutineHandle> handles;
  for (const char* tag : {"r1", "r2", "r3", "r4"})
    handles.push_back(host->StartRoutine(Tagged(&freed, tag, nullptr), "same"));
  auto kept = other->StartRoutine(Tagged(&freed, "other", nullptr), "same");
  handles[1].Stop();
  host->StartRoutine(Tagged(&freed, "r5", nullptr), "same");
  h.Step();
  EXPECT_EQ(freed, Log{"r2"});
  host->StopRoutine("same");
  EXPECT_EQ(freed, (Log{"r2", "r1", "r3", "r4", "r5"}));
  EXPECT_FALSE(host->IsRoutineRunning("same"));
  EXPECT_TRUE(other->IsRoutineRunning("same"));
  EXPECT_TRUE(kept.IsRunning());
}

TEST(RoutineStops, ARoutineStoppingOthersBeforeTheirTurnKeepsThemFromRunning) {
  Log freed;  // outlives the harness: frames freed at teardown log here
  testsupport::Harness h;
  auto* first = CreateObject("first")->AddComponent<Component>();
  auto* second = CreateObject("second")->AddComponent<Component>();
  auto* third = CreateObject("third")->AddComponent<Component>();
  int second_steps = 0, third_steps = 0;
  engine::RoutineHandle by_handle;
  struct Stopper {
    static Routine Run(engine::RoutineHandle* target, Component* named) {
      co_await NextFrame{};
      target->Stop();
      named->StopRoutine("named");
      co_await NextFrame{};
    }
  };
  first->StartRoutine(Stopper::Run(&by_handle, third));
  by_handle = second->StartRoutine(Tagged(&freed, "second", &second_steps));
  third->StartRoutine(Tagged(&freed, "named", &third_steps), "named");
  auto untouched = third->StartRoutine(Tagged(&freed, "unnamed", &third_steps));
  h.Step();  // the stopper runs first in this frame's pass
  EXPECT_EQ(freed, (Log{"second", "named"}));
  EXPECT_EQ(second_steps, 1);  // only the first step, inside StartRoutine
  EXPECT_EQ(third_steps, 3);   // both first steps, then the unnamed one's resume
  EXPECT_FALSE(by_handle.IsRunning());
  EXPECT_TRUE(untouched.IsRunning());
  h.Step(2);
  EXPECT_EQ(second_steps, 1);
}

TEST(RoutineStops, ARoutineStartedWhileItsOwnersRoutinesAreStoppedIsStoppedToo) {
  Log freed;  // outlives the harness: frames freed at teardown log here
  testsupport::Harness h;
  auto* host = CreateObject("host")->AddComponent<Component>();
  engine::RoutineHandle late;
  // Freeing this frame starts another routine on the same owner.
  struct Restarter {
    Component* host;
    Log* freed;
    engine::RoutineHandle* late;
    ~Restarter() { *late = host->StartRoutine(Tagged(freed, "late", nullptr)); }
  };
  struct Holder {
    static Routine Run(Component* host, Log* freed, engine::RoutineHandle* late) {
      Restarter restarter{host, freed, late};
      for (;;) co_await NextFrame{};
    }
  };
  host->StartRoutine(Holder::Run(host, &freed, &late));
  h.Step();
  EXPECT_FALSE(late);
  host->StopAllRoutines();
  ASSERT_TRUE(late);
  EXPECT_EQ(freed, Log{"late"});
  EXPECT_FALSE(late.IsRunning());
}

TEST(RoutineStops, DestroysDuringTheUpdatesStopEachObjectsRoutinesOnly) {
  Log freed;  // outlives the harness: frames freed at teardown log here
  testsupport::Harness h;
  constexpr int kObjects = 50;
  std::vector<engine::SceneObject*> objects;
  std::vector<int> steps(kObjects, 0);
  for (int i = 0; i < kObjects; ++i) {
    objects.push_back(CreateObject("runner" + std::to_string(i)));
    auto* c = objects.back()->AddComponent<Component>();
    c->StartRoutine(Tagged(&freed, std::to_string(i), &steps[static_cast<size_t>(i)]));
  }
  struct Destroyer : Component {
    std::vector<engine::SceneObject*>* targets = nullptr;
    void Update() override {
      if (!targets) return;
      engine::DestroyImmediate((*targets)[0]);
      for (size_t i = 1; i + 1 < targets->size(); ++i) engine::Destroy((*targets)[i]);
      targets = nullptr;
    }
  };
  CreateObject("destroyer")->AddComponent<Destroyer>()->targets = &objects;
  h.Step();
  // The immediate one went before the routines ran; the others still stepped this frame.
  EXPECT_EQ(steps[0], 1);
  EXPECT_EQ(steps[1], 2);
  Log expected;
  for (int i = 0; i + 1 < kObjects; ++i) expected.push_back(std::to_string(i));
  EXPECT_EQ(freed, expected);
  h.Step();
  EXPECT_EQ(steps[kObjects - 1], 3);  // the last one was not destroyed
  EXPECT_EQ(steps[1], 2);
}

TEST(RoutineStops, AComponentDestroyedFromInsideItsOwnRoutineLeavesItFreedOnceItSuspends) {
  Log freed;  // outlives the harness: frames freed at teardown log here
  testsupport::Harness h;
  engine::SceneObject* obj = CreateObject("host");
  auto* doomed = obj->AddComponent<Component>();
  auto* neighbour = obj->AddComponent<Component>();
  int neighbour_steps = 0;
  struct SelfDestroyer {
    static Routine Run(Component* self, Log* freed) {
      Freed guard{freed, "self"};
      co_await NextFrame{};
      engine::DestroyImmediate(self);  // its owner goes while this frame still runs
      co_await NextFrame{};
      ADD_FAILURE() << "resumed after its owner was destroyed";
    }
  };
  auto self = doomed->StartRoutine(SelfDestroyer::Run(doomed, &freed));
  auto kept = neighbour->StartRoutine(Tagged(&freed, "neighbour", &neighbour_steps));
  h.Step();
  EXPECT_EQ(freed, Log{"self"});
  EXPECT_FALSE(self.IsRunning());
  EXPECT_EQ(obj->componentCount(), 1);
  // The neighbour's own list was not disturbed: it runs on, and stops by name and with its
  // object.
  EXPECT_TRUE(kept.IsRunning());
  h.Step(2);
  EXPECT_EQ(neighbour_steps, 4);
  engine::DestroyImmediate(obj);
  EXPECT_EQ(freed, (Log{"self", "neighbour"}));
}

}  // namespace
