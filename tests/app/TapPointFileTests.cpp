// The point file a window driver asks where to click.

#include <gtest/gtest.h>

#include <string>

#include "app/run/TapPointFile.h"
#include "engine/draw/components/Camera.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/io/Files.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "tests/support/Harness.h"
#include "tests/support/TempFolder.h"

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

}  // namespace
