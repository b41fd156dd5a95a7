/*
 * Checks when a requested scene load is carried out, which objects it destroys or keeps, and how
 * its operation reports the outcome. Scenes are registered as functions that create objects or
 * note their names, and the harness is stepped frame by frame, so the state between a request and
 * its build can be looked at. The operation returned by a request is used both to read the outcome
 * and to hold, release or cancel the load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "tests/support/Harness.h"

namespace {

using engine::CreateObject;
using engine::ObjRef;
using engine::SceneObject;

// Adds one to the test's counter in OnDestroy. It keeps only a pointer, so the counter must live
// until the object is destroyed.
class DestroyCounter : public engine::Component {
 public:
  explicit DestroyCounter(int* count) : _count(count) {}
  void OnDestroy() override { ++*_count; }

 private:
  int* _count;
};

TEST(SceneLoad, ReplacesTheSceneButKeepsObjectsMarkedToStay) {
  testsupport::Harness h;
  int destroyed = 0;
  engine::RegisterScene("title", [&] { CreateObject("TitleRoot"); });
  engine::RegisterScene("home", [&] { CreateObject("HomeRoot"); });
  std::vector<std::string> loaded;
  // Added before the first scene is made, so the list ends up with "title" as well as "home".
  engine::AddSceneLoadedListener([&](const std::string& name) { loaded.push_back(name); });

  h.MakeScene("title", [&] { CreateObject("TitleRoot"); });
  SceneObject* keeper = CreateObject("sys:Manager");
  SceneObject* kept_child = CreateObject("child", keeper);
  engine::DontDestroyOnLoad(keeper);
  SceneObject* temp = CreateObject("temp");
  temp->AddComponent<DestroyCounter>(&destroyed);
  // These are read after the load has destroyed their objects: a handle then tests false, where a
  // raw pointer would dangle.
  ObjRef<SceneObject> temp_ref(temp), title(engine::FindObject("TitleRoot"));
  ASSERT_TRUE(title);

  // Requested during a frame, the load happens at the end of the next one.
  std::shared_ptr<engine::SceneLoadOperation> op;
  struct Requester : engine::Component {
    std::shared_ptr<engine::SceneLoadOperation>* op;
    // The check on *op keeps it to one request: the component sits on the kept object, so it goes
    // on updating after the first frame.
    void Update() override {
      if (!*op) *op = engine::LoadSceneAsync("home");
    }
  };
  keeper->AddComponent<Requester>()->op = &op;
  h.Step();
  ASSERT_TRUE(op);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(engine::ActiveSceneName(), "title");
  h.Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(engine::ActiveSceneName(), "home");
  EXPECT_FALSE(title);
  EXPECT_FALSE(temp_ref);
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(engine::FindObject("sys:Manager/child"), kept_child);
  EXPECT_NE(engine::FindObject("HomeRoot"), nullptr);
  EXPECT_EQ(loaded, (std::vector<std::string>{"title", "home"}));

  // Only root objects can be kept.
  engine::DontDestroyOnLoad(kept_child);
  EXPECT_FALSE(kept_child->dontDestroyOnLoad());
}

// A load requested held waits, however long, without holding up the loads after it; it is
// built at the end of the frame that lets it, and a cancelled one never is.
TEST(SceneLoad, AHeldLoadIsBuiltOnlyOnceItMayBe) {
  testsupport::Harness h;
  std::vector<std::string> built;
  // The name is captured by copy because the scene is built long after the loop variable has moved
  // on.
  for (const char* name : {"home", "shop", "menu"})
    engine::RegisterScene(name, [&built, name] { built.push_back(name); });
  h.MakeScene("title", [] {});
  auto home = engine::LoadSceneAsync("home");
  home->allowSceneActivation = false;
  auto shop = engine::LoadSceneAsync("shop");
  shop->allowSceneActivation = false;
  h.Step(3);
  EXPECT_TRUE(built.empty());
  EXPECT_FALSE(home->isDone());
  EXPECT_FLOAT_EQ(home->progress(), 0.9f);
  EXPECT_TRUE(engine::IsSceneLoadPending("home"));
  EXPECT_EQ(engine::ActiveSceneName(), "title");

  auto menu = engine::LoadSceneAsync("menu");
  // "menu" was requested last, yet it is built while the two before it are still held.
  h.Step(2);
  EXPECT_TRUE(menu->isDone());
  EXPECT_EQ(built, (std::vector<std::string>{"menu"}));

  // Cancelled while held, so releasing "home" must build that one alone.
  shop->Cancel();
  home->allowSceneActivation = true;
  h.Step();
  EXPECT_TRUE(home->isDone());
  EXPECT_FALSE(home->failed());
  EXPECT_EQ(engine::ActiveSceneName(), "home");
  // Further frames give a wrongly kept "shop" the chance to show up in the list. A cancelled load
  // counts as failed and is no longer pending.
  h.Step(2);
  EXPECT_TRUE(shop->failed());
  EXPECT_FALSE(engine::IsSceneLoadPending("shop"));
  EXPECT_EQ(built, (std::vector<std::string>{"menu", "home"}));
}

TEST(SceneLoad, UnknownSceneFailsAtOnce) {
  testsupport::Harness h;
  // No step follows: the operation is already done and failed when the call returns.
  auto op = engine::LoadSceneAsync("nowhere");
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(op->failed());
  ASSERT_EQ(h.errors().size(), 1u);
  EXPECT_NE(h.errors()[0].find("nowhere"), std::string::npos);
}

}  // namespace
