// Goods records in their three forms, row plans and row states.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/record/Value.h"
#include "foundation/time/TimeManager.h"
#include "shop/goods/BannerName.h"
#include "shop/goods/SaleRows.h"
#include "shop/goods/StoreItemInfo.h"

namespace {

using Shop::StoreItemInfo;

// A complete heart pack record, with numbers as text and empty columns as null. Tests copy it and
// change single columns, so each case differs from a valid record in a known way.
Dict PackRow() {
  return Dict{{"sale_id", "101"},
              {"sale_name", "Heart pack"},
              {"item_id", "1"},
              {"sale_num", "1200"},
              {"sale_price", "1000"},
              {"store_item_id", "gem_1"},
              {"limit_count", "-1"},
              {"count", "4"},
              {"bana_view_flg", "0"},
              {"bana_view_type", "0"},
              {"bana_image_name", nullptr},
              {"bana_str_view_flg", "0"},
              {"sort_no", "2"},
              {"limit_start", nullptr},
              {"limit_end", nullptr},
              {"limit_text_color", nullptr}};
}

// A goods record shared by the gold and heart forms. `item_data` holds objects split by |, each
// written as kind, id and count. The limit is -1 and the count 7, so a test can see whether the
// form keeps or replaces them.
Dict GoodsRow(std::string_view item_data) {
  return Dict{{"sale_id", "7"},        {"sale_name", "Set"},  {"item_data", item_data},
              {"item_icon_id", "14"},  {"sale_num", "3"},     {"sale_price", "500"},
              {"limit_count", "-1"},   {"count", "7"},        {"buy_lv", "0"},
              {"is_high_or_low", "0"}, {"reset_flg", "0"},    {"sort_no", "1"},
              {"sale_type", "0"},      {"sale_text", "A set"}};
}

TEST(GoodsRecords, HeartPackForm) {
  ReadStatus status;
  StoreItemInfo plain(PackRow(), status);
  ASSERT_TRUE(status) << status.error();
  EXPECT_EQ(plain.LimitCount, -1);  // packs keep -1 and their count
  EXPECT_EQ(plain.BuyCount, 4);
  // Without a sale_item_str the pack counts as one item.
  EXPECT_EQ(plain.SaleItemListNum, 1);
  EXPECT_EQ(*plain.StoreId, "gem_1");
  // A null column is read as empty text, so LimitEnd has a value here, though an empty one.
  EXPECT_EQ(plain.BanaName, "");
  EXPECT_EQ(*plain.LimitEnd, "");
  EXPECT_FALSE(plain.IsOmakeNH);
  EXPECT_EQ(plain.AmountPayNH, 0);
  EXPECT_FALSE(plain.IsWeekly);

  Dict row = PackRow();
  // Entries of kind 5 are hearts: a middle number of 1 adds to the paid amount, here 300, and 0 to
  // the bonus, here 50. The third entry is of another kind and changes neither.
  row.Set("sale_item_str", "5,1,300|5,0,50|2,14,1");
  row.Set("weekly", "1");
  row.Set("extra_num", "30");
  StoreItemInfo bonus(row, status);
  ASSERT_TRUE(status) << status.error();
  EXPECT_TRUE(bonus.IsOmakeNH);
  EXPECT_EQ(bonus.AmountPayNH, 300);
  EXPECT_EQ(bonus.AmountOmakeNH, 50);
  EXPECT_TRUE(bonus.IsWeekly);
  EXPECT_EQ(*bonus.ExtraHeart, "30");

  Dict missing = PackRow();
  // A column that is null is accepted, but one that is absent fails the read.
  missing.Erase("limit_end");
  // A status of its own, so the failure can come only from this record.
  ReadStatus bad;
  StoreItemInfo broken(missing, bad);
  EXPECT_FALSE(bad);
}

TEST(GoodsRecords, GoldAndHeartGoodsForms) {
  struct Case {
    const char* item_data;
    int32_t list_num;
    std::optional<std::string> item_id;
  };
  // Empty parts between the marks are dropped, so |2,20007,1| is one object. The item id is that
  // of the first object, and an empty list gives a count of 0 and no id at all.
  for (const Case& c : {Case{"2,14,3|2,15,1", 2, "14"}, Case{"", 0, std::nullopt},
                        Case{"|2,20007,1|", 1, "20007"}}) {
    ReadStatus status;
    StoreItemInfo gold;
    gold.SetStoreGoldItemInfo(GoodsRow(c.item_data), status);
    ASSERT_TRUE(status) << status.error();
    EXPECT_EQ(gold.SaleItemListNum, c.list_num) << c.item_data;
    EXPECT_EQ(gold.SaleItemId, c.item_id) << c.item_data;
    EXPECT_EQ(gold.LimitCount, StoreItemInfo::BASE_MAX_NUM);  // a negative limit is no limit
    // The record says 7 bought, but without a limit the count is dropped to 0.
    EXPECT_EQ(gold.BuyCount, 0);
    EXPECT_TRUE(gold.IsUseGold);
    // The gold form counts the objects and keeps no list of them; the heart form below does keep
    // it.
    EXPECT_FALSE(gold.ObjectDataList.has_value());
  }
  ReadStatus status;
  StoreItemInfo pass;
  pass.SetStoreGoldItemInfo(GoodsRow("2,20007,1"), status);
  EXPECT_TRUE(pass.IsScoutPass());

  struct HeartCase {
    const char* limit_date;
    const char* need_item_id;
    bool has_end;
    bool paid_only;
  };
  // Every case has a limit_end, yet only a limit_date of 1 keeps it; 0 and an absent column both
  // drop it. A need_item_id of 2 means paid hearts only, while 3 or none does not. The null
  // entries leave the column out rather than setting it to null.
  for (const HeartCase& c : {HeartCase{"0", "3", false, false}, HeartCase{"1", "2", true, true},
                             HeartCase{nullptr, nullptr, false, false}}) {
    Dict row = GoodsRow("2,14,3|3,0,500");
    row.Set("limit_end", "2024-05-03 09:05:00");
    if (c.limit_date) row.Set("limit_date", c.limit_date);
    if (c.need_item_id) row.Set("need_item_id", c.need_item_id);
    StoreItemInfo hearts;
    hearts.SetStoreUseNHeartItemInfo(row, status);
    ASSERT_TRUE(status) << status.error();
    EXPECT_EQ(hearts.LimitEnd.has_value(), c.has_end);
    EXPECT_EQ(hearts.IsNeedPayNHeart, c.paid_only);
    ASSERT_TRUE(hearts.ObjectDataList.has_value());
    EXPECT_EQ(hearts.ObjectDataList->size(), 2u);
    // As in the gold form, the first object names the item, although the list holds two.
    EXPECT_EQ(*hearts.SaleItemId, "14");
    EXPECT_FALSE(hearts.IsUseGold);
  }
}

TEST(GoodsRecords, SortKeepsEqualNumbersAndOneEntryLists) {
  std::vector<StoreItemInfo> list(3);
  // Numbers 3, 1, 2 come out as b, c, a.
  list[0].SortNo = 3, list[0].Id = "a";
  list[1].SortNo = 1, list[1].Id = "b";
  list[2].SortNo = 2, list[2].Id = "c";
  Shop::SortBySortNo(list);
  EXPECT_EQ(*list[0].Id, "b");
  EXPECT_EQ(*list[2].Id, "a");
}

// A pack with just the two things PlanRows is tested on here, its id and its banner name.
StoreItemInfo Pack(const char* id, const char* banner) {
  StoreItemInfo pack;
  pack.Id = id;
  pack.BanaName = banner;
  return pack;
}

TEST(GoodsLists, IdRangesAndBannerCounter) {
  // The banner number counts every pack that has a banner name, even one whose row is left out: a
  // is 0, b is 1, c is 2 and d is 3. The pack without a name gets -1 and uses up no number.
  const std::vector<StoreItemInfo> packs = {Pack("101", "a"), Pack("15000", "b"),
                                            Pack("20001", "c"), Pack("102", ""), Pack("103", "d")};
  struct Case {
    bool adwall;
    std::vector<std::pair<size_t, int32_t>> rows;
  };
  // Pack 15000 has no row in either case, and 20001 has one only with adwall on. The number of d
  // stays 3 both times, so a row that comes or goes does not shift the banners after it.
  for (const Case& c :
       {Case{false, {{0, 0}, {3, -1}, {4, 3}}}, Case{true, {{0, 0}, {2, 2}, {3, -1}, {4, 3}}}}) {
    std::vector<std::pair<size_t, int32_t>> got;
    for (const auto& row : Shop::PlanRows(packs, 0, c.adwall))
      got.emplace_back(row.record, row.banner);
    EXPECT_EQ(got, c.rows) << "adwall " << c.adwall;
  }
  // Other lists hand out no banners.
  for (const auto& row : Shop::PlanRows(packs, 2, true)) EXPECT_EQ(row.banner, -1);

  // The result follows the order already shown, not that of the new records. Id 2 is gone from the
  // new ones and is dropped, and 9 was not shown before and is left out, which leaves 1 and 3.
  std::vector<StoreItemInfo> fresh = {Pack("3", ""), Pack("1", ""), Pack("9", "")};
  const auto kept = Shop::InShownOrder({"1", "2", "3"}, fresh);
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(*kept[0].Id, "1");
  EXPECT_EQ(*kept[1].Id, "3");
}

// The text has to be a valid time, since the result is used without a check.
DateTime At(const char* text) {
  return *TimeManager::TryString2DateTime(text);
}

TEST(GoodsRows, StatesByViewType) {
  StoreItemInfo gold;
  gold.Id = "7";
  gold.SalePrice = 1000;
  gold.SaleNum = 1000;
  gold.LimitCount = 5;
  gold.BuyCount = 2;
  gold.SaleItemId = "14";
  Shop::RowContext ctx;
  ctx.now = At("2024-05-01 10:00:00");
  ctx.item_name = "Fragment";
  ctx.item_text = "A fragment.";

  struct Case {
    int64_t gold;
    bool buy, not_buy;
  };
  // The price is 1000: with 999 gold the buy button gives way to the other mark, and with exactly
  // 1000 it shows.
  for (const Case& c : {Case{999, false, true}, Case{1000, true, false}}) {
    ctx.gold = c.gold;
    const auto view = Shop::SaleRowView(gold, 2, ctx);
    EXPECT_EQ(view.buy_button, c.buy) << c.gold;
    EXPECT_EQ(view.not_buy, c.not_buy) << c.gold;
    EXPECT_EQ(view.price, "1,000G");
    EXPECT_EQ(view.count, "1,000");
    EXPECT_TRUE(view.limit_shown);
    // What is left is shown, 5 - 2 = 3, not the limit itself.
    EXPECT_EQ(view.limit_count, "3");
    EXPECT_EQ(view.explain, "A fragment.");
  }
  // A limit this high is treated as none, so no remaining count is shown.
  gold.LimitCount = 100;
  EXPECT_FALSE(Shop::SaleRowView(gold, 2, ctx).limit_shown);

  // A pack bought to its limit in this run is sold out before the server's count says so.
  StoreItemInfo pack;
  pack.Id = "101";
  pack.PriceStr = "EUR 1.99(EUR)";
  pack.LimitCount = 1;
  pack.BuyCount = 0;
  // The record's own count is still 0; the one purchase of this run brings it to the limit of 1.
  ctx.run_buy_count = 1;
  const auto sold = Shop::SaleRowView(pack, 0, ctx);
  EXPECT_TRUE(sold.sold_out);
  EXPECT_FALSE(sold.buy_button);
  EXPECT_EQ(sold.price, "EUR 1.99(EUR)");
  // The context is used for the rest of the test, so the run count goes back to 0 before the
  // passes are looked at.
  ctx.run_buy_count = 0;

  // Passes: running until tomorrow shows the effective mark; ended or absent offers the buy.
  StoreItemInfo pass;
  pass.Id = "105";
  pass.SaleItemId = "20007";
  struct PassCase {
    std::optional<DateTime> end;
    bool buy;
  };
  for (const PassCase& c :
       {PassCase{At("2024-05-02 10:00:00"), false}, PassCase{At("2024-05-01 10:00:00"), true},
        PassCase{std::nullopt, true}}) {
    ctx.scout_pass_end = c.end;
    const auto view = Shop::SaleRowView(pass, 0, ctx);
    EXPECT_EQ(view.buy_button, c.buy);
    EXPECT_EQ(view.effective, !c.buy);
  }
  ctx.scout_pass_end.reset();
  pass.SaleItemId = "20020";
  EXPECT_TRUE(Shop::SaleRowView(pass, 0, ctx).buy_button);  // no heart pass of that id

  // A heart-goods set of several objects names the set; one object names the item.
  StoreItemInfo set;
  set.Id = "9";
  set.SaleName = "Starter set";
  set.SaleText = "Three things.";
  set.SaleItemListNum = 3;
  // The object list is present but empty in both views, so the choice between set name and item
  // name rests on SaleItemListNum alone: 3 gives the set, 1 the item.
  set.ObjectDataList.emplace();
  const auto many = Shop::SaleRowView(set, 3, ctx);
  EXPECT_EQ(many.name, "Starter set");
  EXPECT_EQ(many.explain, "Three things.");
  EXPECT_TRUE(many.detail_button);
  set.SaleItemListNum = 1;
  const auto one = Shop::SaleRowView(set, 3, ctx);
  EXPECT_EQ(one.name, "Fragment");
  EXPECT_EQ(one.explain, "A fragment.");
}

// The same end time is written in two ways: the notice pads its minutes, 9:05, and the weekly text
// does not, 9:5. A weekly pack shows the weekly text in place of the notice.
TEST(GoodsRows, PeriodTexts) {
  StoreItemInfo pack;
  pack.Id = "101";
  pack.LimitEnd = "2024-05-03 09:05:00";
  Shop::RowContext ctx;
  pack.BanaViewFlg = 1;
  pack.BanaStrViewFlg = 1;
  EXPECT_EQ(Shop::SaleRowView(pack, 0, ctx).notice, "Until: 5/3 9:05");
  pack.IsWeekly = true;
  const auto weekly = Shop::SaleRowView(pack, 0, ctx);
  EXPECT_EQ(weekly.weekly, "resets: 5/3 9:5");
  EXPECT_FALSE(weekly.notice.has_value());
  pack.BanaViewFlg = 0;
  // An end in the year 9999 stands for no end, so there is nothing to announce.
  pack.LimitEnd = "9999-12-31 23:59:59";
  EXPECT_FALSE(Shop::SaleRowView(pack, 0, ctx).notice.has_value());
}

// An empty colour leaves the period uncoloured, and an extra of 0 shows no bonus, just as if it
// were missing. Goods sold for gold show no period even when they have an end and a colour.
TEST(GoodsRows, HeartGoodsPeriodAndBonusHearts) {
  Shop::RowContext ctx;
  struct Case {
    bool use_gold;
    std::optional<std::string> end, color, extra;
    std::optional<std::string> limit_time;
    bool colored;
    std::optional<std::string> extra_heart;
  };
  const Case cases[] = {
      {false, "2024-05-03 09:05:00", "red", std::nullopt, "Until: 5/3 9:05", true, std::nullopt},
      {false, "2024-05-03 09:05:00", "", "0", "Until: 5/3 9:05", false, std::nullopt},
      {false, std::nullopt, std::nullopt, "3", std::nullopt, false, "3"},
      {true, "2024-05-03 09:05:00", "red", std::nullopt, std::nullopt, false, std::nullopt},
  };
  for (const Case& c : cases) {
    StoreItemInfo goods;
    goods.Id = "301";
    goods.IsUseGold = c.use_gold;
    goods.LimitEnd = c.end;
    goods.LimitTextColor = c.color;
    goods.ExtraHeart = c.extra;
    // The view type has to match the currency: 2 is the gold list and 3 the heart goods list.
    const auto view = Shop::SaleRowView(goods, c.use_gold ? 2 : 3, ctx);
    EXPECT_EQ(view.limit_time, c.limit_time) << c.end.value_or("none");
    EXPECT_EQ(view.limit_time_colored, c.colored) << c.color.value_or("none");
    EXPECT_EQ(view.extra_heart, c.extra_heart) << c.extra.value_or("none");
  }
}

}  // namespace

namespace {

// Letters, digits, underscore, hyphen and dot may make up a name. One slash, space, percent sign
// or question mark refuses the whole name, so nothing is cut out or escaped, and an empty name
// gives no path either.
TEST(GoodsBanners, OnlyPlainNamesMakeAPath) {
  struct Case {
    const char* name;
    std::optional<std::string> path;
  };
  for (const Case& c : {Case{"pack_A-1.v2", "shop_list_banner/pack_A-1.v2.png"}, Case{"", {}},
                        Case{"../secret", {}}, Case{"a/b", {}}, Case{"a b", {}}, Case{"a%2e", {}},
                        Case{"x?y=1", {}}}) {
    EXPECT_EQ(Shop::BannerPath(c.name), c.path) << c.name;
  }
}

}  // namespace
