// The point file a window driver asks where to click.

#include <gtest/gtest.h>

#include <string>

#include "app/run/TapPointFile.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/components/RectTransform.h"
#include "engine/draw/components/UIImage.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "tests/support/Harness.h"
#include "tests/support/TempFolder.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListCamera.h"

namespace {

class TapPointFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneObject* camera = engine::CreateObject("Main Camera");
    camera->SetLocalPosition({0.0f, 0.0f, -10.0f});
    camera->AddComponent<engine::Camera>()->SetOrthographicSize(3.2f);
    engine::SceneObject* panel = engine::CreateObject("Panel");
    engine::SceneObject* button = engine::CreateObject("Button", panel);
    button->SetLocalPosition({1.0f, 1.0f, 0.0f});
    button->AddComponent<engine::BoxCollider2D>();
    engine::SceneObject* hidden = engine::CreateObject("Hidden", panel);
    hidden->AddComponent<engine::BoxCollider2D>();
    hidden->SetActive(false);
    // Rows of a list share their name; only the second one's button shows.
    for (int row = 0; row < 2; ++row) {
      engine::SceneObject* go = engine::CreateObject("Go", engine::CreateObject("Row", panel));
      go->SetLocalPosition({2.0f, 0.0f, 0.0f});
      go->AddComponent<engine::BoxCollider2D>();
      go->SetActive(row == 1);
    }
    h.Step();
  }

  testsupport::Harness h;
};

// One unit is 100 pixels on a 1138 x 640 screen; window rows count from the top.
TEST_F(TapPointFileTest, EachPathIsAnsweredWithItsWindowPointOrWhyNot) {
  EXPECT_EQ(
      app::AnswerTapPoints("#7\nPanel/Button\nPanel/Hidden\r\n\nPanel\nPanel/Row/Go\n*\n", 640),
      "#7\n"
      "669 220 Panel/Button\n"
      "none Panel/Hidden: is no active object\n"
      "none Panel: has no collider\n"
      "769 320 Panel/Row/Go\n"
      "669 220 Panel/Button\n"
      "769 320 Panel/Row/Go\n");
}

// A button partly under another object is answered at a point a tap reaches; one wholly
// under it is covered, also in the list of every object (a pop-up's dimmer over what it dims).
TEST_F(TapPointFileTest, AButtonUnderAnotherObjectIsAnsweredWhereATapReachesIt) {
  engine::SceneObject* half = engine::CreateObject("Half");
  half->SetLocalPosition({0.775f, 1.0f, -1.0f});
  half->AddComponent<engine::BoxCollider2D>()->SetSize({0.55f, 1.0f});
  h.Step();
  EXPECT_EQ(app::AnswerTapPoints("Panel/Button\n", 640), "689 260 Panel/Button\n");
  engine::SceneObject* cover = engine::CreateObject("Cover");
  cover->SetLocalPosition({1.0f, 1.0f, -2.0f});
  cover->AddComponent<engine::BoxCollider2D>()->SetSize({1.2f, 1.2f});
  h.Step();
  EXPECT_EQ(app::AnswerTapPoints("Panel/Button\nCover\n", 640),
            "covered Panel/Button: by Cover\n"
            "669 220 Cover\n");
  EXPECT_EQ(app::AnswerTapPoints("*\n", 640),
            "669 220 Cover\n"
            "covered Half: by Cover\n"
            "covered Panel/Button: by Cover\n"
            "769 320 Panel/Row/Go\n");
}

// A driver reads the figures a screen shows: a shown label's text on one line.
TEST_F(TapPointFileTest, ATextRequestIsAnsweredWithTheShownLabelsText) {
  engine::SceneObject* gold = engine::CreateObject("Gold", engine::FindObject("Panel"));
  gold->AddComponent<engine::TextLabel>()->SetText("12,500\nGOLD");
  engine::SceneObject* off = engine::CreateObject("Off", engine::FindObject("Panel"));
  off->AddComponent<engine::TextLabel>()->SetText("9");
  off->SetActive(false);
  h.Step();
  EXPECT_EQ(app::AnswerTapPoints("text Panel/Gold\ntext Panel/Off\ntext Panel/Button\n", 640),
            "text Panel/Gold: 12,500 GOLD\n"
            "none Panel/Off: no label shown there\n"
            "none Panel/Button: no label shown there\n");
}

TEST_F(TapPointFileTest, ARequestFileIsAnsweredBesideItAndTakenAway) {
  testsupport::TempFolder folder;
  const std::string request = engine::Files::Join(folder.path(), "points");
  app::InstallTapPointFile(h.engine(), request);
  ASSERT_TRUE(engine::Files::WriteFile(request, std::string_view("Panel/Button\n")));
  h.Step(12);
  EXPECT_FALSE(engine::Files::Exists(request));
  EXPECT_EQ(engine::Files::ReadText(request + ".out").value_or("(none)"), "669 220 Panel/Button\n");
}

// A button takes taps through this.
struct Pressable : engine::Component, engine::PointerHandler {};

// A square plain picture of `size` world units drawn at `order`, `alpha` opaque.
engine::UIImage* Picture(engine::SceneObject* object, float size, int order, float alpha) {
  object->AddComponent<engine::RectTransform>()->SetSizeDelta({size, size});
  auto* picture = object->AddComponent<engine::UIImage>();
  picture->SetSortingOrder(order);
  picture->SetColor(engine::Color{0.0f, 0.0f, 0.0f, alpha});
  return picture;
}

// A shown button answers where a tap reaches it (and what is drawn over it there, if
// anything); under a collider it is covered when that draws over it (a window) and blocked
// when nothing is drawn over it there (a tap area left behind, or a window drawn under the
// button). Buttons that draw nothing are not listed.
TEST_F(TapPointFileTest, ShownButtonsAreReachedCoveredByAWindowOrBlocked) {
  engine::SceneObject* button = engine::FindObject("Panel/Button");
  button->AddComponent<Pressable>();
  Picture(button, 0.5f, 5, 1.0f);
  engine::SceneObject* bare = engine::CreateObject("Bare");  // takes taps, draws nothing
  bare->AddComponent<engine::BoxCollider2D>();
  bare->AddComponent<Pressable>();
  h.Step();
  EXPECT_EQ(app::AnswerTapPoints("buttons\n", 640), "669 220 Panel/Button\n");
  // A balloon drawn over it that takes no taps lets them through to it.
  engine::SceneObject* balloon = engine::CreateObject("Balloon");
  balloon->SetLocalPosition({1.0f, 1.0f, 0.0f});
  Picture(balloon, 1.0f, 10, 1.0f);
  h.Step();
  EXPECT_EQ(app::AnswerTapPoints("buttons\nover Panel/Button\nover Balloon\nover Panel\n", 640),
            "669 220 Panel/Button\n"
            "under Panel/Button: by Balloon\n"
            "over Panel/Button: by Balloon\n"
            "over Balloon: nothing\n"
            "none over Panel: nothing drawn there\n");
  EXPECT_EQ(app::AnswerTapPoints("drawn Ball\ndrawn Panel\n", 640),
            "drawn Balloon\n"
            "drawn Panel/Button\n");
  balloon->SetLocalPosition({20.0f, 1.0f, 0.0f});  // out of every view
  h.Step();
  EXPECT_EQ(app::AnswerTapPoints("drawn Ball\n", 640), "");
  engine::Destroy(balloon);
  h.Step();
  const struct {
    const char* what;
    float alpha;  // of the picture over the button's place
    int order;
    const char* answer;
  } cases[] = {
      {"a window", 0.6f, 10, "covered Panel/Button: by Cover\n"},
      {"a tap area", 0.0f, 10, "blocked Panel/Button: by Cover\n"},
      {"a window drawn under the button", 0.6f, 1, "blocked Panel/Button: by Cover\n"},
  };
  for (const auto& c : cases) {
    engine::SceneObject* cover = engine::CreateObject("Cover");
    cover->SetLocalPosition({1.0f, 1.0f, -2.0f});
    cover->AddComponent<engine::BoxCollider2D>()->SetSize({2.0f, 2.0f});
    Picture(cover, 2.0f, c.order, c.alpha);
    h.Step();
    EXPECT_EQ(app::AnswerTapPoints("buttons\n", 640), c.answer) << c.what;
    engine::Destroy(cover);
    h.Step();
  }
}

// Every camera that sees a layer draws it: a dimmer on a layer that a second camera sees too
// lies twice over a window the scene's camera alone draws, and once over a piece that the second
// camera draws again between the two.
TEST_F(TapPointFileTest, AStackCountsTheDrawsOfEveryCameraOverAPicture) {
  const int shared = engine::Layers::NameToLayer("UI");
  engine::SceneObject* eye = engine::CreateObject("Second Camera");
  eye->SetLocalPosition({0.0f, 0.0f, -10.0f});
  auto* second = eye->AddComponent<engine::Camera>();
  second->SetOrthographicSize(3.2f);
  second->SetDepth(1.0f);
  second->SetCullingMask(1u << shared);
  engine::SceneObject* window = engine::CreateObject("Window");
  Picture(window, 3.0f, 1, 1.0f);
  engine::SceneObject* icon = engine::CreateObject("Icon", window);
  icon->SetLocalPosition({1.0f, 0.0f, 0.0f});
  Picture(icon, 0.5f, 2, 1.0f);
  engine::SceneObject* dimmer = engine::CreateObject("Dimmer");
  Picture(dimmer, 4.0f, 10, 0.5f);
  icon->SetLayer(shared);
  dimmer->SetLayer(shared);
  h.Step();
  EXPECT_EQ(app::AnswerTapPoints("stack Window\nstack Window/Icon\nover Window\n", 640),
            "stack Window: Dimmer; Dimmer\n"
            "stack Window/Icon: Dimmer\n"
            "over Window: by Dimmer\n");
  // On the window's own layer, seen by one camera, both lie under it once.
  icon->SetLayer(window->layer());
  dimmer->SetLayer(window->layer());
  h.Step();
  EXPECT_EQ(app::AnswerTapPoints("stack Window\nstack Window/Icon\n", 640),
            "stack Window: Dimmer\n"
            "stack Window/Icon: Dimmer\n");
  engine::Destroy(dimmer);
  h.Step();
  EXPECT_EQ(app::AnswerTapPoints("stack Window\nstack Window/Icon\nstack Panel\n", 640),
            "stack Window: nothing\n"
            "stack Window/Icon: nothing\n"
            "none stack Panel: nothing drawn there\n");
}

// A driver finds a button by the words it shows, and how far each list shows its entries.
TEST_F(TapPointFileTest, ButtonsAreFoundByTheirWordsAndListsTellTheirShownEntries) {
  engine::SceneObject* button = engine::FindObject("Panel/Button");
  button->AddComponent<Pressable>();
  Picture(button, 0.5f, 5, 1.0f);
  engine::CreateObject("Caption", button)->AddComponent<engine::TextLabel>()->SetText("Gold Box");
  // A list camera one unit high each way over entries a unit apart, the first at its top.
  engine::SceneObject* eye = engine::CreateObject("ListCamera");
  eye->SetLocalPosition({100.0f, 0.0f, -10.0f});
  auto* view = eye->AddComponent<engine::Camera>();
  view->SetOrthographicSize(1.0f);
  const int list_layer = engine::Layers::NameToLayer("UI");
  view->SetCullingMask(1u << list_layer);
  auto* list_camera = eye->AddComponent<ScrollControlListCamera>();
  engine::SceneObject* content = engine::CreateObject("Content");
  content->SetLocalPosition({100.0f, 0.5f, 0.0f});
  content->SetLayer(list_layer);
  auto* list = content->AddComponent<ScrollControlList>();
  list->SetParent(content);
  list->SetCamera(list_camera);
  list_camera->SetTarget(list);
  list->SetGrid(1, 2);
  list->SetInterval({1.0f, 1.0f});
  list->SetNum(5);
  h.Step();
  EXPECT_EQ(app::AnswerTapPoints("label Gold Box\nlabel Silver Box\nlists\n", 640),
            "669 220 Panel/Button\n"
            "none label Silver Box: no shown button shows it\n"
            "list Content: vertical entries 5 shown 0-1 view 0 0 1138 640\n");
  list->SetScrollPos({100.0f, 3.5f, 0.0f});  // three rows on
  EXPECT_EQ(app::AnswerTapPoints("lists\n", 640),
            "list Content: vertical entries 5 shown 3-4 view 0 0 1138 640\n");
}

}  // namespace
