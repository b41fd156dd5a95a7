/*
 * Checks colour texts and names, the fading of an object tree, and the rarity emblems with their
 * growth gauge. The colour tests are plain tables. The fading test builds a tree with a visible
 * and a hidden branch and compares colours after each frame. The emblem tests install a small
 * table of growth rows as the display services, build seven emblems as an editor would, and then
 * read which emblems are active and what their gauges hold after each SetRarity call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/ColorManager.h"
#include "display/DisplayServices.h"
#include "display/motion/ColorSetter.h"
#include "display/sprite/BarSpriteRenderer.h"
#include "display/text/TextUnit.h"
#include "display/widget/RarityEmblem.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/Harness.h"

namespace {

using engine::Color;

TEST(ColorManager, ColourTexts) {
  struct Case {
    const char* text;
    Color color;
  };
  // A colour text is "#" and exactly six hex digits in either case; each pair is divided by 255,
  // so "13" is 19 / 255. A missing "#", five or seven digits, or a letter past f gives the clear
  // colour.
  const Case cases[] = {
      {"#137b09", {19 / 255.0f, 123 / 255.0f, 9 / 255.0f, 1.0f}},
      {"#FFFFFF", {1, 1, 1, 1}},
      {"#00a8FF", {0, 168 / 255.0f, 1, 1}},
      {"137b09", Color::Clear()},
      {"#137b0", Color::Clear()},
      {"#137b099", Color::Clear()},
      {"#12345g", Color::Clear()},
      {"", Color::Clear()},
  };
  for (const Case& c : cases) EXPECT_EQ(ColorManager::GetColor(c.text), c.color) << c.text;
}

TEST(ColorManager, NamedColours) {
  struct Case {
    const char* name;
    std::string_view text;
  };
  // Names match by listed spelling, not by ignoring case: "DarkGray" and "darkgray" are known, but
  // "dArkgray" falls through to white like an unknown name.
  const Case cases[] = {
      {"DarkGray", "#BFBFBF"},  {"darkgray", ColorManager::COLOR_DARKGRAY},
      {"LIGHTGRAY", "#3F3F3F"}, {"Pink", ColorManager::COLOR_PINK},
      {"yellow", "#FFDD00"},    {"Red", "#FF0000"},
      {"purple", "#FFFFFF"},    {"dArkgray", "#FFFFFF"},  // unlisted spellings: white
      {"", "#FFFFFF"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ColorManager::GetNormalColor(c.name), ColorManager::GetColor(c.text)) << c.name;
}

// The sprite and text colours all differ from each other and from white, so a setter that
// overwrote red, green or blue instead of alpha alone would be caught.
TEST(ColorSetter, TreeStartsClearAndTakesTheAlpha) {
  testsupport::Harness h;
  auto* root = engine::CreateObject("group");
  auto* spr = root->AddComponent<engine::SpriteRenderer>();
  spr->SetColor({1.0f, 0.5f, 0.25f, 1.0f});
  auto* text = engine::CreateObject("label", root)->AddComponent<TextUnit>();
  text->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
  // A hidden branch: its text fades with the tree, its sprite is left alone.
  engine::SceneObject* hidden = engine::CreateObject("hidden", root);
  auto* hidden_text = engine::CreateObject("label", hidden)->AddComponent<TextUnit>();
  hidden_text->SetColor({0.9f, 0.8f, 0.7f, 1.0f});
  auto* hidden_spr = hidden->AddComponent<engine::SpriteRenderer>();
  hidden_spr->SetColor({0.1f, 0.1f, 0.1f, 1.0f});
  hidden->SetActive(false);
  // Added last, when the tree is complete and the branch already hidden, so its start in the next
  // frame meets both kinds of child.
  auto* setter = root->AddComponent<ColorSetter>();
  h.Step();
  EXPECT_EQ(spr->color(), (Color{1.0f, 0.5f, 0.25f, 0.0f}));
  EXPECT_FLOAT_EQ(text->GetColor().a, 0.0f);
  EXPECT_EQ(hidden_text->GetColor(), (Color{0.9f, 0.8f, 0.7f, 0.0f}));
  EXPECT_FLOAT_EQ(hidden_spr->color().a, 1.0f);
  h.Step(3);
  EXPECT_FLOAT_EQ(spr->color().a, 0.0f);  // cleared once, stays clear
  // The three ones do not reach the tree: the sprite keeps 1, 0.5 and 0.25 and takes only the 0.5
  // alpha, in the next frame.
  setter->SetColor(1, 1, 1, 0.5f);
  h.Step();
  EXPECT_EQ(spr->color(), (Color{1.0f, 0.5f, 0.25f, 0.5f}));
  EXPECT_EQ(text->GetColor(), (Color{0.2f, 0.4f, 0.6f, 0.5f}));
  EXPECT_EQ(hidden_text->GetColor(), (Color{0.9f, 0.8f, 0.7f, 0.5f}));
  // Takes effect inside the call; no frame is stepped before the checks.
  setter->Init(true, true);  // forced clearing
  EXPECT_FLOAT_EQ(spr->color().a, 0.0f);
  EXPECT_FLOAT_EQ(hidden_text->GetColor().a, 0.0f);
}

// Growth rows for the tests, each with a rarity, the experience where it starts and the one where
// it ends. Rarity 5 is left out on purpose for the test of a missing row.
class GrowRows : public DisplayServices {
 public:
  std::vector<GrowRarityRow> rows{{2, 0, 300}, {3, 300, 800}, {4, 800, 1500}, {6, 2000, 3000}};
  std::optional<GrowRarityRow> GetGrowRarityData(int32_t rarity) const override {
    for (const auto& r : rows)
      if (r._rarity == rarity) return r;
    return std::nullopt;
  }
  // Picks the row with the highest start not above the experience, whatever the order of the rows:
  // 550 passes 0 and 300 but not 800, so it gives rarity 3. The end of a row is not looked at, so
  // 1700 still gives rarity 4. Below 0 there is no row.
  std::optional<GrowRarityRow> GetGrowRarityData_fromExp(int32_t exp) const override {
    std::optional<GrowRarityRow> found;
    for (const auto& r : rows)
      if (r._exp <= exp && (!found || r._exp > found->_exp)) found = r;
    return found;
  }
};

// SetRarity accepts a card type by its member names, so this small struct is enough for the gauge
// tests.
struct Card {
  int32_t _rarity;
  int32_t _rank_exp;
};

class RarityEmblemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DisplayServices::Install(std::make_shared<GrowRows>());
    auto bar_sprite = engine::Sprite::Create(engine::Texture::Create(100, 10, Color::White()),
                                             {0, 0, 100, 10}, {0.5f, 0.5f});
    root = engine::CreateObject("emblem_root");
    emblem = root->AddComponent<RarityEmblem>();
    // Index i holds rarity i + 1 in both the emblem array and the gauge list. Each emblem needs
    // its children named "img" and "bar": the picture is looked up by that name.
    for (int i = 0; i < 7; ++i) {
      engine::SceneObject* e = engine::CreateObject("rarity" + std::to_string(i + 1), root);
      engine::CreateObject("img", e)->AddComponent<engine::SpriteRenderer>();
      auto* bar_obj = engine::CreateObject("bar", e);
      bar_obj->AddComponent<engine::SpriteRenderer>()->SetSprite(bar_sprite);
      editor.push_back(e);
      emblem->_obj_rarity[static_cast<size_t>(i)] = e;
      emblem->_bar_gauge.emplace_back(bar_obj->AddComponent<SpriteUtil::BarSpriteRenderer>());
    }
  }
  void TearDown() override { DisplayServices::Install(nullptr); }

  // The rarities whose emblem shows ("7" is the copy standing in for the seventh).
  std::vector<int> Shown() const {
    // The two accessors count differently: emblem takes an index from 0, while emblemPlus takes
    // the rarity itself, 8 to 14. Either may give null, which counts as not shown.
    std::vector<int> out;
    for (int i = 0; i < 7; ++i)
      if (emblem->emblem(i) && emblem->emblem(i)->activeSelf()) out.push_back(i + 1);
    for (int r = 8; r <= 14; ++r)
      if (emblem->emblemPlus(r) && emblem->emblemPlus(r)->activeSelf()) out.push_back(r);
    return out;
  }
  std::string Picture(engine::SceneObject* e) const {
    auto* spr = e->Find("img")->GetComponent<engine::SpriteRenderer>();
    return spr->sprite() ? spr->sprite()->name() : "";
  }
  SpriteUtil::BarSpriteRenderer* Bar(int rarity) const {
    return emblem->_bar_gauge[static_cast<size_t>(rarity - 1)].get();
  }

  testsupport::Harness h;
  engine::SceneObject* root = nullptr;
  RarityEmblem* emblem = nullptr;
  std::vector<engine::SceneObject*> editor;
};

TEST_F(RarityEmblemTest, ShowsOneEmblemPerRarity) {
  emblem->SetRarity(7);
  EXPECT_EQ(Shown(), std::vector<int>{7});
  // The seventh slot now holds a copy, and the editor's object stays hidden so that two emblems
  // never show for rarity 7.
  EXPECT_NE(emblem->emblem(6), editor[6]);
  EXPECT_FALSE(editor[6]->activeSelf());
  EXPECT_EQ(Picture(emblem->emblem(6)), "rarity_nr_0");
  emblem->SetRarity(14);
  EXPECT_EQ(Shown(), std::vector<int>{14});
  EXPECT_EQ(Picture(emblem->emblemPlus(14)), "rarity_snr");
  // Rarity 9 is not the one showing, yet its copy already has its own picture.
  EXPECT_EQ(Picture(emblem->emblemPlus(9)), "rarity_nr_2");
  emblem->SetRarity(3);
  EXPECT_EQ(Shown(), std::vector<int>{3});
  for (int none : {0, 15, -1}) {
    emblem->SetRarity(none);
    EXPECT_TRUE(Shown().empty()) << none;
  }
  // Seven editor objects plus one copy for the seventh and seven for rarities 8 to 14. Repeated
  // SetRarity calls must not add more.
  EXPECT_EQ(root->childCount(), 7 + 8);  // the copies are made once
}

TEST_F(RarityEmblemTest, CardGrowthGauge) {
  emblem->SetRarity(Card{2, 150});
  EXPECT_FLOAT_EQ(Bar(2)->Val(), 150.0f);
  EXPECT_FLOAT_EQ(Bar(2)->MaxVal(), 300.0f);
  // The gauge counts from the start of the row: 550 - 300 = 250, out of 800 - 300 = 500.
  emblem->SetRarity(Card{3, 550});
  EXPECT_FLOAT_EQ(Bar(3)->Val(), 250.0f);
  EXPECT_FLOAT_EQ(Bar(3)->MaxVal(), 500.0f);
  // At the top rarity (MAX_CHARA_RARITY, 7 by default) only the emblem shows.
  emblem->SetRarity(Card{7, 99999});
  EXPECT_EQ(Shown(), std::vector<int>{7});
  // Had the card's experience been used, the gauge would not still read 100.
  EXPECT_FLOAT_EQ(Bar(7)->Val(), 100.0f);
  // No growth row: the gauge stays as it was.
  emblem->SetRarity(Card{5, 10});
  EXPECT_EQ(Shown(), std::vector<int>{5});
  EXPECT_FLOAT_EQ(Bar(5)->Val(), 100.0f);
}

// Here the rarity itself is found from the experience; 550 must give the same emblem and gauge as
// a card of rarity 3 with 550.
TEST_F(RarityEmblemTest, RarityFromExperience) {
  emblem->SetRarity_fromExp(550);
  EXPECT_EQ(Shown(), std::vector<int>{3});
  EXPECT_FLOAT_EQ(Bar(3)->Val(), 250.0f);
  EXPECT_FLOAT_EQ(Bar(3)->MaxVal(), 500.0f);
  emblem->SetRarity_fromExp(-10);  // below every row: no emblem at all
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(emblem->rarity(), -1);
}

}  // namespace
