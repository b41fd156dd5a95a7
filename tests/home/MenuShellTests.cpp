// The menu opened over a feature screen lies over all of it, the rows its list cameras draw
// included: it dims them and takes the taps over them. The home draws it with the screen's own
// camera again, under the home's tutorial and pop-ups.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/draw/components/Camera.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/TapPoint.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "home/menu/MenuVer5.h"
#include "tests/home/HomeFixture.h"
#include "tests/support/pictures/DrawDepth.h"

namespace {

using testsupport::DrawnAtDepth;

constexpr const char* kFriends = "MenuNotification/FooterMenu_bg/button_friend/button_content";

class MenuShellTest : public hometest::HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    h.MakeCamera();
    // The screen's list: a camera above its main one, a row lying where the side bar opens.
    engine::Camera* list = h.MakeCamera("list_camera", 1.0f);
    list->SetCullingMask(engine::Layers::GetMask({"List"}));
    list->SetClearFlags(engine::CameraClearFlags::Depth);
    row = engine::CreateObject("row");
    row->SetLayer(engine::Layers::NameToLayer("List"));
    row->SetLocalPosition({-3.0f, 0.35f, -1.0f});
    row->AddComponent<engine::BoxCollider2D>()->SetSize({8.0f, 0.9f});
    engine::SceneObject* canvas = engine::CreateObject("MenuVer5Canvas");
    engine::SceneObject* obj = engine::Instantiate("Prefabs/MenuVer5/MenuVer5", canvas);
    ASSERT_TRUE(obj);
    menu = obj->GetComponent<MenuVer5>();
    rest_z = obj->localPosition().z;
    menu->Init(canvas, [this] { ++closed; });
    obj->SetActive(false);
    h.Step(2);
  }
  engine::SceneObject* Part(const char* path) const { return menu->gameObject()->Find(path); }
  // Whether a tap in the middle of the object reaches it.
  static bool Reached(const engine::SceneObject& obj, std::string* why) {
    const std::optional<engine::Vec2> middle = engine::TapPointOf(obj, why);
    const std::optional<engine::Vec2> reached = engine::TapPointOf(obj, why, true);
    return middle && reached && middle->x == reached->x && middle->y == reached->y;
  }

  engine::SceneObject* row = nullptr;
  MenuVer5* menu = nullptr;
  float rest_z = 0.0f;
  int closed = 0;
};

TEST_F(MenuShellTest, OverAFeatureScreenItDimsAndTakesTheTapsOfTheScreensLists) {
  menu->Show();
  h.Step(2);
  engine::SceneObject* black = Part("black");
  engine::SceneObject* friends = Part(kFriends);
  ASSERT_TRUE(black && friends);
  EXPECT_GT(DrawnAtDepth(*black), 1.0f) << "the dimmer lies over the list camera's rows";
  EXPECT_GT(DrawnAtDepth(*friends), 1.0f);
  std::string why;
  EXPECT_TRUE(Reached(*friends, &why)) << why;
  EXPECT_FALSE(engine::TapPointOf(*row, &why, true)) << "the row takes no tap under the menu";

  // Closed and opened again (the next screen's cameras), it is raised afresh.
  menu->CloseMenu();
  EXPECT_EQ(closed, 1);
  menu->Show();
  h.Step(2);
  EXPECT_GT(DrawnAtDepth(*black), 1.0f);
  EXPECT_TRUE(Reached(*friends, &why)) << why;
}

TEST_F(MenuShellTest, TheHomeDrawsItWithTheScreensOwnCameraAgain) {
  menu->Show();
  h.Step(2);
  menu->CloseMenu();
  menu->InitOwnerRoomSetting(nullptr);
  menu->Show();
  h.Step(2);
  engine::SceneObject* header = Part("Header/Lv");
  ASSERT_TRUE(header);
  EXPECT_EQ(DrawnAtDepth(*header), 0.0f);
  EXPECT_EQ(DrawnAtDepth(*Part(kFriends)), 0.0f);
  EXPECT_EQ(menu->gameObject()->localPosition().z, rest_z);
  engine::SceneObject* area = Part("TapArea");
  EXPECT_FALSE(area && area->activeSelf()) << "no cover over the home's own pieces";
}

}  // namespace
