// The stand-in server's account: a changed name, a bought pack or goods change the values the
// answers' system keys and the next login carry; what cannot be paid, is sold out or was
// credited before changes nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>

#include "foundation/record/Json.h"
#include "net/cipher/Base64.h"
#include "tools/devserver/AccountStore.h"
#include "tools/devserver/routes/AccountRoutes.h"

namespace {

using devserver::AccountStore;

// The login answer that each test starts from. The store is made from one copy, and PatchLogin is
// later given a fresh one, so a difference in the patched copy comes from the store. The values
// sit at fixed places between tabs: in user_data the opening step is the sixth and the two names
// are the last; in user_data2 come the action points, their maximum, then the level fifth, the
// gold sixth, the experience seventh and the fan points last. An item reads as id, count and a
// third part that changes of the count leave alone.
Dict Login() {
  return Dict{{"user_data", "0\t1001\tuuid\tsv\tiv\t10\tKEY\t5\tSample Owner\tSample Club"},
              {"user_data2", "0\t99\t99\t-1\t5\t12500\t340\t0\t120"},
              {"user_item", Dict{{"0", "101:3:1767225600"}, {"1", "301:2:"}}},
              {"virtual_currancy_data", Dict{{"free", "1250"}, {"pay", "300"}}}};
}

// One goods entry as the shop answer carries it. A limit of -1 sets no limit, and count is how
// many were already bought, so limit 3 with count 3 is sold out. Contents are triples of type, id
// and amount joined by "|": "2,101,2|3,0,5000" gives two of item 101 and 5,000 gold.
Dict Sale(const char* id, const char* price, const char* contents, const char* limit,
          const char* count) {
  return Dict{{"sale_id", id},
              {"sale_price", price},
              {"item_data", contents},
              {"limit_count", limit},
              {"count", count}};
}

// The goods are chosen so that each refusal has its own entry: 203 is at its limit, 202 has no
// limit but costs more than the gold held when three are bought, 303 takes paid hearts only, and
// 304 contains a heroine. The second pack lists its contents in sale_item_str, while the first has
// only sale_num to be credited from.
Dict Shop() {
  Dict paid_only = Sale("303", "250", "2,20002,1", "3", "1");
  // This key is what sets 303 apart from the other heart goods: its price comes out of the paid
  // hearts even while free ones are left.
  paid_only.Set("need_item_id", "2");
  return Dict{{"sale_data", Dict{{"0", Dict{{"store_item_id", "nh_pack_120"},
                                            {"item_id", "1"},
                                            {"sale_num", "120"},
                                            {"sale_price", "160"},
                                            {"count", "0"}}},
                                 {"1", Dict{{"store_item_id", "nh_pack_600"},
                                            {"item_id", "1"},
                                            {"sale_num", "600"},
                                            {"sale_price", "800"},
                                            {"count", "0"},
                                            {"sale_item_str", "5,1,600|5,0,60"}}}}},
              {"sale_gold_data", Dict{{"0", Sale("201", "3000", "2,101,1", "5", "2")},
                                      {"1", Sale("203", "800", "2,301,1", "3", "3")},
                                      {"2", Sale("202", "5000", "2,201,1", "-1", "0")}}},
              {"sale_item_data", Dict{{"0", Sale("301", "30", "2,101,1", "-1", "0")},
                                      {"1", Sale("302", "120", "2,101,2|3,0,5000", "2", "0")},
                                      {"2", std::move(paid_only)},
                                      {"3", Sale("304", "10", "1,3001,1", "-1", "0")}}},
              {"user_vip_data", Dict{{"vip_lv", "2"}, {"pay_point", "300"}}}};
}

// Names travel as Base64 of their bytes, so the tests can also send bytes that are not valid
// UTF-8.
std::string Base64Of(std::string_view text) {
  return Base64::Encode(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string Field(const Dict& record, std::string_view key) {
  const Value* value = record.Find(key);
  return value ? value->ToText() : "<none>";
}

// The hearts ("free+pay"), the gold and an item's count as the keys of `answer` carry them.
std::string Hearts(const Dict& answer) {
  // The key must be there, as the result of Find is used without a check.
  const Dict& hearts = answer.Find("virtual_currancy_data")->AsDict();
  return Field(hearts, "free") + "+" + Field(hearts, "pay");
}

class AccountStoreTest : public ::testing::Test {
 protected:
  // Every test gets its own store, so no purchase or spending carries over to another. The
  // assertion stops a test whose store could not be made before its body uses the pointer.
  void SetUp() override {
    std::string error;
    store = AccountStore::Make(Login(), Shop(), &error);
    ASSERT_TRUE(store) << error;
  }
  std::shared_ptr<AccountStore> store;
};

// Type 1 changes the owner's name and type 0 the club's. "Sample Club" has eleven characters and
// passes only because it equals the name already held; a new name of nine characters is refused
// below.
TEST_F(AccountStoreTest, ANameChangeStaysInTheNextLogin) {
  // The held names stand, though longer than a new name may be.
  EXPECT_EQ(Field(store->ChangeName(Dict{{"type", 0}, {"team_name", Base64Of("Sample Club")}}),
                  "is_update"),
            "1");
  EXPECT_EQ(Field(store->ChangeName(Dict{{"type", 1}, {"team_name", Base64Of("Sample Owner")}}),
                  "is_update"),
            "1");
  EXPECT_EQ(
      Field(store->ChangeName(Dict{{"type", 1}, {"team_name", Base64Of("Mina")}}), "is_update"),
      "1");
  // The type is sent as text here and as a number above; both are accepted.
  EXPECT_EQ(
      Field(store->ChangeName(Dict{{"type", "0"}, {"team_name", Base64Of("青空FC")}}), "is_update"),
      "1");
  Dict login = Login();
  store->PatchLogin(login);
  EXPECT_EQ(Field(login, "user_data"), "0\t1001\tuuid\tsv\tiv\t10\tKEY\t5\tMina\t青空FC");

  struct Case {
    const char* name;
    Dict fields;
  };
  // A tab has to be refused because it separates the fields of user_data: a name with one would
  // shift what follows it. The cut UTF-8 case ends in the first two bytes of a three-byte
  // character.
  const Case refused[] = {
      {"empty", Dict{{"type", 1}, {"team_name", ""}}},
      {"nine characters", Dict{{"type", 1}, {"team_name", Base64Of("Ninechars")}}},
      {"a tab", Dict{{"type", 1}, {"team_name", Base64Of("Mi\tna")}}},
      {"not UTF-8", Dict{{"type", 1}, {"team_name", Base64Of("Mi\xff")}}},
      {"cut UTF-8", Dict{{"type", 1}, {"team_name", Base64Of("Mi\xe9\x9d")}}},
      {"not base64", Dict{{"type", 1}, {"team_name", "M!"}}},
      {"another type", Dict{{"type", 2}, {"team_name", Base64Of("Mina")}}},
  };
  for (const Case& c : refused) {
    const Dict answer = store->ChangeName(c.fields);
    EXPECT_EQ(Field(answer, "is_update"), "0") << c.name;
    EXPECT_TRUE(answer.Contains("error_message")) << c.name;
  }
  Dict again = Login();
  store->PatchLogin(again);
  EXPECT_EQ(Field(again, "user_data"), Field(login, "user_data")) << "nothing refused was kept";
}

TEST_F(AccountStoreTest, AnOpeningStepGoesIntoEveryLogin) {
  // The step replaces the 10 in the sixth field of user_data; the rest of the record stays as it
  // was.
  store->SetOpeningStep(1);
  Dict login = Login();
  store->PatchLogin(login);
  EXPECT_EQ(Field(login, "user_data"),
            "0\t1001\tuuid\tsv\tiv\t1\tKEY\t5\tSample Owner\tSample Club");
}

TEST_F(AccountStoreTest, GoodsBoughtWithHeartsOrGoldTakeThePriceAndGiveTheContents) {
  // Free hearts go first.
  Dict answer = store->BuyGoods(Dict{{"sale_id", "302"}, {"buy_num", 2}}, false);
  EXPECT_EQ(Field(answer, "res_code"), "0");
  EXPECT_EQ(Hearts(answer), "1010+300");
  EXPECT_EQ(store->ItemCount("101"), 7) << "two cakes twice";
  EXPECT_EQ(store->Gold(), 22500) << "5,000 gold twice";
  EXPECT_EQ(Field(answer.Find("user_item")->AsDict(), "0"), "101:7:1767225600");
  EXPECT_EQ(Field(answer.Find("sale_item_data")->AsDict().Find("1")->AsDict(), "count"), "2");
  // The paid-only goods take paid hearts only.
  answer = store->BuyGoods(Dict{{"sale_id", "303"}, {"buy_num", 1}}, false);
  EXPECT_EQ(Hearts(answer), "1010+50");
  EXPECT_EQ(store->ItemCount("20002"), 1) << "a new item";

  // The flag chooses the gold list, where 201 costs 3,000: 22,500 becomes 19,500. Its contents add
  // one more of item 101, which is why the login below carries eight.
  answer = store->BuyGoods(Dict{{"sale_id", "201"}, {"buy_num", 1}}, true);
  EXPECT_EQ(Field(answer, "res_code"), "0");
  EXPECT_EQ(store->Gold(), 19500);
  EXPECT_EQ(Field(answer, "user_data2"), "0\t99\t99\t-1\t5\t19500\t340\t0\t120");
  EXPECT_EQ(Field(answer.Find("sale_gold_data")->AsDict().Find("0")->AsDict(), "count"), "3");

  Dict login = Login();
  store->PatchLogin(login);
  EXPECT_EQ(Hearts(login), "1010+50");
  EXPECT_EQ(Field(login, "user_data2"), "0\t99\t99\t-1\t5\t19500\t340\t0\t120");
  EXPECT_EQ(Field(login.Find("user_item")->AsDict(), "0"), "101:8:1767225600");
}

TEST_F(AccountStoreTest, APurchaseThatCannotGoThroughChangesNothing) {
  struct Case {
    const char* name;
    Dict fields;
    bool with_gold;
    int32_t code;
  };
  // Two codes are told apart: goods that cannot be sold as asked, and a price the account cannot
  // pay. Three of 202 cost 15,000 against 12,500 gold. Two of 303 cost 500 against 300 paid
  // hearts, so they fail although 1,550 hearts are held in all.
  const Case cases[] = {
      {"sold out", Dict{{"sale_id", "203"}, {"buy_num", 1}}, true, AccountStore::kNoSaleCode},
      {"over the limit", Dict{{"sale_id", "302"}, {"buy_num", 3}}, false,
       AccountStore::kNoSaleCode},
      {"not on sale", Dict{{"sale_id", "999"}, {"buy_num", 1}}, false, AccountStore::kNoSaleCode},
      {"gold goods for hearts", Dict{{"sale_id", "201"}, {"buy_num", 1}}, false,
       AccountStore::kNoSaleCode},
      {"no amount", Dict{{"sale_id", "301"}, {"buy_num", 0}}, false, AccountStore::kNoSaleCode},
      {"too little gold", Dict{{"sale_id", "202"}, {"buy_num", 3}}, true, AccountStore::kShortCode},
      {"too few paid hearts", Dict{{"sale_id", "303"}, {"buy_num", 2}}, false,
       AccountStore::kShortCode},
      {"a heroine the stand-in cannot give", Dict{{"sale_id", "304"}, {"buy_num", 1}}, false,
       AccountStore::kNoSaleCode},
  };
  // The cases share one store, so anything a refused purchase took or gave would also show in the
  // cases after it.
  for (const Case& c : cases) {
    const Dict answer = store->BuyGoods(c.fields, c.with_gold);
    EXPECT_EQ(Field(answer, "res_code"), std::to_string(c.code)) << c.name;
    EXPECT_EQ(store->Hearts(), 1550) << c.name;
    EXPECT_EQ(store->Gold(), 12500) << c.name;
    EXPECT_EQ(store->ItemCount("101"), 3) << c.name;
  }
  EXPECT_FALSE(store->SpendHearts(1551));
  EXPECT_EQ(store->Hearts(), 1550);
  // The 1,300 use up all 1,250 free hearts and 50 of the paid, which leaves 250 paid.
  ASSERT_TRUE(store->SpendHearts(1300));
  EXPECT_EQ(store->Hearts(), 250) << "free ones first, then paid";
}

TEST_F(AccountStoreTest, AnItemIsTakenOnlyWhenEnoughAreHeld) {
  // A refusal returns nothing, whether the amount is above the three held, zero, or of an item the
  // account lacks.
  EXPECT_FALSE(store->SpendItem("101", 4));
  EXPECT_FALSE(store->SpendItem("101", 0));
  EXPECT_FALSE(store->SpendItem("201", 1)) << "not held";
  EXPECT_EQ(store->ItemCount("101"), 3);
  // On success the result holds the system keys that tell the client of the new count, with the
  // item's third part kept.
  const auto keys = store->SpendItem("101", 2);
  ASSERT_TRUE(keys);
  EXPECT_EQ(store->ItemCount("101"), 1);
  EXPECT_EQ(Field(keys->Find("user_item")->AsDict(), "0"), "101:1:1767225600");
  EXPECT_EQ(Field(*keys, "res_update_item"), "1");
}

TEST_F(AccountStoreTest, AStorePurchaseIsCreditedOncePerOrder) {
  // The pack's contents are "5,1,600|5,0,60": 600 paid and 60 free hearts, so 1,250+300 becomes
  // 1,310+900.
  Dict answer = store->CreditPurchase("nh_pack_600", "order-1");
  EXPECT_EQ(Field(answer, "res_code"), "0");
  EXPECT_EQ(Hearts(answer), "1310+900");
  EXPECT_EQ(Field(answer, "response_str"), "1\t900") << "the paid hearts in the VIP record";
  EXPECT_EQ(Field(store->CreditPurchase("nh_pack_600", "order-1"), "res_code"),
            std::to_string(AccountStore::kBadReceiptCode))
      << "the same order again";
  EXPECT_EQ(Field(store->CreditPurchase("nh_pack_9999", "order-2"), "res_code"),
            std::to_string(AccountStore::kBadReceiptCode));
  // Without a contents string the pack's 120 are credited as paid hearts. Starting from 900 also
  // shows that the two refused orders credited nothing.
  answer = store->CreditPurchase("nh_pack_120", "order-3");
  EXPECT_EQ(Hearts(answer), "1310+1020");
  const Dict shop = store->ShopAnswer();
  EXPECT_EQ(Field(shop.Find("sale_data")->AsDict().Find("1")->AsDict(), "count"), "1");
  EXPECT_EQ(Field(shop.Find("user_vip_data")->AsDict(), "pay_point"), "1020");
}

TEST_F(AccountStoreTest, ActionPointsComeBackByTheClockAndForHearts) {
  int64_t now = 1'800'000'000;
  // The clock reads the local variable by reference, so adding seconds to it moves the store's
  // time without waiting.
  store->SetClock([&now] { return now; });
  ASSERT_TRUE(store->SpendActionPoints(10));
  EXPECT_FALSE(store->SpendActionPoints(90)) << "89 held";
  EXPECT_EQ(store->ActionPoints(), 89);
  now += 299;
  EXPECT_EQ(store->ActionPoints(), 89);
  now += 1;
  EXPECT_EQ(store->ActionPoints(), 90) << "one every five minutes";
  now += 600;
  // The compared part is the first eight characters: 92 points of a maximum of 99.
  EXPECT_EQ(Field(store->SystemKeys(), "user_data2").substr(0, 8), "0\t92\t99\t") << "two more";
  // Seven missing points cost 14 hearts; too few hearts buy fewer points, none buys nothing.
  const Dict cured = store->CureActionPoints();
  EXPECT_EQ(Field(cured, "res_code"), "0");
  EXPECT_EQ(store->ActionPoints(), 99);
  EXPECT_EQ(store->Hearts(), 1536);
  // This leaves 90 points and 1536 - 1533 = 3 hearts. At two hearts a point, three buy one point
  // and one heart remains, which is too little for the next cure.
  ASSERT_TRUE(store->SpendActionPoints(9));
  ASSERT_TRUE(store->SpendHearts(1533));
  EXPECT_EQ(Field(store->CureActionPoints(), "res_code"), "0");
  EXPECT_EQ(store->ActionPoints(), 91) << "three hearts pay for one point";
  EXPECT_EQ(store->Hearts(), 1);
  EXPECT_EQ(Field(store->CureActionPoints(), "res_code"), std::to_string(AccountStore::kShortCode));
  EXPECT_EQ(store->ActionPoints(), 91);
}

TEST_F(AccountStoreTest, EarningsPayTheAccountAndALevelReachedFillsTheGauge) {
  // Each row holds a level, the total experience it starts at, and what reaching it adds to the
  // maximum action points and to the friend limit.
  store->SetOwnerLevels({{5, 0, 0, 0}, {6, 400, 2, 1}, {7, 1000, 1, 1}});
  ASSERT_TRUE(store->SpendActionPoints(50));
  // The rewards are taken as a whole: the heroine in second place also keeps back the item before
  // her and the 100 gold.
  const auto none = store->Earn(100, 10, 50, "2,101,1|1,3001,1");
  EXPECT_FALSE(none) << "a heroine reward is the card store's";
  EXPECT_EQ(store->Gold(), 12500) << "nothing given";
  EXPECT_EQ(store->ItemCount("101"), 3);

  // The numbers are gold, fan points and experience, then the rewards: one of item 101, three
  // hearts and 20 rental points. Experience goes from 340 to 390, short of level 6, so the gauge
  // stays at 99 - 50 = 49.
  auto growth = store->Earn(100, 10, 50, "2,101,1|5,0,3|10,0,20");
  ASSERT_TRUE(growth);
  EXPECT_EQ(growth->before_lv, 5);
  EXPECT_EQ(growth->after_lv, 5) << "390 of 400";
  EXPECT_EQ(growth->before_gold, 12500);
  EXPECT_EQ(growth->after_gold, 12600);
  EXPECT_EQ(store->ItemCount("101"), 4);
  EXPECT_EQ(store->Hearts(), 1553);
  EXPECT_EQ(growth->after_rental_point, 20);
  EXPECT_EQ(store->FanPoints(), 130);
  EXPECT_EQ(store->ActionPoints(), 49);

  // 390 + 700 = 1,090 reaches both 400 and 1,000, and the additions of both levels count: the
  // maximum grows by 2 + 1 to 102 and the friend limit by 1 + 1.
  growth = store->Earn(0, 0, 700, "");
  ASSERT_TRUE(growth);
  EXPECT_EQ(growth->before_lv, 5);
  EXPECT_EQ(growth->after_lv, 7) << "1,090 passes two levels";
  EXPECT_EQ(growth->before_friend, AccountStore::kBaseFriendMax);
  EXPECT_EQ(growth->after_friend, AccountStore::kBaseFriendMax + 2);
  EXPECT_EQ(store->ActionPointsMax(), 102);
  EXPECT_EQ(store->ActionPoints(), 102) << "a new level fills the gauge";
  EXPECT_EQ(store->OwnerLevelNow(), 7);
  Dict login = Login();
  store->PatchLogin(login);
  EXPECT_EQ(Field(login, "user_data2"), "0\t102\t102\t-1\t7\t12600\t1090\t0\t130");
}

}  // namespace

namespace {

TEST_F(AccountStoreTest, SoldSkillItemsLeaveTheItemsAndPayTheirGold) {
  // Item 101 sells for 200 each, so two bring 400 gold on top of 12,500. Item 301 has a price too,
  // but its category keeps it from being sold here.
  const Dict items{{"0", Dict{{"item_id", 101}, {"item_category", 14}, {"g_ball", 200}}},
                   {"1", Dict{{"item_id", 301}, {"item_category", 9}, {"g_ball", 500}}}};
  const Dict sold = devserver::SellSkill(*store, items, Dict{{"item_id", "101"}, {"num", 2}});
  EXPECT_EQ(Field(sold, "error"), "0");
  EXPECT_EQ(store->ItemCount("101"), 1);
  EXPECT_EQ(store->Gold(), 12900);
  // The tabs around the number make it match a whole field and not a part of a longer one.
  EXPECT_NE(Field(sold, "user_data2").find("\t12900\t"), std::string::npos);
  // More than held, none, not a skill item, an item the master lacks: refused, nothing changed.
  for (const Dict& fields :
       {Dict{{"item_id", "101"}, {"num", 2}}, Dict{{"item_id", "101"}, {"num", 0}},
        Dict{{"item_id", "301"}, {"num", 1}}, Dict{{"item_id", "999"}, {"num", 1}}}) {
    // One of item 101 is left after the sale, so asking for two is now more than held.
    const Dict refused = devserver::SellSkill(*store, items, fields);
    EXPECT_EQ(Field(refused, "error"), "1") << Field(fields, "item_id");
    EXPECT_FALSE(Field(refused, "error_messsage").empty());
  }
  EXPECT_EQ(store->ItemCount("101"), 1);
  EXPECT_EQ(store->ItemCount("301"), 2);
  EXPECT_EQ(store->Gold(), 12900);
}

}  // namespace
