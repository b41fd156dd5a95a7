// The heroine's top-rarity promotion after a special item: when it shows, and the pop-up's
// sequence (footer covered, her line, the decoration, all undone when she is tapped away).

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/BoardHooks.h"
#include "board/windows/EffectSNova.h"
#include "board/windows/SNovaPromotion.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "navi/league/LeagueCharaEffect.h"
#include "navi/navi/NaviChara.h"
#include "tests/navi/NaviTestSupport.h"
#include "tests/support/pictures/Screenshot.h"
#include "tests/support/servers/PictureServer.h"
#include "ui/control/ButtonAction.h"
#include "ui/text/Message.h"

namespace {

using League::LeagueCharaEffect;

// Checks when a promotion counts as one, then plays two ways of showing it. The rule test hands
// pairs of cards to IsSNovaPromotion. The pop-up tests share a fixture that plants the heroine's
// line, her card and a footer hook in process-wide state. One follows the coroutine from opening
// to the tap that closes it; the other lets EffectSNova drive a navigator directly.
TEST(SNovaPromotion, OnlyACardThatReachesTheTopRarity) {
  struct Case {
    bool before, after;
    int32_t from, to;
    bool promoted;
  };
  // The card must arrive at 14 from below, whether by one step or from 7. Being at 14 already does
  // not count, and neither does a pair with one card missing, even when the other has rarity 14.
  const Case cases[] = {{true, true, 13, 14, true},  {true, true, 9, 10, false},
                        {true, true, 14, 14, false}, {true, true, 7, 14, true},
                        {false, true, 0, 14, false}, {true, false, 13, 0, false}};
  for (const Case& c : cases) {
    StdChara::CharaDataEx before, after;
    before._rarity = c.from;
    after._rarity = c.to;
    EXPECT_EQ(
        LumenBoard::IsSNovaPromotion(c.before ? &before : nullptr, c.after ? &after : nullptr),
        c.promoted)
        << c.from << " to " << c.to;
  }
}

class SNovaPopup : public navitest::NaviTest {
 protected:
  void SetUp() override {
    navitest::HoldPortrait(12, 0, 0);
    SerifDataManager::GetInstance()->_charaSerifDataManager._serifDataListDic[12].Add(
        navitest::Line(1, 12, static_cast<int32_t>(NaviChara::PLACE_ID::BOARD_S_NOVA_UP),
                       "I made it to the top!"));
    auto card = std::make_shared<StdChara::CharaDataEx>();
    card->_man_id = 7;
    card->_chara_id = 12;
    card->_rarity = 14;
    // Cards are keyed by man id, here 7, while the line above is filed under chara 12; the card
    // links the two.
    GameLib::GameMgr::GetInstance()->SetCharaDataArray({{7, card}});
    popup =
        engine::Instantiate("Prefabs/League/LeagueCharaEffect")->GetComponent<LeagueCharaEffect>();
    ASSERT_NE(popup, nullptr);
    popup->Init();
    h.MakeCamera();
    decoration = engine::CreateObject("sNovaAnm2");
    // Starts hidden, so that finding it active later proves the coroutine switched it on.
    decoration->SetActive(false);
    // Records each call in order, so a test can check both how often the footer was covered or
    // uncovered and which came last.
    LumenBoard::BoardHooks::Get().cover_footer_buttons = [this](bool cover) {
      covers.push_back(cover);
    };
    h.Step();
  }
  // The hook captures this fixture, so it must be dropped before the fixture is destroyed.
  void TearDown() override { LumenBoard::BoardHooks::Get() = {}; }

  // The picture server has none of the pop-up's pictures.
  testsupport::PictureServer pictures;
  LeagueCharaEffect* popup = nullptr;
  engine::SceneObject* decoration = nullptr;
  std::vector<bool> covers;
};

TEST_F(SNovaPopup, SheSpeaksOverTheCoveredFooterUntilTappedAway) {
  bool opened = false;
  engine::SceneObject* runner = engine::CreateObject("runner");
  // The coroutine runs on an object of its own, because the pop-up and the decoration are switched
  // on and off along the way. The callback fires once she is on screen, while the routine goes on
  // waiting for the tap.
  runner->AddComponent<engine::Component>()->StartRoutine(LumenBoard::StartSNovaEffectCoroutine(
      engine::ObjRef<LeagueCharaEffect>(popup), engine::ObjRef<engine::SceneObject>(decoration), 12,
      [&] { opened = true; }));
  ASSERT_TRUE(h.StepUntil([&] { return opened; }));
  EXPECT_EQ(covers, std::vector<bool>{true});
  EXPECT_TRUE(popup->gameObject()->activeSelf());
  EXPECT_TRUE(popup->_obj_s_nova->activeSelf());
  EXPECT_FALSE(popup->_obj_mvp->activeSelf());
  EXPECT_EQ(popup->_navi_chara_s_nova->GetMessage()->GetPreparedMessage(), "I made it to the top!");
  EXPECT_TRUE(decoration->activeSelf());
  testsupport::Screenshot shot(h.engine());
  h.Step(3);
  EXPECT_FALSE(shot.Save("board_snova_popup").empty());
  EXPECT_EQ(covers.size(), 1u) << "covered while she speaks";
  popup->_button->Action();
  // A second tap straight after the first: closing is expected to add a single entry, the
  // uncovering, to the one already recorded.
  popup->_button->Action();
  ASSERT_TRUE(h.StepUntil([&] { return covers.size() == 2; }));
  EXPECT_FALSE(covers.back());
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  EXPECT_FALSE(decoration->activeSelf());
}

TEST_F(SNovaPopup, TheNavigatorFormSaysHerLineWithThePromotionEffect) {
  // Chara 12 now has lines for two places, so the message checked below also shows that the line
  // is picked by place and not simply taken first.
  SerifDataManager::GetInstance()->_charaSerifDataManager._serifDataListDic[12].Add(
      navitest::Line(2, 12, LumenBoard::EffectSNova::SERIF_PLACE, "Thank you, coach!"));
  auto* navi = engine::Instantiate("Prefabs/Navi/NaviChara")->GetComponent<NaviChara>();
  ASSERT_NE(navi, nullptr);
  auto* effect = engine::CreateObject("EffectSNova")->AddComponent<LumenBoard::EffectSNova>();
  effect->SetData(12, 0, 0);  // without its navigator: logged, nothing shown
  effect->_naviChara = navi;
  effect->SetData(12, 0, 0);
  EXPECT_EQ(navi->GetChara(), 12);
  EXPECT_EQ(navi->GetMessage()->GetPreparedMessage(), "Thank you, coach!");
  h.Step(2);
  ASSERT_TRUE(navi->_obj_effect);
  for (const auto& [kind, effect_obj] : *navi->_obj_effect) {
    // The table can hold kinds without an object; those are passed over.
    if (!effect_obj) continue;
    EXPECT_EQ(effect_obj->activeSelf(), kind == NaviChara::EFFECT::RARITY_UP_S_NOVA)
        << "only the promotion effect shows: " << static_cast<int>(kind);
  }
  NaviChara::DisableChara();
}

}  // namespace
