/*
 * Writes small resource folders to disk, builds scene objects from the JSON templates in them, and
 * checks both the values the components took and the pixels they draw. MakeResources has to run
 * first, then a ResourcesRoot points the engine at the folder, and only then can Instantiate find
 * the template. Errors logged on the way are gathered by the fixture: the good template must leave
 * none, while each bad one must give a null instance and a line naming the object. The last test
 * works on the project's own boot template instead.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "engine/draw/pictures/Texture.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "tests/engine/draw/DrawFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Color;

// Points the resources folder somewhere else for one test.
class ResourcesRoot {
 public:
  // The old root is copied in the initializer list, before the body replaces it, so the destructor
  // has the right folder to go back to.
  explicit ResourcesRoot(std::string root) : _old(engine::Resources::Root()) {
    engine::Resources::SetRoot(std::move(root));
  }
  // Runs on an early return from a failed ASSERT too. As a local of the test body it ends before
  // the fixture does, so the root has moved back by the time the temporary folder is destroyed.
  ~ResourcesRoot() { engine::Resources::SetRoot(_old); }

 private:
  std::string _old;
};

class DrawTemplateTest : public DrawTest {
 protected:
  DrawTemplateTest() {
    // The hook holds this and writes to errors, so it must be gone before the fixture is; the
    // destructor body removes it while the members still exist. Lines below or beside the Error
    // level are dropped.
    hook = engine::AddLogHook([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
  }
  ~DrawTemplateTest() override { engine::RemoveLogHook(hook); }

  // A resources folder with a 4x2 sheet (left half red, right half green) and one template.
  void MakeResources(const std::string& template_json) {
    ASSERT_TRUE(engine::Files::MakeDirs(folder / "Texture"));
    ASSERT_TRUE(engine::Files::MakeDirs(folder / "templates"));
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    // Columns 2 and 3 of the sheet, the same area that the "green" frame names in sheet.json
    // below; change the two together.
    SDL_Rect right{2, 0, 2, 2};
    SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 255, 0, 255));
    ASSERT_EQ(IMG_SavePNG(s, (folder / "Texture/sheet.png").c_str()), 0);
    SDL_FreeSurface(s);
    // At one pixel per unit a 2x2 frame is two units wide, so the objects placed at x = -2 and x =
    // 2 cannot overlap and each can be sampled alone.
    ASSERT_TRUE(engine::Files::WriteFile(folder / "Texture/sheet.json", R"({"pixelsPerUnit": 1,
        "frames": [{"name": "red", "x": 0, "y": 0, "w": 2, "h": 2},
                   {"name": "green", "x": 2, "y": 0, "w": 2, "h": 2}]})"));
    ASSERT_TRUE(engine::Files::WriteFile(folder / "templates/T.json", template_json));
  }

  testsupport::TempFolder folder;
  int hook = 0;
  std::vector<std::string> errors;
};

TEST_F(DrawTemplateTest, ComponentsReadTheirPropertiesFromTemplates) {
  // The children reach a sprite by three routes: a sheet with a frame name, a sheet with a frame
  // index, and a builtin picture. Colour is likewise given in two forms, a hex string with alpha
  // and an array of four numbers.
  MakeResources(R"({"name": "T", "children": [
      {"name": "byName", "position": [-2, 0, 0], "components": [
        {"type": "SpriteRenderer", "sheet": "Texture/sheet", "frame": "green",
         "sortingLayer": "front", "sortingOrder": 7, "flipY": true}]},
      {"name": "byIndex", "position": [2, 0, 0], "components": [
        {"type": "SpriteRenderer", "sheet": "Texture/sheet", "frameIndex": 0,
         "color": "#FFFFFF80"}]},
      {"name": "plain", "components": [
        {"type": "SpriteRenderer", "sprite": "builtin:black/40x20"}]},
      {"name": "label", "components": [
        {"type": "TextLabel", "text": "<b>hi</b>", "fontSize": 30, "characterSize": 0.2,
         "anchor": "LowerRight", "alignment": "Right", "color": [0, 0, 1, 1],
         "lineSpacing": 1.25, "richText": false, "tabSize": 2, "offsetZ": -1,
         "fontStyle": "Italic", "sortingLayer": "middle", "sortingOrder": 3}]}]})");
  ResourcesRoot root(folder.path());
  engine::SceneObject* t = engine::Instantiate("T");
  ASSERT_NE(t, nullptr);
  // The message is evaluated only when the check fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(errors.empty()) << errors.front();

  auto* green = t->Find("byName")->GetComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(green && green->sprite());
  EXPECT_EQ(green->sprite()->name(), "green");
  EXPECT_EQ(green->sortingLayerName(), "front");
  EXPECT_EQ(green->sortingOrder(), 7);
  EXPECT_TRUE(green->flipY());
  auto* red = t->Find("byIndex")->GetComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(red && red->sprite());
  EXPECT_EQ(red->sprite()->name(), "red");
  // Both frames share the one picture, loaded once.
  EXPECT_EQ(red->sprite()->texture(), green->sprite()->texture());

  // A plain picture of its own pixel size (what a bar cuts), 100 px to a unit.
  auto* plain = t->Find("plain")->GetComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(plain && plain->sprite());
  EXPECT_EQ(plain->sprite()->texture()->width(), 40);
  EXPECT_EQ(plain->sprite()->texture()->height(), 20);
  EXPECT_FLOAT_EQ(plain->sprite()->pixelsPerUnit(), 100.0f);
  // (39, 19) is the last pixel of a 40x20 picture counted from zero, so this also shows that the
  // fill reaches the far corner.
  EXPECT_COLOR(plain->sprite()->texture()->GetPixel(39, 19), (Color{0, 0, 0, 1}));

  auto* label = t->Find("label")->GetComponent<engine::TextLabel>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "<b>hi</b>");
  EXPECT_EQ(label->fontSize(), 30);
  EXPECT_FLOAT_EQ(label->characterSize(), 0.2f);
  EXPECT_EQ(label->anchor(), engine::TextAnchor::LowerRight);
  EXPECT_EQ(label->alignment(), engine::TextAlignment::Right);
  EXPECT_EQ(label->color(), (Color{0, 0, 1, 1}));
  EXPECT_FLOAT_EQ(label->lineSpacing(), 1.25f);
  EXPECT_FALSE(label->richText());
  EXPECT_EQ(label->tabSize(), 2);
  EXPECT_FLOAT_EQ(label->offsetZ(), -1);
  EXPECT_EQ(label->fontStyle(), engine::FontStyle::Italic);
  EXPECT_EQ(label->sortingLayerName(), "middle");
  EXPECT_EQ(label->sortingOrder(), 3);

  engine.Step();
  EXPECT_COLOR(At(-2, 0), kGreen);
  // The alpha byte 0x80 is 128 of 255, about 0.502, which scales full red down to roughly 0.5.
  EXPECT_COLOR(At(2, 0), (Color{0.5f, 0, 0, 1}));  // half-transparent red over black
}

// One faulty component as a JSON object, spliced as it stands into the components array of a
// template.
struct BadProperty {
  const char* component;
  const char* complaint;  // part of the logged line
};

// The base is already a gtest Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class DrawTemplateErrorTest : public DrawTemplateTest,
                              public ::testing::WithParamInterface<BadProperty> {};

TEST_P(DrawTemplateErrorTest, BadValuesFailTheInstanceNamingTheObject) {
  // The std::string makes the + a concatenation, as two char pointers cannot be added. The closing
  // text ends, in order, the components array, the object, the children array and the template.
  MakeResources(std::string(R"({"name": "T", "children": [{"name": "broken", "components": [)") +
                GetParam().component + "]}]}");
  ResourcesRoot root(folder.path());
  EXPECT_EQ(engine::Instantiate("T"), nullptr);
  bool named = false;
  // Object name and complaint must stand in the same line; further error lines do no harm.
  for (const std::string& e : errors)
    named |=
        e.find("broken") != std::string::npos && e.find(GetParam().complaint) != std::string::npos;
  EXPECT_TRUE(named) << GetParam().component;
}

// The sheet made by MakeResources has the frames 0 and 1, so frameIndex 2 is the first one out of
// range. The builtin sizes fail in two ways: 0x8 has no width, and a bare 8 has no second number.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawTemplateErrorTest,
    ::testing::Values(
        BadProperty{R"({"type": "SpriteRenderer", "sprite": "Texture/missing"})", "no sprite"},
        BadProperty{R"({"type": "SpriteRenderer", "sprite": "builtin:white/0x8"})", "no sprite"},
        BadProperty{R"({"type": "SpriteRenderer", "sprite": "builtin:white/8"})", "no sprite"},
        BadProperty{R"({"type": "SpriteRenderer", "sheet": "Texture/nosheet"})", "no sprite sheet"},
        BadProperty{R"({"type": "SpriteRenderer", "sheet": "Texture/sheet", "frame": "blue"})",
                    "no such frame"},
        BadProperty{R"({"type": "SpriteRenderer", "sheet": "Texture/sheet", "frameIndex": 2})",
                    "no such frame"},
        BadProperty{R"({"type": "TextLabel", "anchor": "Nowhere"})", "unknown anchor"},
        BadProperty{R"({"type": "TextLabel", "fontSize": 0})", "fontSize"}));

TEST_F(DrawTest, BootPlaceholderShowsItsLabelsOverAPitch) {
  engine::Resources::SetRoot(PITCH_RESOURCES_DIR);
  camera->SetEnabled(false);  // the placeholder brings its own camera
  engine::SceneObject* boot = engine::Instantiate("Boot/Placeholder");
  ASSERT_NE(boot, nullptr);
  auto* title = boot->Find("Title")->GetComponent<engine::TextLabel>();
  auto* loading = boot->Find("Loading")->GetComponent<engine::TextLabel>();
  ASSERT_TRUE(title && loading);
  EXPECT_EQ(title->text(), "pitchside");
  EXPECT_EQ(loading->text(), "Loading…");
  engine.Step();
  // The title sits centred above the pitch; the pitch is green.
  EXPECT_NEAR(title->bounds().center.x, 0, 0.05f);
  // The lower edge is compared, so the whole title has to lie above 1.05, not just its centre.
  EXPECT_GT(title->bounds().min().y, 1.05f);
  // Green is compared with red rather than with a fixed colour, so the shade may vary, while
  // black, white and grey still fail.
  const Color pitch = At(-2, -1);
  EXPECT_GT(pitch.g, pitch.r + 0.2f);
  EXPECT_FALSE(screen.Save("pitch_boot_placeholder").empty());
}

}  // namespace
