// The ex-status page on a stand-in server: opened for a top-rarity card, its points and rows,
// the status-up dialog's range and its request, the refresh after the answer, the reset offer,
// and a second opening for the same card costing no request; screenshots of the page and the
// status-up dialog.

#include <gtest/gtest.h>

#include <string>

#include "chara/growth/GrowthTabs.h"
#include "chara/growth/exstatus/ExStatusPage.h"
#include "chara/growth/exstatus/ExStatusTab.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/chara/CharaDataEx.h"
#include "display/DisplayServices.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "navi/portrait/CharaBase.h"
#include "tests/chara/growth/GrowthFixture.h"
#include "tests/data/chara/CharaMasterRows.h"
#include "tests/net/RoadFixture.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/GameMgrUIKit.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction.h"

namespace {

using namespace Chara::ExStatus;
using charatest::Table;

constexpr const char* kOpen = "/web/ex_status/get_ex_status.php";
constexpr const char* kUp = "/web/ex_status/exe_ex_status.php";
constexpr const char* kReset = "/web/ex_status/exe_reset.php";

// The user's hearts as the display layer reads them.
struct Hearts : DisplayServices {
  int32_t GetItemNum(std::string_view item_id) const override { return item_id == "1" ? 1250 : 0; }
};

class ExStatusPage : public growthtest::GrowthRoadTest {
 protected:
  ExStatusPage() : GrowthRoadTest("ExStatusPage") {}
  void SetUp() override {
    GrowthRoadTest::SetUp();
    // Step 4 of the card: 5 unspent of 9 earned, 4 spent; the next step at 30 matches.
    server.Answer(kOpen, R"({"res_code":0,"response_str":"0\n2\n101\r4\r5\r4"})");
    h.MakeCamera();
    card->_man_id = 101;
    card->_rarity = 14;
    card->_exStatusLvParam = {{0, 3}, {2, 2}};
    card->_league_game = 1150;
    card->_exhibition_game = 50;
    card->_chara_id = 3001;
    card->_now_appearance_user_data = growthtest::Costume(1, 2, 0, 100);
    GameLib::GameMgr::CharaDataMap cards;
    cards[101] = card;
    GameLib::GameMgr::GetInstance()->SetCharaDataArray(cards);

    engine::SceneObject* obj = engine::Instantiate(TopPage::TEMPLATE);
    ASSERT_NE(obj, nullptr);
    obj->SetName("ExStatusTop");
    page = obj->GetComponent<TopPage>();
    controller.Init("CharaListManager_NeedRelease", page);
    DataManager& data = controller.GetInternalManager()->GetDataManager();
    std::vector<Dict> levels;
    for (int32_t lv = 1; lv <= 3; ++lv)
      levels.push_back(Dict{{"param_type", 1}, {"lv", lv}, {"value", 10 * lv}});
    for (int32_t lv = 1; lv <= 10; ++lv)
      levels.push_back(Dict{{"param_type", 3}, {"lv", lv}, {"value", 5 * lv}});
    Dict level_table;
    for (size_t i = 0; i < levels.size(); ++i) level_table.Set(std::to_string(i), Value(levels[i]));
    data._charaExStatusDataMManager.Init(level_table);
    data._exStatusPointDataMManager.Init(
        Table({Dict{{"ex_status_point_id", 4}, {"game_num", 20}, {"ex_point", 9}},
               Dict{{"ex_status_point_id", 5}, {"game_num", 30}, {"ex_point", 11}}}));
  }
  void TearDown() override {
    DisplayServices::Install(nullptr);
    GrowthRoadTest::TearDown();
  }
  void Open() {
    controller.Setup(101);
    GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour()->StartRoutine(
        controller.OpenCoroutine());
    ASSERT_TRUE(StepUntil([&] { return page->gameObject()->activeSelf(); }));
    h.Step();
    // The first opening brings two gained points: their banner waits for its tap.
    if (page->GetDropBanner() && page->GetDropBanner()->IsShown()) DismissBanner();
  }
  void DismissBanner() {
    ASSERT_TRUE(StepUntil([&] { return page->GetDropBanner()->IsWaitingTap(); }));
    ASSERT_TRUE(h.TapOn("exPointUpDropBanner(Clone)/scaler/btn") ||
                h.TapOn("exPointUpDropBanner/scaler/btn"));
    ASSERT_TRUE(StepUntil([&] { return !page->GetDropBanner()->IsShown(); }));
  }
  std::string Text(const std::string& path) const {
    engine::SceneObject* obj = page->gameObject()->Find(path);
    auto* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr;
    return label ? label->text() : std::string("<none>");
  }
  bool Shown(const std::string& path) const {
    engine::SceneObject* obj = page->gameObject()->Find(path);
    return obj && obj->activeInHierarchy();
  }
  bool Tap(const std::string& path) { return h.TapOn("ExStatusTop/" + path); }
  // The picture a shown renderer draws, by its sheet frame name.
  std::string IconName(const std::string& path) const {
    engine::SceneObject* obj = page->gameObject()->Find(path);
    auto* icon =
        obj && obj->activeInHierarchy() ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
    return icon && icon->sprite() ? icon->sprite()->name() : std::string("<none>");
  }
  static int BackTargets() {
    return GameLib::GameMgr::GetInstance()->GetBackButtonCtrl()->TargetCount();
  }

  std::shared_ptr<StdChara::CharaDataEx> card = std::make_shared<StdChara::CharaDataEx>();
  Controller controller;
  TopPage* page = nullptr;
};

TEST_F(ExStatusPage, RaisesAParameterAndRefreshesThePage) {
  Open();
  EXPECT_EQ(server.Calls(kOpen).size(), 1u);
  EXPECT_EQ(server.Calls(kOpen)[0].Field("man_id"), "101");
  EXPECT_EQ(Text("Window/points/ex_point"), "5/9");
  EXPECT_EQ(Text("Window/points/next"), "30 Matches");
  EXPECT_EQ(Text("Window/points/game_num"), "1,200") << "league and exhibition matches";
  struct Row {
    const char* name;
    const char* level;
    const char* level_max;
    const char* bonus;
    bool max;
  } rows[] = {{"Shoot", "3", "3", "+30", true},
              {"Dribble", "0", "0", "+0", true},  // no master rows: highest level 0
              {"Pass", "2", "10", "+10", false},
              {"Defense", "0", "0", "+0", true},
              {"Stamina", "0", "0", "+0", true}};
  for (int i = 0; i < 5; ++i) {
    const std::string row = "Window/rows/row" + std::to_string(i + 1) + "/";
    EXPECT_EQ(Text(row + "name"), rows[i].name);
    EXPECT_EQ(Text(row + "level"), rows[i].level) << rows[i].name;
    EXPECT_EQ(Text(row + "level_max"), rows[i].level_max) << rows[i].name;
    EXPECT_EQ(Text(row + "param"), rows[i].bonus) << rows[i].name;
    EXPECT_EQ(Shown(row + "max"), rows[i].max) << rows[i].name;
    EXPECT_EQ(Shown(row + "btn_up"), !rows[i].max) << rows[i].name;
  }
  EXPECT_TRUE(Shown("Window/btn_reset")) << "points have been spent";
  EXPECT_FALSE(Shown("Window/cant_reset"));
  testsupport::Screenshot shot(h.engine());
  h.Step();
  EXPECT_NE(shot.Save("ex_status_page"), "");

  ASSERT_TRUE(Tap("Window/rows/row3/btn_up"));
  ASSERT_TRUE(Shown("StatusUpDialog"));
  EXPECT_EQ(Text("StatusUpDialog/window/level_after"), "Lv3");
  // Each button that cannot be used leaves its greyed stand-in in its place.
  EXPECT_FALSE(Shown("StatusUpDialog/window/btn_minus"));
  EXPECT_TRUE(Shown("StatusUpDialog/window/btn_minus_cant"));
  EXPECT_FALSE(Shown("StatusUpDialog/window/btn_plus_cant"));
  EXPECT_FALSE(Shown("StatusUpDialog/window/grp_button/btn_decision_cant"));
  ASSERT_TRUE(Tap("StatusUpDialog/window/btn_plus"));
  EXPECT_FALSE(Shown("StatusUpDialog/window/btn_minus_cant"));
  EXPECT_EQ(Text("StatusUpDialog/window/level_after"), "Lv4");
  EXPECT_EQ(Text("StatusUpDialog/window/param_after"), "+20");
  EXPECT_EQ(Text("StatusUpDialog/window/point_after"), "3");
  // The dialog shows the icon of the row it came from.
  EXPECT_EQ(IconName("StatusUpDialog/window/_icon"), "param_3");
  h.Step();
  EXPECT_NE(shot.Save("ex_status_up"), "");

  // The answer brings the card's new level with it (here set by hand) and the new points.
  server.Answer(kUp, R"({"res_code":0,"response_str":"101\r4\r3\r6"})");
  card->_exStatusLvParam[2] = 4;
  ASSERT_TRUE(Tap("StatusUpDialog/window/grp_button/btn_decision"));
  ASSERT_TRUE(StepUntil([&] { return Text("Window/points/ex_point") == "3/9"; }));
  EXPECT_FALSE(Shown("StatusUpDialog"));
  EXPECT_EQ(Text("Window/rows/row3/level"), "4");
  // The result follows the refreshed page, from the card and the new points.
  ASSERT_TRUE(Shown("StatusUpResultDialog"));
  EXPECT_EQ(Text("StatusUpResultDialog/window/type"), "Pass");
  EXPECT_EQ(Text("StatusUpResultDialog/window/level"), "Lv4");
  EXPECT_EQ(Text("StatusUpResultDialog/window/param"), "+20");
  EXPECT_EQ(Text("StatusUpResultDialog/window/point"), "3");
  EXPECT_EQ(IconName("StatusUpResultDialog/window/_icon"), "param_3");
  // The heroine stands beside the result in the card's costume, with the basic face.
  auto* portrait =
      page->gameObject()->Find("StatusUpResultDialog/Chara")->GetComponent<CharaBase>();
  EXPECT_EQ(portrait->GetChara(), 3001);
  EXPECT_EQ(portrait->GetPose(), 1);
  EXPECT_EQ(portrait->GetCostume(), 2);
  EXPECT_EQ(portrait->GetFace(), 1);
  h.Step();
  EXPECT_NE(shot.Save("ex_status_up_result"), "");
  ASSERT_TRUE(Tap("StatusUpResultDialog/window/btn_close"));
  EXPECT_FALSE(Shown("StatusUpResultDialog"));
  const auto up = server.Calls(kUp);
  ASSERT_EQ(up.size(), 1u);
  EXPECT_EQ(up[0].Field("param_type"), "3");
  EXPECT_EQ(up[0].Field("next_level"), "4");

  // Reopening for the same card costs no request.
  controller.Close();
  EXPECT_FALSE(page->gameObject()->activeSelf());
  Open();
  EXPECT_EQ(server.Calls(kOpen).size(), 1u);
}

TEST_F(ExStatusPage, AResetGivesThePointsBackAndShowsItsResult) {
  DisplayServices::Install(std::make_shared<Hearts>());
  Open();
  server.Answer(kReset, R"({"res_code":0,"response_str":"101\r4\r9\r0"})");
  ASSERT_TRUE(Tap("Window/btn_reset"));
  ASSERT_TRUE(Shown("ResetDialog"));
  EXPECT_EQ(Text("ResetDialog/window/use"), "40") << "four spent points";
  EXPECT_FALSE(Shown("ResetDialog/window/btn_decision_cant")) << "the hearts pay for it";
  ASSERT_TRUE(Tap("ResetDialog/window/btn_decision"));
  ASSERT_TRUE(StepUntil([&] { return Shown("ResetResultDialog"); }));
  EXPECT_FALSE(Shown("ResetDialog"));
  EXPECT_EQ(Text("Window/points/ex_point"), "9/9") << "the page refreshed first";
  EXPECT_FALSE(Shown("Window/btn_reset")) << "nothing spent is left to reset";
  EXPECT_TRUE(Shown("Window/cant_reset"));
  EXPECT_EQ(Text("ResetResultDialog/window/point"), "9");
  EXPECT_EQ(Text("ResetResultDialog/window/hearts"), "1,250");
}

// The hub's footer bar covers the bottom of the screen: the reset button and its greyed
// stand-in stand above it, where a player sees and taps them.
TEST_F(ExStatusPage, TheResetOfferStandsAboveTheFooterBar) {
  engine::SceneObject* footer =
      engine::Instantiate("Prefabs/MenuVer5/MenuFooter/HiddenFooterCommon");
  ASSERT_NE(footer, nullptr);
  const float bar_top =
      footer->Find("bar_black/bg")->GetComponent<engine::SpriteRenderer>()->bounds().max().y;
  const float button = page->gameObject()
                           ->Find("Window/btn_reset")
                           ->GetComponent<engine::SpriteRenderer>()
                           ->bounds()
                           .min()
                           .y;
  const float greyed = page->gameObject()
                           ->Find("Window/cant_reset")
                           ->GetComponent<engine::TextLabel>()
                           ->bounds()
                           .min()
                           .y;
  EXPECT_GE(button, bar_top) << "the reset button runs under the footer bar";
  EXPECT_GE(greyed, bar_top) << "the greyed reset runs under the footer bar";
}

TEST_F(ExStatusPage, GainedPointsDropABannerOncePerOpenRequest) {
  controller.Setup(101);
  GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour()->StartRoutine(
      controller.OpenCoroutine());
  ASSERT_TRUE(StepUntil([&] { return page->GetDropBanner() && page->GetDropBanner()->IsShown(); }));
  engine::SceneObject* banner = page->GetDropBanner()->gameObject();
  // It drops in from above and takes no tap on the way.
  const auto* button = banner->Find("scaler/btn")->GetComponent<ButtonAction>();
  EXPECT_GT(banner->Find("scaler")->localPosition().y, 1.0f);
  EXPECT_TRUE(button->_invalid_flg);
  ASSERT_TRUE(StepUntil([&] { return page->GetDropBanner()->IsWaitingTap(); }));
  EXPECT_FLOAT_EQ(banner->Find("scaler")->localPosition().y, 0.0f);
  EXPECT_FALSE(button->_invalid_flg);
  h.Step(2);
  const auto* label =
      banner->Find("scaler/bg/grp_calc/grp_have/_dyText_result")->GetComponent<engine::TextLabel>();
  EXPECT_EQ(label->text(), "5") << "the unspent points, not the gained count";
  Tap("Window/btn_reset");
  EXPECT_FALSE(Shown("ResetDialog")) << "the banner covers the page";
  testsupport::Screenshot shot(h.engine());
  h.Step();
  EXPECT_NE(shot.Save("ex_status_banner"), "");
  DismissBanner();
  // The held open data serves the next opening: its gain has been shown.
  controller.Close();
  Open();
  EXPECT_FALSE(page->GetDropBanner()->IsShown());
}

// Every dialog holds one back-key entry while open: the back key closes the topmost, and a
// close by button takes its entry along.
TEST_F(ExStatusPage, TheBackKeyClosesTheOpenDialogAndTheHelp) {
  Open();
  const int before = BackTargets();
  ASSERT_TRUE(Tap("Window/rows/row3/btn_up"));
  EXPECT_EQ(BackTargets(), before + 1);
  h.PressBack();
  EXPECT_FALSE(Shown("StatusUpDialog"));
  EXPECT_EQ(BackTargets(), before);
  // Its cancel button and its corner's close button each close it the same way.
  for (const char* button : {"grp_button/btn_cancel", "btn_close"}) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(Tap("Window/rows/row3/btn_up"));
    ASSERT_TRUE(Tap(std::string("StatusUpDialog/window/") + button));
    EXPECT_FALSE(Shown("StatusUpDialog"));
    EXPECT_EQ(BackTargets(), before);
  }
  ASSERT_TRUE(Tap("Window/btn_reset"));
  ASSERT_TRUE(Tap("ResetDialog/window/btn_close"));
  EXPECT_FALSE(Shown("ResetDialog"));
  EXPECT_EQ(BackTargets(), before);

  // The help is made once, at the scene's top level.
  ASSERT_TRUE(Tap("Window/btn_help_ExStatus"));
  engine::SceneObject* help = engine::FindObject("ExStatusHelpDialog(Clone)");
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->parent(), nullptr);
  testsupport::Screenshot shot(h.engine());
  h.Step();
  EXPECT_NE(shot.Save("ex_status_help"), "");
  h.PressBack();
  EXPECT_FALSE(help->activeSelf());
  EXPECT_EQ(BackTargets(), before);
  ASSERT_TRUE(Tap("Window/btn_help_ExStatus"));
  EXPECT_TRUE(help->activeSelf());
  EXPECT_EQ(engine::FindObject("ExStatusHelpDialog(Clone)"), help);
}

TEST_F(ExStatusPage, AFailedOpenShowsNoPage) {
  server.Answer(kOpen, R"({"res_code":4})");
  controller.Setup(101);
  GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour()->StartRoutine(
      controller.OpenCoroutine());
  ASSERT_TRUE(StepUntil([&] { return Panel() != nullptr; }));
  h.Step(5);
  EXPECT_FALSE(page->gameObject()->activeSelf());
}

}  // namespace
