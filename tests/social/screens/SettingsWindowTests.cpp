// The settings window: the name dialogs made once and shown again, the transfer window made
// anew, the push consent's two answers, and the buttons whose windows live above this folder
// (the league options one opening the installed dialog); shown as the menu shows it, every
// window a button opens closes by its own buttons, tapped, and by the back key.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/bundle/AssetBundle.h"
#include "display/sprite/DelaySprite.h"
#include "engine/draw/components/Camera.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "foundation/common/CommonScene.h"
#include "home/HomeComponents.h"
#include "net/device/PushNotificationManager.h"
#include "social/screens/SocialScreensComponents.h"
#include "social/screens/account/NameChangeDialog.h"
#include "social/screens/account/TakeOverManager.h"
#include "social/screens/settings/MenuWindowSetting.h"
#include "social/screens/settings/SettingPushInfo.h"
#include "social/screens/settings/SettingsWindowHooks.h"
#include "social_data/posting/PostingMenuDlg.h"
#include "tests/social_data/SocialFixture.h"
#include "ui/control/ButtonAction.h"
#include "ui/control/ButtonAction2.h"

namespace {

class SettingsWindowTest : public socialtest::SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    RegisterHomeComponents();
    RegisterSocialScreensComponents();
    Mgr()->CreateSysObj("SettingsWindowTest");
    Answer("web/takeover/exe_takeover_search.php", "");
    engine::SceneObject* obj = engine::Instantiate(MenuWindowSetting::resourcesPath);
    ASSERT_NE(obj, nullptr);
    window = obj->GetComponent<MenuWindowSetting>();
    ASSERT_NE(window, nullptr);
    window->Init(nullptr);
  }
  MenuWindowSetting* window = nullptr;
};

TEST_F(SettingsWindowTest, NameDialogsAreMadeOnceAndShownAgain) {
  window->_btnOwnerName->Action();
  OwnerNameChangeDialog* first = window->OwnerDialog();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetObj()->parent(), window->gameObject());
  EXPECT_TRUE(first->GetObj()->activeSelf());
  first->SetActive(false);
  window->_btnOwnerName->Action();
  EXPECT_EQ(window->OwnerDialog(), first);
  EXPECT_TRUE(first->GetObj()->activeSelf());
  window->_btnTeamName->Action();
  ASSERT_NE(window->TeamDialog(), nullptr);
  // Without installed league dialogs their buttons stay hidden.
  for (const auto& hidden : {window->_btnLeagueSetting, window->_btnLeagueUniformSetting}) {
    ASSERT_TRUE(hidden);
    EXPECT_FALSE(hidden->gameObject()->activeSelf());
  }
}

// A name dialog is made once the picture sheets it draws from are held, so its pictures show
// from its first frame; a press while they load opens nothing more.
TEST_F(SettingsWindowTest, ANameDialogWaitsForItsPictureSheets) {
  ASSERT_TRUE(engine::Files::MakeDirs(DelaySprite::GetDirectory()));
  for (const char* base : {"hotaru", "c32_ui_v5"}) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const char* ext : {".png", ".json"}) {
      auto text = engine::Files::ReadText(
          engine::Resources::PathOf(std::string("Texture/Parts/icondata") + ext));
      ASSERT_TRUE(text);
      entries.emplace_back(base + std::string(ext), *text);
    }
    ASSERT_TRUE(engine::Files::WriteFile(DelaySprite::GetDirectory() + "dsp_" + base + ".dat",
                                         GameLib::AssetBundle::Pack(entries)));
  }
  const size_t held_before = DelaySprite::HeldSheetCount();
  const size_t children_before = window->gameObject()->children().size();
  window->_btnOwnerName->Action();
  ASSERT_TRUE(DelaySprite::isNowLoading());
  EXPECT_EQ(window->OwnerDialog(), nullptr) << "made only once its sheets are held";
  window->_btnOwnerName->Action();
  ASSERT_TRUE(StepUntil([&] { return window->OwnerDialog() != nullptr; }));
  EXPECT_FALSE(DelaySprite::isNowLoading());
  EXPECT_EQ(DelaySprite::HeldSheetCount(), held_before + 2);
  EXPECT_TRUE(window->OwnerDialog()->GetObj()->activeSelf());
  EXPECT_EQ(window->gameObject()->children().size(), children_before + 1) << "one dialog made";
}

TEST_F(SettingsWindowTest, TheLeagueOptionsButtonOpensTheInstalledDialogOverTheWindow) {
  std::vector<engine::SceneObject*> opened;
  SettingsWindowHooks::Installed().open_league_others_setting =
      [&opened](engine::SceneObject* parent) { opened.push_back(parent); };
  window->Init(nullptr);
  SettingsWindowHooks::Installed() = {};
  ASSERT_TRUE(window->_btnLeagueSetting);
  EXPECT_TRUE(window->_btnLeagueSetting->gameObject()->activeSelf());
  window->_btnLeagueSetting->Action();
  EXPECT_EQ(opened, (std::vector<engine::SceneObject*>{window->gameObject()}));
  EXPECT_FALSE(window->_btnLeagueUniformSetting->gameObject()->activeSelf());
}

TEST_F(SettingsWindowTest, EachLeagueButtonOpensItsOwnInstalledDialog) {
  std::vector<std::string> opened;
  SettingsWindowHooks::Installed().open_league_others_setting = [&](engine::SceneObject* parent) {
    EXPECT_EQ(parent, window->gameObject());
    opened.push_back("options");
  };
  SettingsWindowHooks::Installed().open_league_uniform_setting = [&](engine::SceneObject* parent) {
    EXPECT_EQ(parent, window->gameObject());
    opened.push_back("uniform");
  };
  window->Init(nullptr);
  SettingsWindowHooks::Installed() = {};
  ASSERT_TRUE(window->_btnLeagueUniformSetting->gameObject()->activeSelf());
  window->_btnLeagueUniformSetting->Action();
  window->_btnLeagueSetting->Action();
  EXPECT_EQ(opened, (std::vector<std::string>{"uniform", "options"}));
}

TEST_F(SettingsWindowTest, ThePostingButtonOpensTheMenuOverTheWindowUntilItCloses) {
  ASSERT_TRUE(window->_btnTwitter->gameObject()->activeSelf());
  window->_btnTwitter->Action();
  PostingMenuDlg* menu = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (menu = engine::FindObjectOfType<PostingMenuDlg>()); }));
  EXPECT_EQ(menu->gameObject()->parent(), window->gameObject());
  const engine::ObjRef<PostingMenuDlg> held(menu);
  menu->Close();
  // The window's routine deletes the closed menu.
  EXPECT_TRUE(StepUntil([&] { return !held; }));
}

TEST_F(SettingsWindowTest, TransferWindowIsMadeOnEveryTapInFrontOfTheButtons) {
  window->_btnTakeOver->Action();
  auto* transfer = engine::FindObjectOfType<TakeOverManager>();
  ASSERT_NE(transfer, nullptr);
  EXPECT_FLOAT_EQ(transfer->gameObject()->localPosition().z, window->_btnPosZ - 1.0f);
  EXPECT_TRUE(StepUntil(
      [] { return !engine::FindObjectOfType<TakeOverManager>()->GetTakeOverId().empty(); }));
}

TEST_F(SettingsWindowTest, PushConsentOkRegistersAndRefuseOnlySwitchesOff) {
  auto push = PushNotificationManager::GetInstance();
  for (const bool ok : {true, false}) {
    push->SetUserNotificationSetting(!ok);
    window->_btnNotification->Action();
    auto* consent = engine::FindObjectOfType<SettingPushInfo>();
    ASSERT_NE(consent, nullptr);
    EXPECT_EQ(consent->gameObject()->parent(), nullptr) << "it lives at the top";
    (ok ? consent->_btn_ok : consent->_btn_refuse)->Action();
    EXPECT_EQ(push->UserNotificationSetting(), ok);
    h.Step(2);
    EXPECT_EQ(engine::FindObjectOfType<SettingPushInfo>(), nullptr) << "closed either way";
  }
}

// The window on a layer of its own seen through a camera above the screen's, as the menu shows
// it: a window drawn on the screen's layer would sit under the window's dimmer, out of reach.
class SettingsWalkTest : public SettingsWindowTest {
 protected:
  static constexpr int kMenuLayer = 5;
  void SetUp() override {
    SettingsWindowTest::SetUp();
    h.MakeCamera("Screen Camera", 0.0f)->SetCullingMask(1u << 0);
    h.MakeCamera("Menu Camera", 1.0f)->SetCullingMask(1u << kMenuLayer);
    Common::SetLayer2(window->gameObject(), kMenuLayer);
    h.Step(2);
  }
  // The window made by the last tap: below the settings window, else at the top.
  static engine::SceneObject* Made(engine::SceneObject* settings, const std::string& name) {
    if (engine::SceneObject* below = settings->FindDeep(name)) return below;
    return engine::FindObject(name);
  }
};

TEST_F(SettingsWalkTest, EveryWindowClosesByItsButtonsAndByTheBackKey) {
  struct Case {
    const char* button;
    const char* made;
    // Taps from the opened window back to the settings window (paths below the made one).
    std::vector<const char*> taps;
  };
  const Case cases[] = {
      {"button_ownerName",
       "Dialog_change_ownername(Clone)",
       {"Canvas_dialog/window_dialog/btn_close"}},
      {"button_teamName",
       "Dialog_change_teamname(Clone)",
       {"Canvas_dialog/window_dialog/btn_close"}},
      {"button_volume", "Dialog_set_volume(Clone)", {"Canvas_dialog/window_dialog/btn_close"}},
      {"button_takeover", "Takeover(Clone)", {"Confirm/window/btn_close"}},
      {"button_lightweight", "DialogLightSetting(Clone)", {"confirm_setting/Body/btn_close"}},
      // OK asks before going back to the title; cancel returns to the settings, X closes.
      {"button_lightweight",
       "DialogLightSetting(Clone)",
       {"confirm_setting/Body/btnOk", "confirm_gotitle/Body/btnChancel",
        "confirm_setting/Body/btn_close"}},
      {"button_notification", "push_info(Clone)", {"window/btn_refuse"}},
  };
  engine::SceneObject* settings = window->gameObject();
  const auto open = [&](const Case& c) -> engine::SceneObject* {
    if (!h.TapOn(settings->Path() + "/window/" + c.button)) return nullptr;
    h.Step(30);
    engine::SceneObject* made = Made(settings, c.made);
    return made && made->activeInHierarchy() ? made : nullptr;
  };
  const auto closed = [](const engine::ObjRef<engine::SceneObject>& made) {
    return !made || !made->activeInHierarchy();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " then " + c.taps.back());
    engine::SceneObject* made = open(c);
    ASSERT_NE(made, nullptr) << "the tap opens it";
    const engine::ObjRef<engine::SceneObject> held(made);
    for (const char* tap : c.taps) {
      ASSERT_FALSE(closed(held)) << "before " << tap;
      ASSERT_TRUE(h.TapOn(made->Path() + "/" + tap));
      h.Step(30);
    }
    EXPECT_TRUE(closed(held)) << "its own button closes it";
    EXPECT_TRUE(settings->activeInHierarchy()) << "the settings stay";

    made = open(c);
    ASSERT_NE(made, nullptr) << "it opens again";
    const engine::ObjRef<engine::SceneObject> again(made);
    h.PressBack();
    h.Step(30);
    EXPECT_TRUE(closed(again)) << "the back key closes it";
    EXPECT_TRUE(settings->activeInHierarchy()) << "the settings stay";
  }
}

}  // namespace
