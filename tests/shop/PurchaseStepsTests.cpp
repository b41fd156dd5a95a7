// The buy dialog's cost preview, the purchase confirmation's stages and monthly amounts, the
// special packs and the purchase error texts.

#include <gtest/gtest.h>

#include <string>

#include "data/item/ItemData.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "foundation/time/TimeManager.h"
#include "net/store/PurchasePlugin.h"
#include "shop/ShopUi.h"
#include "shop/buy/AmountStages.h"
#include "shop/buy/BuyPreview.h"
#include "shop/buy/ConfirmAmount.h"
#include "shop/buy/ShopBuyData.h"
#include "tests/shop/ShopItemsFixture.h"

namespace {

using Shop::AGE;
using Shop::STAGE;
using Shop::StoreItemInfo;

// Checks the purchase flow's rules against tables of worked cases, from cost previews and age
// limits to pack blocks and error texts, then opens the confirmation dialog once from its prefab.
// Sale builds the record that the previews and the dialog read. Monthly amounts and the life of a
// pack block depend on the clock shared through TimeManager, so the tests for them set it before
// they act. In the dialog test the item master has to be filled before the dialog opens, because
// the pass's name and text come from there and not from the sale.
StoreItemInfo Sale(int32_t price, int32_t limit, int32_t bought, bool paid_only = false) {
  StoreItemInfo sale;
  sale.Id = "7";
  sale.SalePrice = price;
  sale.LimitCount = limit;
  sale.BuyCount = bought;
  sale.IsNeedPayNHeart = paid_only;
  return sale;
}

TEST(BuyPreview, GoldForm) {
  struct Case {
    int32_t price, limit, bought, count;
    int64_t gold;
    const char* limit_text;
    const char* use;
    bool ok;
    const char* after;
  };
  for (const Case& c : {
           // What is left is the limit minus the bought count: 3 and 1 leave 2, and buying 1 more
           // leaves 1. A limit of 100 is written as none. The balance afterwards is gold minus
           // price times count, 5000 - 500 * 2 = 4,000, and is filled in for refused sales too.
           Case{500, 100, 0, 2, 5000, "(Limit: None)", "Total Cost: 1,000G", true, "4,000"},
           Case{500, 3, 1, 1, 5000, "(Limit: 2 \u2192 1)", "Total Cost: 500G", true, "4,500"},
           Case{500, 3, 3, 1, 5000, "(Limit:0)", "You cannot buy more.", false, "4,500"},
           Case{500, 3, 3, 1, 100, "(Limit:0)", "Not enough Gold.", false, "-400"},
           Case{600, 0, 0, 1, 600, "(Limit: None)", "You cannot buy more.", false, "0"},
       }) {
    // A lack of gold is reported ahead of a used-up limit: with 3 of 3 bought, 100 gold against a
    // price of 500 gives the gold message and -400. Gold equal to the price is no shortage, so 600
    // against 600 does not give that message.
    const auto view = Shop::GoldPreview(Sale(c.price, c.limit, c.bought), c.count, c.gold);
    EXPECT_EQ(view.limit_text, c.limit_text) << c.limit << "/" << c.bought;
    EXPECT_EQ(view.use_text, c.use) << c.limit << "/" << c.bought;
    EXPECT_EQ(view.ok_buttons, c.ok);
    EXPECT_EQ(view.after, c.after);
  }
}

TEST(BuyPreview, HeartFormHasNoUnitAndPaidOnlyWording) {
  EXPECT_EQ(Shop::HeartPreview(Sale(20, 100, 0), 3, 100).use_text, "Total Cost: 60");
  // 100 free and 10 paid: a paid-only sale of 20 is compared with the 10.
  const auto paid = Shop::HeartPreview(Sale(20, 100, 0, true), 1, 10);
  // HeartPreview gets a single balance, so its caller has to pass the paid hearts for a paid-only
  // sale; the flag on the sale changes the wording of the refusal.
  EXPECT_FALSE(paid.ok_buttons);
  EXPECT_EQ(paid.use_text, "Not enough paid Nova Hearts.");
  EXPECT_EQ(Shop::HeartPreview(Sale(20, 100, 0), 1, 10).use_text, "Not enough Nova Hearts.");
  const auto full = Shop::HeartPreview(Sale(20, 3, 3), 1, 100);
  EXPECT_EQ(full.use_text, "You cannot buy more.");
  EXPECT_FALSE(full.ok_buttons);

  // A sale of type 1 is bought one at a time, whatever count the dialog holds: 5 becomes 1, while
  // the sale without that type keeps 5.
  StoreItemInfo heroine = Sale(20, 100, 0);
  heroine.SaleType = 1;
  EXPECT_EQ(Shop::BuyNum(heroine, 5), 1);
  EXPECT_EQ(Shop::BuyNum(Sale(20, 100, 0), 5), 5);
}

TEST(ConfirmStages, AgeAndMonthlyLimits) {
  // The month of this time gives the key "202405", under which the spent amount is looked up.
  TimeManager::SetBaseTime("2024-05-20 12:00:00");
  struct Case {
    AGE age;
    int64_t spent, price;
    Shop::StageStep::Kind kind;
    STAGE stage;
    int64_t left;
  };
  using Kind = Shop::StageStep::Kind;
  for (const Case& c : {
           // Spent plus price may reach the limit but not pass it. Under 16 the limit is 5000, so
           // 4000 + 1000 still goes to the parent's confirmation and 4000 + 1200 is over. From 16
           // to 19 it is 20000, where 19000 + 1001 is over by 1. With 6000 already spent the rest
           // is 0, not -1000.
           Case{AGE::UNDER_16, 4000, 1000, Kind::Stage, STAGE::CONFIRM_PARENT, 1000},
           Case{AGE::UNDER_16, 4000, 1200, Kind::Stage, STAGE::LIMIT_OVER_CHILD, 1000},
           Case{AGE::UNDER_16, 6000, 100, Kind::Stage, STAGE::LIMIT_OVER_CHILD, 0},
           Case{AGE::ZONE_16_19, 19000, 1000, Kind::Stage, STAGE::CONFIRM_LIMIT, 1000},
           Case{AGE::ZONE_16_19, 19000, 1001, Kind::Stage, STAGE::LIMIT_OVER_YOUNG, 1000},
           Case{AGE::OVER_20, 900000, 1000, Kind::Purchase, STAGE::NONE, 0},
       }) {
    // AmountStages works on the table it is handed, keyed by year and month; a new one for each
    // case keeps the sums apart.
    auto table = std::make_shared<Shop::AmountTable>();
    (*table)["202405"] = c.spent;
    (*table)["202404"] = 999999;  // another month counts nothing
    Shop::AmountStages stages(table);
    // Next chooses by age when it leaves the age stage, so both the age and the stage have to be
    // set before it is called.
    stages.SetAge(c.age);
    stages.SetStageValue(STAGE::CONFIRM_AGE);
    const auto step = stages.Next(c.price);
    EXPECT_EQ(step.kind, c.kind) << c.spent << "+" << c.price;
    EXPECT_EQ(step.stage, c.stage) << c.spent << "+" << c.price;
    // An adult's purchase goes ahead without a stage, so there is no stage limit to measure the
    // rest against.
    if (c.kind == Kind::Stage) {
      EXPECT_EQ(stages.AmountLeft(Shop::AmountStages::StageLimit(c.stage)), c.left);
    }
  }
  // The pass items turn the buy confirmation into the pass confirmation.
  for (const char* id : {"20007", "20020", "20021"}) {
    StoreItemInfo pass;
    pass.SaleItemId = id;
    EXPECT_EQ(Shop::AmountStages::Requested(STAGE::CONFIRM_BUY, &pass), STAGE::CONFIRM_SCOUT_PASS);
  }
  // Any other item id leaves the requested stage as it is.
  StoreItemInfo pack;
  pack.SaleItemId = "1";
  EXPECT_EQ(Shop::AmountStages::Requested(STAGE::CONFIRM_BUY, &pack), STAGE::CONFIRM_BUY);

  Shop::AmountStages stages;
  for (STAGE s : {STAGE::LIMIT_OVER_CHILD, STAGE::LIMIT_OVER_YOUNG}) {
    // Both over-limit stages are dead ends: even a price of 1 leads to no further stage and no
    // purchase.
    stages.SetStageValue(s);
    EXPECT_EQ(stages.Next(1).kind, Kind::Nothing);
  }
  // With no stage set, the flow begins by asking for the age.
  stages.SetStageValue(STAGE::NONE);
  EXPECT_EQ(stages.Next(1).stage, STAGE::CONFIRM_AGE);
  // A new month starts at 0.
  stages.AddAmount(300);
  stages.AddAmount(200);
  EXPECT_EQ(stages.GetAmount(), 500);
  // Amounts are kept per month, so moving the clock into June makes GetAmount look under another
  // key; the 500 added in May no longer counts.
  TimeManager::SetBaseTime("2024-06-01 00:00:00");
  EXPECT_EQ(stages.GetAmount(), 0);
}

TEST(SpecialPacks, BlockAndLimits) {
  // The block is read at this time and lasts until the hour turns, not for a fixed span: read at
  // 10:59:30, it is still valid at 10:59:59 and no longer at 11:00:00.
  TimeManager::SetBaseTime("2024-05-01 10:59:30");
  Shop::ShopBuyData data;
  ReadStatus status;
  // After the tab, records are split by line feeds and their fields by carriage returns: id,
  // bought count, limit and end time. Pack 303 has 0 of 1 bought and a later end, so it alone can
  // be bought.
  data.SetResponceStr(
      "1\t301\r2\r2\r2024-06-01 00:00:00\n302\r0\r1\r2024-04-30 00:00:00\n303\r0\r1\r2024-06-01 "
      "00:00:00\nbad",
      status);
  EXPECT_FALSE(status);  // the bad record is named, the others kept
  const auto& packs = data.NHSpecialPackDic();
  ASSERT_EQ(packs.size(), 3u);
  EXPECT_FALSE(packs.at(301).IsCanBuy());  // 2 of 2
  EXPECT_FALSE(packs.at(302).IsCanBuy());  // ended
  EXPECT_TRUE(packs.at(303).IsCanBuy());
  EXPECT_TRUE(data.HasBuyablePack());
  TimeManager::SetBaseTime("2024-05-01 10:59:59");
  EXPECT_TRUE(data.IsValid());
  TimeManager::SetBaseTime("2024-05-01 11:00:00");
  EXPECT_FALSE(data.IsValid());

  Shop::ShopBuyData empty;
  ReadStatus ok;
  // A block with no records is a good answer, not a read error: the status stays true and the
  // dictionary is empty.
  empty.SetResponceStr("1\t", ok);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(empty.NHSpecialPackDic().empty());
  EXPECT_FALSE(empty.HasBuyablePack());
}

TEST(PaymentCodes, ErrorTexts) {
  struct Case {
    int code;
    const char* title;
    const char* message;
  };
  for (const Case& c : {
           Case{PurchasePlugin::INVALID_ITEM_ID, "Item ID Error", "You cannot buy this item."},
           Case{PurchasePlugin::USER_CANCELED, "Cancel", "The purchase has been canceled."},
           Case{PurchasePlugin::CONNECTION_ERROR, "Purchase Error",
                "An error has occurred in the handling of the purchase."},
           Case{PurchasePlugin::CONNECTION_APPSERVER_ERROR, "Purchase Error",
                "An error has occurred in the handling of the purchase."},
           Case{PurchasePlugin::OUT_PERIOD_ERROR, "Time Out Error",
                "The purchase period for this item has ended."},
           Case{PurchasePlugin::PURCHASE_FAILED, "Purchase Error",
                "Purchase was unable to be completed."},
           Case{42, "Purchase Error", "An error has occurred in the handling of the purchase."},
       }) {
    // A code without a text of its own, such as 42, falls back to the same title and message as a
    // connection error.
    const auto text = Shop::PurchaseErrorFor(c.code);
    EXPECT_EQ(text.title, c.title) << c.code;
    EXPECT_EQ(text.message, c.message) << c.code;
  }
}

}  // namespace

namespace {

// Adds nothing of its own; ShopItemsTest registers the shop's component types, which the dialog's
// prefab needs for its ConfirmAmount.
class PassConfirmation : public shoptest::ShopItemsTest {};

// The pass's name keeps its colour markers as colour; its long text wraps.
TEST_F(PassConfirmation, TheNameTakesColourMarkersAndTheTextWraps) {
  // The text has no line break of its own, so a break found in the label later was put there by
  // the wrapping.
  const std::string text(
      "A pass that opens the daily scout for thirty days, once each day, from the hour of its "
      "purchase.");
  ReadStatus status =
      ItemManager::SetItemData(Dict{{"20007", Dict{{"item_id", 20007},
                                                   {"item_category", 0},
                                                   {"item_name", "#RED#Scout#COLOR# Pass"},
                                                   {"item_text", text},
                                                   {"max_num", "0"},
                                                   {"effect", 0},
                                                   {"g_ball", 0},
                                                   {"sort_no", 0}}}});
  ASSERT_TRUE(status) << status.error();
  engine::SceneObject* root = engine::Instantiate("Prefabs/Confirm/DialogAmount");
  ASSERT_TRUE(root);
  auto* confirm = root->GetComponentInChildren<Shop::ConfirmAmount>(true);
  ASSERT_TRUE(confirm);
  // Init hands over an empty amount table and a purchase callback that does nothing, as the test
  // stops at the confirmation.
  confirm->Init(std::make_shared<Shop::AmountTable>(), [](const StoreItemInfo&) {});
  StoreItemInfo pass = Sale(980, 0, 0);
  // This id is one of the pass items, which is why Open ends in the pass confirmation instead of
  // the ordinary one.
  pass.SaleItemId = "20007";
  pass.PriceStr = "€9.99";
  confirm->Open(pass);
  h.Step(1);
  ASSERT_EQ(confirm->Stage(), STAGE::CONFIRM_SCOUT_PASS);
  const auto label = [root](const char* name) {
    engine::SceneObject* obj = Shop::ui::Child(root, name);
    // A missing object gives "-", which has neither a colour tag nor a line break, so the checks
    // below fail on it instead of reading through null.
    return obj ? obj->GetComponentInChildren<engine::TextLabel>(true)->text() : std::string("-");
  };
  const std::string name = label("_text_scout_pass_name");
  EXPECT_EQ(name.find("#RED#"), std::string::npos) << name;
  EXPECT_NE(name.find("<color="), std::string::npos) << name;
  const std::string shown = label("_text_scout_pass_explain");
  // This has to come before the position check: npos is the largest value of its type, so text
  // without a break would pass as "at least 50".
  ASSERT_NE(shown.find('\n'), std::string::npos) << "wrapped: " << shown;
  EXPECT_GE(shown.find('\n'), 50u) << "not before the 50th character";
}

}  // namespace
