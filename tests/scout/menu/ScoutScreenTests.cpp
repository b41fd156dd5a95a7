// The scout screen: the sample world's scout list into banners and the panel, the set a link
// or the back scout opens, the cost counters, the scroll arrows, a banner tap during a set-up
// and a draw confirmed from the screen reaching the draw scene with its play.

#include <memory>
#include <string>
#include <vector>

#include "core/MenuHooks.h"
#include "home/HomeHooks.h"
#include "home/footers/MenuHiddenFooterManager.h"
#include "tests/scout/menu/ScoutScreenFixture.h"
#include "tests/scout/menu/ScoutTestSupport.h"
#include "tests/support/pictures/DrawDepth.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/window/YesNoWindow.h"

namespace {

using scouttest::DrawStandIn;
using scouttest::kList;
using scouttest::ScoutScreen;

// Runs the scout screen as a loaded scene and checks what reaches its canvas. Enter() sets the
// linked set id, loads the scene and steps frames until a new list request has gone out and the
// screen reports its load as ended; only then do the tests look up objects and press buttons. A
// press leads to another selection, a dialog or the next scene. Holdings, home hooks and footers
// that a test puts in place go in before Enter() and are taken out again, since they are shared
// beyond the test.
TEST_F(ScoutScreen, OpensTheLinkedSetThenTheBackScout) {
  Enter(11001);
  EXPECT_EQ(Selected(), 11001);
  EXPECT_EQ(SceneManager::GetInstance()->_scout_init_id, -1) << "the link is used once";
  EXPECT_EQ(server.Calls(kList).size(), 1u);
  EXPECT_GT(Screen().Banners().GetGachaVer5BannerManager().GetCount(), 3);
  EXPECT_FALSE(Shown("Scroll/arrow_upper"));
  EXPECT_TRUE(Shown("Scroll/arrow_under"));
  EXPECT_TRUE(Shown("other_Required_number")) << "a kickoff scout counts four-star tickets";
  EXPECT_FALSE(Shown("ticket_num_1"));
  EXPECT_FALSE(Shown("ticket_num_2"));

  // Without an argument the link id is -1, so the back scout decides. It is a scout id and has to
  // be traced to the set that contains it.
  Enter();
  EXPECT_EQ(Selected(), 101) << "the back scout 1012 is set 101's multi draw";
  EXPECT_TRUE(Shown("scout_unit/scout_button/btn_1scout"));
  EXPECT_TRUE(Shown("scout_unit/scout_button/btn_10scout"));
  EXPECT_TRUE(Shown("ticket_num_1")) << "set 101 shows the ticket and the four-star ticket";
  EXPECT_TRUE(Shown("ticket_num_2"));
  EXPECT_FALSE(Shown("other_Required_number"));
}

TEST_F(ScoutScreen, TheListsBannersDrawOverItsFrame) {
  Enter();
  engine::SceneObject* scroll = Obj("Scroll");
  // An empty list would pass the drawing check without testing anything, so banners are required
  // first.
  ASSERT_GT(Screen().Banners().GetGachaVer5BannerManager().GetCount(), 3);
  // Comparing with an empty vector makes a failure print the pictures that are not over the frame.
  EXPECT_EQ(scouttest::PicturesNotOver(
                scroll, *scroll->Find("frame")->GetComponent<engine::SpriteRenderer>()),
            std::vector<std::string>{});
}

TEST_F(ScoutScreen, ABannerTapDuringASetUpStopsIt) {
  Enter();
  auto& banners = Screen().Banners().GetGachaVer5BannerManager();
  // The first tap starts a set-up that takes several frames. No frame is stepped before the second
  // tap, so that tap is sure to land while the first set-up is running.
  banners.GetGachaVer5Banner(12001)->GetObj()->GetComponent<ButtonAction2>()->Action();
  EXPECT_TRUE(Screen().IsSetupRunning());
  banners.GetGachaVer5Banner(9001)->GetObj()->GetComponent<ButtonAction2>()->Action();
  // The selection and the count are read only after the set-up has ended, as they may still change
  // before that.
  ASSERT_TRUE(StepUntil([] { return !Screen().IsSetupRunning(); }));
  h.Step(2);
  EXPECT_EQ(Selected(), 9001);
  EXPECT_EQ(Text("scout_unit/_dytext_Required_number"), "<color=#ffff00ff>12</color> left")
      << "the town box, not the gold box tapped before";
}

TEST_F(ScoutScreen, ADrawConfirmedReachesTheDrawScene) {
  // Installed before Enter(), so that the screen and its dialog work with 5000 held of item 1.
  auto holdings = std::make_shared<scouttest::Holdings>();
  holdings->held = {{"1", 5000}};
  DisplayServices::Install(holdings);
  Enter();
  ASSERT_EQ(Selected(), 101);
  // Kept to compare by identity with the set that the draw scene receives at the end.
  const std::shared_ptr<GameLib::ScoutGachaData> set =
      Screen().DataManager().GetGachaVer5DataBySetId(101);
  Obj("scout_unit/scout_button/btn_10scout")->GetComponent<ButtonAction2>()->Action();
  GachaVer5PlayDialog* dialog = Screen().PlayDialog();
  ASSERT_TRUE(dialog && dialog->IsOpen());
  const std::string confirm = "GachaVer5Manager/Canvas_scout_dialog/window_dialog/useItem_confirm/";
  // The multi draw costs 3000, so 5000 held leaves 2,000.
  EXPECT_EQ(engine::FindObject(confirm + "item_confirm/_dytext_used_item_num")
                ->GetComponent<TextUnit>()
                ->_text,
            "2,000");
  engine::FindObject(confirm + "btn_scout")->GetComponent<ButtonAction2>()->Action();
  EXPECT_EQ(FadeManager::GetInstance()->getSceneNext(), "scout_production");
  ASSERT_TRUE(StepUntil([] { return DrawStandIn::received != nullptr; }));
  EXPECT_EQ(DrawStandIn::received->_scout_id, 1012);
  EXPECT_EQ(DrawStandIn::received->_useItemNum, 3000);
  // Compares the pointers: the draw scene must get the very same set object, not an equal copy.
  EXPECT_EQ(DrawStandIn::received->_gachaData, set);
  DisplayServices::Install(nullptr);
}

TEST_F(ScoutScreen, TheRarityButtonOpensTheRarityDialog) {
  Enter();
  RarityDialog* dialog = Screen().GetRarityDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->IsOpen()) << "hidden once the screen has found it";
  Obj("btn_about_rarity")->GetComponent<ButtonAction2>()->Action();
  EXPECT_TRUE(dialog->IsOpen());
  EXPECT_TRUE(engine::FindObject("GachaVer5Manager/Canvas_rarity_dialog/about_rarity_confirm")
                  ->activeInHierarchy());
  // Drawn over everything of the screen, its scout list included.
  EXPECT_GT(testsupport::DrawnAtDepth(*dialog->gameObject()),
            testsupport::DrawnAtDepth(*Obj("btn_about_rarity")));
}

// The help-page dialog as the home's hook reaches it.
struct HelpPages : HomeHooks {
  // Records the path and opens nothing, so the test can count the calls.
  void OpenHelpPage(const std::string& path) override { pages.push_back(path); }
  std::vector<std::string> pages;
};

TEST_F(ScoutScreen, ThePanelsDetailLinkOpensItsHelpPage) {
  auto help = std::make_shared<HelpPages>();
  HomeHooks::Install(help);
  Enter();
  ASSERT_TRUE(Shown("scout_unit/scout_about/btn_scout_about"));
  Obj("scout_unit/scout_about/btn_scout_about")->GetComponent<ButtonAction2>()->Action();
  // Taken out before the checks that follow, because a failing ASSERT leaves the test at once and
  // would skip this line. The pages stay readable through the local pointer.
  HomeHooks::Install(nullptr);
  ASSERT_EQ(help->pages.size(), 1u);
  EXPECT_FALSE(help->pages[0].empty());
}

// The footer's button cover, as the scene's footer shows it now.
bool FooterCovered() {
  // A missing manager, footer or cover gives false, the same as a cover that is hidden. A caller
  // that needs the difference has to check for the footer manager itself.
  auto* footers = GameLib::GameMgr::GetInstance()->GetFooterManager();
  engine::SceneObject* footer = footers ? footers->GetNowFooter() : nullptr;
  engine::SceneObject* cover = footer ? footer->Find("bar_black/btnCover") : nullptr;
  return cover && cover->activeSelf();
}

// The home's footers for one test.
struct HomeFooters {
  HomeFooters() {
    GameLib::MenuHooks::Installed().make_footer_manager = [] {
      return std::make_unique<MenuHiddenFooterManager>();
    };
  }
  // Clearing the hook in the destructor also works when a failed ASSERT ends the test early.
  ~HomeFooters() { GameLib::MenuHooks::Installed().make_footer_manager = nullptr; }
};

TEST_F(ScoutScreen, TheFirstScoutCoversTheFooterAndItsBackKeyAsksForTheTitle) {
  // Has to exist before Enter(), so that the footer manager made for the scene comes from this
  // hook.
  HomeFooters footers;
  Enter();
  // Without this check, the uncovered footer expected next could simply be no footer at all.
  ASSERT_NE(GameLib::GameMgr::GetInstance()->GetFooterManager(), nullptr);
  EXPECT_FALSE(FooterCovered());
  EXPECT_FALSE(Shown("tutorialCover"));
  EXPECT_TRUE(Shown("btn_scoutHistory"));

  // A new user's list: the first scout alone.
  server.Answer(kList, R"({"res_code":0,"response_str":"2\n\n1\n-1\nTOK\n1\n"})");
  // The list is asked for once per entry, so the new answer takes effect only by entering again.
  Enter();
  ASSERT_EQ(Selected(), GachaVer5DataManager::kSoraSetId);
  EXPECT_TRUE(FooterCovered());
  EXPECT_TRUE(Shown("tutorialCover"));
  EXPECT_FALSE(Shown("btn_scoutHistory"));
  // No window may be open yet; otherwise the wait below would not prove that the back key opened
  // it.
  ASSERT_FALSE(WindowBackToTitle::IsVisibleWindow());
  GameLib::GameMgr::GetInstance()->GetBackButtonCtrl()->OnPressBackButton();
  ASSERT_TRUE(StepUntil([] { return WindowBackToTitle::IsVisibleWindow(); }));
  EXPECT_EQ(FadeManager::GetInstance()->getSceneNext(), "") << "the screen stays";
}

TEST(ScoutScreenRules, CountsScenesAndAddresses) {
  // Item 20003 is capped: 150 becomes "99+", while 99 is still written out. Item 13 has no such
  // cap and gets a thousands separator instead.
  EXPECT_EQ(GachaVer5Controll::ToLimitedNumStr(20003, 150), "99+");
  EXPECT_EQ(GachaVer5Controll::ToLimitedNumStr(20003, 99), "99");
  EXPECT_EQ(GachaVer5Controll::ToLimitedNumStr(13, 1234), "1,234");
  struct Case {
    GachaVer5Data::GachaType type;
    const char* scene;
  } const cases[] = {
      {GachaVer5Data::GachaType::Sora, "scout_first"},
      {GachaVer5Data::GachaType::Normal, "scout_production"},
      {GachaVer5Data::GachaType::Kickoff, "scout_production"},
      {GachaVer5Data::GachaType::Aokawa, "scout_aokawa"},
      {GachaVer5Data::GachaType::LumenTown, "scout_lumenTown"},
      {GachaVer5Data::GachaType::GoldBox, "scout_lumenTown"},
      {GachaVer5Data::GachaType::Lune, "scout_lune"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GachaVer5Controll::DrawSceneName(static_cast<int32_t>(c.type)), c.scene);
  }
  // A number with no draw scene gives an empty name and does not fall back to one of the scenes
  // above.
  EXPECT_EQ(GachaVer5Controll::DrawSceneName(9), "");
}

}  // namespace
