// What the scout panel shows of each scout kind: prices and draw actions, the free type of a
// single draw, discount validity, sub items, detail links, the gold box's affordable multi
// draw and the manager's one object per set.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "scout/menu/data/GachaVer5DataManager.h"
#include "scout/menu/unit/GachaVer5UnitDataManager.h"
#include "tests/scout/menu/ScoutUnitTestSupport.h"
#include "tests/ui/UITestSupport.h"

namespace {

using FreeType = GameLib::ScoutPlayData::FreeType;
using scouttest::BoxLeft;
using scouttest::BoxRow;
using scouttest::ScoutRow;

// Builds panel data straight from the factory, so a test may make the same set id as often as it
// likes; the manager, which refuses that, has its own test. Units are given the address of `list`,
// so a test can change the campaign there after Make and the next tap sees it.
class ScoutUnitData : public uitest::UITest {
 protected:
  std::shared_ptr<GachaVer5UnitData> Make(std::shared_ptr<GachaVer5Data> set) {
    return factory.CreateGachaUnitData(std::move(set), &list);
  }
  // The play record a tap on the button gives.
  std::shared_ptr<GameLib::ScoutPlayData> Tap(GachaVer5UnitData& unit,
                                              const std::shared_ptr<GachaVer5BtnData>& btn) {
    // The callback writes to this local by reference, so the button has to be pressed inside this
    // function. Every call installs a fresh callback first, which makes Tap the way to press a
    // button more than once.
    std::shared_ptr<GameLib::ScoutPlayData> played;
    unit.SetPlayGacha([&played](std::shared_ptr<GameLib::ScoutPlayData> p) { played = p; });
    // An ASSERT cannot be used in a function that returns a value, so a null button is reported
    // here, skipped on the next line, and comes back as a null record.
    EXPECT_NE(btn, nullptr);
    if (btn) btn->GetBtnAction()();
    return played;
  }
  // One row for a single draw and one for ten. For set 101 ScoutRow numbers them 1011 and 1012,
  // which the tests use to tell which row a button played.
  static std::shared_ptr<GachaVer5Data_Normal> Normal(int32_t set_id, int32_t item) {
    auto set = std::make_shared<GachaVer5Data_Normal>();
    set->SetScoutDataM(ScoutRow(set_id, 1, item, 250));
    set->SetScoutDataM(ScoutRow(set_id, 10, item, 2500));
    return set;
  }
  // `left` is the stock still in the box and `price` the cost of one draw in item 4, which SetGold
  // supplies.
  static std::shared_ptr<GachaVer5Data_GoldBox> Gold(int32_t left, int32_t price) {
    auto set = std::make_shared<GachaVer5Data_GoldBox>();
    set->SetBoxDataM(BoxRow(12001, 4, price));
    set->SetResponseData(BoxLeft(left));
    return set;
  }

  // Declared before the list and the factory, so the clock and holdings are in place when those
  // are built and are taken down after them.
  scouttest::ScoutWorld world;
  GachaVer5DataManager list;
  GachaVer5UnitDataFactory factory;
};

TEST_F(ScoutUnitData, NormalButtonsAndWhatTheyPlay) {
  auto set = Normal(101, 1);
  // A copy of the single row gets a second price and is set again with the same draw count of 1.
  // The two tries at the single button then differ only in item: the first price is 250 of item 1,
  // the second one of item 20002.
  auto row = std::make_shared<Gacha::ScoutDataM>(*set->GetScoutDataM_Single());
  row->_need_item2_id = 20002;
  row->_need_num2 = 1;
  set->SetScoutDataM(row);
  auto unit = Make(set);
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->GetGachaBtnData_Single()->GetUseItemNum(), 250);
  EXPECT_EQ(unit->GetGachaBtnData_Multi()->GetUseItemNum(), 2500);
  EXPECT_EQ(unit->GetGachaBtnData_Multi()->GetTryNum(), 10);
  EXPECT_EQ(unit->GetGachaBtnData_SingleDiscount(), nullptr) << "no discount row";
  EXPECT_EQ(unit->GetGachaBtnData_Sora(), nullptr);
  EXPECT_EQ(unit->GetDetailUrl(), "web/html/scout_gacha_detail.php?set_id=101");
  // The data keeps the @ of the master text; it becomes a line break only when the panel shows it.
  EXPECT_EQ(unit->GetDetailStr(), "Line one@line two");
  // -1 means that the set has no remaining count to show, unlike 0, which a sold-out box gives.
  EXPECT_EQ(unit->GetRequiredNum(), -1);
  EXPECT_TRUE(unit->IsUseFreeScout());

  const auto multi = Tap(*unit, unit->GetGachaBtnData_Multi());
  ASSERT_NE(multi, nullptr);
  EXPECT_EQ(multi->_num, 10);
  // The button's try number is 10, but the play record of a ten-draw row says one try of ten
  // draws. A gold box multi differs: there both numbers are the count of draws.
  EXPECT_EQ(multi->_tryNum, 1);
  EXPECT_EQ(multi->_scout_id, 1012);
  EXPECT_EQ(multi->_useItemNum, 2500);
  // The record points to the very set the unit was made from, not to a copy.
  EXPECT_EQ(multi->_gachaData, set);
  const auto second = Tap(*unit, unit->GetGachaBtnData_Single2());
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->_useItemId, 20002);
  EXPECT_EQ(second->_scout_id, 1011);
  EXPECT_EQ(second->_freeType, FreeType::None);
}

// The table gives the order of the checks: a campaign wins over a pass, and neither counts for a
// set that takes no free draws. Set 7001 is refused by its id although it costs item 1, and set
// 101 is refused when its price item is 13.
TEST_F(ScoutUnitData, SingleFreeTypeDecidedAtTheTap) {
  struct Case {
    const char* what;
    int32_t set_id, item;
    bool pass, campaign;
    FreeType free;
  } const cases[] = {
      {"paid", 101, 1, false, false, FreeType::None},
      {"pass", 101, 1, true, false, FreeType::ScoutPass},
      {"campaign first", 101, 1, true, true, FreeType::Campaign},
      {"ticket set", 7001, 1, true, true, FreeType::None},
      {"friend set", 101, 13, true, true, FreeType::None},
  };
  for (const Case& c : cases) {
    list._scoutCampaignDataM = c.campaign ? std::make_shared<ScoutCampaignDataM>() : nullptr;
    auto unit = Make(Normal(c.set_id, c.item));
    // The pass is set only after the unit is made. A free type worked out in Make would miss it,
    // and the pass row would give None.
    scouttest::ScoutWorld::SetPass(c.pass, "2024-05-20 00:00:00");
    const auto played = Tap(*unit, unit->GetGachaBtnData_Single());
    ASSERT_NE(played, nullptr) << c.what;
    EXPECT_EQ(played->_freeType, c.free) << c.what;
  }
  // The pass ran out between the set-up and the tap.
  list._scoutCampaignDataM = nullptr;
  scouttest::ScoutWorld::SetPass(true, "2024-05-20 00:00:00");
  auto unit = Make(Normal(101, 1));
  // The new end equals the world's clock, 2024-05-10 12:00:00, and the usable flag stays on. An
  // end that has just been reached therefore already counts as run out.
  scouttest::ScoutWorld::SetPass(true, "2024-05-10 12:00:00");
  EXPECT_EQ(Tap(*unit, unit->GetGachaBtnData_Single())->_freeType, FreeType::None);
}

// The town box follows the same order as a normal set, campaign and then pass, while the gold box
// stays paid even with a usable pass.
TEST_F(ScoutUnitData, BoxSingleFreeTypeByKind) {
  list._scoutCampaignDataM = std::make_shared<ScoutCampaignDataM>();
  scouttest::ScoutWorld::SetPass(true, "2024-05-20 00:00:00");
  auto town = std::make_shared<GachaVer5Data_LumenTown>();
  town->SetBoxDataM(BoxRow(9001, 1, 300));
  town->SetResponseData(BoxLeft(5));
  auto town_unit = Make(town);
  EXPECT_EQ(Tap(*town_unit, town_unit->GetGachaBtnData_Single())->_freeType, FreeType::Campaign);
  // The same unit is tapped again after the campaign is cleared, so the change from Campaign to
  // ScoutPass shows that nothing was remembered from the first tap.
  list._scoutCampaignDataM = nullptr;
  EXPECT_EQ(Tap(*town_unit, town_unit->GetGachaBtnData_Single())->_freeType, FreeType::ScoutPass);
  auto gold_unit = Make(Gold(5, 300));
  EXPECT_EQ(Tap(*gold_unit, gold_unit->GetGachaBtnData_Single())->_freeType, FreeType::None);
}

// One discounted draw is allowed. No record and a record of 0 both leave it open; 1 reaches the
// limit, and 2, past it, is still invalid rather than wrapping round.
TEST_F(ScoutUnitData, DiscountValidity) {
  struct Case {
    bool has_record;
    int32_t used;
    bool valid;
  } const cases[] = {{false, 0, true}, {true, 0, true}, {true, 1, false}, {true, 2, false}};
  for (const Case& c : cases) {
    auto set = Normal(101, 1);
    auto discount = std::make_shared<GachaDiscountDataM>();
    discount->_itemId = 1;
    discount->_itemNum = 150;
    discount->_tryNum = 1;
    set->SetGachaDiscountDataM(discount);
    if (c.has_record) {
      auto used = std::make_shared<GachaDiscountDataI>();
      used->_tryNum = c.used;
      set->SetGachaDiscountDataI(used);
    }
    auto unit = Make(set);
    // The button exists in all four cases, used up or not. Only IsValid tells them apart, and a
    // tap on an invalid one still gives a play record, so whoever shows the button has to ask
    // first.
    const auto btn = unit->GetGachaBtnData_SingleDiscount();
    ASSERT_NE(btn, nullptr);
    EXPECT_EQ(btn->IsValid(), c.valid) << c.has_record << " " << c.used;
    const auto played = Tap(*unit, btn);
    EXPECT_TRUE(played->_isDiscount);
    EXPECT_EQ(played->_useItemNum, 150);
    // The discount row is given no scout id here, so 1011 comes from the set's single row.
    EXPECT_EQ(played->_scout_id, 1011);
  }
}

// For a normal set, item 1 shows its second price item, unless that is -1 or item 1 again, when it
// falls back to 20002. Item 2 gives 20002 whatever the second item is, and the other price items
// give themselves.
TEST_F(ScoutUnitData, SubItemOfNormalAndBoxSets) {
  struct Case {
    int32_t item, item2, sub;
  } const cases[] = {
      {2, 20003, 20002}, {1, 20003, 20003}, {1, -1, 20002},
      {1, 1, 20002},     {13, -1, 13},      {20005, -1, 20005},
  };
  for (const Case& c : cases) {
    auto set = std::make_shared<GachaVer5Data_Normal>();
    auto row = ScoutRow(101, 1, c.item, 100);
    row->_need_item2_id = c.item2;
    set->SetScoutDataM(row);
    EXPECT_EQ(Make(set)->GetSubItemId(), c.sub) << c.item << " " << c.item2;

    auto box = std::make_shared<GachaVer5Data_LumenTown>();
    auto box_row = BoxRow(9001, c.item, 100);
    box_row->_need_item2_id = c.item2;
    box->SetBoxDataM(box_row);
    box->SetResponseData(BoxLeft(3));
    // A box takes its price item unless it is the heart total.
    const int32_t box_sub = c.item == 1 ? c.sub : c.item;
    // Only the first case sets the two kinds apart: with price item 2 the normal set gives 20002,
    // the box gives 2.
    EXPECT_EQ(Make(box)->GetSubItemId(), box_sub) << "box " << c.item << " " << c.item2;
  }
}

// The multi draw is the smallest of the gold divided by the price, the stock and 10. So 1000 / 300
// gives 3, 100000 / 300 is cut to 10, and a stock of 4 cuts it to 4. A result of 1 gives no multi
// button, as with 599 / 300, and neither does a price of 0, which cannot be divided by.
TEST_F(ScoutUnitData, GoldBoxMultiByStockAndRemaining) {
  struct Case {
    int32_t left, price;
    int64_t gold;
    int32_t tries;  // 0: no multi button
  } const cases[] = {
      {25, 300, 1000, 3},  {25, 300, 100000, 10}, {4, 300, 100000, 4},
      {1, 300, 100000, 0}, {25, 300, 599, 0},     {25, 0, 1000, 0},
  };
  for (const Case& c : cases) {
    // Gold is set before Make, so the unit is sized from this case's holding and not from the one
    // before.
    scouttest::ScoutWorld::SetGold(c.gold);
    auto unit = Make(Gold(c.left, c.price));
    const auto multi = unit->GetGachaBtnData_Multi();
    if (c.tries == 0) {
      EXPECT_EQ(multi, nullptr) << c.left << " " << c.gold;
      continue;
    }
    ASSERT_NE(multi, nullptr) << c.left << " " << c.gold;
    EXPECT_EQ(multi->GetTryNum(), c.tries);
    EXPECT_EQ(multi->GetUseItemNum(), c.tries * c.price);
    const auto played = Tap(*unit, multi);
    EXPECT_EQ(played->_tryNum, c.tries);
    EXPECT_EQ(played->_scoutNum, c.tries);
    EXPECT_EQ(played->_num, c.tries);
    // A box row has no scout id of its own, so the record carries the set id.
    EXPECT_EQ(played->_scout_id, 12001);
  }
}

TEST_F(ScoutUnitData, SoldOutBoxesHaveNoButtonsButKeepTheirCount) {
  // Plenty of gold leaves the empty stock as the only reason for the missing multi button.
  scouttest::ScoutWorld::SetGold(100000);
  auto gold = Make(Gold(0, 300));
  EXPECT_TRUE(gold->IsSoldOut());
  EXPECT_EQ(gold->GetGachaBtnData_Single(), nullptr);
  EXPECT_EQ(gold->GetGachaBtnData_Multi(), nullptr);
  EXPECT_EQ(gold->GetRequiredNum(), 0);

  auto heroine = std::make_shared<GachaVer5Data_Aokawa>();
  auto row = std::make_shared<Gacha::AokawaDataM>();
  row->_set_id = 10001;
  // The remaining count is the limit less the draws made: 3 - 1 = 2 now, and 3 - 3 = 0 once the
  // state is changed below.
  row->_limit_count = 3;
  row->_need_item_id = 1;
  row->_price = 500;
  row->_help_url = "web/html/aokawa_help.php";
  row->_remain_url = "web/html/aokawa_remain.php";
  heroine->SetAokawaDataM(row);
  heroine->SetToken("tok");
  auto state = std::make_shared<Gacha::AokawaResponseData>();
  state->_count = 1;
  heroine->SetResponseData(state);
  auto open = Make(heroine);
  EXPECT_FALSE(open->IsSoldOut());
  EXPECT_EQ(open->GetRequiredNum(), 2);
  EXPECT_EQ(open->GetSubItemId(), 20002);
  EXPECT_EQ(open->GetDetailUrl(), "web/html/aokawa_help.php?set_id=10001");
  // The second link also names the user and passes on the token given to the set, after the set id
  // that both links carry.
  EXPECT_EQ(open->GetDetailUrl2(), "web/html/aokawa_remain.php?set_id=10001&u_id=" +
                                       std::to_string(UserData::GetUserId()) + "&butk=tok");
  const auto played = Tap(*open, open->GetGachaBtnData_Single());
  EXPECT_EQ(played->_scout_id, 10001);
  EXPECT_EQ(played->_useItemNum, 500);
  // The set holds this same state object, so changing it here is enough. A new unit is then made
  // from the set to read the new count.
  state->_count = 3;
  auto spent = Make(heroine);
  EXPECT_TRUE(spent->IsSoldOut());
  EXPECT_EQ(spent->GetGachaBtnData_Single(), nullptr);
}

TEST_F(ScoutUnitData, KickoffAndFirstScout) {
  auto kickoff = std::make_shared<GachaVer5Data_Kickoff>();
  // The only row is a ten-draw one, so there is a multi button and no single button. Its price
  // item is 2, which is what makes IsCompensation true.
  kickoff->SetScoutDataM(ScoutRow(11001, 10, 2, 3000));
  auto state = std::make_shared<Gacha::NormalScoutResponseData>();
  state->_count = 1;
  state->_is_use_time_limit = true;
  state->_end_time = TimeManager::String2DateTime("2024-05-11 14:07:00");
  kickoff->SetResponseData(state);
  auto unit = Make(kickoff);
  EXPECT_EQ(unit->GetGachaBtnData_Single(), nullptr);
  EXPECT_EQ(unit->GetGachaBtnData_Multi()->GetUseItemNum(), 3000);
  EXPECT_EQ(unit->GetSubItemId(), -1);
  EXPECT_TRUE(unit->IsUseTimeLimit());
  EXPECT_EQ(unit->GetTimeLimit(), state->_end_time);
  EXPECT_TRUE(unit->IsCompensation()) << "paid hearts";
  EXPECT_FALSE(unit->IsUseFreeScout());

  auto first = std::make_shared<GachaVer5Data_Sora>();
  // This set's ten-draw row goes to a button of its own, and its price of 0 does not keep that
  // button from being made.
  first->SetScoutDataM(ScoutRow(999, 10, 1, 0));
  auto sora = Make(first);
  EXPECT_EQ(sora->GetGachaBtnData_Single(), nullptr);
  ASSERT_NE(sora->GetGachaBtnData_Sora(), nullptr);
  EXPECT_EQ(sora->GetDetailUrl(), "web/html/scout_sora_detail.php?set_id=999");
  EXPECT_EQ(Tap(*sora, sora->GetGachaBtnData_Sora())->_num, 10);
}

TEST_F(ScoutUnitData, ManagerKeepsOnePerSet) {
  GachaVer5UnitDataManager manager;
  auto set = Normal(101, 1);
  auto made = manager.CreateUnitData(set, list);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetBgId(), -1) << "no view row";
  // The second set is a different object with the same id, so it is the id that counts. The
  // refusal is a null result, and the first unit stays stored, as the next line checks.
  EXPECT_EQ(manager.CreateUnitData(Normal(101, 1), list), nullptr) << "stored already";
  EXPECT_EQ(manager.GetUnitDataByGachaData(101), made);
  EXPECT_EQ(manager.GetUnitDataByGachaData(102), nullptr);
  auto fountain = std::make_shared<GachaVer5Data_Lune>();
  fountain->SetBoxDataM(BoxRow(8001, 1, 100));
  EXPECT_EQ(manager.CreateUnitData(fountain, list), nullptr) << "the fountain has no panel";
  // A refused kind leaves no entry behind, so a lookup by its id finds nothing.
  EXPECT_EQ(manager.GetUnitDataByGachaData(8001), nullptr);
}

}  // namespace
