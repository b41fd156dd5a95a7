// The result slots' dress: the rarity letter by rarity, the rarity-point digits, and the gauge
// from the card before the draw to the card after it.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/charamaster/CharaMasters.h"
#include "data/master/MasterTables.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "scout/draw/ScoutDrawComponents.h"
#include "scout/draw/result/RarityIcon.h"
#include "scout/draw/result/ResultMarks.h"
#include "scout/draw/result/ScoutResultIcon.h"
#include "tests/data/chara/CharaMasterRows.h"
#include "tests/home/HomeFixture.h"

namespace {

using ScoutResult::RarityIcon;
using ScoutResult::ScoutResultIcon;
using Entry = GameLib::ScoutResultData::ScoutCharaData;

// Each test gets a new icon from the shipped prefab and a small growth table. A card's gauge runs
// in a fixed order: setData, then onEndFadeInCallback to start it, then updateAnimation once a
// step until it finishes or stops.
class ScoutResultIconTest : public hometest::HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    RegisterScoutDrawComponents();
    // The rows carry the experience range of each rarity: 2 runs from 0 to 100 and 3 from 100 to
    // 300. Rarities 4 and 5 are left out on purpose, since the test of a missing row depends on
    // the gap.
    ASSERT_TRUE(CharaMasters::SetCharaGrowRarityData(charatest::Table(
        {charatest::GrowthRow(2, 0, 100, 1), charatest::GrowthRow(3, 100, 300, 1),
         charatest::GrowthRow(6, 900, 1000, 1), charatest::GrowthRow(7, 1000, 1100, 1)})));
    engine::SceneObject* obj = engine::Instantiate("Prefabs/Scout/ScoutResultIcon");
    ASSERT_TRUE(obj);
    icon = obj->GetComponent<ScoutResultIcon>();
    ASSERT_TRUE(icon);
    h.Step();
  }
  void TearDown() override {
    // The master tables are one shared instance, so these few rows would otherwise stay for the
    // tests that follow.
    GameLib::MasterTables::Instance().Clear();
    HomeTest::TearDown();
  }
  // The experience is a running total over all rarities, not a count within one: a rarity 3 card
  // with 150 stands 50 into its row of 100 to 300.
  static StdChara::CharaDataEx Card(int32_t rarity, int32_t exp) {
    StdChara::CharaDataEx card;
    card._chara_id = 3001;
    card._rarity = rarity;
    card._rank_exp = exp;
    return card;
  }
  // A null card before the draw marks a new character, which has no gain to play. The entry shares
  // ownership of the earlier card.
  static Entry Drawn(std::shared_ptr<const StdChara::CharaDataEx> before, bool drop) {
    Entry entry;
    entry.DataType = 1;
    entry.CharaId = 3001;
    entry.IsDrop = drop;
    entry.PrevCharaData = std::move(before);
    return entry;
  }
  // Reads the object's own switch and ignores its parents. A path that does not exist also gives
  // false, so expecting false cannot tell a hidden mark from a missing one.
  bool Shown(const char* path) const {
    engine::SceneObject* obj = icon->gameObject()->Find(path);
    return obj && obj->activeSelf();
  }
  // Steps until the gauge finishes; the number of steps, or -1 when it stopped without.
  int RunGauge(int* bursts = nullptr) {
    // The limit keeps a gauge that never ends from hanging the test; running into it gives -1, the
    // same as an early stop.
    for (int step = 1; step <= 1000; ++step) {
      // Taken before the update so that a rise within this step can be seen. The count is added to
      // the caller's number, which must start at 0, and a step that rose two rarities would count
      // once.
      const int32_t rarity = icon->NowRarity();
      const bool done = icon->updateAnimation();
      if (bursts && icon->NowRarity() != rarity) ++*bursts;
      // Tested before the running state, because a gauge that has just finished may no longer be
      // running and would then be taken for one that stopped early.
      if (done) return step;
      if (!icon->IsAnimationRunning()) return -1;
    }
    return -1;
  }
  // Not owned: it points into the instantiated scene object.
  ScoutResultIcon* icon = nullptr;
};

// Another folder's layout holds the letters without naming the icon; the icon added later
// takes them by their names.
TEST_F(ScoutResultIconTest, AnAddedIconFindsItsLettersByName) {
  engine::SceneObject* holder = engine::CreateObject("rarity_icons");
  // All letters start hidden, so any that shows was switched on by SetRarity.
  for (const char* name :
       {"rarity_r", "rarity_e", "rarity_g", "rarity_f", "rarity_lr", "rarity_nr"})
    engine::CreateObject(name, holder)->SetActive(false);
  auto* letters = holder->AddComponent<RarityIcon>();
  // Must come after the children are created, since it looks them up by name at the time of the
  // call.
  letters->FindLetters();
  for (const auto& [rarity, name] :
       {std::pair{3, "rarity_e"}, {6, "rarity_lr"}, {7, "rarity_nr"}}) {
    letters->SetRarity(rarity);
    EXPECT_EQ(letters->Shown(), holder->Find(name)) << rarity;
  }
  // Rarity 1 has no letter, so this must also hide the one left from rarity 7.
  letters->SetRarity(1);
  EXPECT_FALSE(letters->Shown());
}

TEST_F(ScoutResultIconTest, TheLetterFollowsTheRarity) {
  RarityIcon* letters = icon->GetRarityIcon();
  ASSERT_TRUE(letters);
  struct Case {
    int32_t rarity;
    const char* shown;
  };
  // One icon goes through all the cases in turn. The last one, 15, follows 7 and so shows that a
  // rarity beyond the letters clears the previous letter instead of keeping it.
  const Case cases[] = {{0, nullptr},    {1, nullptr},     {2, "rarity_r"},
                        {5, "rarity_f"}, {7, "rarity_nr"}, {15, nullptr}};
  for (const Case& c : cases) {
    letters->SetRarity(c.rarity);
    engine::SceneObject* shown = letters->Shown();
    if (c.shown) {
      ASSERT_TRUE(shown) << c.rarity;
      EXPECT_EQ(shown, letters->gameObject()->Find(c.shown)) << c.rarity;
    } else {
      EXPECT_FALSE(shown) << c.rarity;
    }
  }
  // Two rarities above 7 in a row: the first letter has to be switched off when the second comes
  // on.
  letters->SetRarity(8);
  letters->SetRarity(9);
  ASSERT_TRUE(letters->Letter(8) && letters->Letter(9));
  EXPECT_FALSE(letters->Letter(8)->activeSelf());
  EXPECT_TRUE(letters->Letter(9)->activeSelf());
  EXPECT_EQ(letters->Shown(), letters->Letter(9)) << "only the one of the rarity";
  // Rarity 14 was never set on this icon, yet its letter can already be asked for.
  EXPECT_TRUE(letters->Letter(14));
}

// Rarities above the top rank show a copy of its letter carrying the shipped picture of that
// rarity instead of the copied text.
TEST_F(ScoutResultIconTest, LettersAboveTheTopRankShowTheirPictures) {
  RarityIcon* letters = icon->GetRarityIcon();
  ASSERT_TRUE(letters);
  // Up to 13 the picture's number is the rarity less 7, so 10 takes number 3. Rarity 14 leaves the
  // pattern and has a name of its own.
  const std::pair<int32_t, const char*> cases[] = {{8, "scout_rarity_nr_1"},
                                                   {10, "scout_rarity_nr_3"},
                                                   {13, "scout_rarity_nr_6"},
                                                   {14, "scout_rarity_snr"}};
  for (const auto& [rarity, sprite] : cases) {
    letters->SetRarity(rarity);
    engine::SceneObject* shown = letters->Shown();
    ASSERT_TRUE(shown) << rarity;
    EXPECT_EQ(shown, letters->Letter(rarity)) << rarity;
    engine::SceneObject* img = shown->Find("img");
    ASSERT_TRUE(img) << rarity;
    const auto& picture = img->GetComponent<engine::SpriteRenderer>()->sprite();
    ASSERT_TRUE(picture) << rarity;
    EXPECT_EQ(picture->name(), sprite);
    EXPECT_FALSE(shown->GetComponent<engine::TextLabel>()->enabled()) << rarity;
  }
  // The higher letters are copies of this one. Its text must still be on and its picture empty, or
  // a change meant for a copy has reached the original.
  letters->SetRarity(7);
  EXPECT_TRUE(letters->Shown()->GetComponent<engine::TextLabel>()->enabled());
  EXPECT_FALSE(letters->Shown()->Find("img")->GetComponent<engine::SpriteRenderer>()->sprite());
  // A logged error that names icondata fails the test even where the sprites above came out right.
  for (const std::string& error : h.errors())
    EXPECT_EQ(error.find("icondata"), std::string::npos) << error;
}

TEST_F(ScoutResultIconTest, RarityPointsArePackedFromTheLeft) {
  icon->setData(Card(3, 150), Drawn(nullptr, false));
  // There is room for three digits, and a longer number keeps its first ones: 1234 shows as 123.
  // The zero after it proves that old digits are cleared, and a negative number shows nothing
  // either.
  const std::pair<int32_t, std::string> cases[] = {{7, "7"},      {45, "45"}, {120, "120"},
                                                   {1234, "123"}, {0, ""},    {-3, ""}};
  for (const auto& [points, digits] : cases) {
    icon->SetPlusRankExp(points);
    EXPECT_EQ(icon->ShownRarityPoints(), digits) << points;
  }
}

// The points sit beside the gauge they feed, off the card's picture, whose initials run along
// its foot, and inside the slot's width.
TEST_F(ScoutResultIconTest, RarityPointsStayClearOfThePictureAndTheGauge) {
  icon->setData(Card(3, 150), Drawn(nullptr, false));
  // Three digits fill every place, which is the widest the points can get.
  icon->SetPlusRankExp(100);
  h.Step();
  const auto box = [this](const char* path) {
    return icon->gameObject()->Find(path)->GetComponent<engine::SpriteRenderer>()->bounds();
  };
  const engine::Bounds picture = box("icon/plate"), bar = box("gauge/bar/back"),
                       name = box("name_back/plate");
  // Strict comparisons let boxes touch: one that ends at x = 1 does not overlap one that starts
  // there.
  const auto overlap = [](const engine::Bounds& a, const engine::Bounds& b) {
    return a.min().x < b.max().x && b.min().x < a.max().x && a.min().y < b.max().y &&
           b.min().y < a.max().y;
  };
  int shown = 0;
  for (auto* label : icon->gameObject()
                         ->Find(ScoutResultIcon::kRarityPoint)
                         ->GetComponentsInChildren<engine::TextLabel>()) {
    if (!label->isActiveAndEnabled()) continue;
    ++shown;
    const engine::Bounds text = label->bounds();
    EXPECT_FALSE(overlap(text, picture)) << label->text() << " covers the picture";
    EXPECT_FALSE(overlap(text, bar)) << label->text() << " covers the gauge";
    EXPECT_GE(text.min().x, name.min().x) << label->text();
    EXPECT_LE(text.max().x, name.max().x) << label->text();
  }
  // Without this count, a loop that met no visible label would pass with nothing checked.
  EXPECT_EQ(shown, 4) << "the caption and three digits";
}

TEST_F(ScoutResultIconTest, ANewCardEndsOnItsFirstStepWithTheDrop) {
  icon->setData(Card(3, 150), Drawn(nullptr, true));
  EXPECT_EQ(icon->ShownRarityPoints(), "") << "no points without a card before";
  // Updating alone does not start the gauge; only the end of the fade-in does.
  EXPECT_FALSE(icon->updateAnimation()) << "not running before the fade-in ends";
  icon->onEndFadeInCallback();
  EXPECT_FALSE(Shown("drop"));
  // With no card before, there is nothing to fill, so the first update finishes, shows the drop
  // mark and stands at the card's own 150.
  EXPECT_EQ(RunGauge(), 1);
  EXPECT_TRUE(Shown("drop"));
  EXPECT_EQ(icon->NowRarityExp(), 150);
  EXPECT_FALSE(icon->updateAnimation()) << "a finished gauge stays";
}

TEST_F(ScoutResultIconTest, AGainAcrossTheRowRaisesTheLetterOnce) {
  // From 90 to 110 is a gain of 20, which takes 10 steps of 2. The row of rarity 2 ends at 100, so
  // the letter rises once on the way.
  auto before = std::make_shared<StdChara::CharaDataEx>(Card(2, 90));
  icon->setData(Card(3, 110), Drawn(before, false));
  EXPECT_EQ(icon->ShownRarityPoints(), "20");
  // The icon opens with the letter of the card before the draw, although setData was given the new
  // one.
  EXPECT_EQ(icon->GetRarityIcon()->Shown(), icon->GetRarityIcon()->Letter(2));
  icon->onEndFadeInCallback();
  int bursts = 0;
  EXPECT_EQ(RunGauge(&bursts), 10) << "2 points a step";
  EXPECT_EQ(bursts, 1);
  EXPECT_TRUE(Shown("rarity_up"));
  EXPECT_EQ(icon->GetRarityIcon()->Shown(), icon->GetRarityIcon()->Letter(3));
  EXPECT_FALSE(Shown("drop")) << "no drop, no drop mark";
  EXPECT_EQ(icon->NowRarity(), 3);
  EXPECT_EQ(icon->NowRarityExp(), 110);
  // The burst goes once played: the letter and the face stay clear.
  engine::SceneObject* burst = icon->gameObject()->Find("rarity_up");
  // Accepts either way for the burst to end, by its labels going inactive or by the object itself
  // being switched off.
  const auto drawn = [burst] {
    return !burst->GetComponentsInChildren<engine::TextLabel>(false).empty() &&
           burst->activeInHierarchy();
  };
  EXPECT_TRUE(drawn());
  h.Step(120);
  EXPECT_FALSE(drawn());
}

TEST_F(ScoutResultIconTest, ReachingTheTopRarityFillsTheBarAndStops) {
  // Row 6 ends at 1000, so 10 of the 60 points gained bring the gauge to rarity 7. It stops there
  // without updateAnimation ever returning true, so the drop mark stays hidden although the entry
  // has a drop.
  auto before = std::make_shared<StdChara::CharaDataEx>(Card(6, 990));
  icon->setData(Card(7, 1050), Drawn(before, true));
  icon->onEndFadeInCallback();
  EXPECT_EQ(RunGauge(), -1) << "stopped at the top, not finished";
  EXPECT_EQ(icon->NowRarity(), 7);
  EXPECT_FALSE(Shown("drop")) << "the end was not reached in that step";
}

TEST_F(ScoutResultIconTest, AMissingGrowthRowEndsTheGaugeWhereTheCardEnds) {
  struct Case {
    int32_t from_rarity, from_exp, to_rarity, to_exp;
  } cases[] = {{3, 290, 5, 500},   // rises into rarity 4, which has no row
               {4, 400, 5, 480}};  // starts without one
  // Both cases use the same icon, so the second also shows that setData and the fade-in start a
  // finished gauge again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from_rarity);
    auto before = std::make_shared<StdChara::CharaDataEx>(Card(c.from_rarity, c.from_exp));
    icon->setData(Card(c.to_rarity, c.to_exp), Drawn(before, true));
    icon->onEndFadeInCallback();
    // A positive count means updateAnimation returned true. From 290 the gauge meets the end of
    // row 3 at 300, finds no row for rarity 4 and goes straight to the final card, rarity 5 with
    // 500.
    EXPECT_GT(RunGauge(), 0) << "the gauge finishes instead of running on";
    EXPECT_EQ(icon->NowRarity(), c.to_rarity);
    EXPECT_EQ(icon->NowRarityExp(), c.to_exp);
    EXPECT_EQ(icon->GetRarityIcon()->Shown(), icon->GetRarityIcon()->Letter(c.to_rarity));
    EXPECT_TRUE(Shown("drop"));
    EXPECT_FALSE(icon->updateAnimation());
  }
}

TEST_F(ScoutResultIconTest, AnItemShowsItsCountAndNoGauge) {
  Entry gold;
  gold.DataType = 3;
  gold.CharaId = 0;
  gold.Num = 500;
  icon->setData_Item(gold);
  // The same callback that starts a card's gauge must start nothing for an item.
  icon->onEndFadeInCallback();
  EXPECT_FALSE(icon->updateAnimation());
  EXPECT_TRUE(Shown("number"));
  EXPECT_TRUE(Shown("number/by"));
  EXPECT_FALSE(Shown("rarity_icon"));
  EXPECT_FALSE(Shown("name_back"));
  EXPECT_FALSE(Shown("gauge/bar"));
  // Nothing of the gauge is drawn, its backdrop neither.
  for (auto* sprite :
       icon->gameObject()->Find("gauge")->GetComponentsInChildren<engine::SpriteRenderer>(true))
    EXPECT_FALSE(sprite->gameObject()->activeInHierarchy()) << sprite->gameObject()->Path();
}

// What the count draws, read from its labels: the digits from the left, "x" for the sign
// where it stands among them; any other label drawn shows as "?".
std::string DrawnCount(engine::SceneObject* number) {
  // Position comes first in each pair, so sorting puts the labels in the order they are read on
  // screen, whatever their order in the hierarchy.
  std::vector<std::pair<float, std::string>> drawn;
  // Inactive labels are left out, so spare digit places do not add to the text.
  for (auto* label : number->GetComponentsInChildren<engine::TextLabel>(false)) {
    const std::string& text = label->text();
    const bool digit = text.size() == 1 && text[0] >= '0' && text[0] <= '9';
    // The digit test comes first, and a label holding several characters is no digit, so it shows
    // as "?" unless it is the sign. The sign and the labels 5, 0, 0 to its right give "x500".
    drawn.emplace_back(label->gameObject()->position().x, digit ? text
                                                          : label->gameObject()->name() == "by"
                                                              ? "x"
                                                              : "?");
  }
  std::sort(drawn.begin(), drawn.end());
  std::string shown;
  for (const auto& [x, text] : drawn) shown += text;
  return shown;
}

TEST_F(ScoutResultIconTest, AnItemCountShowsEveryDigitAfterItsSign) {
  // Unlike the rarity points, a count is not cut: 1234567 must show all seven digits. The numbers
  // grow on one icon, so places have to be added to what the previous count used.
  for (const int32_t num : {3, 500, 1000, 25000, 1234567}) {
    SCOPED_TRACE(num);
    Entry gold;
    gold.DataType = 3;
    gold.Num = num;
    icon->setData_Item(gold);
    EXPECT_EQ(DrawnCount(icon->gameObject()->Find("number")), "x" + std::to_string(num));
  }
}

TEST_F(ScoutResultIconTest, TheRoleMarkIsThePlayersForPlayingCardsOnly) {
  // The component's fields name its children. The player mark starts hidden and the other two
  // visible, so the first case must switch all three.
  engine::SceneObject* obj = engine::InstantiateFromText("role", R"({
    "name": "role",
    "components": [{"type": "IconRoleText", "_stuff": "stuff", "_player": "player",
                    "_manager": "manager"}],
    "children": [{"name": "stuff"}, {"name": "player", "active": false}, {"name": "manager"}]})");
  ASSERT_TRUE(obj);
  auto* role = obj->GetComponent<ScoutResult::IconRoleText>();
  struct Case {
    int32_t chara_id;
    bool player;
  } const cases[] = {{3001, true}, {50, false}, {0, false}, {3001, true}};
  // The last case repeats the first, to show that the mark returns after cards that hid it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chara_id);
    StdChara::CharaDataEx card = Card(2, 0);
    card._chara_id = c.chara_id;
    role->SetData(card);
    EXPECT_EQ(obj->Find("player")->activeSelf(), c.player);
    EXPECT_FALSE(obj->Find("stuff")->activeSelf());
    EXPECT_FALSE(obj->Find("manager")->activeSelf());
  }
}

TEST_F(ScoutResultIconTest, ThePositionMarkSwitchesAndTakesTheLayerOfItsSprites) {
  engine::SceneObject* obj = engine::InstantiateFromText("position", R"({
    "name": "position",
    "components": [{"type": "ScoutPositionIcon", "_obj_on": "on", "_obj_off": "off"}],
    "children": [{"name": "on", "components": [{"type": "SpriteRenderer", "sortingOrder": 3}]},
                 {"name": "off", "components": [{"type": "SpriteRenderer", "sortingOrder": 3}]}]})");
  ASSERT_TRUE(obj);
  auto* position = obj->GetComponent<ScoutPositionIcon>();
  // Both children start active, so the first call already has to switch one off; the return to
  // true checks both directions.
  for (bool on : {true, false, true}) {
    position->SetSwitch(on);
    EXPECT_EQ(obj->Find("on")->activeSelf(), on);
    EXPECT_EQ(obj->Find("off")->activeSelf(), !on);
  }
  // The given order replaces the sprite's own: 3 becomes 40, not 43.
  position->SetSpriteLayer("front", 40);
  const auto* sprite = obj->Find("on")->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(sprite->sortingLayerName(), "front");
  EXPECT_EQ(sprite->sortingOrder(), 40);
}

}  // namespace
