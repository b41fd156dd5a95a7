// The home menu's windows: opening under the menu, the back key and close functions, the
// frame after closing, sub-windows of the other window, and where their buttons lead.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/user/UserInfo.h"
#include "engine/io/Browser.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "home/HomeHooks.h"
#include "home/menu/MenuFooter.h"
#include "home/menu/MenuVer5.h"
#include "home/menu/windows/MenuWindowCapture.h"
#include "home/menu/windows/MenuWindowCode.h"
#include "home/menu/windows/MenuWindowOther.h"
#include "home/menu/windows/MenuWindowTeam.h"
#include "home/menu/windows/MenuWindowTitle.h"
#include "tests/home/HomeFixture.h"
#include "tests/support/pictures/DrawDepth.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/control/ButtonAction2.h"
#include "ui/scene/FadeManager.h"

namespace {

// Opens menu windows from their prefabs and checks what they leave behind: back-key targets,
// active flags, the next scene's name and the calls recorded by the installed hooks. The fixture
// builds a menu, takes its window parent and switches it on; the tests then create windows by
// resource path and press buttons found by object path. The hooks, the skill mixer flag and the
// fade manager are shared by the whole process, so the teardown resets them for the next test.
// Where a window's object gets destroyed, the tests follow it through an ObjRef, which reads as
// false once the object is gone.
class RecordingHooks : public HomeHooks {
 public:
  // The help and the terms button both end here, so the pages are kept in the order of the
  // presses.
  void OpenHelpPage(const std::string& path) override { pages.push_back(path); }
  bool HasSkillMixerFreeCount() const override { return free_mixer; }
  std::vector<int32_t> CodeGroups() override { return groups; }
  void OpenCodeWindow(int32_t group_id) override { opened_groups.push_back(group_id); }
  std::vector<std::string> pages;
  // Must be filled before the window that reads it is opened.
  std::vector<int32_t> groups;
  std::vector<int32_t> opened_groups;
  bool free_mixer = true;
};

class MenuWindowTest : public hometest::HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    // The test keeps its own share of the hooks it installs, so it can set their answers and read
    // their records while the windows call them.
    hooks = std::make_shared<RecordingHooks>();
    HomeHooks::Install(hooks);
    engine::SceneObject* obj = engine::Instantiate("Prefabs/MenuVer5/MenuVer5");
    // A fatal failure here makes the test framework skip the test body but still run TearDown,
    // which therefore must not rely on menu or parent.
    ASSERT_NE(obj, nullptr);
    menu = obj->GetComponent<MenuVer5>();
    menu->Init(nullptr, [] {});
    parent = menu->GetWindowParent();
    ASSERT_NE(parent, nullptr);
    // Tests that create windows directly bypass the footer button, which otherwise switches this
    // object on.
    parent->SetActive(true);
  }
  void TearDown() override {
    HomeHooks::Install(nullptr);
    // The flag lives in a singleton, and the skill mixer test ends with it set to true; without
    // this line it would carry over into later tests.
    UserInfo::GetInstance()->OpenSkillMixerFlg = false;
    FadeManager::InstanceRelease();
    HomeTest::TearDown();
  }
  static BackButtonCtrl& BackKey() { return *GameLib::GameMgr::GetInstance()->GetBackButtonCtrl(); }
  // Runs the button's action directly instead of sending a tap, so it does not matter here what
  // lies over the button. The path is relative to the given window. A missing object fails the
  // test, but the ASSERT returns only from this helper and the calling test goes on.
  static void Press(engine::SceneObject* window, const std::string& path) {
    engine::SceneObject* obj = window->Find(path);
    ASSERT_NE(obj, nullptr) << path;
    obj->GetComponent<ButtonAction2>()->Action();
  }
  static std::string NextScene() { return FadeManager::GetInstance()->getSceneNext(); }

  std::shared_ptr<RecordingHooks> hooks;
  MenuVer5* menu = nullptr;
  engine::SceneObject* parent = nullptr;
};

TEST_F(MenuWindowTest, AWindowOpensAboveItsParentClosesOnceAndGoesTheFrameAfter) {
  EXPECT_EQ(MenuWindowBase::CreateOpenWindow(menu, parent, "Prefabs/MenuVer5/MenuWindow/None"),
            nullptr);
  parent->SetLocalPosition({0, 0, -1});
  h.MakeCamera();
  // Counted before opening, so the checks below are relative and do not depend on targets
  // registered earlier.
  const int targets = BackKey().TargetCount();
  MenuWindowBase* window =
      MenuWindowBase::CreateOpenWindow(menu, parent, MenuWindowTeam::resourcesPath);
  ASSERT_NE(window, nullptr);
  // The raw window pointer says nothing about destruction; this reference is what shows at the end
  // that the object went.
  engine::ObjRef<engine::SceneObject> obj = window->gameObject();
  EXPECT_EQ(obj->parent(), parent);
  EXPECT_EQ(obj->localPosition().z, -2.0f);
  // Drawn above everything of the screen below it, the menu it opened from included.
  EXPECT_GT(testsupport::DrawnAtDepth(*obj->Find("black")),
            testsupport::DrawnAtDepth(*menu->gameObject()));
  EXPECT_EQ(BackKey().TargetCount(), targets + 1);

  std::vector<std::string> runs;
  // Built with an owner and a name, which lets the window recognise it when it is added a second
  // time; the bare lambda below has neither.
  const MenuWindowBase::DelegateFunc named(&runs, "named", [&runs] { runs.push_back("named"); });
  window->AddCloseBtnFunc(named);
  window->AddCloseBtnFunc([&runs] { runs.push_back("bare"); });
  // Added twice, run once, in its first place: named, bare, named gives "named", "bare". If the
  // later entry replaced the earlier one, the order would be turned round.
  window->AddCloseBtnFunc(named);
  h.Step(3);
  ASSERT_TRUE(obj) << "an open window stays";

  BackKey().OnPressBackButton();
  EXPECT_EQ(runs, (std::vector<std::string>{"named", "bare"}));
  // The window can still be asked through the raw pointer because no frame has been stepped since
  // the back key.
  EXPECT_TRUE(window->IsClose());
  EXPECT_EQ(BackKey().TargetCount(), targets);
  EXPECT_TRUE(obj) << "destroyed a frame later, not at once";
  EXPECT_TRUE(h.StepUntil([&] { return !obj; }, 5));
}

TEST_F(MenuWindowTest, TheOtherWindowHidesUnderItsSubWindowAndClosingItDropsBoth) {
  auto* other = static_cast<MenuWindowOther*>(
      MenuWindowBase::CreateOpenWindow(menu, parent, MenuWindowOther::resourcesPath));
  ASSERT_NE(other, nullptr);
  engine::ObjRef<engine::SceneObject> other_obj = other->gameObject();
  // This count already includes the entry of the other window, which matters for the last count of
  // the test.
  const int targets = BackKey().TargetCount();
  Press(other_obj.get(), "window/button_capture");
  EXPECT_FALSE(other_obj->activeSelf());
  ASSERT_EQ(BackKey().TargetCount(), targets + 1);
  // An instance bears its prefab's name with "(Clone)" added. The search starts at the window
  // parent, since the sub-window is not a child of the window that opened it.
  engine::SceneObject* links = parent->FindDeep("MenuWindowCapture(Clone)");
  ASSERT_NE(links, nullptr);
  EXPECT_EQ(links->parent(), parent) << "a sibling of the other window";

  links->GetComponent<MenuWindowBase>()->Close();
  // No frame is stepped in between: the other window is shown again by the time Close returns.
  EXPECT_TRUE(other_obj->activeSelf());

  Press(other_obj.get(), "window/button_title");
  ASSERT_EQ(BackKey().TargetCount(), targets + 1);
  other->Close();
  // With n targets before the test opened anything, the other window makes n + 1 (the value in
  // targets) and the title window n + 2. Closing the other window takes both entries away, which
  // leaves n, or targets - 1.
  EXPECT_EQ(BackKey().TargetCount(), targets - 1) << "the sub-window's entry went with it";
  EXPECT_TRUE(h.StepUntil([&] { return !other_obj; }, 5));
}

TEST_F(MenuWindowTest, AWindowDestroyedFromOutsideRunsNoCloseFunction) {
  MenuWindowBase* window =
      MenuWindowBase::CreateOpenWindow(menu, parent, MenuWindowTeam::resourcesPath);
  ASSERT_NE(window, nullptr);
  int closes = 0;
  window->AddCloseBtnFunc([&closes] { ++closes; });
  engine::ObjRef<engine::SceneObject> obj = window->gameObject();
  // This goes through the menu and not through the window's own Close, so the object is destroyed
  // while its close functions are skipped. Work that must happen at every end of a window cannot
  // rest on them alone.
  menu->CloseWindow();
  h.Step(3);
  EXPECT_FALSE(obj);
  EXPECT_EQ(closes, 0);
}

TEST_F(MenuWindowTest, TeamAndOtherButtonsLoadTheirScenes) {
  MenuWindowBase* team =
      MenuWindowBase::CreateOpenWindow(menu, parent, MenuWindowTeam::resourcesPath);
  MenuWindowBase* other =
      MenuWindowBase::CreateOpenWindow(menu, parent, MenuWindowOther::resourcesPath);
  ASSERT_TRUE(team && other);
  struct Case {
    engine::SceneObject* window;
    const char* button;
    const char* scene;
  };
  // Paths are relative to the window's root, and the condition button sits directly under it,
  // without "window/". It leads to the same scene name as training with "%1" added, and the whole
  // string is compared.
  const Case cases[] = {
      {team->gameObject(), "window/button_training", "chara_list"},
      {team->gameObject(), "button_condition", "chara_list%1"},
      {team->gameObject(), "window/button_edit", "team_edit"},
      {team->gameObject(), "window/button_board", "lumenboard_list"},
      {team->gameObject(), "window/button_expedition", "expedition"},
      {team->gameObject(), "window/button_management", "manage2"},
      {other->gameObject(), "window/button_status", "game_record"},
      {other->gameObject(), "window/button_directory", "players_book"},
      {other->gameObject(), "window/button_contest", "vote"},
      {other->gameObject(), "window/button_exchange", "exchange_medal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Each case starts with a new fade manager, so the name read below comes from this press and
    // not from a scene change begun by the case before.
    FadeManager::InstanceRelease();
    Press(c.window, c.button);
    EXPECT_EQ(NextScene(), c.scene);
  }
}

// HelpPage is static and gets the address and the scene as arguments, so no menu has to be built.
// The first and last cases share the scene "namechange", but the last one gets its given address
// back unchanged: an address outranks the scene.
TEST(MenuWindowHelp, TheHelpPageFollowsTheMenusAddressThenTheScene) {
  struct Case {
    const char* url;
    const char* scene;
    const char* page;
  };
  // A scene's name does not predict its page: "namechange" leads to the league page while
  // "league2_result" gets the general menu page.
  for (const Case& c : {
           Case{"", "namechange", "web/html/help/help_league.html"},
           Case{"", "league2_result", "web/html/help/help_menu.html"},
           Case{"", "", "web/html/help/help_menu.html"},
           Case{"", "scenario_select", "web/html/help/help_scenario.html#2"},
           Case{"", "ownerroom_v5", "web/html/help/help_ownerroom.html"},
           Case{"web/html/help/help_own.html", "namechange", "web/html/help/help_own.html"},
       }) {
    SCOPED_TRACE(c.scene);
    EXPECT_EQ(MenuWindowOther::HelpPage(c.url, c.scene), c.page);
  }
}

TEST_F(MenuWindowTest, TheOtherWindowsHelpTermsSkillMixerAndCodeButtons) {
  for (const bool open : {false, true}) {
    SCOPED_TRACE(open);
    // Set before the window is created, and the window is closed at the end of each pass, so each
    // value is tested on a window of its own.
    UserInfo::GetInstance()->OpenSkillMixerFlg = open;
    MenuWindowBase* other =
        MenuWindowBase::CreateOpenWindow(menu, parent, MenuWindowOther::resourcesPath);
    ASSERT_NE(other, nullptr);
    engine::SceneObject* mixer = other->gameObject()->Find("window/button_skillmixer");
    EXPECT_EQ(mixer->activeSelf(), open) << "whatever the free count";
    // activeSelf reads the object's own flag and ignores its parents, so the icon counts as active
    // even in the pass where its button is hidden.
    EXPECT_EQ(mixer->Find("unread_bg/notificationIcon")->activeSelf(), true);
    EXPECT_FALSE(other->gameObject()->Find("window/button_code")->activeSelf());
    EXPECT_FALSE(other->gameObject()
                     ->Find("window/button_contest/unread_bg/notificationIcon")
                     ->activeSelf());
    other->Close();
  }
  // Set before the window opens, so that the help button has an address to prefer over the scene's
  // page.
  menu->SetHelpUrl("web/html/help/help_scene.html");
  MenuWindowBase* other =
      MenuWindowBase::CreateOpenWindow(menu, parent, MenuWindowOther::resourcesPath);
  Press(other->gameObject(), "window/button_help");
  Press(other->gameObject(), "window/button_terms");
  EXPECT_EQ(hooks->pages, (std::vector<std::string>{"web/html/help/help_scene.html",
                                                    MenuWindowOther::kTermsPage}));
}

TEST_F(MenuWindowTest, TheLinksWindowOpensOutsidePagesAndStaysOpen) {
  MenuWindowBase* links =
      MenuWindowBase::CreateOpenWindow(menu, parent, MenuWindowCapture::resourcesPath);
  ASSERT_NE(links, nullptr);
  for (const char* button : {"button_orvo", "button_officialHP", "button_tmesa7", "button_youtube",
                             "button_nicodou", "button_lobi"})
    Press(links->gameObject(), std::string("window/") + button);
  // Six presses must give six entries in the order of the buttons, so the front one belongs to the
  // first button.
  const auto& opened = engine::OpenedAddresses();
  ASSERT_EQ(opened.size(), 6u);
  EXPECT_EQ(opened.front(), MenuWindowCapture::PortalAddress());
  // The comparison above uses the function's own result and would hold for any address it
  // returned; the path and query are spelled out here to pin them down.
  EXPECT_NE(
      opened.front().find("/novasquad/game?utm_source=novasquad&utm_medium=menu&utm_campaign=app"),
      std::string::npos);
  for (const std::string& address : opened)
    EXPECT_TRUE(engine::IsOpenableAddress(address)) << address;
  EXPECT_FALSE(links->IsClose());
}

TEST_F(MenuWindowTest, TheFooterOpensTheTeamWindowAndItsClosingHidesTheWindowParent) {
  h.Step(2);
  // The fixture switched the parent on. It has to be off here, or the check after the press would
  // prove nothing about the footer.
  parent->SetActive(false);
  Press(menu->gameObject(), "MenuFooter/FooterMenu_bg/button_team");
  ASSERT_TRUE(parent->activeSelf());
  engine::SceneObject* team = parent->FindDeep("MenuWindowTeam(Clone)");
  ASSERT_NE(team, nullptr);
  EXPECT_FALSE(menu->gameObject()->Find("black")->activeSelf()) << "the menu's back button hides";
  Press(team, "return");
  // Closing the window by its own button undoes both changes of the opening, and does so without a
  // frame in between.
  EXPECT_FALSE(parent->activeSelf());
  EXPECT_TRUE(menu->gameObject()->Find("black")->activeSelf());
}

TEST_F(MenuWindowTest, TheCodeWindowOffersOneButtonAGroupWhileTheOtherWindowHidesItsCodeButton) {
  // Five groups for four places in the template: the fifth is left out.
  hooks->groups = {7, 3, 9, 4, 5};
  MenuWindowBase* other =
      MenuWindowBase::CreateOpenWindow(menu, parent, MenuWindowOther::resourcesPath);
  ASSERT_NE(other, nullptr);
  EXPECT_FALSE(other->gameObject()->Find("window/button_code")->activeSelf())
      << "no menu entry opens the code window, campaigns or not";
  other->Close();
  MenuWindowBase* window =
      MenuWindowBase::CreateOpenWindow(menu, parent, MenuWindowCode::resourcesPath);
  ASSERT_NE(window, nullptr);
  engine::SceneObject* found = window->gameObject();
  auto* code = found->GetComponent<MenuWindowCode>();
  // The buttons are not taken for granted right after opening: the test steps frames until all
  // four are there, and only then looks at the busy mark.
  ASSERT_TRUE(h.StepUntil([&] { return code->GroupButtons().size() == 4; }, 60));
  EXPECT_FALSE(GameLib::GameMgr::GetInstance()->IsLoadingIndicator()) << "the busy mark went";

  std::vector<float> xs;
  for (const auto& button : code->GroupButtons()) {
    button->Action();
    // No sheet in the install: the group shows an empty picture.
    EXPECT_FALSE(button->gameObject()->Find("button_content")->activeSelf());
    xs.push_back(button->gameObject()->localPosition().x);
  }
  // The groups keep the order in which the hooks gave them, unsorted: 7, 3, 9, 4, with 5 dropped
  // as the one past the last place.
  EXPECT_EQ(hooks->opened_groups, (std::vector<int32_t>{7, 3, 9, 4}));
  // The buttons take the places of the template's slots in turn, the first group at slot1 and the
  // second at slot2.
  EXPECT_EQ(xs[0], found->Find("window/slot1")->localPosition().x);
  EXPECT_EQ(xs[1], found->Find("window/slot2")->localPosition().x);
  EXPECT_FALSE(code->IsClose()) << "a group's dialog opens over the window";

  Press(found, "return");
  EXPECT_TRUE(code->IsClose());
}

}  // namespace
