// The HUD around the shown match's cut-ins: which displays a cut-in's type shows as it starts
// (the battle display started over for a battle cut-in), which cut-in gauge shows a player (the
// one of the goal he attacks, whichever of the cut-in's two players he is), what comes back
// once the cut-in has ended, and the shared textures the cut-ins bind.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "assets/bundle/AssetBundle.h"
#include "assets/load/GameAssetMgr.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"

#include "engine/scene/SceneObject.h"
#include "foundation/common/CommonScene.h"
#include "match/presentation/gauge/CharaGauge.h"
#include "match/presentation/gauge/CharaGauge2.h"
#include "match/presentation/hud/BattleUI.h"
#include "match/presentation/view/MatchDemoLeague.h"
#include "match/scene/LeaguePitch.h"
#include "match/scene/cutin/LeagueHudRules.h"
#include "match/sim/Chara.h"
#include "match/sim/event/EventDemo.h"
#include "tests/match/presentation/view/shown/ShownMatch.h"

namespace LeagueGame2 {
namespace {

class ShownCutInHudTest : public ShownMatchTest {
 protected:
  void SetUp() override {
    ShownMatchTest::SetUp();
    Start(testing::StartResponse(SEED));
    ASSERT_TRUE(StartLoadsEnd());
  }
  MatchDemoLeague& Demo() { return view->GetDemoLeague(); }
  engine::SceneObject* MainUI() { return view->GetScreen().GetMainUI(); }
  engine::SceneObject* BattleUIObj() { return view->GetScreen().Find(MatchScreen::BATTLE_UI); }
  engine::SceneObject* SkillUIObj() { return view->GetScreen().Find(MatchScreen::SKILL_UI); }
  Chara* UserPlayer() { return g.game.GetPitch().GetPlayerAry().at(10); }
  Chara* Opponent() { return g.game.GetPitch().GetEnemyAry().at(10); }
  // Every display shown and a damage pending on the battle display's 1P gauge.
  void ShowAll() {
    MainUI()->SetActive(true);
    view->GetCutInHud().SetBattleUIActive(true);
    view->GetCutInHud().SetSkillUIActive(true);
    view->GetCutInHud().SetBattleUISide(0, UserPlayer());
    view->GetCutInHud().SetBattleUIDamage(0, 40);
  }
  void ScreenFrame() {
    view->UpdateFrame(FRAME_SECONDS);
    harness.Step();
  }
  int32_t PendingDamage() { return view->GetCutInHud().GetBattleUI()->GetGauge(0)->GetDamage(); }
  // The mark level a gauge shows on a parameter (0: none).
  static int32_t MarkLv(const CharaGauge2& gauge, int32_t index) {
    engine::SceneObject* mark = CommonScene::GetFindGameObj_formPath(
        gauge.gameObject(), "Status/status_" + std::to_string(index) + "_use");
    if (mark == nullptr || !mark->activeSelf()) return 0;
    for (int32_t lv : {1, 2}) {
      engine::SceneObject* shown = mark->Find("lv" + std::to_string(lv));
      if (shown && shown->activeSelf()) return lv;
    }
    return -1;
  }
};

TEST_F(ShownCutInHudTest, ACutInsTypeChoosesTheDisplaysAsItStarts) {
  struct Case {
    DEMO_TYPE type;
    bool main, battle, skill;
    bool reset;  // the battle display's pending damage is gone
  };
  const Case cases[] = {
      {DEMO_TYPE::NORMAL, true, false, false, false},
      {DEMO_TYPE::BATTLE, false, false, false, true},
      {DEMO_TYPE::SKILL, false, false, true, false},
      // A shoot-out cut-in outside the shoot-out changes nothing.
      {DEMO_TYPE::PK, true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int32_t>(c.type));
    ShowAll();
    Demo().SetUIMode_formDemoType(static_cast<int32_t>(c.type));
    EXPECT_EQ(MainUI()->activeSelf(), c.main);
    EXPECT_EQ(BattleUIObj()->activeSelf(), c.battle);
    EXPECT_EQ(SkillUIObj()->activeSelf(), c.skill);
    EXPECT_EQ(PendingDamage(), c.reset ? 0 : 40);
  }
}

TEST_F(ShownCutInHudTest, APlayerTakesTheGaugeOfTheGoalHeAttacks) {
  ASSERT_TRUE(g.game.GetPitch().IsAtkRight()) << "the user's side attacks right in the first half";
  const DemoCharaGauges& gauges = Demo().GetCharaGauges();
  ASSERT_NE(gauges.GetGauge(0), nullptr) << "the scene layout has \"CharaInfo_1p\"";
  ASSERT_NE(gauges.GetGauge(1), nullptr);
  struct Case {
    int32_t side;  // 0: SetCharaGaugeDemo_1p, 1: _2p
    bool opponent;
    int32_t gauge;  // the gauge it shows on
  };
  const Case cases[] = {{0, false, 0}, {0, true, 1}, {1, false, 0}, {1, true, 1}};
  const int32_t dribble = static_cast<int32_t>(STATUS_INDEX::DRIBBLE);
  const int32_t tec = static_cast<int32_t>(STATUS_INDEX::TEC);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "side " << c.side << (c.opponent ? ", opponent" : ""));
    Demo().EndCutInHud();
    Chara* chara = c.opponent ? Opponent() : UserPlayer();
    Demo().SetCharaGaugeDemo(c.side, chara, dribble, tec);
    EXPECT_TRUE(gauges.IsShown(c.gauge));
    EXPECT_FALSE(gauges.IsShown(1 - c.gauge));
    const CharaGauge2& gauge = *gauges.GetGauge(c.gauge);
    EXPECT_EQ(gauge.GetChara(), chara);
    EXPECT_EQ(MarkLv(gauge, dribble), 2);
    EXPECT_EQ(MarkLv(gauge, tec), 1);
    EXPECT_EQ(MarkLv(gauge, static_cast<int32_t>(STATUS_INDEX::SHOOT)), 0);
  }
  // Without a player the operation's own gauge is hidden, whichever the player had taken.
  Demo().SetCharaGaugeDemo(0, UserPlayer(), -1, -1);
  Demo().SetCharaGaugeDemo(1, Opponent(), -1, -1);
  Demo().SetCharaGaugeDemo(1, nullptr, -1, -1);
  EXPECT_TRUE(gauges.IsShown(0));
  EXPECT_FALSE(gauges.IsShown(1));
  Demo().SetCharaGaugeDemo(0, nullptr, -1, -1);
  EXPECT_FALSE(gauges.IsShown(0));
}

// Whatever the cut-in's type, a duel's battle display and the main UI do not show together:
// they share the top of the screen.
TEST_F(ShownCutInHudTest, ADuelsBattleDisplayTakesTheMainUIsPlaceUntilItEnds) {
  Demo().SetUIMode_formDemoType(static_cast<int32_t>(DEMO_TYPE::NORMAL));
  ASSERT_TRUE(MainUI()->activeSelf());
  view->GetPresenter().PlayEventDemo(EventDemo::Named("sliding", false, -1).SetSuccessPer(625));
  EXPECT_TRUE(BattleUIObj()->activeSelf());
  EXPECT_FALSE(MainUI()->activeSelf());
  for (int i = 0; i < 300 && !view->GetPresenter().IsDemoEnd(); ++i) ScreenFrame();
  ASSERT_TRUE(view->GetPresenter().IsDemoEnd());
  ScreenFrame();
  EXPECT_FALSE(BattleUIObj()->activeSelf());
  EXPECT_TRUE(MainUI()->activeSelf());
}

TEST_F(ShownCutInHudTest, AnEndedCutInGivesTheMainUIBackAndHidesItsGauges) {
  Demo().SetUIMode_formDemoType(static_cast<int32_t>(DEMO_TYPE::BATTLE));
  Demo().SetCharaGaugeDemo(0, UserPlayer(), -1, -1);
  ASSERT_FALSE(MainUI()->activeSelf());
  // A banner cut-in plays to its end on the screen's frames alone (the match would play its own).
  view->GetPresenter().PlayEventDemo(EventDemo::Named("kick_off", false, -1).SetDemoTitle("Go"));
  ScreenFrame();
  EXPECT_FALSE(MainUI()->activeSelf()) << "hidden while it plays";
  for (int i = 0; i < 300 && !view->GetPresenter().IsDemoEnd(); ++i) ScreenFrame();
  ASSERT_TRUE(view->GetPresenter().IsDemoEnd());
  ScreenFrame();
  EXPECT_TRUE(MainUI()->activeSelf());
  EXPECT_FALSE(Demo().GetCharaGauges().IsShown(0));
  // Hidden by something else, it stays so: only what a cut-in hid comes back.
  MainUI()->SetActive(false);
  ScreenFrame();
  EXPECT_FALSE(MainUI()->activeSelf());
}

// The textures every cut-in binds under their own names: the match's shared demo textures and
// the pitch backgrounds of the four names the cut-ins use, once the start's loads are in (a
// background the match lacks is left out, so the animation keeps its own); the shoot-out's
// only during the shoot-out.
class ShownCutInTexturesTest : public ShownMatchTest {
 protected:
  ~ShownCutInTexturesTest() override {
    GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(kBankKey, true);
  }
  // In the bank before the match asks for it, as an installed bundle would be.
  static void InstallBundle(int32_t type, const std::string& name,
                            const std::vector<std::string>& pictures) {
    const std::string png =
        engine::Files::ReadText(engine::Resources::PathOf("ssp/sample/sample.png")).value_or("");
    std::vector<std::pair<std::string, std::string>> files;
    for (const std::string& picture : pictures) files.emplace_back(picture, png);
    auto bundle = GameLib::AssetBundle::LoadFromMemory(GameLib::AssetBundle::Pack(files), name);
    ASSERT_TRUE(bundle);
    GameLib::GameAssetMgr::GetInstance()->AddLoadedBundle(type, std::move(*bundle), kBankKey);
  }
  static constexpr const char* kBankKey = "ShownCutInTexturesTest";
};

TEST_F(ShownCutInTexturesTest, TheMatchsSharedTexturesAndItsCutInBackgrounds) {
  using GameLib::GameAssetMgr;
  ASSERT_TRUE(g.Start(testing::StartResponse(SEED)));
  const std::string league = "assets/resources/league_ssp/_league/Texture/";
  InstallBundle(GameAssetMgr::ASSET_TYPE_SSP, "ssp5/league_ssp",
                {league + "ball.png", league + "referee_00.png"});
  InstallBundle(GameAssetMgr::ASSET_TYPE_LEAGUE_BG,
                GameAssetMgr::GetPath_LeagueBg(g.game.GetStartData()._league_bg_id),
                {"bg_league_24.png", "bg_league_10.png", "league_bg_0000.png"});
  Attach();
  EXPECT_TRUE(view->GetDemoLeague().GetCoreTextures().empty()) << "nothing before the loads";
  ASSERT_TRUE(StartLoadsEnd());
  std::vector<std::string> names;
  for (const auto& [name, texture] : view->GetDemoLeague().GetCoreTextures()) {
    EXPECT_NE(texture, nullptr) << name;
    names.push_back(name);
  }
  EXPECT_EQ(names,
            (std::vector<std::string>{"ball", "referee_00", "bg_league_10", "bg_league_24"}));
}

}  // namespace
}  // namespace LeagueGame2
