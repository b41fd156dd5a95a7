// The house panel of the card pop-up: houses open up to the held house items, occupancy of
// HOUSE_MAX, a full or locked house refuses the card, and a choice is reported and shown.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chara/detail/list/ConditionHouse.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/item/UserItemHolder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "tests/support/Harness.h"

namespace {

// Builds a panel with three house buttons over held items and cards that live in process-wide
// singletons. Choices made on the panel are collected in `chosen`.
class HousePanel : public ::testing::Test {
 protected:
  void TearDown() override {
    GameLib::GameMgr::FreeInstance();
    UserItemHolder::FreeInstance();
  }
  // `in_house_0` cards live in house 0, one more card in house 1.
  ConditionHouse* Build(int32_t house_items, int32_t in_house_0) {
    // The held count of item "12" is the number of houses that are open: 2 opens houses 0 and 1
    // and leaves house 2 locked.
    UserItemHolder::GetInstance()->SetItemNum("12", house_items, std::nullopt);
    GameLib::GameMgr::CharaDataMap cards;
    // The loop includes the end value, which adds the one card for house 1. With in_house_0 = 3,
    // cards 100 to 102 go to house 0 and card 103 to house 1.
    for (int32_t i = 0; i <= in_house_0; ++i) {
      auto card = std::make_shared<StdChara::CharaDataEx>();
      card->_man_id = 100 + i;
      card->_house_id = i < in_house_0 ? 0 : 1;
      cards[card->_man_id] = card;
    }
    GameLib::GameMgr::GetInstance()->SetCharaDataArray(cards);
    engine::SceneObject* panel = engine::CreateObject("house");
    // The buttons are put under the panel before the component is set up on it.
    for (int i = 0; i < 3; ++i)
      EXPECT_NE(engine::Instantiate("Prefabs/chara_list/ConditionHouseButton", panel), nullptr);
    auto* house = panel->AddComponent<ConditionHouse>();
    house->Init([this](int32_t id) { chosen.push_back(id); });
    // -1 stands for no house, so the panel starts without a choice.
    house->Setup(-1);
    return house;
  }
  static std::string Num(ConditionHouseButton* button) {
    return button->gameObject()->Find("text_num")->GetComponent<engine::TextLabel>()->text();
  }
  static bool Shown(ConditionHouseButton* button, const char* child) {
    return button->gameObject()->Find(child)->activeSelf();
  }

  testsupport::Harness h;
  std::vector<int32_t> chosen;
};

TEST_F(HousePanel, HousesOpenUpToTheHeldItemsAndShowTheirOccupancy) {
  struct Case {
    int32_t items;
    std::vector<bool> released;
  };
  for (const Case& c : {Case{0, {false, false, false}}, Case{2, {true, true, false}}}) {
    ConditionHouse* house = Build(c.items, 3);
    for (size_t i = 0; i < 3; ++i) {
      ConditionHouseButton* button = house->Buttons()[i].get();
      EXPECT_EQ(button->IsReleased(), c.released[i]) << c.items << " items, house " << i;
      EXPECT_EQ(Shown(button, "lock"), !c.released[i]);
      // A locked house also has to be marked invalid, not merely drawn with a lock.
      EXPECT_EQ(button->_invalid_flg, !c.released[i]);
    }
    if (c.items == 2) {
      EXPECT_EQ(Num(house->Buttons()[0].get()), "(3/18)");
      EXPECT_EQ(Num(house->Buttons()[1].get()), "(1/18)");
    }
    // Build fills the singletons, so they are emptied between cases; otherwise the second case
    // would start from the first one's items and cards.
    GameLib::GameMgr::FreeInstance();
    UserItemHolder::FreeInstance();
  }
}

TEST_F(HousePanel, AFullHouseRefusesAndAChoiceIsReportedAndMarked) {
  // 18 cards fill house 0 exactly to its limit while house 1 holds one, so a single panel shows
  // both a refusing and an accepting house.
  ConditionHouse* house = Build(2, 18);
  ConditionHouseButton* full = house->Buttons()[0].get();
  EXPECT_EQ(Num(full), "(18/18)");
  EXPECT_TRUE(Shown(full, "full"));
  EXPECT_TRUE(full->_invalid_flg);
  ConditionHouseButton* open = house->Buttons()[1].get();
  EXPECT_FALSE(open->_invalid_flg);
  open->Action();
  // The press has to reach the callback with the house's id, here 1, besides moving the mark.
  EXPECT_EQ(chosen, std::vector<int32_t>{1});
  EXPECT_EQ(house->GetHouseId(), 1);
  EXPECT_TRUE(Shown(open, "select"));
  EXPECT_FALSE(Shown(full, "select"));
  // Removing the card from its house goes through the same callback, with -1 as the id.
  house->SetRemove();
  EXPECT_EQ(chosen, (std::vector<int32_t>{1, -1}));
  EXPECT_FALSE(Shown(open, "select"));
}

}  // namespace
