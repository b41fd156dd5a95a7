/*
 * Pins down the order in which the engine calls components over their life, from creation through
 * frames to destruction. A recording component appends each call to a log, and its hooks let a
 * test create, destroy or throw from inside a callback. Creation and activation call back at once,
 * Start waits for a frame, and an ordinary destroy takes effect at the end of the frame. The tests
 * clear the log between phases, so each comparison covers one phase only.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/Harness.h"

namespace {

using engine::CreateObject;
using engine::SceneObject;
using Log = std::vector<std::string>;

// Records every lifecycle call as "<tag>.<call>"; optional hooks run inside Update.
class Recorder : public engine::Component {
 public:
  // The log is borrowed and written to until the component's last callback, so it must live longer
  // than the component.
  Recorder(Log* log, std::string tag) : _log(log), _tag(std::move(tag)) {}
  void Awake() override { Add("Awake"); }
  void OnEnable() override { Add("OnEnable"); }
  void Start() override { Add("Start"); }
  void Update() override {
    Add("Update");
    // The hook runs after the entry is logged, so whatever it causes appears after this
    // component's "Update".
    if (on_update) on_update();
  }
  void LateUpdate() override { Add("LateUpdate"); }
  void OnDisable() override {
    Add("OnDisable");
    if (on_disable) on_disable();
  }
  void OnDestroy() override { Add("OnDestroy"); }
  std::function<void()> on_update;
  std::function<void()> on_disable;

 private:
  void Add(const char* what) { _log->push_back(_tag + "." + what); }
  Log* _log;
  std::string _tag;
};

TEST(Lifecycle, OrderOverTheFirstFrames) {
  Log log;  // outlives the harness, whose teardown still logs
  testsupport::Harness h;
  SceneObject* o = CreateObject("o");
  o->AddComponent<Recorder>(&log, "a");
  // Both calls come from within AddComponent, before any frame has run.
  EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable"}));
  log.clear();
  h.Step(2);
  EXPECT_EQ(log, (Log{"a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"}));
  log.clear();
  o->SetActive(false);
  h.Step();
  o->SetActive(true);
  // The destroy is deferred: the object still gets the Update and LateUpdate of the next frame and
  // only then OnDisable and OnDestroy. Being switched off and on before that repeats neither Awake
  // nor Start.
  engine::Destroy(o);
  EXPECT_EQ(log, (Log{"a.OnDisable", "a.OnEnable"}));
  log.clear();
  h.Step();
  EXPECT_EQ(log, (Log{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST(Lifecycle, InactiveOrDisabledComponentsWaitForActivation) {
  Log log;  // outlives the harness, whose teardown still logs
  testsupport::Harness h;
  SceneObject* parent = CreateObject("parent");
  // Must happen before the component is added, or Awake would run at once.
  parent->SetActive(false);
  SceneObject* child = CreateObject("child", parent);
  auto* r = child->AddComponent<Recorder>(&log, "c");
  h.Step();
  EXPECT_TRUE(log.empty()) << "nothing runs under an inactive parent";

  // Activating the parent reaches down to the child, whose delayed Awake and OnEnable run inside
  // this call.
  parent->SetActive(true);
  EXPECT_EQ(log, (Log{"c.Awake", "c.OnEnable"}));
  log.clear();

  r->SetEnabled(false);
  EXPECT_EQ(log, (Log{"c.OnDisable"}));
  log.clear();
  // The component was disabled before its first frame, so its Start is still owed and comes in the
  // first frame after it is enabled again.
  h.Step(2);
  EXPECT_TRUE(log.empty()) << "no Start while disabled";
  r->SetEnabled(true);
  h.Step();
  EXPECT_EQ(log, (Log{"c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}));

  // Never-awoken components get no OnDestroy.
  log.clear();
  SceneObject* sleeper = CreateObject("sleeper");
  // Inactive before the component is added, so Awake never runs and there is nothing for OnDestroy
  // to undo.
  sleeper->SetActive(false);
  sleeper->AddComponent<Recorder>(&log, "s");
  engine::Destroy(sleeper);
  h.Step();
  EXPECT_EQ(std::count(log.begin(), log.end(), "s.OnDestroy"), 0);
}

TEST(Lifecycle, ObjectsCreatedDuringUpdateStartOnTheNextFrame) {
  Log log;  // outlives the harness, whose teardown still logs
  testsupport::Harness h;
  auto* spawner = CreateObject("spawner")->AddComponent<Recorder>(&log, "p");
  h.Step();
  // Clears itself after one use; otherwise every later frame would spawn another object.
  spawner->on_update = [&] {
    CreateObject("spawned")->AddComponent<Recorder>(&log, "n");
    spawner->on_update = nullptr;
  };
  log.clear();
  h.Step();
  // Awake and OnEnable run inside the spawner's Update, but the new component gets no Start,
  // Update or LateUpdate in this frame, although the pass is still under way.
  EXPECT_EQ(log, (Log{"p.Update", "n.Awake", "n.OnEnable", "p.LateUpdate"}));
  log.clear();
  h.Step();
  // Start calls come before all Updates of the frame, so "n.Start" precedes "p.Update" even though
  // p is older.
  EXPECT_EQ(log, (Log{"n.Start", "p.Update", "n.Update", "p.LateUpdate", "n.LateUpdate"}));
}

TEST(Lifecycle, DestroyingOthersDuringUpdateIsSafe) {
  Log log;  // outlives the harness, whose teardown still logs
  testsupport::Harness h;
  auto* killer = CreateObject("killer")->AddComponent<Recorder>(&log, "k");
  SceneObject* deferred = CreateObject("deferred");
  deferred->AddComponent<Recorder>(&log, "d");
  SceneObject* immediate = CreateObject("immediate");
  immediate->AddComponent<Recorder>(&log, "i");
  h.Step();
  // The killer was created first, so both victims are still waiting for their Update in the same
  // pass when this runs.
  killer->on_update = [&] {
    engine::Destroy(deferred);
    engine::DestroyImmediate(immediate);
    killer->on_update = nullptr;
  };
  log.clear();
  h.Step();
  // The deferred one still updates this frame; the immediate one is gone at once.
  EXPECT_EQ(log, (Log{"k.Update", "i.OnDisable", "i.OnDestroy", "d.Update", "k.LateUpdate",
                      "d.LateUpdate", "d.OnDisable", "d.OnDestroy"}));
  // Only the killer is left once the frame has finished the deferred destroy.
  EXPECT_EQ(engine::RootObjects().size(), 1u);
}

// A destroy's callbacks destroying components of the same subtree at once: each destroyed one
// is told once, none after it is gone, and the frame after sees a consistent world.
TEST(Lifecycle, ComponentsDestroyedByADestroysOwnCallbacksAreToldOnce) {
  struct Case {
    const char* what;
    bool first_destroys_second;
    Log expected;
  };
  // In the first case x's OnDisable destroys y, which goes through both calls before x gets its
  // OnDestroy. In the second y's OnDisable destroys x, which has already had its OnDisable and so
  // receives only OnDestroy, ahead of y's own.
  const Case cases[] = {
      {"a later one", true, {"x.OnDisable", "y.OnDisable", "y.OnDestroy", "x.OnDestroy"}},
      {"an earlier one", false, {"x.OnDisable", "y.OnDisable", "x.OnDestroy", "y.OnDestroy"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Log log;  // outlives the harness, whose teardown still logs
    testsupport::Harness h;
    SceneObject* parent = CreateObject("parent");
    auto* x = CreateObject("x", parent)->AddComponent<Recorder>(&log, "x");
    auto* y = CreateObject("y", parent)->AddComponent<Recorder>(&log, "y");
    auto* kept = CreateObject("kept")->AddComponent<Recorder>(&log, "kept");
    // These references turn false once their component is gone, where the plain pointers x and y
    // would dangle.
    engine::ObjRef<engine::Component> x_ref(x), y_ref(y);
    if (c.first_destroys_second)
      x->on_disable = [y] { engine::DestroyImmediate(y); };
    else
      y->on_disable = [x] { engine::DestroyImmediate(x); };
    h.Step();
    log.clear();
    engine::Destroy(parent);
    h.Step();
    Log destroy_calls;
    // ".OnD" matches both OnDisable and OnDestroy and drops the Update and LateUpdate entries that
    // the frame adds before the destroy.
    for (const std::string& entry : log)
      if (entry.find(".OnD") != std::string::npos) destroy_calls.push_back(entry);
    EXPECT_EQ(destroy_calls, c.expected);
    EXPECT_FALSE(x_ref);
    EXPECT_FALSE(y_ref);
    // Besides the callbacks, the world's own list must have lost both components and kept the
    // unrelated one.
    EXPECT_EQ(engine::CurrentWorld()->components(), (std::vector<engine::Component*>{kept}));
    log.clear();
    h.Step();
    EXPECT_EQ(log, (Log{"kept.Update", "kept.LateUpdate"}));
  }
}

TEST(Lifecycle, AThrowingUpdateIsLoggedAndTheFrameGoesOn) {
  Log log;  // outlives the harness, whose teardown still logs
  testsupport::Harness h;
  auto* bad = CreateObject("bad")->AddComponent<Recorder>(&log, "b");
  CreateObject("good")->AddComponent<Recorder>(&log, "g");
  bad->on_update = [] { throw std::runtime_error("boom"); };
  h.Step();
  // "good" was created after "bad", so its Update shows that the pass went on beyond the
  // exception.
  EXPECT_NE(std::find(log.begin(), log.end(), "g.Update"), log.end());
  ASSERT_EQ(h.errors().size(), 1u);
  EXPECT_NE(h.errors()[0].find("boom"), std::string::npos);
  // The message has to name the object as well as the exception's text, so that the log leads to
  // the source.
  EXPECT_NE(h.errors()[0].find("\"bad\""), std::string::npos);
}

TEST(Lifecycle, EngineTeardownDestroysEverything) {
  Log log;
  {
    testsupport::Harness h;
    CreateObject("o")->AddComponent<Recorder>(&log, "a");
    // Drops Awake and OnEnable; what follows in the log comes from the harness's teardown at the
    // end of the scope.
    log.clear();
  }
  EXPECT_EQ(log, (Log{"a.OnDisable", "a.OnDestroy"}));
}

TEST(Lifecycle, TeardownFreesObjectsThatKeepSpawningWithoutTheirCallbacks) {
  testsupport::Harness h;
  // Every one that goes leaves a new root with a child behind it.
  struct Spawner : engine::Component {
    // Points at the test's counter and is handed on to each successor, so that one number counts
    // the whole chain.
    int* destroyed = nullptr;
    // Creating a successor here means the world is never empty after a pass, so a teardown that
    // looped until nothing was left would not end.
    void OnDestroy() override {
      ++*destroyed;
      SceneObject* next = CreateObject("next");
      CreateObject("child", next);
      next->AddComponent<Spawner>()->destroyed = destroyed;
    }
  };
  int destroyed = 0;
  CreateObject("first")->AddComponent<Spawner>()->destroyed = &destroyed;
  engine::World* world = engine::CurrentWorld();
  world->DestroyAll();
  // Each pass destroys one Spawner, which adds 1 to the count and leaves the next. The count stops
  // at 8 because the last successor is freed without its OnDestroy, which would have created yet
  // another.
  EXPECT_EQ(destroyed, 8) << "one pass each, then the rest goes without callbacks";
  EXPECT_TRUE(world->roots().empty());
  EXPECT_EQ(world->objectCount(), 0u);
  // Giving up on the callbacks is reported once, not once per pass or object.
  ASSERT_EQ(h.errors().size(), 1u);
  EXPECT_NE(h.errors()[0].find("kept being created"), std::string::npos);
  // The world works on after it: objects are created and freed as before.
  SceneObject* again = CreateObject("again");
  CreateObject("child", again);
  EXPECT_EQ(world->objectCount(), 2u);
  // Destroying the root takes its child with it, which brings the count from 2 to 0.
  engine::DestroyImmediate(again);
  EXPECT_EQ(world->objectCount(), 0u);
}

}  // namespace
