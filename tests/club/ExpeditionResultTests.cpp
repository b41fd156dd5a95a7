// The expedition result's experience gauges: a level at a time from the card before the fetch
// to the card after it, the level-up and maximum marks, the start delay, the skip; and the
// result screen against the sample world with a tour that raised two players.

#include <gtest/gtest.h>

#include "club/expedition/ExpeditionManager.h"
#include "club/expedition/ExpeditionResultGauge.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/charamaster/CharaMasters.h"
#include "display/sound/AudioManager.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "foundation/record/Json.h"
#include "tests/club/ClubFixture.h"
#include "tests/support/pictures/Screenshot.h"

namespace {

using Expedition::ExpeditionManager;
using Expedition::ResultAnimationInfo;

// Identity is fixed to player 101 and heroine 3001; a test that needs a second member overwrites
// both ids. The experience is the running total, not the part within the level, so it has to fit
// the level in the table that SetUp loads.
StdChara::CharaDataEx Card(int32_t lv, int32_t exp, int32_t max_lv) {
  StdChara::CharaDataEx card;
  card._man_id = 101;
  card._chara_id = 3001;
  card._lv = lv;
  card._exp = exp;
  card._max_lv = max_lv;
  return card;
}

class ExpeditionResult : public clubtest::ClubTest {
 protected:
  void SetUp() override {
    ClubTest::SetUp();
    // Level n starts at (n - 1) x 100 experience.
    Dict rows;
    // Level 3 covers 200 to 299 under this table, so a card at 250 is halfway through it. The 60
    // rows reach past the highest maximum level used here, which is 50.
    for (int32_t lv = 1; lv <= 60; ++lv)
      rows.Set(std::to_string(lv), Value(Dict{{"lv", lv}, {"exp", (lv - 1) * 100}}));
    ASSERT_TRUE(CharaMasters::SetCharaGrowData(rows).ok());
  }
  // One result slot from the scene's layout, shown.
  engine::SceneObject* Slot(int n = 1) {
    // The layout is built on the first call and shared by later ones, so Slot() and Slot(2) lie on
    // the same screen. A caller that destroys it must also set the member to null, or the next
    // call would search a destroyed object.
    if (!layout) layout = engine::Instantiate(ExpeditionManager::LAYOUT_TEMPLATE);
    engine::SceneObject* screen = layout ? layout->Find("expedition_result") : nullptr;
    engine::SceneObject* slot =
        screen ? screen->Find("Chara/slots/animation_item" + std::to_string(n) + "/animation_root")
               : nullptr;
    EXPECT_TRUE(slot);
    if (!slot) return nullptr;
    screen->SetActive(true);
    slot->SetActive(true);
    return slot;
  }
  engine::SceneObject* layout = nullptr;
};

TEST_F(ExpeditionResult, TheGaugeFillsALevelAtATime) {
  struct Case {
    const char* what;
    StdChara::CharaDataEx before, after;
    int32_t level_ups;
    int32_t shown_lv, shown_exp;
    bool at_max;
  };
  // In "two levels" the bar runs from 250 to 300 (level 4), on to 400 (level 5) and stops at 430,
  // which makes two level-ups. A total of exactly 300 is already level 4, so landing on a level's
  // first point counts as one level-up.
  const Case cases[] = {
      {"no gain", Card(3, 250, 20), Card(3, 250, 20), 0, 3, 250, false},
      {"within the level", Card(3, 210, 20), Card(3, 290, 20), 0, 3, 290, false},
      {"two levels", Card(3, 250, 20), Card(5, 430, 20), 2, 5, 430, false},
      {"onto a level's first point", Card(3, 250, 20), Card(4, 300, 20), 1, 4, 300, false},
      {"up to the maximum", Card(18, 1750, 20), Card(20, 1900, 20), 2, 20, 1900, true},
      {"at the maximum before", Card(20, 1900, 20), Card(20, 1900, 20), 0, 20, 1900, true},
  };
  for (const Case& c : cases) {
    engine::SceneObject* slot = Slot();
    ASSERT_TRUE(slot) << c.what;
    // The gauge takes the card after the tour first and the one before it second, the reverse of
    // the order in the case table.
    ResultAnimationInfo gauge(slot, c.after, c.before);
    // A card that starts at its maximum has nothing to fill, so its gauge counts as ended before
    // any frame runs.
    EXPECT_EQ(gauge.IsAnimationEnd(), c.before._lv == c.before._max_lv) << c.what;
    gauge.SetBarAnimationStart();
    int32_t frames = 0, level_ups = 0, first_move = -1;
    // UpdateBarAnm returns true once the gauge has ended. The limit of 1000 turns a gauge that
    // never ends into a failed check instead of a hanging test.
    while (!gauge.UpdateBarAnm() && frames < 1000) {
      ++frames;
      level_ups += gauge.IsAnimationNowLvUp();
      if (first_move < 0 && gauge.IsAnimationNowBar()) first_move = frames;
    }
    // The update that ends the loop skips the loop's body, so a level-up on that last frame has to
    // be added here.
    level_ups += gauge.IsAnimationNowLvUp();
    ASSERT_LT(frames, 1000) << c.what << ": the gauge never ends";
    if (c.before._lv < c.before._max_lv) {
      // Frames count from 1, so with the delay over, the first move falls on START_DELAY_FRAMES +
      // 1. The value -1 means that no move was seen, as when nothing was gained.
      EXPECT_TRUE(first_move < 0 || first_move == ResultAnimationInfo::START_DELAY_FRAMES + 1)
          << c.what << ": moves after the delay";
    }
    EXPECT_EQ(level_ups, c.level_ups) << c.what;
    EXPECT_EQ(gauge.ShownLevel(), c.shown_lv) << c.what;
    EXPECT_EQ(Shown(slot, "phase4_exp/_dytext_lvMAX"), c.at_max) << c.what;
    EXPECT_EQ(Shown(slot, "phase4_exp/bar"), !c.at_max) << c.what;
    EXPECT_EQ(Shown(slot, "phase4_exp/_dytext_lv"), !c.at_max) << c.what;
    // At the maximum the bar and the level text give way to the MAX mark, so experience and level
    // text are compared only below it.
    if (!c.at_max) {
      EXPECT_EQ(gauge.ShownExp(), c.shown_exp) << c.what;
      EXPECT_EQ(Text(slot, "phase4_exp/_dytext_lv"), "Lv." + std::to_string(c.shown_lv)) << c.what;
    }
    EXPECT_EQ(Shown(slot, "Lvup"), c.level_ups > 0) << c.what;
    // Each case needs an untouched slot, because the previous gauge leaves its marks and texts on
    // this one.
    engine::Destroy(layout);
    layout = nullptr;
  }
}

TEST_F(ExpeditionResult, TheSkipEndsEveryGaugeAtItsFinalValues) {
  engine::SceneObject* slot = Slot();
  ASSERT_TRUE(slot);
  engine::SceneObject* other = Slot(2);
  Expedition::ResultGauges gauges = {
      std::make_shared<ResultAnimationInfo>(slot, Card(7, 640, 20), Card(3, 250, 20)),
      std::make_shared<ResultAnimationInfo>(other, Card(20, 1900, 20), Card(18, 1750, 20))};
  gauges[0]->SetBarAnimationStart();
  // The first gauge has been started and stepped while the second was never started, so the skip
  // has to bring both states to the same end.
  for (int i = 0; i < 35; ++i) gauges[0]->UpdateBarAnm();
  Expedition::EndResultGauges(gauges);
  EXPECT_TRUE(gauges[0]->IsAnimationEnd());
  EXPECT_TRUE(gauges[1]->IsAnimationEnd()) << "never started, ended all the same";
  EXPECT_EQ(Text(slot, "phase4_exp/_dytext_lv"), "Lv.7");
  EXPECT_EQ(gauges[0]->ShownExp(), 640);
  // The skip leaves the level-up mark hidden even though the card rose from level 3 to 7. A gauge
  // that runs to its end by itself keeps the mark, as the test above expects.
  EXPECT_FALSE(Shown(slot, "Lvup"));
  EXPECT_TRUE(Shown(other, "phase4_exp/_dytext_lvMAX"));
  EXPECT_FALSE(Shown(other, "phase4_exp/bar"));
  // Further frames change nothing.
  EXPECT_TRUE(gauges[0]->UpdateBarAnm());
  EXPECT_EQ(gauges[0]->ShownLevel(), 7);
}

TEST_F(ExpeditionResult, TheResultScreenFillsTheMembersGauges) {
  WriteMaster("expedition_data_m");
  Serve("web/expedition/get_expedition.php");
  RegisterWithoutStartChecks<ExpeditionManager>("ExpeditionManager");
  GameLib::GameMgr::CharaDataMap cards;
  for (int32_t man_id : {101, 102}) {
    auto card = std::make_shared<StdChara::CharaDataEx>(Card(10, 950, 50));
    card->_man_id = man_id;
    // This gives heroines 3001 and 3002. Both cards start at level 10 with 950 experience, halfway
    // through that level.
    card->_chara_id = 2900 + man_id;
    cards.emplace(man_id, card);
  }
  GameLib::GameMgr::GetInstance()->SetCharaDataArray(cards);
  // The tour's answer raises card 101 by two levels and 102, in the slot under the tour's
  // level, by one.
  HttpRequest2Hooks hooks = HttpRequest2::Hooks();
  // The fixture's own step is kept and called at the end of the new one, so the counting and the
  // storing of "udres" still take place. It is captured by value because the hook runs after this
  // local has gone out of use.
  auto step = hooks.update_system_respons;
  hooks.update_system_respons = [step](Dict& res) {
    if (res.Contains("expedition_data")) {
      // The cards are changed in place while the answer is being handled. The scene must have
      // copied the old values before that, or its gauges would start at the new levels and show no
      // gain.
      auto card = GameLib::GameMgr::GetInstance()->GetCharaData(101);
      card->_lv = 12;
      card->_exp = 1130;
      auto second = GameLib::GameMgr::GetInstance()->GetCharaData(102);
      second->_lv = 11;
      second->_exp = 1010;
    }
    return step(res);
  };
  HttpRequest2::SetHooks(std::move(hooks));

  Leave(ExpeditionManager::SCENE_NAME);
  ASSERT_TRUE(StepUntil([] {
    // There may be no active scene yet while it is still loading, hence the null check before
    // asking whether it is ready.
    auto* scene = ExpeditionManager::Active();
    return scene && scene->IsPreparationEnd();
  }));
  ExpeditionManager* scene = ExpeditionManager::Active();
  engine::SceneObject* result = scene->Screen(2);
  ASSERT_TRUE(result->activeInHierarchy());
  // The contents follow the end production.
  ASSERT_TRUE(StepUntil([&] { return Shown(result, "result_title"); }));
  // This amount does not follow from the cards, whose totals rise by 180 and 60.
  EXPECT_EQ(Text(result, "Chara/_dytext_exp"), "EXP Gained(+200 exp)");
  EXPECT_EQ(Text(result, "result_title/_dytext_expeditionLv"), "Tour Lv.2");
  ASSERT_EQ(scene->Gauges().size(), 2u);
  EXPECT_TRUE(Shown(result, "Chara/slots/animation_item2/animation_root"));
  // Two members went on the tour, so the third slot stays hidden.
  EXPECT_FALSE(Shown(result, "Chara/slots/animation_item3/animation_root"));
  engine::SceneObject* first = result->Find("Chara/slots/animation_item1/animation_root");
  engine::SceneObject* second = result->Find("Chara/slots/animation_item2/animation_root");
  EXPECT_EQ(Text(first, "phase4_exp/_dytext_lv"), "Lv.10") << "starts from before the fetch";
  // The member area's animation brings the slots in one after another, each member's gauge
  // starting as her slot lands.
  ASSERT_TRUE(StepUntil([&] { return scene->Gauges()[0]->IsBarAnimationStart(); }));
  EXPECT_FALSE(scene->Gauges()[1]->IsBarAnimationStart());
  EXPECT_LT(second->localScale().x, 0.5f) << "the second slot has not come in yet";
  ASSERT_TRUE(StepUntil([&] { return scene->Gauges()[1]->IsBarAnimationStart(); }));
  // The comparison is exact, so the slot's animation has to land on a scale of 1 and not merely
  // close to it.
  ASSERT_TRUE(StepUntil([&] { return second->localScale().x == 1.0f; }));
  // Level 11 lies between the first card's 10 and its final 12, so the picture is taken while that
  // gauge is still on its way.
  ASSERT_TRUE(StepUntil([&] { return scene->Gauges()[0]->ShownLevel() == 11; }));
  testsupport::Screenshot shot(h.engine());
  h.Step(2);
  EXPECT_FALSE(shot.Save("expedition_result_gauges").empty());
  // The screen's texts, the tour's level and the members' level-up marks among them, are each
  // drawn clear of the others.
  ASSERT_TRUE(StepUntil([&] { return scene->Gauges()[1]->ShownLevel() == 11; }));
  // Both level-up marks have to be up before the labels are gathered, otherwise their texts would
  // be left out of the overlap check.
  ASSERT_TRUE(Shown(first, "Lvup"));
  ASSERT_TRUE(Shown(result, "Chara/slots/animation_item2/animation_root/Lvup"));
  std::vector<const engine::TextLabel*> shown;
  for (const engine::TextLabel* label : result->GetComponentsInChildren<engine::TextLabel>())
    if (!label->text().empty()) shown.push_back(label);
  // Starting b at a + 1 compares each pair once and no label with itself.
  for (size_t a = 0; a < shown.size(); ++a)
    for (size_t b = a + 1; b < shown.size(); ++b) {
      const engine::Bounds x = shown[a]->bounds(), y = shown[b]->bounds();
      // Two boxes overlap only when their ranges cross on both axes. The comparisons are strict,
      // so labels that merely touch pass: for ranges 0 to 1 and 1 to 2, the test 1 < 1 is false.
      EXPECT_FALSE(x.min().x < y.max().x && y.min().x < x.max().x && x.min().y < y.max().y &&
                   y.min().y < x.max().y)
          << shown[a]->gameObject()->Path() << " \"" << shown[a]->text() << "\" overlaps "
          << shown[b]->gameObject()->Path() << " \"" << shown[b]->text() << "\"";
    }
  // A tap on the back area ends both at once.
  ASSERT_TRUE(h.TapOn("ExpeditionManager/expedition_result/alpha_dark"));
  h.Step(2);
  EXPECT_TRUE(scene->Gauges()[0]->IsAnimationEnd());
  EXPECT_TRUE(scene->Gauges()[1]->IsAnimationEnd());
  // The first gauge was last awaited at level 11, so reading 12 here shows that the tap took it to
  // its final value.
  EXPECT_EQ(Text(first, "phase4_exp/_dytext_lv"), "Lv.12");
  EXPECT_FALSE(AudioManager::IsPlaySe("se_0080"));
  // A reward's slot holds its large icon: an item picture as the art set draws it (96 pixels
  // at 100 a unit) at the icon's size stays inside the slot's plate.
  engine::SceneObject* slot = result->Find("Item/animation_root/animation_item1/item");
  ASSERT_TRUE(slot && slot->activeInHierarchy());
  auto* picture = slot->Find("Icon/icon")->GetComponent<engine::SpriteRenderer>();
  auto texture = engine::Texture::Create(96, 96, engine::Color::White(), "item96");
  // The test puts in a picture of its own so that the bounds come from a known size: 96 pixels at
  // 100 a unit is 0.96 units before the icon object's scale is applied.
  picture->SetSprite(engine::Sprite::Create(texture, {0, 0, 96, 96}, {0.5f, 0.5f}, 100.0f, "item96"));
  const engine::Bounds icon = picture->bounds();
  const engine::Bounds plate = slot->Find("plate")->GetComponent<engine::SpriteRenderer>()->bounds();
  // Only the top and bottom edges are compared, and the margin of 0.001 units absorbs float
  // rounding when the edges coincide.
  EXPECT_LE(icon.max().y, plate.max().y + 1e-3f) << "the icon runs over the slot's top";
  EXPECT_GE(icon.min().y, plate.min().y - 1e-3f) << "the icon runs over the slot's foot";
}

}  // namespace
