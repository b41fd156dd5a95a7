// Medal exchange rows, periods, locks and the opening answer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/exchange/MedalExchangeItem.h"
#include "data/object/ObjectManager.h"
#include "foundation/record/Value.h"
#include "foundation/time/TimeManager.h"
#include "shop/exchange/MedalExchangeData.h"
#include "shop/exchange/MedalExchangeViews.h"
#include "tests/ui/UITestSupport.h"

namespace {

using namespace MedalExchange;

// Builds a goods row through the same SetData_fromMetaObj reader the tests check, priced at 50
// medals and running through 2025 unless told otherwise. EXPECT does not leave the function, so a
// rejected row fails the test yet is still returned.
std::shared_ptr<MedalExchangeItemDataM> Goods(int32_t period, int32_t id, std::string item_data,
                                              int32_t lock = 0, int32_t limit = 0,
                                              std::string start = "20250101000000",
                                              std::string end = "20251231235959") {
  Dict row{{"period_id", period}, {"exchange_item_id", id}, {"start_date", start},
           {"end_date", end},     {"use_item_num", 50},     {"item_data", item_data},
           {"lock_flg", lock},    {"limit_num", limit},     {"is_inform", 1}};
  auto goods = std::make_shared<MedalExchangeItemDataM>();
  ReadStatus status;
  goods->SetData_fromMetaObj(row, status);
  EXPECT_TRUE(status) << status.error();
  return goods;
}

// Encodes one heroine costume as type 1, count 1, with the rarity in the extra field. A packed
// value is either a bare id such as 3001, the base costume, or id, pose and costume in one number:
// 30010102 is heroine 3001, pose 1, costume 2.
std::string Chara(int32_t packed, int32_t rarity = 3) {
  return ObjectManager::EncodeObjectExtra(1, packed, 1, rarity);
}

// Fills only the dates and the medal to pay with; a test that needs another field, such as
// talk_message, sets it on the returned object.
std::shared_ptr<MedalExchangeDataM> Period(int32_t id, std::string start, std::string end,
                                           int32_t medal = 500) {
  auto period = std::make_shared<MedalExchangeDataM>();
  ReadStatus status;
  period->SetData_fromMetaObj(
      Dict{{"period_id", id}, {"start_date", start}, {"end_date", end}, {"use_item_id", medal}},
      status);
  return period;
}

TEST(MedalExchangeRows, PeriodEndsAreIncluded) {
  // One moment serves as start, end and now, so both comparisons must accept equality; the next
  // case ends one second earlier, at 09:04:59, and is out.
  const DateTime now = TimeManager::String2DateTime2("20250309090500");
  EXPECT_TRUE(Period(1, "20250309090500", "20250309090500")->IsInPeriod(now));
  EXPECT_FALSE(Period(1, "20250101000000", "20250309090459")->IsInPeriod(now));
  // An empty end is the first moment of year 1: never in period; an empty start always began.
  EXPECT_FALSE(Period(1, "", "")->IsInPeriod(now));
  // The end is written with slashes and colons here, so the reader must take this form as well as
  // the 14 plain digits.
  EXPECT_TRUE(Period(1, "", "2025/12/31 00:00:00")->IsInPeriod(now));
  // Goods one second past their end count as started and ended at once: IsStart alone does not
  // tell that they are still on offer.
  const auto goods = Goods(2, 1, Chara(3001), 0, 0, "20250101000000", "20250309090459");
  EXPECT_FALSE(goods->IsInPeriod(now));
  EXPECT_TRUE(goods->IsEnd(now));
  EXPECT_TRUE(goods->IsStart(now));
}

TEST(MedalExchangeRows, GoodsObjectsByKind) {
  // The period decides how item_data is read. In period 1001 the plain text 88 is itself the id of
  // a type 2 object, while the period 2 rows below carry encoded objects.
  const auto uniform = Goods(1001, 1, "88");
  ASSERT_TRUE(uniform->_item_obj_data);
  EXPECT_EQ(uniform->_item_obj_data->_type, 2);
  EXPECT_EQ(uniform->_item_obj_data->_id, 88);
  const auto costume = Goods(2, 1, Chara(30010102, 5));
  EXPECT_EQ(costume->_item_obj_data->_id, 3001);
  EXPECT_EQ(costume->_item_obj_data->_chara_pose, 1);
  EXPECT_EQ(costume->_item_obj_data->_chara_costume, 2);
  EXPECT_EQ(costume->_item_obj_data->_extra, 5);
  // Gold is encoded with id 0 but reads back as id 4, so the reader supplies the id and only the
  // amount comes from the row.
  const auto gold = Goods(2, 2, ObjectManager::EncodeObject(3, 0, 1000));
  EXPECT_EQ(gold->_item_obj_data->_id, 4);
  EXPECT_EQ(gold->_item_obj_data->_num, 1000);
  // Empty item_data is no read error, since Goods expects a good status; it leaves the object
  // pointer null, which callers must check before use.
  EXPECT_FALSE(Goods(2, 3, "")->_item_obj_data);

  // Read by hand because Goods itself expects success, and this row has to be refused through the
  // status.
  MedalExchangeItemDataM bad;
  ReadStatus status;
  bad.SetData_fromMetaObj(
      Dict{{"period_id", 2}, {"item_data", ObjectManager::EncodeObject(6, 1, 1)}}, status);
  EXPECT_FALSE(status);
}

// Who owns what, and whether the goods are locked.
TEST(MedalExchangeRows, OwnershipLocks) {
  // Two separate reasons lock a costume: it is already owned or waiting in the box, or lock_flg is
  // set on a costume whose heroine is missing. So 30010102 with lock_flg 1 is locked without her
  // card and open with it, while base costume 3001 ignores lock_flg, as it brings the heroine
  // herself.
  struct Case {
    const char* what;
    int32_t packed;
    int32_t lock_flg;
    std::vector<std::string> present_box;
    bool card, card_costume;
    bool locked;
  } cases[] = {
      {"base costume waiting in the box", 3001, 0, {"3001"}, false, false, true},
      {"base costume owned nowhere, lock_flg set", 3001, 1, {}, false, false, false},
      {"costume without the heroine, lock_flg 1", 30010102, 1, {}, false, false, true},
      {"costume without the heroine, lock_flg 0", 30010102, 0, {}, false, false, false},
      {"owned heroine, costume in the box", 30010102, 0, {"30010102"}, true, false, true},
      {"owned heroine lacking the costume", 30010102, 1, {}, true, false, false},
      {"owned heroine with the costume", 30010102, 0, {}, true, true, true},
      {"other heroine in the box", 30010102, 1, {"30020102"}, false, false, true},
  };
  for (const Case& c : cases) {
    MedalExchangeItemContainer entry;
    // Init comes first because both setups judge the goods it stores. The braces hold the user's
    // row: period, goods id and the number of exchanges made.
    entry.Init(Goods(2, 1, Chara(c.packed), c.lock_flg), {2, 1, 0});
    entry.SetupCharaByInPresent(c.present_box);
    entry.SetupChara(c.card, c.card_costume);
    EXPECT_EQ(entry.IsLock(), c.locked) << c.what;
  }
  // Item goods keep every flag off.
  MedalExchangeItemContainer item;
  // Everything that can lock a heroine's costume is given at once, lock_flg 1, a filled box and
  // both ownership flags, and type 2 goods must ignore it all.
  item.Init(Goods(2, 1, ObjectManager::EncodeObject(2, 10, 1), 1), {2, 1, 0});
  item.SetupCharaByInPresent({"3001"});
  item.SetupChara(true, true);
  EXPECT_FALSE(item.IsLock() || item.HaveChara() || item.HaveCostume());
}

TEST(MedalExchangeRows, LimitsCountDown) {
  MedalExchangeItemContainer limited;
  // Three allowed and three made leave 3 - 3 = 0.
  limited.Init(Goods(2, 1, ObjectManager::EncodeObject(2, 10, 1), 0, 3), {2, 1, 3});
  EXPECT_TRUE(limited.IsNumLimited());
  EXPECT_EQ(limited.GetCanExchangeNum(), 0);
  MedalExchangeItemContainer open;
  // A limit of 0 means no limit, so the seven exchanges already made do not matter.
  open.Init(Goods(2, 1, ObjectManager::EncodeObject(2, 10, 1), 0, 0), {2, 1, 7});
  EXPECT_FALSE(open.IsNumLimited());
}

TEST(MedalExchangeAnswer, ReadsUserRowsAndPresentBox) {
  // Tabs part the answer's fields: the second holds the user's rows, the third the present box.
  // With both empty the box list still exists, so it can be dereferenced without a null check.
  const StartResponseData empty(Dict{{"exchange_data", "1\t\t"}});
  EXPECT_TRUE(empty._medal_exchange_item_data_i_list.empty());
  EXPECT_TRUE(empty._chara_list_from_present_box->empty());

  // Rows end with a carriage return and their fields with a line feed, so the first reads as
  // period 2, goods 1, three exchanges. The row holding only "bad" is dropped without spoiling its
  // neighbours, which leaves two. The box is a comma list.
  const StartResponseData full(Dict{{"exchange_data",
                                     "1\t2\n1\n3\r1001\n4\n1\r"
                                     "bad\t3001,30020102"}});
  ASSERT_EQ(full._medal_exchange_item_data_i_list.size(), 2u);
  EXPECT_EQ(full._medal_exchange_item_data_i_list[0]._exchangeNum, 3);
  EXPECT_EQ(full._medal_exchange_item_data_i_list[1]._periodId, 1001);
  EXPECT_EQ(*full._chara_list_from_present_box, (std::vector<std::string>{"3001", "30020102"}));
}

class MedalExchangePeriods : public uitest::UITest {};

TEST_F(MedalExchangePeriods, BuildsPeriodsAndFindsMedals) {
  Mgr();
  // One user row: period 2, goods 7, exchanged twice.
  const StartResponseData answer(Dict{{"exchange_data", "1\t2\n7\n2\t"}});
  MedalExchangeDataManager data;
  // Goods id 7 appears in periods 3 and 2 on purpose, since ids are unique only within a period.
  // Goods 7 and 8 are the same base costume, and 9 is another costume of the same heroine.
  data.Init({Period(1, "", "20301231000000", 500), Period(2, "", "20301231000000", 600),
             Period(3, "", "20301231000000", 700)},
            {Goods(1, 5, ObjectManager::EncodeObject(2, 10, 1)),
             Goods(1, 6, ObjectManager::EncodeObject(3, 0, 100)),
             Goods(3, 7, ObjectManager::EncodeObject(2, 11, 1)), Goods(2, 7, Chara(3001)),
             Goods(2, 8, Chara(3001)), Goods(2, 9, Chara(30010101))},
            answer);
  ASSERT_EQ(data.GetMedalExchangeDataCount(), 3);
  EXPECT_EQ(data.GetMedalExchangeDataCount_ByHaveItemData(), 3);
  // The result is a zero-based position, not a period id: medal 700 belongs to period 3 at index
  // 2. An unknown medal gives -1, and an index past the end gives a null period.
  EXPECT_EQ(data.GetMedalExchangeDataIndexByUseItemId(700), 2);
  EXPECT_EQ(data.GetMedalExchangeDataIndexByUseItemId(1), -1);
  EXPECT_FALSE(data.GetMedalExchangeData(3));
  // An item and a gold goods: not only items; a period of one item is.
  EXPECT_FALSE(data.GetMedalExchangeData(0)->IsOnlyItem());
  EXPECT_TRUE(data.GetMedalExchangeData(2)->IsOnlyItem());
  const MedalExchangePeriodData& heroines = *data.GetMedalExchangeData(1);
  // Three goods of heroine 3001 come down to two entries, because 8 repeats the costume of 7 and
  // is left out.
  const auto* costumes =
      heroines.GetMedalExchangeCharaDataList().GetMedalExchangeDataMDicByCharaId(3001);
  ASSERT_TRUE(costumes);
  // The first entry of a heroine and costume stays.
  EXPECT_EQ(costumes->size(), 2u);
  EXPECT_EQ(costumes->at(0)->_medalExchangeItemDataM->_exchange_item_id, 7);
  // The lookup takes both ids, and the count of 2 shows that the user's row was joined to the
  // goods of period 2.
  const auto seven = heroines.GetMedalExchangeItemContainerByPeriodIdAndExchangeItemId(2, 7);
  ASSERT_TRUE(seven);
  EXPECT_EQ(seven->_medalExchangeItemDataI._exchangeNum, 2);
  EXPECT_EQ(heroines.GetSort(), 2002);
}

TEST(MedalExchangeViews, EndTextAndTalkMessage) {
  // Hours, minutes, months and days carry no leading zero, so five past eleven in the evening
  // reads 23:5. The weekday is worked out from the date.
  EXPECT_EQ(EndDateText(TimeManager::String2DateTime2("20250302230500")), "2025/3/2(日)＠23:5");
  EXPECT_EQ(EndDateText(TimeManager::String2DateTime2("20250309090500")), "2025/3/9(日)＠9:5");
  EXPECT_EQ(EndDateText(TimeManager::String2DateTime2("20250304120000")), "2025/3/4(火)＠12:0");
  auto period = Period(2, "", "20250309090500");
  // The words item_name and end_date inside the message are placeholders; the second is filled
  // with the same text EndDateText gives.
  period->talk_message = "Spend item_name before end_date!";
  EXPECT_EQ(TalkMessage(*period, "Gold Medal"), "Spend Gold Medal before 2025/3/9(日)＠9:5!");
}

TEST(MedalExchangeViews, RowStates) {
  // A limit of 0 leaves item goods exchangeable but a uniform not, so the same number has opposite
  // results by kind. The remaining count shows only where a limit exists: 5 allowed and 3 made
  // give 2.
  struct Case {
    const char* what;
    int32_t period;
    std::string item_data;
    int32_t limit, done;
    bool valid, remaining_shown;
    std::string name, remaining;
  } cases[] = {
      {"item of count 1", 2, ObjectManager::EncodeObject(2, 10, 1), 0, 0, true, false, "", ""},
      {"item of count 10", 2, ObjectManager::EncodeObject(2, 10, 10), 0, 0, true, false, "×10", ""},
      {"limited, used up", 2, ObjectManager::EncodeObject(2, 10, 1), 5, 5, false, true, "",
       "Left: 0"},
      {"limited, two left", 2, ObjectManager::EncodeObject(2, 10, 1), 5, 3, true, true, "",
       "Left: 2"},
      {"uniform without limit", 1001, "88", 0, 0, false, false, "", ""},
  };
  for (const Case& c : cases) {
    MedalExchangeItemContainer entry;
    entry.Init(Goods(c.period, 1, c.item_data, 0, c.limit), {c.period, 1, c.done});
    // The #NUM# mark in the text is replaced by the exchanges left. Without an item master the
    // name is empty, so only the count suffix is seen, and a count of 1 adds none.
    const auto view = MedalExchangeRowView::Of(entry, "Left: #NUM#");
    EXPECT_EQ(view._exchange_valid, c.valid) << c.what;
    EXPECT_EQ(view._remaining_shown, c.remaining_shown) << c.what;
    EXPECT_EQ(view._remaining, c.remaining) << c.what;
    EXPECT_EQ(view._name, c.name) << c.what << " (no item master here)";
    EXPECT_FALSE(view._overlay || view._detail_shown) << c.what;
  }
  // Heroine goods: the overlay follows the lock; the detail stays usable.
  struct CharaCase {
    // The stop and lock marks share one overlay but exclude each other: stop means the outfit is
    // already owned or waiting, lock means the heroine is missing.
    int32_t packed, lock_flg;
    std::vector<std::string> box;
    bool overlay, stop;
    const char* text;
  } charas[] = {{3001, 0, {"3001"}, true, true, "Outfit already owned"},
                {30010102, 1, {}, true, false, "Must have base player"},
                {30010102, 0, {}, false, false, ""},
                {30010102, 0, {"30010102", "3001"}, true, true, "Outfit already owned"}};
  for (const CharaCase& c : charas) {
    MedalExchangeItemContainer entry;
    entry.Init(Goods(2, 1, Chara(c.packed), c.lock_flg), {2, 1, 0});
    // SetupChara is not called, so the cases rest on the box and lock_flg alone, with no card or
    // costume owned.
    entry.SetupCharaByInPresent(c.box);
    const auto view = MedalExchangeRowView::Of(entry, "#NUM#");
    EXPECT_EQ(view._overlay, c.overlay) << c.packed;
    EXPECT_EQ(view._overlay_stop, c.stop) << c.packed;
    EXPECT_EQ(view._overlay_lock, c.overlay && !c.stop) << c.packed;
    EXPECT_EQ(view._overlay_text, c.text) << c.packed;
    EXPECT_EQ(view._exchange_valid, !c.overlay) << c.packed;
    EXPECT_TRUE(view._detail_shown && view._chara_block && !view._remaining_shown);
  }
}

TEST(MedalExchangeViews, DialogCountsAndButton) {
  const auto period = Period(2, "", "20301231000000", 500);
  // The button needs held medals to cover the cost, equality included: 50 - 50 = 0 is valid, while
  // 30 - 50 shows -20 and is not. Amounts from a thousand up get a comma.
  struct Case {
    int32_t held, cost;
    const char* line;
    bool valid;
  } cases[] = {{120, 50, "(Remaining: 120→<color=#FEEF00FF>70</color>)", true},
               {30, 50, "(Remaining: 30→<color=#FEEF00FF>-20</color>)", false},
               {1500, 300, "(Remaining: 1,500→<color=#FEEF00FF>1,200</color>)", true},
               {50, 50, "(Remaining: 50→<color=#FEEF00FF>0</color>)", true}};
  for (const Case& c : cases) {
    auto goods = Goods(2, 1, ObjectManager::EncodeObject(3, 0, 1000));
    // Goods always sets a price of 50, so the case's cost is put in before the view is made.
    goods->_use_item_num = c.cost;
    const auto view = MedalExchangeDialogView::Of(*period, *goods, c.held);
    EXPECT_EQ(view._count_line, c.line);
    EXPECT_EQ(view._exchange_valid, c.valid) << c.held;
    EXPECT_EQ(view._title, " Exchange") << "no item master: an empty medal name";
    EXPECT_FALSE(view._chara_block);
  }
}

}  // namespace
