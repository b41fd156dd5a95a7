/*
 * Runs the scene helpers of Common against one small object tree, covering lookups by path and by
 * name, component access, layers, sorting orders, text and image setters, and activity. The
 * fixture builds the tree anew for each test, so a test may change layers, components or activity
 * without undoing them. A typical test attaches a component to one node, calls a helper with an
 * ancestor as the start, then reads the node directly. Two of the tests also count the errors
 * gathered by the harness, which separates a silent no-op from a reported one.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/draw/components/Canvas.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/components/UIImage.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "foundation/common/TextUnitBase.h"
#include "tests/support/Harness.h"

namespace {

using engine::SceneObject;

// Records what the helpers pass to a text unit, with public fields so that a test can read the
// text, layer and order back.
class FakeTextUnit : public TextUnitBase {
 public:
  // The text goes through CreateLineText, so the line length given to a helper shows up in _text.
  // The third argument is ignored.
  void SetText(std::string_view text, int32_t line, int32_t) override {
    _text = Common::CreateLineText(text, line);
  }
  void SetSortingLayer(std::string_view name, int32_t order) override {
    _layer = std::string(name);
    _order = order;
  }
  int32_t GetSortingOrder() const override { return _order; }
  void SetSortingOrder(int32_t order) override { _order = order; }

  std::string _text;
  std::string _layer;
  int32_t _order = 0;
};

// root
//   x            (first "x")
//     deep
//     y
//   x            (second "x")
//   z
//     x          (grandchild "x")
//     hidden     (inactive)
//       leaf
class CommonSceneTest : public ::testing::Test {
 protected:
  // Creation order matters: x1 must come before x2, because lookups of "x" expect the first
  // sibling and the list checks compare sibling order. Only hidden is switched off; leaf is
  // inactive through its parent alone.
  void SetUp() override {
    root = engine::CreateObject("root");
    x1 = engine::CreateObject("x", root);
    deep = engine::CreateObject("deep", x1);
    y = engine::CreateObject("y", x1);
    x2 = engine::CreateObject("x", root);
    z = engine::CreateObject("z", root);
    zx = engine::CreateObject("x", z);
    hidden = engine::CreateObject("hidden", z);
    leaf = engine::CreateObject("leaf", hidden);
    hidden->SetActive(false);
  }

  // As a member it is constructed before SetUp runs, so it already exists when the first object is
  // created.
  testsupport::Harness harness_;
  // These are plain pointers with no value until SetUp assigns them, and the fixture never deletes
  // them.
  SceneObject *root, *x1, *deep, *y, *x2, *z, *zx, *hidden, *leaf;
};

TEST_F(CommonSceneTest, PathWalk) {
  // A path without names gives the start object, and surplus slashes are skipped. Each name is
  // matched, case included, against direct children only, so "y" and "deep" fail from root
  // although both exist one level further down.
  const std::pair<const char*, SceneObject*> cases[] = {
      {"", root},
      {"/", root},
      {"x", x1},
      {"/x/y", y},
      {"x/y/", y},
      {"x//y", y},
      {"z/hidden/leaf", leaf},
      {"y", nullptr},
      {"x/missing", nullptr},
      {"X", nullptr},
      {"deep", nullptr},
  };
  for (const auto& [path, expected] : cases) {
    EXPECT_EQ(Common::GetFindGameObj_formPath(root, path), expected) << path;
  }
}

TEST_F(CommonSceneTest, NameSearchComparesChildrenBeforeGrandchildren) {
  EXPECT_EQ(Common::GetFindGameObj(root, "x"), x1);
  EXPECT_EQ(Common::GetFindGameObj(z, "x"), zx);
  // The search reaches leaf although its parent is inactive.
  EXPECT_EQ(Common::GetFindGameObj(root, "leaf"), leaf);
  // The start object is not a candidate for its own search, and a null start gives null.
  EXPECT_EQ(Common::GetFindGameObj(root, "root"), nullptr);
  EXPECT_EQ(Common::GetFindGameObj(nullptr, "x"), nullptr);
}

TEST_F(CommonSceneTest, DescendantListsAndTopParent) {
  const std::vector<SceneObject*> all = Common::CreateAllChildGameObjList(root);
  // Level by level: the three children of root, then the grandchildren, then leaf. Root itself is
  // left out, inactive objects are not.
  const std::vector<SceneObject*> expected = {x1, x2, z, deep, y, zx, hidden, leaf};
  EXPECT_EQ(all, expected);
  EXPECT_EQ(Common::CreateOneChildGameObjList(root), (std::vector<SceneObject*>{x1, x2, z}));
  EXPECT_EQ(Common::GetTopParentGameObj(leaf), root);
  EXPECT_EQ(Common::GetTopParentGameObj(root), root);
}

TEST_F(CommonSceneTest, ComponentLookups) {
  auto* label = y->AddComponent<FakeTextUnit>();
  EXPECT_EQ(Common::GetFindGameObjComponent_formPath<FakeTextUnit>(root, "x/y"), label);
  // The search upwards begins at the object itself, so y yields its own label. From deep it passes
  // x1 and root but not the sibling y, and so finds nothing.
  EXPECT_EQ(Common::GetFindParentGameObjComponent<FakeTextUnit>(y), label);
  EXPECT_EQ(Common::GetFindParentGameObjComponent<FakeTextUnit>(deep), nullptr);
  // The first call has to add the component; the second must return that same one instead of
  // adding another.
  auto* added = Common::Add_OR_GetComponent<FakeTextUnit>(deep);
  EXPECT_EQ(Common::Add_OR_GetComponent<FakeTextUnit>(deep), added);

  // A bare "y" is no valid path from root, so this setter has to search by name. The 3 is the line
  // length that splits "abcdef" after "abc".
  Common::SetFindTextVal(root, "y", "abcdef", 3);
  EXPECT_EQ(label->_text, "abc\ndef");
  // An empty path addresses the start object itself.
  Common::SetFindTextVal2(y, "", "self");
  EXPECT_EQ(label->_text, "self");
}

TEST_F(CommonSceneTest, LayersSkipInactiveAndExcludedObjects) {
  // An assertion that stops the test, since the number is used as a layer below.
  const int ui = engine::Layers::NameToLayer("UI");
  ASSERT_GE(ui, 0);
  x2->SetLayer(ui);
  // The last argument names a layer whose objects keep it. The walk also leaves out inactive
  // hidden, and leaf below it.
  Common::SetLayer(root, 3, "UI");
  EXPECT_EQ(root->layer(), 3);
  EXPECT_EQ(deep->layer(), 3);
  EXPECT_EQ(x2->layer(), ui);     // excluded
  EXPECT_EQ(hidden->layer(), 0);  // inactive
  EXPECT_EQ(leaf->layer(), 0);
  // This form has no exclusions: inactive objects and those on the UI layer change too.
  Common::SetLayer2(root, 4);
  EXPECT_EQ(leaf->layer(), 4);
  EXPECT_EQ(x2->layer(), 4);
}

TEST_F(CommonSceneTest, SortingOrdersOnTextLabels) {
  auto* a = x1->AddComponent<FakeTextUnit>();
  auto* b = leaf->AddComponent<FakeTextUnit>();
  Common::SetOrder_All(root, "front", 5);
  EXPECT_EQ(a->_layer, "front");
  EXPECT_EQ(b->_order, 5);  // inactive objects too
  // The offset is added to the present order, 5 + 2 = 7, and only below x1; b sits under z and
  // keeps 5.
  Common::SetOffsetOrder_All(x1, 2);
  EXPECT_EQ(a->_order, 7);
  EXPECT_EQ(b->_order, 5);
}

TEST_F(CommonSceneTest, UITextSetters) {
  auto* text = y->AddComponent<engine::TextLabel>();
  struct Case {
    SceneObject* from;
    const char* path;
    const char* replace;  // null: set the whole text
    const char* val;
    const char* expected;
    // Whether exactly one error is expected. A path that finds no object stays silent, while an
    // object without a label or an empty search text is reported.
    bool logged;
  };
  // Each case starts from the text "a-b-a" on root/x/y.
  const Case cases[] = {
      {root, "x/y", nullptr, "set", "set", false},
      {y, "", nullptr, "self", "self", false},
      {root, "/x/y/", "a", "xy", "xy-b-xy", false},
      {root, "x/y", "-", "", "aba", false},
      {root, "x/y", "zz", "q", "a-b-a", false},
      {root, "x/y", "", "q", "a-b-a", true},            // nothing to look for
      {root, "missing", nullptr, "q", "a-b-a", false},  // no object: nothing
      {root, "x", nullptr, "q", "a-b-a", true},         // no UI text on the object
      {root, "x", "a", "q", "a-b-a", true},
  };
  // All rows share one label and one error list, so both are reset before each call; otherwise a
  // row would see the text and errors of the one before.
  for (const Case& c : cases) {
    text->SetText("a-b-a");
    harness_.ClearErrors();
    if (c.replace) {
      Common::SetFindUITextVal_Replace(c.from, c.path, c.replace, c.val);
    } else {
      Common::SetFindUITextVal(c.from, c.path, c.val);
    }
    EXPECT_EQ(text->text(), c.expected) << c.path << " " << (c.replace ? c.replace : "-");
    EXPECT_EQ(harness_.errors().size(), c.logged ? 1u : 0u) << c.path;
  }
}

TEST_F(CommonSceneTest, UIImageSpriteAndFillSkipObjectsWithoutImage) {
  auto* image = deep->AddComponent<engine::UIImage>();
  const auto sprite =
      engine::Sprite::FromTexture(engine::Texture::Create(1, 1, engine::Color::White()));
  const std::pair<const char*, bool> cases[] = {
      {"x/deep", true}, {"x", false}, {"x/missing", false}};
  for (const auto& [path, reaches_image] : cases) {
    // Clearing the sprite first makes the comparison below true only if this very call reached the
    // image. The fill amount of 1 serves the same end.
    image->SetSprite(nullptr);
    harness_.ClearErrors();
    Common::SetFindUIImageSprite(root, path, sprite);
    EXPECT_EQ(image->sprite() == sprite, reaches_image) << path;
    image->SetFillAmount(1.0f);
    Common::SetFindUIImageFillAmount(root, path, 0.4f);
    EXPECT_FLOAT_EQ(image->fillAmount(), reaches_image ? 0.4f : 1.0f) << path;
    // Unlike the text setters, these log nothing when the object has no image.
    EXPECT_TRUE(harness_.errors().empty()) << path;
  }
}

TEST_F(CommonSceneTest, SortingOrdersReachCanvasesButNotTheirImages) {
  // The canvas sits on z, the parent of zx, so the image on zx takes its sorting from it.
  auto* canvas = z->AddComponent<engine::Canvas>();
  auto* image = zx->AddComponent<engine::UIImage>();
  auto* sprite = x1->AddComponent<engine::SpriteRenderer>();
  auto* hidden_sprite = leaf->AddComponent<engine::SpriteRenderer>();

  Common::SetOrder_All(root, "front", 5);
  const std::vector<engine::Drawable*> drawables = {image, sprite, hidden_sprite};
  for (const engine::Drawable* d : drawables) {
    EXPECT_EQ(d->sortingLayerName(), "front");
    EXPECT_EQ(d->sortingOrder(), 5);
  }
  EXPECT_EQ(canvas->sortingLayerName(), "front");
  EXPECT_EQ(canvas->sortingOrder(), 5);

  // The image draws with its canvas's sorting, which lies outside this subtree.
  Common::SetOrder_All(zx, "middle", 9);
  EXPECT_EQ(image->sortingLayerName(), "front");
  EXPECT_EQ(image->sortingOrder(), 5);

  // Offsets reach the sprite renderers, 5 + 2 = 7, also on the inactive leaf. The canvas is not
  // shifted, so the image that follows it stays at 5 as well.
  Common::SetOffsetOrder_All(root, 2);
  EXPECT_EQ(sprite->sortingOrder(), 7);
  EXPECT_EQ(hidden_sprite->sortingOrder(), 7);
  EXPECT_EQ(canvas->sortingOrder(), 5);
  EXPECT_EQ(image->sortingOrder(), 5);
}

TEST_F(CommonSceneTest, ActivityHelpers) {
  Common::SetActive_OneChild(root, false);
  EXPECT_FALSE(x1->activeSelf());
  EXPECT_FALSE(z->activeSelf());
  // The path still finds z although the call above has just deactivated it.
  Common::SetActive_fromObjPath(root, "z", true);
  EXPECT_TRUE(z->activeSelf());
  // A path that finds nothing must simply return; there is no state to compare afterwards.
  Common::SetActive_fromObjPath(root, "nothing", true);
}

}  // namespace
