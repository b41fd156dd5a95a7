/*
 * Exercises the object tree: lookup by path and by name, destruction, moves between parents,
 * sibling order and layers. Each test makes its harness before it creates objects, and steps it
 * where work is put off to the end of the frame. Most of them share the small tree drawn below,
 * whose two children named "A" and inactive branch provide the edge cases. Handles tell whether an
 * object is gone, since its raw pointer may not be followed any more.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/Harness.h"

namespace {

using engine::CreateObject;
using engine::ObjRef;
using engine::SceneObject;
using engine::Vec3;

// Root
//   A
//     B
//       C
//   A (second, never reached by a path)
//     Z
//   Hidden (inactive)
//     Deep
//   T
struct Tree {
  // Members are initialised in the order of their declaration, so a parent has to stand above its
  // children, and the first "A" above the second for paths to reach it.
  SceneObject* root = CreateObject("Root");
  SceneObject* a = CreateObject("A", root);
  SceneObject* b = CreateObject("B", a);
  SceneObject* c = CreateObject("C", b);
  SceneObject* a2 = CreateObject("A", root);
  SceneObject* z = CreateObject("Z", a2);
  SceneObject* hidden = CreateObject("Hidden", root);
  SceneObject* deep = CreateObject("Deep", hidden);
  SceneObject* t = CreateObject("T", root);
  // Only Hidden's own flag is cleared; Deep keeps its flag set and is inactive through its parent.
  Tree() { hidden->SetActive(false); }
};

// Empty parts of a path are skipped, so "A//B" and "A/B/" both give B, and "" or "/" gives the
// object itself. "A/Z" fails because the search does not go back to try the second "A".
TEST(SceneTree, FindBySlashPath) {
  testsupport::Harness h;
  Tree tree;
  struct Case {
    const char* path;
    SceneObject* expected;
  } cases[] = {
      {"A/B/C", tree.c},    {"A", tree.a},        {"", tree.root},  {"/", tree.root},
      {"/A/B", tree.b},     {"A//B", tree.b},     {"A/B/", tree.b}, {"Hidden/Deep", tree.deep},
      {"A/Z", nullptr},                                            // first "A" only
      {"A/B/C/D", nullptr}, {"Missing", nullptr}, {"B", nullptr},  // direct children only
  };
  for (const Case& c : cases) EXPECT_EQ(tree.root->Find(c.path), c.expected) << c.path;
}

TEST(SceneTree, FindDeepChecksDirectChildrenFirstThenDepthFirst) {
  testsupport::Harness h;
  Tree tree;
  // A deeper "T" under A must lose to the direct child T.
  SceneObject* deep_t = CreateObject("T", tree.b);
  EXPECT_EQ(tree.root->FindDeep("T"), tree.t);
  // A's one direct child is B, which doesn't match, so the search goes down and finds the new T
  // under it.
  EXPECT_EQ(tree.a->FindDeep("T"), deep_t);
  EXPECT_EQ(tree.root->FindDeep("C"), tree.c);
  EXPECT_EQ(tree.root->FindDeep("Z"), tree.z);        // in the second subtree
  EXPECT_EQ(tree.root->FindDeep("Deep"), tree.deep);  // inactive objects count
  EXPECT_EQ(tree.root->FindDeep("Root"), nullptr);    // not itself
  EXPECT_EQ(tree.root->FindDeep("nothing"), nullptr);
}

TEST(SceneTree, GlobalFindSeesOnlyActiveObjects) {
  testsupport::Harness h;
  Tree tree;
  // A global path starts with the root's own name, while SceneObject::Find starts with the names
  // of the children.
  EXPECT_EQ(engine::FindObject("Root/A/B"), tree.b);
  EXPECT_EQ(engine::FindObject("/Root/T"), tree.t);
  EXPECT_EQ(engine::FindObject("Root/Hidden/Deep"), nullptr);
  EXPECT_TRUE(tree.deep->activeSelf());
  EXPECT_FALSE(tree.deep->activeInHierarchy());
  // Switching on the parent is enough, since Deep's own flag was set all along.
  tree.hidden->SetActive(true);
  EXPECT_EQ(engine::FindObject("Root/Hidden/Deep"), tree.deep);
}

TEST(SceneTree, DestroyIsDeferredToTheEndOfTheFrameAndHandlesReadNull) {
  testsupport::Harness h;
  Tree tree;
  ObjRef<SceneObject> a(tree.a), c(tree.c), root(tree.root);
  auto* comp = tree.c->AddComponent<engine::Component>();
  ObjRef<engine::Component> comp_ref(comp);
  engine::Destroy(tree.a);
  EXPECT_TRUE(a) << "still there until the frame ends";
  // The mark reaches down to C at once, but the tree keeps its shape until the step: Root has four
  // children (A, the second A, Hidden, T) before it and three after.
  EXPECT_TRUE(tree.c->isDestroyPending());
  EXPECT_EQ(tree.root->childCount(), 4);
  h.Step();
  EXPECT_FALSE(a);
  EXPECT_FALSE(c);
  EXPECT_FALSE(comp_ref);
  EXPECT_EQ(a.get(), nullptr);
  EXPECT_TRUE(root);
  EXPECT_EQ(tree.root->childCount(), 3);
  // With the first "A" gone, the same path now reaches the second.
  EXPECT_EQ(tree.root->Find("A"), tree.a2);

  ObjRef<SceneObject> t(tree.t);
  // Takes effect within the call, so the handle reads null without a step.
  engine::DestroyImmediate(tree.t);
  EXPECT_FALSE(t);
  EXPECT_EQ(tree.root->FindDeep("T"), nullptr);
}

// Runs a hook from its OnDestroy.
class OnDestroyHook : public engine::Component {
 public:
  std::function<void()> hook;
  void OnDestroy() override {
    if (hook) hook();
  }
};

// What goes is the subtree as the destroy's callbacks left it: objects created in it or moved
// into it go too, one moved out stays.
TEST(SceneTree, ADestroyFreesTheSubtreeItsCallbacksLeft) {
  struct Case {
    std::string what;
    // Changes the tree of `dying` (Root/mid/leaf) from leaf's OnDestroy; returns the object
    // that must have gone with it (or stayed, when `stays`).
    std::function<SceneObject*(SceneObject* dying, SceneObject* mid, SceneObject* outside)> act;
    bool stays;
    // Objects left in the world after the step. With nothing changed only `outside` remains (1);
    // moved into the dying tree it goes too (0); when mid is moved out it takes leaf along, which
    // leaves mid, leaf and outside (3).
    size_t objects_left;
  };
  const std::vector<Case> cases = {
      {"nothing", [](SceneObject*, SceneObject* mid, SceneObject*) { return mid; }, false, 1},
      {"a child created",
       [](SceneObject*, SceneObject* mid, SceneObject*) { return CreateObject("late", mid); },
       false, 1},
      {"an outside object moved in",
       [](SceneObject* dying, SceneObject*, SceneObject* outside) {
         outside->SetParent(dying, false);
         return outside;
       },
       false, 0},
      {"a child moved out",
       [](SceneObject*, SceneObject* mid, SceneObject*) {
         mid->SetParent(nullptr, false);
         return mid;
       },
       true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A harness for each case, so the count at the end holds no objects of the case before.
    testsupport::Harness h;
    SceneObject* dying = CreateObject("Root");
    SceneObject* mid = CreateObject("mid", dying);
    SceneObject* leaf = CreateObject("leaf", mid);
    SceneObject* outside = CreateObject("outside");
    ObjRef<SceneObject> watched;
    // The hook runs during the step below, and `watched` can only be set there, because the late
    // child does not exist earlier.
    leaf->AddComponent<OnDestroyHook>()->hook = [&] { watched = c.act(dying, mid, outside); };
    ObjRef<SceneObject> root_ref(dying), outside_ref(outside);
    engine::Destroy(dying);
    h.Step();
    EXPECT_FALSE(root_ref);
    EXPECT_EQ(static_cast<bool>(watched), c.stays);
    EXPECT_EQ(engine::CurrentWorld()->objectCount(), c.objects_left);
  }
}

TEST(SceneTree, ReparentKeepsWorldOrLocalValues) {
  testsupport::Harness h;
  SceneObject* p = CreateObject("P");
  p->SetLocalPosition({10, 0, -1});
  p->SetLocalScale({2, 2, 1});
  p->SetLocalEulerZ(90);
  SceneObject* child = CreateObject("child", p);
  child->SetLocalPosition({1, 0, 0});
  // The local (1, 0, 0) is scaled by 2 to (2, 0, 0), turned by 90 degrees to (0, 2, 0) and moved
  // by (10, 0, -1), which gives (10, 2, -1).
  Vec3 w = child->position();
  EXPECT_NEAR(w.x, 10, 1e-5);
  EXPECT_NEAR(w.y, 2, 1e-5);
  EXPECT_NEAR(w.z, -1, 1e-5);
  EXPECT_EQ(child->lossyScale(), Vec3(2, 2, 1));

  // True keeps the world values. Without a parent local and world are the same, so the position,
  // the scale of 2 and the 90 degrees turn up in the local fields.
  child->SetParent(nullptr, true);
  EXPECT_NEAR(child->localPosition().x, 10, 1e-5);
  EXPECT_NEAR(child->localPosition().y, 2, 1e-5);
  EXPECT_EQ(child->localScale(), Vec3(2, 2, 1));
  EXPECT_NEAR(child->localEulerZ(), 90, 1e-4);

  // The way back undoes the parent's transform: (10, 2) less (10, 0) is (0, 2), turned back it is
  // (2, 0), and halved it is (1, 0).
  child->SetParent(p, true);
  EXPECT_NEAR(child->localPosition().x, 1, 1e-5);
  EXPECT_NEAR(child->localPosition().y, 0, 1e-5);
  EXPECT_NEAR(child->localScale().x, 1, 1e-6);

  SceneObject* q = CreateObject("Q");
  // False keeps the local values. Q is at the origin, so x is 1 in the world too.
  child->SetParent(q, false);
  EXPECT_NEAR(child->localPosition().x, 1, 1e-5);
  EXPECT_NEAR(child->position().x, 1, 1e-5);

  p->SetParent(child);  // fine: child is no longer under p
  EXPECT_EQ(p->parent(), child);
  child->SetParent(p);  // would make a loop
  EXPECT_EQ(child->parent(), q);
  // The refused move logs the one error; the allowed moves before it log none.
  EXPECT_EQ(h.errors().size(), 1u);
}

TEST(SceneTree, SiblingOrderAndLayers) {
  testsupport::Harness h;
  Tree tree;
  tree.t->SetAsFirstSibling();
  EXPECT_EQ(tree.root->GetChild(0), tree.t);
  // T went from last to first, which shifts A from index 0 to 1.
  EXPECT_EQ(tree.a->GetSiblingIndex(), 1);
  EXPECT_EQ(tree.root->GetChild(9), nullptr);

  int touch = engine::Layers::NameToLayer("Touch");
  int tutorial = engine::Layers::NameToLayer("TutorialSprite");
  // An unknown name gives -1, so these checks show that both layers exist before they are set on
  // objects.
  ASSERT_GE(touch, 0);
  ASSERT_GE(tutorial, 0);
  EXPECT_EQ(engine::Layers::NameToLayer("NoSuchLayer"), -1);
  tree.b->SetLayer(tutorial);
  // The second argument is the layer to skip. B is on it, so the walk stops there and never
  // reaches C.
  tree.root->SetLayerRecursively(touch, tutorial);
  EXPECT_EQ(tree.a->layer(), touch);
  EXPECT_EQ(tree.deep->layer(), touch);
  EXPECT_EQ(tree.b->layer(), tutorial);
  EXPECT_EQ(tree.c->layer(), 0) << "the skipped object's subtree keeps its layers";
}

}  // namespace
