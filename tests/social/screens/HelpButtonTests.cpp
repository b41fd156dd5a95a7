/*
 * Checks how a help page's address is put together and how the help button opens, closes and
 * stacks its dialog. The address tests call plain functions with a fixed time. The button tests
 * build a small scene with the button under a holder, step it once so the button can set itself
 * up, and then drive it by its own methods or its window's. The base time set in the fixture ends
 * up in the address's v value, which makes the expected text predictable.
 */
#include <gtest/gtest.h>

#include "engine/input/BoxCollider2D.h"
#include "engine/input/TapPoint.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "foundation/time/DateTime.h"
#include "foundation/time/TimeManager.h"
#include "home/widgets/WebView.h"
#include "social/screens/SocialScreensComponents.h"
#include "social/screens/help/HelpButtonAction.h"
#include "social/screens/help/HelpPage.h"
#include "tests/home/HomeFixture.h"
#include "ui/UIComponents.h"
#include "ui/window/ConfirmBase.h"
#include "ui/window/DialogLayer.h"

namespace {

// The result is dereferenced unchecked, so the parts must form a valid date.
DateTime At(int y, int mo, int d, int h, int mi, int s) {
  return *DateTime::FromParts(y, mo, d, h, mi, s);
}

TEST(HelpPageTest, AddressKeepsQueryPutsStampIdPlatformAndAnchorInOrder) {
  const DateTime now = At(2026, 3, 4, 5, 6, 7);
  // An id of -1 leaves the id out, while 0 is a real id and is written. An address that already
  // has a query goes on with "&" instead of "?". Everything from the first "#" moves behind the
  // added values, later "#" signs included.
  struct Case {
    const char* url;
    int32_t id;
    const char* want;
  } cases[] = {
      {"web/html/help/help_menu.html", -1,
       "web/html/help/help_menu.html?v=20260304050607&platform=2"},
      {"web/html/help/help_menu.html", 0,
       "web/html/help/help_menu.html?v=20260304050607&id=0&platform=2"},
      {"web/html/help/help_menu.html", 12,
       "web/html/help/help_menu.html?v=20260304050607&id=12&platform=2"},
      {"web/html/ranking_detail_event.php?event_id=7#top", -1,
       "web/html/ranking_detail_event.php?event_id=7&v=20260304050607&platform=2#top"},
      {"web/html/help/a.html#sec#two", -1,
       "web/html/help/a.html?v=20260304050607&platform=2#sec#two"},
      {"", -1, "?v=20260304050607&platform=2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(help::HelpPageAddress(c.url, c.id, now), c.want) << c.url << " id " << c.id;
  }
}

TEST(HelpPageTest, ScoutAndShopScenesHaveNoMenuPage) {
  for (const char* scene : {"scout", "scout_ver5", "shop"}) EXPECT_EQ(help::GetHelpUrl(scene), "");
  // Names are matched exactly, so "Shop" with a capital gets the menu page, as do an empty and an
  // unlisted name.
  for (const char* scene : {"", "ownerroom", "Shop", "treatment"})
    EXPECT_EQ(help::GetHelpUrl(scene), "web/html/help/help_menu.html") << scene;
}

class HelpButtonTest : public hometest::HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    // The component has to be registered before the scene below adds it.
    RegisterSocialScreensComponents();
    h.MakeScene("help_test", [this] {
      h.MakeCamera();
      holder = engine::CreateObject("Holder");
      button_obj = engine::CreateObject("HelpButton", holder);
      button = button_obj->AddComponent<help::HelpButtonAction2>();
    });
    // Both the year and the seconds appear in the address, so the clock is fixed before the button
    // is opened.
    TimeManager::SetBaseTime(At(2026, 1, 2, 3, 4, 5));
  }

  // Plain pointers to objects the scene owns; they are valid only while that scene is loaded.
  engine::SceneObject* holder = nullptr;
  engine::SceneObject* button_obj = nullptr;
  help::HelpButtonAction2* button = nullptr;
};

TEST_F(HelpButtonTest, BuildsItsDialogOnceAndRunsTheCloseCallbackOncePerOpening) {
  h.Step();
  ASSERT_TRUE(button->_init);
  ASSERT_TRUE(button->_obj_confirm) << "the dialog comes from Prefabs/Help/HelpConfirm";
  engine::SceneObject* dialog = button->_obj_confirm.get();
  ASSERT_TRUE(button->_web_view);
  ASSERT_TRUE(button->_confirm);
  // The dialog hangs beside the button, under the button's parent, not under the button itself.
  EXPECT_EQ(dialog->parent(), holder);
  EXPECT_FALSE(button->IsOpenConfirm());

  int closed = 0;
  button->SetCloseFunc([&closed] { ++closed; });
  button->SetHelpUrl("web/html/help/help_event_pointup.html");
  button->SetId(3);
  button->ActionScene();
  EXPECT_TRUE(button->IsOpenConfirm());
  const std::string page = button->_web_view->GetFilePath();
  // Only the end is compared, because what stands before the page's path is not part of this test.
  EXPECT_TRUE(
      page.ends_with("/web/html/help/help_event_pointup.html?v=20260102030405&id=3&platform=2"))
      << page;
  button->Close();
  // Closing a closed dialog must not run the callback again, so the count stays at 1.
  button->Close();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(button->IsOpenConfirm());

  h.StepSeconds(2.0);
  button->ActionScene();
  EXPECT_EQ(button->_obj_confirm.get(), dialog) << "built once";
  // Compared only down to the minute, as the clock has moved on by about two seconds since
  // 03:04:05.
  EXPECT_NE(button->_web_view->GetFilePath().find("?v=202601020304"), std::string::npos);
  button->_confirm->Off();
  h.Step(12);
  EXPECT_EQ(closed, 2) << "the window's close path runs the callback again";
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// Opened from a pop-up that is raised above the screen (the other window), the help dialog is
// drawn and tapped above it: its close button is not lost under the pop-up's dimmer.
TEST_F(HelpButtonTest, OpenedOverARaisedWindowItsCloseButtonTakesTheTap) {
  engine::SceneObject* window = engine::CreateObject("OtherWindow");
  engine::SceneObject* dimmer = engine::CreateObject("black", window);
  dimmer->AddComponent<engine::BoxCollider2D>()->SetSize({40.0f, 40.0f});
  DialogLayer::Raise(window);
  h.Step();
  std::string why;
  // Makes sure the dimmer really takes taps first; otherwise the last check would prove nothing.
  ASSERT_TRUE(engine::TapPointOf(*dimmer, &why, true)) << why;

  button->ActionScene();
  button->SetLayer("Confirm");
  h.Step(3);
  engine::SceneObject* close = button->_obj_confirm->Find("Dialog0/BtnClose");
  ASSERT_NE(close, nullptr);
  EXPECT_TRUE(engine::TapPointOf(*close, &why, true)) << why;
}

}  // namespace
