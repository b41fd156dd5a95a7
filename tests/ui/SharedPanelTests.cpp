/*
 * Tests three scene helpers: panels shared by key and counted by use, a list that opens and closes
 * with its parts, and a marker that switches between two images. Each test builds its objects in
 * code and works on its own helper, so none depends on another's state.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/ui/UITestSupport.h"
#include "ui/StoreContent.h"
#include "ui/scene/OnOffBehaviour.h"
#include "ui/scene/OnlyOneObjManager.h"

namespace {

using uitest::UITest;

class SharedPanelTest : public UITest {};

TEST_F(SharedPanelTest, PanelsAreCountedByUse) {
  OnlyOneObjManager panels;
  panels.AddOriginalObject("indicator", "Prefabs/Common/Indicator");
  panels.AddOriginalObject("indicator", "Prefabs/Common/Loading_v5");  // the first one wins
  engine::SceneObject* first = panels.CreateObj("indicator");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name(), "Indicator(Clone)");
  EXPECT_TRUE(first->dontDestroyOnLoad());
  // A second request hands out the same object and raises its count to 2. The release by key
  // brings it to 1, so the panel still exists, and the release by object to 0, which removes it.
  EXPECT_EQ(panels.CreateObj("indicator"), first);
  panels.ReleaseObj_fromKey("indicator");
  EXPECT_TRUE(panels.IsExistObj("indicator"));
  panels.ReleaseObj(first);
  EXPECT_FALSE(panels.IsExistObj("indicator"));
  EXPECT_EQ(panels.GetInstanceObject("indicator"), nullptr);
  panels.ReleaseObj_fromKey("indicator");  // more ends than starts: harmless
  h.Step();

  for (int i = 0; i < 3; ++i) panels.CreateObj("indicator");
  // An ObjRef turns empty when its object is destroyed, so it can be tested after the step, where
  // a plain pointer would dangle.
  engine::ObjRef<engine::SceneObject> shown = panels.GetInstanceObject("indicator");
  panels.ReleaseObj_fromKeyForce("indicator");
  h.Step();
  EXPECT_FALSE(shown);
  EXPECT_NE(panels.CreateObj("indicator"), nullptr);
  // The forced release dropped all three uses at once, so the new panel counts from 1 and not from
  // 4.
  EXPECT_EQ(panels.GetFindData_formInstance(panels.GetInstanceObject("indicator"))->cnt, 1);

  // Cleared so that the count below covers just the two calls with the unknown key, which together
  // must report one error.
  h.ClearErrors();
  EXPECT_EQ(panels.CreateObj("unknown"), nullptr);
  EXPECT_FALSE(panels.IsExistObj("unknown"));
  EXPECT_EQ(h.errors().size(), 1u);
}

TEST_F(SharedPanelTest, OpenListStacksItsPartsDownward) {
  engine::SceneObject* root = engine::CreateObject("Store");
  engine::SceneObject* list = engine::CreateObject("List", root);
  list->SetLayer(engine::Layers::NameToLayer("List"));
  auto* store = root->AddComponent<StoreContent>();
  store->SetObjList(list);
  store->Init(1, 1, StoreContent::STATE::CLOSE);
  engine::SceneObject* a = engine::CreateObject("a");
  // The child exists before Add, which has to pass the list's layer on to it as well as to a.
  engine::CreateObject("a_child", a);
  engine::SceneObject* b = engine::CreateObject("b");
  store->Add(a, 2, 1);
  store->Add(b, 3, 1);
  EXPECT_EQ(a->parent(), list);
  EXPECT_EQ(a->children()[0]->layer(), list->layer());
  EXPECT_FALSE(a->activeSelf());

  int opened = 0, closed = 0;
  store->SetCallbackOpen([&] { ++opened; });
  store->SetCallbackClose([&] { ++closed; });
  store->Switch();
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(b->activeSelf());
  EXPECT_FLOAT_EQ(a->localPosition().y, 0);
  EXPECT_FLOAT_EQ(b->localPosition().y, -1);
  EXPECT_FLOAT_EQ(store->GetLength(), 5);
  store->SetOffset(0.5f, 2);
  // The list is open here, so the first switch closes it and the second opens it again with the
  // new offset.
  store->Switch();
  store->Switch();
  EXPECT_EQ(closed, 1);
  EXPECT_FLOAT_EQ(b->localPosition().x, 0.5f);
  EXPECT_FLOAT_EQ(b->localPosition().y, -3);
}

TEST_F(SharedPanelTest, OnOffMarkerShowsOneImage) {
  engine::SceneObject* root = engine::CreateObject("Marker");
  auto* on = engine::CreateObject("on", root)->AddComponent<engine::SpriteRenderer>();
  auto* off = engine::CreateObject("off", root)->AddComponent<engine::SpriteRenderer>();
  auto* marker = root->AddComponent<OnOffBehaviour>();
  marker->SetImages(on->gameObject(), off->gameObject());
  h.Step();  // unset: off at start
  EXPECT_FALSE(on->enabled());
  EXPECT_TRUE(off->enabled());
  marker->setImage(true);
  EXPECT_TRUE(on->enabled());
  EXPECT_FALSE(off->enabled());
  // setImage changes just the picture; the state behind IsOn waits for setOn.
  EXPECT_FALSE(marker->IsOn());
  marker->setOn(true);
  EXPECT_TRUE(marker->IsOn());
}

}  // namespace
