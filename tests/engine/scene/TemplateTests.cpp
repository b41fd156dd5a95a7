/*
 * Builds object trees from templates and checks them with three small components that record what
 * they were given and when. For each component the properties are read and named parts bound
 * before Awake runs, and the fields ending in _at_awake keep what was known by then. Templates
 * with a fault must give null, leave no tree behind and awaken no Probe. The later tests copy live
 * objects, to show which bound parts follow the copy and which stay shared, and build over a frame
 * instead of at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/io/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "tests/support/Harness.h"

namespace {

int g_awakes = 0;  // Probe awakenings, to see that failed templates awaken nothing

// Reads its properties; Awake records what it had read by then.
class Probe : public engine::Component {
 public:
  // The second arguments are what a template gets when it leaves the property out.
  void ReadProperties(const engine::PropertyReader& r) override {
    value = r.GetInt("value", -1);
    label = r.GetString("label", "");
    tint = r.GetColor("tint", engine::Color::White());
  }
  void Awake() override {
    ++g_awakes;
    value_at_awake = value;
  }
  int value = -1;
  // Starts at a value different from the -1 default, so an Awake that never ran can be told from
  // one that ran without a given value.
  int value_at_awake = -100;
  std::string label;
  engine::Color tint;
};
// Registration makes the type known to templates, which name it in "type"; an unregistered name
// makes the whole template fail.
PITCH_REGISTER_COMPONENT(Probe)

// Names parts by path, each under its field's name; Awake records whether they were bound by
// then.
class Binder : public engine::Component {
 public:
  void ReadProperties(const engine::PropertyReader& r) override {
    // The field names double as the keys in the templates, so renaming a field here means changing
    // the JSON that binds it.
    PITCH_BIND_PARTS(r, one, many, self);
  }
  void Awake() override { bound_at_awake = one.get() != nullptr; }
  engine::ObjRef<Probe> one;
  std::vector<engine::ObjRef<engine::SceneObject>> many;
  engine::ObjRef<engine::SceneObject> self;
  bool bound_at_awake = false;
};
PITCH_REGISTER_COMPONENT(Binder)

// Binds a part into memory it only points at, which a copy shares.
class FarBinder : public engine::Component {
 public:
  // Held through a shared pointer, so copying the component copies the pointer and both end up
  // with one and the same handle.
  FarBinder() : far(std::make_shared<engine::ObjRef<engine::SceneObject>>()) {}
  void ReadProperties(const engine::PropertyReader& r) override { r.Bind("far", *far); }
  std::shared_ptr<engine::ObjRef<engine::SceneObject>> far;
};
PITCH_REGISTER_COMPONENT(FarBinder)

// Test templates live next to this file.
class TemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The resources root outlives a test, so the old one is kept here and put back in TearDown.
    _old_root = engine::Resources::Root();
    engine::Resources::SetRoot(std::string(PITCH_SOURCE_DIR) + "/tests/engine");
    // The counter is global and would otherwise carry the awakenings of earlier tests.
    g_awakes = 0;
  }
  void TearDown() override { engine::Resources::SetRoot(_old_root); }

  // As a member it exists before SetUp and goes after TearDown, and each test gets its own.
  testsupport::Harness h;

 private:
  std::string _old_root;
};

TEST_F(TemplateTest, BuildsTheTreeAndReadsPropertiesBeforeAwake) {
  engine::SceneObject* parent = engine::CreateObject("parent");
  engine::SceneObject* panel = engine::Instantiate("Test/Panel", parent);
  // On failure the message shows the first logged error, if there is one, which tells why the
  // template was refused.
  ASSERT_NE(panel, nullptr) << (h.errors().empty() ? "" : h.errors()[0]);
  EXPECT_TRUE(h.errors().empty());
  EXPECT_EQ(panel->name(), "Panel(Clone)");
  EXPECT_EQ(panel->parent(), parent);
  EXPECT_EQ(panel->layer(), engine::Layers::NameToLayer("Touch"));
  EXPECT_EQ(panel->localPosition(), engine::Vec3(1, 2, -1));
  EXPECT_EQ(panel->localScale(), engine::Vec3(2, 2, 1));
  EXPECT_EQ(panel->localEulerZ(), 90.0f);

  auto* box = panel->GetComponent<engine::BoxCollider2D>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->size(), engine::Vec2(3, 1));
  EXPECT_EQ(box->offset(), engine::Vec2(0.5f, 0));
  auto* probe = panel->GetComponent<Probe>();
  ASSERT_NE(probe, nullptr);
  // The template's 7 was in place by the time Awake ran; had the properties been read later, this
  // would still be -1.
  EXPECT_EQ(probe->value_at_awake, 7);
  EXPECT_EQ(probe->label, "hi");
  EXPECT_NEAR(probe->tint.a, 128 / 255.0f, 1e-6);
  // Disabled from the start, yet it is among the awakenings counted at the end of this test.
  EXPECT_FALSE(panel->Find("Title")->GetComponent<Probe>()->enabled());

  engine::SceneObject* inner = panel->Find("Hidden/Inner");
  ASSERT_NE(inner, nullptr);
  // Find reaches inactive objects, so the inner one can be fetched although its parent is switched
  // off.
  EXPECT_FALSE(inner->activeInHierarchy());

  // A nested template takes the overrides of its entry.
  engine::SceneObject* icon = panel->Find("icon");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->localPosition(), engine::Vec3(5, 0, 9));
  EXPECT_NE(icon->Find("frame")->GetComponent<Probe>(), nullptr);
  EXPECT_EQ(g_awakes, 3);  // Panel, Title (disabled but awake), frame
}

// Each template has one fault, and the first error logged must contain every text in `mentions`:
// normally the file, the object, and the field or name at fault.
TEST_F(TemplateTest, ErrorsNameTheFileAndTheObjectAndGiveNull) {
  struct Case {
    const char* path;
    std::vector<std::string> mentions;
  } cases[] = {
      {"Test/UnknownType", {"UnknownType.json", "\"Row\"", "NoSuchThing"}},
      {"Test/Malformed", {"Malformed.json", "malformed JSON"}},
      {"Test/BadPosition", {"BadPosition.json", "\"Cell\"", "position"}},
      {"Test/BadLayer", {"BadLayer.json", "\"L\"", "Nope"}},
      {"Test/BadProperty", {"BadProperty.json", "\"P\"", "value"}},
      {"Test/Cycle", {"Cycle.json", "nested"}},
      {"Test/MissingNested", {"Nothing.json"}},
      {"Test/NoSuchTemplate", {"NoSuchTemplate.json"}},
      {"Test/MissingChild",
       {"MissingChild.json", "\"Owner\"", "\"one\"", "no object \"nothing/here\""}},
      {"Test/WrongType", {"WrongType.json", "\"Root\"", "\"one\"", "\"plain\" has no Probe"}},
      {"Test/BadAnchor", {"BadAnchor.json", "\"Corner\"", "\"anchor\""}},
      {"Test/BadBorder", {"BadBorder.json", "\"Frame\"", "\"border\""}},
      {"Test/UnknownField", {"UnknownField.json", "\"P\"", "unknown field \"valeu\""}},
      {"Test/UnknownObjectField", {"UnknownObjectField.json", "\"Q\"", "\"postion\""}},
      {"Test/UnknownParam",
       {"UnknownParam.json", "\"B\"", "Part.json has no parameter \"colour\""}},
      {"Test/MissingParam", {"MissingParam.json", "\"label\"", "no parameter \"nothing\""}},
      {"Test/NoStyle", {"NoStyle.json", "\"S\"", "no style \"Tiny\""}},
      {"Test/BadRepeat", {"BadRepeat.json", "\"repeat\""}},
      // The parameter's wrong value is reported where the template reads it.
      {"Test/WrongParamType", {"Part.json", "\"tint\""}},
  };
  // The second pass builds from the templates read and parsed in the first.
  for (int pass = 0; pass < 2; ++pass)
    for (const Case& c : cases) {
      // The check below reads errors[0], which must belong to this case and not to the one before.
      h.ClearErrors();
      // No parent is passed, so a half-built tree left behind would show as one more root object.
      size_t before = engine::RootObjects().size();
      EXPECT_EQ(engine::Instantiate(c.path), nullptr) << c.path << " pass " << pass;
      EXPECT_EQ(engine::RootObjects().size(), before) << c.path << ": a partial tree was left";
      std::vector<std::string> errors = h.errors();
      ASSERT_FALSE(errors.empty()) << c.path << " pass " << pass;
      for (const std::string& m : c.mentions)
        EXPECT_NE(errors[0].find(m), std::string::npos) << c.path << ": " << errors[0];
    }
  // Still zero after both passes: no Probe is awakened in a template that fails.
  EXPECT_EQ(g_awakes, 0);
  EXPECT_FALSE(engine::TemplateExists("Test/NoSuchTemplate"));
  EXPECT_TRUE(engine::TemplateExists("Test/Panel"));
}

TEST_F(TemplateTest, ParametersRepeatsLayoutsAnchorsStylesAndPartsAreData) {
  engine::SceneObject* screen = engine::Instantiate("Test/Screen");
  ASSERT_NE(screen, nullptr) << (h.errors().empty() ? "" : h.errors()[0]);
  EXPECT_TRUE(h.errors().empty());

  // Anchors: the corner's top-right at the screen's top-right, less its offset; a pivot of
  // its own.
  EXPECT_EQ(screen->Find("corner")->localPosition(), engine::Vec3(3.9f, 2.4f, 0));
  EXPECT_EQ(screen->Find("bottom")->localPosition(), engine::Vec3(0, -3, 0));

  // Three instances of the part on a two-column grid, each offset by its own position, each
  // with its parameter and the node's size on its collider.
  struct Expected {
    const char* name;
    // Columns are 1.5 apart and rows 1 apart: btn1 is at (-3, 0.5), btn2 one column to the right
    // at (-1.5, 0.5), and btn3 wraps to the next row at (-3, -0.5).
    engine::Vec3 at;
    const char* caption;
  } rows[] = {{"row/btn1", {-3, 0.5f, 0}, "B1"},
              {"row/btn2", {-1.5f, 0.5f, 0}, "B2"},
              {"row/btn3", {-3, -0.5f, 0}, "B3"}};
  for (const Expected& e : rows) {
    engine::SceneObject* button = screen->Find(e.name);
    ASSERT_NE(button, nullptr) << e.name;
    EXPECT_EQ(button->localPosition(), e.at) << e.name;
    EXPECT_EQ(button->GetComponent<Probe>()->label, e.caption);
    EXPECT_EQ(button->GetComponent<Probe>()->tint, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(button->GetComponent<engine::BoxCollider2D>()->size(), engine::Vec2(2, 1));
  }
  EXPECT_NE(screen->Find("marks/FW_0"), nullptr);
  EXPECT_NE(screen->Find("marks/GK_1"), nullptr);
  // A repeat's names are texts everywhere, colours too.
  EXPECT_EQ(screen->Find("tints/tint1")->GetComponent<Probe>()->tint,
            engine::Color(0, 1, 0, 128 / 255.0f));

  // A style fills what the component does not give itself; "$$" is a plain "$" and braces
  // outside a repeat stay.
  EXPECT_EQ(screen->Find("styled")->GetComponent<Probe>()->value, 5);
  // The text comes from the style, since the component gives no label of its own.
  EXPECT_EQ(screen->Find("styled")->GetComponent<Probe>()->label, "big");
  EXPECT_EQ(screen->Find("plain")->GetComponent<Probe>()->label, "$5 {n}");

  // Parts named by path are bound before Awake.
  auto* binder = screen->GetComponent<Binder>();
  ASSERT_NE(binder, nullptr);
  EXPECT_TRUE(binder->bound_at_awake);
  // The field is a handle to a Probe, so the path finds the object and the binding takes that
  // component from it. The entries of `many` are handles to objects and take the object itself.
  EXPECT_EQ(binder->one.get(), screen->Find("row/btn2")->GetComponent<Probe>());
  ASSERT_EQ(binder->many.size(), 2u);
  EXPECT_EQ(binder->many[1].get(), screen->Find("row/btn3"));
  EXPECT_EQ(binder->self.get(), screen);
  EXPECT_EQ(screen->Find("inner")->GetComponent<Binder>()->one.get(),
            screen->Find("row/btn1")->GetComponent<Probe>())
      << "\"../\" starts one parent up";
}

TEST_F(TemplateTest, ATemplateTextFromElsewhereBuildsLikeAFile) {
  engine::SceneObject* parent = engine::CreateObject("holder");
  // The first argument names where the text came from; it stands in for a file name in errors, as
  // the broken text further down shows.
  engine::SceneObject* made =
      engine::InstantiateFromText("bundle:pack",
                                  R"({"name": "Pack", "components": [{"type": "Probe", "value": 3}],
          "children": [{"template": "Test/Icon", "name": "icon"}]})",
                                  parent);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->name(), "Pack(Clone)");
  EXPECT_EQ(made->parent(), parent);
  EXPECT_EQ(made->GetComponent<Probe>()->value_at_awake, 3);
  EXPECT_NE(made->Find("icon/frame"), nullptr) << "templates it names come from the resources";
  // The text breaks off after the key, so parsing fails: the result is null and the single error
  // names the source.
  EXPECT_EQ(engine::InstantiateFromText("bundle:broken", "{\"name\": ", parent), nullptr);
  ASSERT_EQ(h.errors().size(), 1u);
  EXPECT_NE(h.errors()[0].find("bundle:broken"), std::string::npos) << h.errors()[0];
}

TEST_F(TemplateTest, CopiesALiveObject) {
  engine::SceneObject* panel = engine::Instantiate("Test/Panel");
  ASSERT_NE(panel, nullptr);
  // Changed after the build, so a 42 in the copy's Awake can only come from the live object and
  // not from the template, which gives 7.
  panel->GetComponent<Probe>()->value = 42;
  // The copy becomes a child of the very object being copied, so it must not be met as one of the
  // children to copy; the last check of this test looks for that.
  engine::SceneObject* copy = engine::Instantiate(panel, panel);  // under the original itself
  ASSERT_NE(copy, nullptr);
  // The suffix is added to the current name, which already has one from the first build.
  EXPECT_EQ(copy->name(), "Panel(Clone)(Clone)");
  EXPECT_EQ(copy->parent(), panel);
  EXPECT_EQ(copy->Find("copy"), nullptr);
  auto* probe = copy->GetComponent<Probe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_NE(probe, panel->GetComponent<Probe>());
  EXPECT_EQ(probe->value_at_awake, 42);
  EXPECT_EQ(copy->GetComponent<engine::BoxCollider2D>()->size(), engine::Vec2(3, 1));
  EXPECT_FALSE(copy->Find("Hidden")->activeSelf());
  EXPECT_NE(copy->Find("icon/frame"), nullptr);
  EXPECT_EQ(copy->Find("Panel(Clone)(Clone)"), nullptr) << "the copy must not contain itself";
}

// A bound handle into the copied tree must move to the matching part of the copy, while one that
// points outside keeps its target.
TEST_F(TemplateTest, ACopysBoundPartsAreItsOwnInsideAndSharedOutside) {
  engine::SceneObject* outside = engine::CreateObject("outside");
  // The four kinds of path: "label" is looked up below the object, "/outside" from the roots,
  // "../" is the parent and "" the object itself. The row is built under `outside`, so the second
  // and third give the same object.
  engine::SceneObject* row = engine::InstantiateFromText("test:row", R"({"name": "Row",
      "components": [{"type": "Binder", "one": "label", "many": ["label", "/outside", "../"],
                      "self": ""},
                     {"type": "FarBinder", "far": "label"}],
      "children": [{"name": "label", "components": [{"type": "Probe"}]}]})",
                                                         outside);
  ASSERT_NE(row, nullptr);
  engine::SceneObject* copy = engine::Instantiate(row, outside);
  ASSERT_NE(copy, nullptr);
  // Its source is itself a copy, so its parts must be matched from the first copy's label and not
  // from the row's.
  engine::SceneObject* second = engine::Instantiate(copy, outside);  // a copy of a copy
  ASSERT_NE(second, nullptr);
  for (engine::SceneObject* made : {copy, second}) {
    const auto* binder = made->GetComponent<Binder>();
    engine::SceneObject* label = made->Find("label");
    ASSERT_TRUE(binder && label);
    EXPECT_EQ(binder->one.get(), label->GetComponent<Probe>()) << made->name();
    ASSERT_EQ(binder->many.size(), 3u);
    EXPECT_EQ(binder->many[0].get(), label);
    EXPECT_EQ(binder->many[1].get(), outside) << "outside the copied tree: the same object";
    EXPECT_EQ(binder->many[2].get(), outside) << "the parent is not copied";
    EXPECT_EQ(binder->self.get(), made);
    EXPECT_TRUE(binder->bound_at_awake);
    // Both copies share the row's handle through the pointer, so even the second still names the
    // label of the original row.
    EXPECT_EQ(made->GetComponent<FarBinder>()->far->get(), row->Find("label"))
        << "memory the component only points at is not remapped";
  }
  // Moving the handles of a copy must not write into the object it was made from.
  EXPECT_EQ(row->GetComponent<Binder>()->one.get(), row->Find("label")->GetComponent<Probe>())
      << "the original keeps its own parts";
}

TEST_F(TemplateTest, AsyncInstantiationCompletesOnTheNextFrame) {
  auto op = engine::InstantiateAsync("Test/Icon");
  // Nothing is built within the call; the step that follows completes the operation.
  EXPECT_FALSE(op->isDone());
  h.Step();
  ASSERT_TRUE(op->isDone());
  ASSERT_NE(op->result(), nullptr);
  EXPECT_EQ(op->result()->name(), "Icon(Clone)");

  engine::SceneObject* parent = engine::CreateObject("parent");
  auto lost = engine::InstantiateAsync("Test/Icon", parent);
  // The parent goes before the frame that would build under it. The operation still completes, but
  // with a null result, so isDone alone does not mean that there is an object.
  engine::DestroyImmediate(parent);
  h.Step();
  EXPECT_TRUE(lost->isDone());
  EXPECT_EQ(lost->result(), nullptr);
}

}  // namespace
