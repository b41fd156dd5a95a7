// The half-time player slot: stamina, condition, marks, hold cover and bonus digits.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/chara/CharaGrowth.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/UIImage.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/common/CommonConfig.h"
#include "match/presentation/halftime/CharaHT.h"
#include "match/presentation/halftime/CharaObj.h"
#include "match/sim/Chara.h"
#include "tests/support/Harness.h"

namespace {

using LeagueHalfTime2::CharaHT;
using LeagueHalfTime2::CharaObj;
using LeagueHalfTime2::CharaObjOwner;
using STATUS = CharaHT::CHANGE_STATUS;

// Stands in for the map as the slots' owner. It hands out one icon for every request and notes the
// sprite names in the order asked, so the tests compare names and not pictures.
struct FakeMap : CharaObjOwner {
  Bonus bonus;
  int taps = 0;
  std::vector<std::string> sprites;
  std::shared_ptr<engine::Sprite> icon =
      engine::Sprite::Create(engine::Texture::Create(2, 2, engine::Color::White(), "icon"),
                             {0, 0, 2, 2}, {0.5f, 0.5f}, 100.0f, "icon");
  void OnClickCharaIcon(CharaObj&) override { ++taps; }
  void OnPressedClickCharaIcon(CharaObj&) override {}
  std::shared_ptr<engine::Sprite> GetIconSprite(const CharaHT&) override { return icon; }
  std::shared_ptr<engine::Sprite> GetUISprite(std::string_view, std::string_view name) override {
    sprites.emplace_back(name);
    return icon;
  }
  Bonus GetBonus(const CharaHT&) override { return bonus; }
};

engine::SceneObject* Make(const std::string& name, engine::SceneObject* parent) {
  return engine::CreateObject(name, parent);
}

// The slot template's objects.
engine::SceneObject* SlotLayout() {
  // The slot finds its parts by path, such as "PointUp/num/10", so the names and the nesting here
  // have to match what CharaObj looks up.
  engine::SceneObject* slot = Make("IconObj", nullptr);
  for (const char* name :
       {"select_red", "select_rental", "hold", "Icon", "field_in", "field_in_new"})
    Make(name, slot);
  slot->Find("Icon")->AddComponent<engine::UIImage>();
  engine::SceneObject* position = Make("Position", slot);
  Make("num", position)->AddComponent<engine::UIImage>();
  Make("pos_name", position)->AddComponent<engine::UIImage>();
  engine::SceneObject* point = Make("PointUp", slot);
  engine::SceneObject* num = Make("num", point);
  // The digit objects carry no UIImage, so the digits are checked by the sprite names requested
  // from the owner.
  for (const char* name : {"+", "1", "10", "100", "%"}) Make(name, num);
  Make("type_event", point);
  Make("type_teamBattle", point);
  engine::SceneObject* condition = Make("Condition", slot);
  for (int band = 0; band < 6; ++band) Make(std::to_string(band), condition);
  engine::SceneObject* stamina = Make("Stamina", slot);
  Make("_dytext_num1", stamina)->AddComponent<TextUnit>();
  Make("_dytext_num2", stamina)->AddComponent<TextUnit>();
  Make("normal", stamina)->AddComponent<engine::UIImage>();
  Make("pinch", stamina);
  return slot;
}

// The start index is the player's place in the line-up at the beginning, and it need not be the
// index of the slot he is put in.
std::shared_ptr<CharaHT> Player(int32_t stamina, int32_t max, int32_t condition,
                                int32_t start_index) {
  auto chara = std::make_shared<LeagueGame2::Chara>(false);
  chara->SetStamina(stamina);
  chara->SetStaminaMax(max);
  chara->SetCondition(condition);
  return std::make_shared<CharaHT>(chara, nullptr, start_index);
}

class CharaObjTest : public ::testing::Test {
 protected:
  // A position of -1 makes a bench slot; the others used here, 0, 1 and 3, make field slots.
  CharaObj* MakeSlot(int32_t index, int32_t position) {
    engine::SceneObject* obj = SlotLayout();
    auto* slot = obj->AddComponent<CharaObj>();
    slot->Setup(&map, index, position);
    return slot;
  }
  bool Active(CharaObj* slot, const char* path) const {
    return slot->gameObject()->Find(path)->activeSelf();
  }
  std::string Text(CharaObj* slot, const char* path) const {
    return slot->gameObject()->Find(path)->GetComponent<TextUnit>()->_text;
  }
  // Members are built in this order and destroyed in reverse, so the harness is up before FakeMap
  // creates its texture and outlives it.
  testsupport::Harness h;
  FakeMap map;
};

TEST_F(CharaObjTest, StaminaConditionAndPinch) {
  CharaObj* slot = MakeSlot(3, 1);
  // With true as the second argument the slot redraws at once, which is why the texts can be read
  // straight away. With false the caller has to call UpdateUI.
  slot->SetCharaHT(Player(20, 80, 0, 3), true);
  EXPECT_EQ(Text(slot, "Stamina/_dytext_num1"), "20");
  EXPECT_EQ(Text(slot, "Stamina/_dytext_num2"), "/80");
  // The bar is filled by current over maximum: 20 / 80 = 0.25.
  EXPECT_FLOAT_EQ(
      slot->gameObject()->Find("Stamina/normal")->GetComponent<engine::UIImage>()->fillAmount(),
      0.25f);
  // The expected band comes from the game's own function, so the test fixes that just this band is
  // shown and not where the limits between bands lie. The pinch check below likewise asks the
  // Chara itself.
  const auto band = static_cast<int>(StdChara::GetCondition(0));
  for (int b = 0; b < 6; ++b)
    EXPECT_EQ(Active(slot, ("Condition/" + std::to_string(b)).c_str()), b == band);
  EXPECT_EQ(Active(slot, "Stamina/pinch"), slot->GetCharaHT()->GetLeagueChara()->IsStaminaPinch());
  slot->SetCharaHT(Player(80, 80, 0, 3), true);
  EXPECT_FALSE(Active(slot, "Stamina/pinch"));
  EXPECT_TRUE(Active(slot, "Position"));
  EXPECT_FALSE(Active(slot, "select_rental"));
}

TEST_F(CharaObjTest, ComeOnMarksAndTheBenchHold) {
  CharaObj* field = MakeSlot(0, 0);
  auto player = Player(50, 80, 0, 12);
  field->SetCharaHT(player, false);
  // The last argument marks the change as made at this visit, which selects "field_in_new" over
  // "field_in". The two marks exclude each other.
  field->SetCharaHTChangeStatus(static_cast<int32_t>(STATUS::B_TO_F), true);
  field->UpdateUI();
  EXPECT_TRUE(Active(field, "field_in_new"));
  EXPECT_FALSE(Active(field, "field_in"));
  // The slot shares this player object, so a change made through the local pointer shows after the
  // next UpdateUI.
  player->SetBenchToFieldNewUpdate(false);  // came on at an earlier visit
  field->UpdateUI();
  EXPECT_TRUE(Active(field, "field_in"));
  EXPECT_FALSE(Active(field, "field_in_new"));

  CharaObj* bench = MakeSlot(12, -1);
  EXPECT_FALSE(Active(bench, "Position"));
  auto gone = Player(30, 80, 0, 2);
  // The status is set before the player enters the slot; taking in a player who left the field is
  // what puts the hold on.
  gone->SetChangeStatus(STATUS::F_TO_B);
  bench->SetCharaHT(gone, true);
  EXPECT_TRUE(bench->IsHold());
  EXPECT_TRUE(Active(bench, "hold"));
  // Reset clears the flags but leaves the cover until the next hold change.
  bench->ResetParam();
  EXPECT_FALSE(bench->IsHold());
  EXPECT_TRUE(Active(bench, "hold"));
  // Clearing a level that is no longer set still refreshes the cover, so the picture and IsHold
  // agree again.
  bench->SetHold(CharaObj::HOLD_LV::SYS, false);
  EXPECT_FALSE(Active(bench, "hold"));
  bench->SetHold(CharaObj::HOLD_LV::NUM, true);  // not a level: reported, nothing held
  EXPECT_FALSE(bench->IsHold());
  // The count covers the whole test, so it also proves that none of the earlier steps reported an
  // error.
  EXPECT_EQ(h.errors().size(), 1u);
}

TEST_F(CharaObjTest, BonusDigits) {
  CharaObj* slot = MakeSlot(1, 0);
  struct Case {
    int32_t value;
    bool team_battle;
    bool shown;
    bool ones, tens, hundreds, percent;
  };
  // A digit appears only if the number is long enough: 7 lights the ones alone, 123 all three.
  // Zero hides the whole block, and the percent sign is left out for a team battle bonus.
  const Case cases[] = {
      {0, false, false, false, false, false, false},
      {7, false, true, true, false, false, true},
      {123, true, true, true, true, true, false},
      {1234, false, true, true, true, true, true},
  };
  for (const Case& c : cases) {
    // The slot asks its owner for the bonus while it redraws, so the value must be in place before
    // SetCharaHT.
    map.bonus = {c.value, c.team_battle};
    // The names are cleared for each case, so the check after the loop sees those of the last case
    // alone; 1234 has to stay last.
    map.sprites.clear();
    slot->SetCharaHT(Player(50, 80, 0, 1), true);
    EXPECT_EQ(Active(slot, "PointUp"), c.shown) << c.value;
    if (!c.shown) continue;
    EXPECT_TRUE(Active(slot, "PointUp/num/+"));
    EXPECT_EQ(Active(slot, "PointUp/num/1"), c.ones) << c.value;
    EXPECT_EQ(Active(slot, "PointUp/num/10"), c.tens) << c.value;
    EXPECT_EQ(Active(slot, "PointUp/num/100"), c.hundreds) << c.value;
    EXPECT_EQ(Active(slot, "PointUp/num/%"), c.percent) << c.value;
    EXPECT_EQ(Active(slot, "PointUp/type_teamBattle"), c.team_battle) << c.value;
  }
  // 1234 shows its last three digits.
  EXPECT_EQ(map.sprites,
            (std::vector<std::string>{"event_point_4", "event_point_3", "event_point_2"}));
}

TEST_F(CharaObjTest, PositionSpritesAndTheEmptySlot) {
  // The number in the name is the slot index plus one: 10 gives 11 and 0 gives 1. Position 3 gives
  // gk, and 7 comes out as fw.
  EXPECT_EQ(CharaObj::GetPostionIndexSpriteName(10, 3), "text_gk11");
  EXPECT_EQ(CharaObj::GetPostionNameSpriteName(3), "posi_gk");
  EXPECT_EQ(CharaObj::GetPostionIndexSpriteName(0, 7), "text_fw1");
  CharaObj* field = MakeSlot(10, 3);
  field->SetupImage();
  // The list is compared whole, so Setup must not have asked for sprites before SetupImage, which
  // requests the number first and the position name second.
  EXPECT_EQ(map.sprites, (std::vector<std::string>{"text_gk11", "posi_gk"}));
  CharaObj* bench = MakeSlot(11, -1);
  bench->SetupImage();
  EXPECT_EQ(bench->gameObject()->Find("Position/num")->GetComponent<engine::UIImage>()->sprite(),
            CommonConfig::DummySprite());
  EXPECT_TRUE(bench->IsEmpty());
  EXPECT_EQ(bench->gameObject()->Find("Icon")->GetComponent<engine::UIImage>()->sprite(),
            CommonConfig::DummySprite());
  // Of 3 and 12 only 12 is a bench index. Below, 13 and 12 are both on the bench, so there is no
  // field index to choose and the answer is -1.
  EXPECT_EQ(CharaObj::GetChoiceBench(3, 12, -1), 12);
  EXPECT_EQ(CharaObj::GetChoiceField(13, 12, -1), -1);
  bench->SetCharaHT(Player(1, 2, 0, 11), false);
  // A swap with an empty slot is a plain move: the bench player lands in the field slot and his
  // old slot becomes the empty one. He may still go back to the bench.
  CharaObj::SwapCharaData(*field, *bench);
  EXPECT_FALSE(field->IsEmpty());
  EXPECT_TRUE(bench->IsEmpty());
  EXPECT_TRUE(field->IsCanGoBench());
}

}  // namespace
