// The items, the premium-heart window and the navigator as the start-up wiring connects them:
// the system step's counts, the hearts of the currency table, the counter's window, the scene
// switch's line release and the card widgets' portrait.

#include <gtest/gtest.h>

#include "app/SystemWiring.h"
#include "app/run/AppConfig.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/item/UserItemHolder.h"
#include "display/DisplayServices.h"
#include "display/text/TextUnit.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "foundation/record/Json.h"
#include "foundation/singleton/Singleton.h"
#include "navi/line/SerifDataManager.h"
#include "navi/navi/NaviChara.h"
#include "shop/currency/VirtualCurrencyManager.h"
#include "team/TeamCardHooks.h"
#include "tests/navi/NaviTestSupport.h"
#include "ui/scene/SceneSwitchHooks.h"

namespace {

// Feeds the installed wiring from the outside and reads the result at the far end: a server answer
// becomes item counts, hearts and window text, and a card's data becomes a portrait. The display
// services, card hooks, item sink and currency source are process-wide, so the teardown replaces
// each with an empty one. The second test also runs the scene switch's hooks, which drop the
// stored lines and hide the portrait.
class NavigatorWiring : public navitest::NaviTest {
 protected:
  void SetUp() override { app::InstallSystemWiring(app::AppConfig{}); }
  void TearDown() override {
    DisplayServices::Install(nullptr);
    Team::TeamCardHooks::Install(nullptr);
    GameLib::GameMgr::SetUserItemSink({});
    UserItemHolder::SetCurrencySource({});
  }
};

TEST_F(NavigatorWiring, AnswersCountsReachTheHolderAndHeartsTheCurrency) {
  std::string why;
  // An item entry packs id, count and last-add time between colons: "101:4:1767225600" is four of
  // item 101, added at that Unix time. The hearts arrive as text in a block of their own.
  const auto answer = Json::Parse(R"({"res_update_item":1,"user_item":{"0":"101:4:1767225600"},)"
                                  R"("virtual_currancy_data":{"free":"20","pay":"5"}})",
                                  &why);
  // The answer is dereferenced below, so a failed parse must stop the test here, with the parser's
  // reason.
  ASSERT_TRUE(answer) << why;
  ASSERT_TRUE(Mgr()->UpdateSystemRespons(*answer->TryGetDict()));
  EXPECT_EQ(UserItemHolder::GetInstance()->GetItemNum("101"), 4);
  EXPECT_EQ(UserItemHolder::GetInstance()->GetItemLastAddTime("101"),
            TimeManager::convUnixTimeToDateString2(1767225600));
  const DisplayServices& services = DisplayServices::Get();
  // Item "1" counts free and paid hearts together, 20 + 5 = 25, while "2" counts the paid ones
  // alone. Ordinary ids such as "101" are answered from the item holder.
  EXPECT_EQ(services.GetItemNum("1"), 25);
  EXPECT_EQ(services.GetItemNum("2"), 5);
  EXPECT_EQ(services.GetItemNum("101"), 4);
  DisplayServices::Get().OpenVirtualCurrencyWindow(-1);
  auto* window = engine::FindObjectOfType<VirtualCurrencyManager>();
  ASSERT_NE(window, nullptr);
  // The window shows the free hearts by themselves, 20 and not the total of 25.
  EXPECT_EQ(window->_confirm->_text_free_num->_text, "20");
}

TEST_F(NavigatorWiring, TheSceneSwitchReleasesLinesAndCardsShowTheirPortrait) {
  auto store = SerifDataManager::GetInstance();
  store->_charaSerifDataManager._serifDataListDic[12].Add(navitest::Line(1, 12, 101, "x"));
  SceneSwitchHooks::Installed().release_invalid_serif_data();
  // The whole dictionary must be empty: character 12's key goes too, not just the line in its
  // list.
  EXPECT_TRUE(store->_charaSerifDataManager._serifDataListDic.empty());

  // The held portrait has the same character 12, pose 1 and costume 2 as the card filled in below,
  // so the picture is at hand when the portrait is set.
  navitest::HoldPortrait(12, 1, 2);
  engine::SceneObject* portrait = engine::Instantiate("Prefabs/Navi/NaviCharaPortrait");
  StdChara::CharaDataEx card;
  card._chara_id = 12;
  card._pose = 1;
  card._costume = 2;
  Team::TeamCardHooks::Get().SetPortrait(portrait, card);
  auto* navi = portrait->GetComponent<NaviChara>();
  EXPECT_EQ(navi->GetChara(), 12);
  EXPECT_EQ(navi->GetCostume(), 2);
  // The test gives the card no face, and the portrait ends up with face 1.
  EXPECT_EQ(navi->GetCharaBase()->GetFace(), 1) << "the basic face";
  SceneSwitchHooks::Installed().disable_navi_chara();
  // The hook switches the portrait's object off; it is not destroyed, so the pointer can still be
  // read here.
  EXPECT_FALSE(portrait->activeSelf());
}

}  // namespace
