// The Update and LateUpdate passes walk only components whose type overrides them: the types
// that do (directly, through a base, privately) keep their calls in creation order, through
// copies and destroys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "tests/support/Harness.h"

namespace {

using engine::CreateObject;
using engine::SceneObject;
using Log = std::vector<std::string>;

Log* g_log = nullptr;  // the running test's log (components are copied without arguments)

void Note(const SceneObject* o, const char* what) {
  g_log->push_back(o->name() + "." + what);
}

class Plain : public engine::Component {
 public:
  void Start() override { Note(gameObject(), "Start"); }
};
class Updates : public engine::Component {
 public:
  void Update() override { Note(gameObject(), "Update"); }
};
class LateOnly : public engine::Component {
 public:
  void LateUpdate() override { Note(gameObject(), "LateUpdate"); }
};
// Overrides out of sight of the type check (private), and through a base.
class Hidden : public engine::Component {
 private:
  void Update() override { Note(gameObject(), "Update"); }
  void LateUpdate() override { Note(gameObject(), "LateUpdate"); }
};
class FromBase : public Updates {};

class FramePass : public ::testing::Test {
 protected:
  FramePass() { g_log = &log; }
  ~FramePass() override { g_log = nullptr; }
  Log log;  // outlives the harness
  testsupport::Harness h;
};

TEST_F(FramePass, OnlyOverridersAreCalledInCreationOrder) {
  CreateObject("a")->AddComponent<LateOnly>();
  CreateObject("b")->AddComponent<Plain>();
  CreateObject("c")->AddComponent<Hidden>();
  CreateObject("d")->AddComponent<FromBase>();
  SceneObject* e = CreateObject("e");
  e->AddComponent<Updates>();
  e->AddComponent<LateOnly>();
  h.Step();
  log.clear();
  h.Step();
  EXPECT_EQ(log, (Log{"c.Update", "d.Update", "e.Update", "a.LateUpdate", "c.LateUpdate",
                      "e.LateUpdate"}));
}

TEST_F(FramePass, CopiesKeepTheirPasses) {
  SceneObject* a = CreateObject("a");
  a->AddComponent<Hidden>();
  a->AddComponent<Plain>();
  engine::Instantiate(a)->SetName("copy");
  h.Step();
  log.clear();
  h.Step();
  EXPECT_EQ(log, (Log{"a.Update", "copy.Update", "a.LateUpdate", "copy.LateUpdate"}));
}

// Destroys during the pass and between frames leave the others in order, also once the
// lists are compacted at the end of the frame.
TEST_F(FramePass, DestroyedOnesLeaveThePasses) {
  std::vector<SceneObject*> objects;
  for (const char* name : {"a", "b", "c", "d", "e"}) {
    objects.push_back(CreateObject(name));
    objects.back()->AddComponent<Hidden>();
  }
  auto* killer = CreateObject("k")->AddComponent<Plain>();
  h.Step();
  engine::Destroy(objects[1]);
  engine::DestroyImmediate(objects[3]);
  engine::Destroy(killer);
  log.clear();
  h.Step();
  EXPECT_EQ(log, (Log{"a.Update", "b.Update", "c.Update", "e.Update", "a.LateUpdate",
                      "b.LateUpdate", "c.LateUpdate", "e.LateUpdate"}));
  CreateObject("f")->AddComponent<LateOnly>();
  log.clear();
  h.Step(2);
  EXPECT_EQ(log, (Log{"a.Update", "c.Update", "e.Update", "a.LateUpdate", "c.LateUpdate",
                      "e.LateUpdate", "f.LateUpdate", "a.Update", "c.Update", "e.Update",
                      "a.LateUpdate", "c.LateUpdate", "e.LateUpdate", "f.LateUpdate"}));
  // Slots were renumbered by the compaction: an immediate destroy takes out the right one.
  engine::DestroyImmediate(objects[2]);
  log.clear();
  h.Step();
  EXPECT_EQ(log, (Log{"a.Update", "e.Update", "a.LateUpdate", "e.LateUpdate", "f.LateUpdate"}));
}

}  // namespace
