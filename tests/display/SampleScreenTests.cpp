/*
 * Builds one screen of labels, digit-picture numbers, gauges, bars and rarity emblems, draws it,
 * saves a screenshot and checks some texts and one pixel. The helpers put together by hand the
 * object trees the widgets work on: named children, sprites cut from shared sheets and sorting
 * orders that stack them. The numbers shown come partly from direct calls and partly from the
 * installed services and the user data. Those two are process-wide, so the test fills them before
 * it makes a widget and resets them when it ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "data/user/UserData.h"
#include "display/DisplayServices.h"
#include "display/sprite/BarSpriteRenderer.h"
#include "display/sprite/SpriteManager.h"
#include "display/text/TextUnit.h"
#include "display/widget/Gauge.h"
#include "display/widget/ImageNumber.h"
#include "display/widget/NumberDisp.h"
#include "display/widget/NumericObj.h"
#include "display/widget/RarityEmblem.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "foundation/record/Value.h"
#include "tests/support/Harness.h"
#include "tests/support/pictures/Screenshot.h"

namespace {

constexpr const char* kDigits = "Texture/Parts/icondata";
constexpr const char* kGauge = "Texture/Parts/gauge";
constexpr const char* kEmblems = "Texture/Icon/rarity_materials";

// A null parent puts the picture at the top of the scene. The default order 5 lies above the
// backdrop's 0 and leaves room for layers on either side. The returned renderer belongs to its
// object.
engine::SpriteRenderer* Picture(const std::string& name, engine::SceneObject* parent,
                                std::shared_ptr<engine::Sprite> sprite, engine::Vec3 pos,
                                int order = 5) {
  engine::SceneObject* obj = engine::CreateObject(name, parent);
  obj->SetLocalPosition(pos);
  auto* spr = obj->AddComponent<engine::SpriteRenderer>();
  spr->SetSprite(std::move(sprite));
  spr->SetSortingOrder(order);
  return spr;
}

// The text is anchored at the middle of its left edge, so labels with the same x line up however
// long they are.
TextUnit* Label(const std::string& text, engine::Vec3 pos, int size = 22) {
  engine::SceneObject* obj = engine::CreateObject("label");
  obj->SetLocalPosition(pos);
  auto* unit = obj->AddComponent<TextUnit>();
  unit->SetColor(engine::Color::White());
  unit->SetSize(size);
  unit->SetAlignment(engine::TextAlignment::Left, engine::TextAnchor::MiddleLeft);
  unit->SetText(text);
  return unit;
}

// A number of `places` digit places ("1", "10", ...) at twice the digits' own size, with a
// comma object in a gap after every third place.
NumericObj* Number(engine::Vec3 pos, int places, int commas) {
  engine::SceneObject* root = engine::CreateObject("number");
  root->SetLocalPosition(pos);
  root->SetLocalScale({2.0f, 2.0f, 1.0f});
  std::string name = "1";
  float x = 0.0f;
  // Places run from right to left, 0.11 units apart, with 0.06 more after every third. The fourth
  // place, "1000", so lies at -0.33 - 0.06 = -0.39, and the first comma at -0.3 falls into the gap
  // between it and "100" at -0.22. Further commas follow at 0.39, the width of three places and a
  // gap.
  for (int p = 0; p < places; ++p, name += '0') {
    if (p > 0 && p % 3 == 0) x -= 0.06f;
    engine::SceneObject* place = engine::CreateObject(name, root);
    place->SetLocalPosition({x, 0.0f, 0.0f});
    // All ten digits lie on the same spot, so the component has to choose which one is seen.
    for (int d = 0; d < 10; ++d)
      Picture(std::to_string(d), place,
              SpriteManager::SetSprite(kDigits, std::string_view("num_" + std::to_string(d))), {});
    x -= 0.11f;
  }
  auto* num = root->AddComponent<NumericObj>();
  for (int c = 0; c < commas; ++c) {
    auto* comma =
        Picture("comma", root, SpriteManager::SetSprite(kDigits, std::string_view("num_,")),
                {-0.3f - 0.39f * static_cast<float>(c), -0.03f, 0.0f});
    num->_comma_obj_ary.emplace_back(comma->gameObject());
  }
  return num;
}

// The orders stack the parts: the empty bar at 4, the filled one at 5 above it, the caps at 6 over
// the ends of both. All start at the centre; the length is given later through Init.
Gauge* MakeGauge(engine::Vec3 pos) {
  engine::SceneObject* root = engine::CreateObject("gauge");
  root->SetLocalPosition(pos);
  Picture("left", root, SpriteManager::SetSprite(kGauge, std::string_view("cap")), {}, 6);
  Picture("right", root, SpriteManager::SetSprite(kGauge, std::string_view("cap")), {}, 6);
  Picture("off", root, SpriteManager::SetSprite(kGauge, std::string_view("bar_off")), {}, 4);
  Picture("on", root, SpriteManager::SetSprite(kGauge, std::string_view("bar_on")), {}, 5);
  return root->AddComponent<Gauge>();
}

SpriteUtil::BarSpriteRenderer* MakeBar(engine::SceneObject* parent, engine::Vec3 pos) {
  auto* spr =
      Picture("bar", parent, SpriteManager::SetSprite(kGauge, std::string_view("grow")), pos, 7);
  return spr->gameObject()->AddComponent<SpriteUtil::BarSpriteRenderer>();
}

RarityEmblem* MakeEmblem(engine::Vec3 pos) {
  static constexpr const char* kFirstSix[] = {"rarity_a", "rarity_r", "rarity_e",
                                              "rarity_g", "rarity_f", "rarity_lr"};
  engine::SceneObject* root = engine::CreateObject("emblem");
  root->SetLocalPosition(pos);
  auto* emblem = root->AddComponent<RarityEmblem>();
  // Seven stages share six frames, so i % 6 gives the seventh the first frame again. Stage and bar
  // are stored in the same pass, which keeps index i the same in both lists.
  for (int i = 0; i < 7; ++i) {
    engine::SceneObject* e = engine::CreateObject("rarity" + std::to_string(i + 1), root);
    Picture("img", e, SpriteManager::SetSprite(kEmblems, std::string_view(kFirstSix[i % 6])), {});
    auto* bar = MakeBar(e, {-0.5f, -0.45f, 0.0f});
    emblem->_obj_rarity[static_cast<size_t>(i)] = e;
    emblem->_bar_gauge.emplace_back(bar);
  }
  return emblem;
}

// Fixed answers for the widgets. Rarity 5 gives the row 1500 to 2000; rarities outside 2 to 6 have
// no row, as for the cards 7 and 14 below.
class Rows : public DisplayServices {
 public:
  std::optional<GrowRarityRow> GetGrowRarityData(int32_t rarity) const override {
    if (rarity < 2 || rarity > 6) return std::nullopt;
    return GrowRarityRow{rarity, (rarity - 2) * 500, (rarity - 1) * 500};
  }
  int32_t GetItemNum(std::string_view id) const override { return id == "1" ? 2500 : 0; }
};

// SetRarity takes this type although it is known only to this file, so it must be a template and
// the member names have to stay as they are.
struct Card {
  int32_t _rarity;
  int32_t _rank_exp;
};

TEST(SampleScreen, LabelsNumbersGaugesAndEmblems) {
  testsupport::Harness h;
  DisplayServices::Install(std::make_shared<Rows>());
  // The destructor runs even when a failed ASSERT leaves the test early, so later tests do not see
  // these rows or this gold. Declared after the harness, it runs while the harness still exists.
  struct Restore {
    ~Restore() {
      DisplayServices::Install(nullptr);
      UserData::ResetToDefaults();
    }
  } restore;
  Dict data;
  data["gp"] = Value(int64_t{1234567});
  ASSERT_TRUE(UserData::UpdSetUserData(data));
  testsupport::Screenshot shot(h.engine());
  h.MakeCamera();
  // One white pixel stretched to 11.38 x 6.4 units, which is 1138 x 640 px at 100 px a unit, and
  // tinted dark.
  auto* back =
      Picture("back", nullptr,
              engine::Sprite::FromTexture(engine::Texture::Create(1, 1, engine::Color::White())),
              {0, 0, 10}, 0);
  back->SetSize({11.38f, 6.4f});
  back->SetColor({0.08f, 0.12f, 0.2f, 1.0f});

  Label("Display kit", {-5.3f, 2.8f, 0}, 30);
  Label("Gold", {-5.3f, 2.1f, 0});
  auto* gold = engine::CreateObject("gold");
  auto* gold_text = gold->AddComponent<TextUnit>();
  gold->SetLocalPosition({-3.6f, 2.1f, 0});
  gold_text->SetColor({1.0f, 0.85f, 0.3f, 1.0f});
  gold_text->SetAlignment(engine::TextAlignment::Left, engine::TextAnchor::MiddleLeft);
  auto* gold_disp = gold->AddComponent<NumberDisp>();
  gold_disp->_textUnit = gold_text;
  gold_disp->_type = NumberDisp::DispType::GOLD;
  Label("Hearts", {-0.3f, 2.1f, 0});
  auto* hearts = engine::CreateObject("hearts");
  hearts->SetLocalPosition({1.2f, 2.1f, 0});
  auto* hearts_text = hearts->AddComponent<TextUnit>();
  hearts_text->SetColor({1.0f, 0.6f, 0.7f, 1.0f});
  hearts_text->SetAlignment(engine::TextAlignment::Left, engine::TextAnchor::MiddleLeft);
  // No type is set here: the default one shows the count of item "1", which is where the 2500
  // comes from.
  auto* hearts_disp = hearts->AddComponent<NumberDisp>();
  hearts_disp->_textUnit = hearts_text;

  Label("NumericObj 12345", {-5.3f, 1.3f, 0});
  // Six places for five digits, so the highest place is left over.
  Number({-0.4f, 1.3f, 0}, 6, 1)->SetNum(12345);
  Label("right -5 / left 7", {0.6f, 1.3f, 0});
  Number({4.4f, 1.3f, 0}, 3, 0)->SetNum(-5);
  auto* left = Number({5.2f, 1.3f, 0}, 2, 0);
  // Set before the number, so that SetNum already places its digit by it.
  left->SetLeftPacking(true);
  left->SetNum(7);
  Label("ImageNumber 105", {-5.3f, 0.6f, 0});
  auto* level = engine::CreateObject("level")->AddComponent<ImageNumber>();
  level->SetPos(-1.6f, 0.6f, 0);
  level->gameObject()->SetLocalScale({2.0f, 2.0f, 1.0f});
  level->SetNumber(105);

  Label("Gauge 30/60", {-5.3f, -0.1f, 0});
  MakeGauge({-0.6f, -0.1f, 0})->Init(4.0f, 30.0f, 60.0f);
  Label("bar 150/300", {1.8f, -0.1f, 0});
  auto* bar = MakeBar(nullptr, {3.7f, -0.1f, 0});
  bar->SetParam(150, 300, SpriteUtil::BarSpriteRenderer::DIR::HORIZONTAL);

  Label("Emblems 2, 5, 7, 14", {-5.3f, -1.2f, 0});
  // 150 lies inside the row 0 to 500 and 2000 is the very end of 1500 to 2000; the last two cards
  // have no row.
  const Card cards[] = {{2, 150}, {5, 2000}, {7, 0}, {14, 0}};
  for (int i = 0; i < 4; ++i) {
    MakeEmblem({-4.6f + 1.6f * static_cast<float>(i), -2.2f, 0})->SetRarity(cards[i]);
  }

  h.Step(5);
  const std::string path = shot.Save("display_kit_sample");
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(gold_text->_text, "1,234,567");
  EXPECT_EQ(hearts_text->_text, "2,500");
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
  // The gauge's filled half: green at the left of the gauge centre, dark at the right.
  const engine::Vec2 fill = h.LayoutToScreen({569.0f - 60.0f - 100.0f, 320.0f - 10.0f});
  EXPECT_TRUE(testsupport::SameColor(shot.Pixel(static_cast<int>(fill.x), static_cast<int>(fill.y)),
                                     {80 / 255.0f, 220 / 255.0f, 120 / 255.0f, 1.0f}, 0.05f));
}

}  // namespace
