// The bingo masters and the card state read from the answer: which periods are open, the
// beginner and weekly ends, the linking, both answer forms to card states, and the names from
// the answer that must not reach a file or a URL as they are.

#include <gtest/gtest.h>

#include <string>

#include "foundation/record/Json.h"
#include "foundation/time/TimeManager.h"
#include "missions/bingo/BingoData.h"
#include "missions/bingo/BingoMasters.h"
#include "tests/missions/MissionsFixture.h"
#include "tests/support/JsonRecords.h"

namespace {

using namespace Bingo;

constexpr auto& Parse = testsupport::JsonObject;

// A Wednesday. The tests pass this in as the current time, so results don't depend on the day they
// run; the dates in the cases below are chosen around it.
const DateTime kNow = TimeManager::String2DateTime("2024-05-01 10:00:00");

std::shared_ptr<BingoPeriodDataM> Period(int32_t id, std::string start, std::string end,
                                         int32_t beginner_days = -1) {
  auto period = std::make_shared<BingoPeriodDataM>();
  period->_period_id = id;
  period->_start_date = std::move(start);
  period->_end_date = std::move(end);
  // The default of -1 leaves both beginner fields untouched; 0 would already make a beginner
  // period.
  if (beginner_days >= 0) {
    period->_beginner_flg = 1;
    period->_beginner_date = beginner_days;
  }
  return period;
}

// Both ends of a window are inclusive to the second. A beginner period must also be inside the
// user's own days: created on 28 April with 7 days gives 5 May, and the time of day comes from the
// master's end, so 21:30:00 stays 21:30:00. Created on 1 April, the same period ended on 8 April
// and is closed.
TEST(BingoMasters, OpensPeriodsByTheirWindowsAndTheUsersOwnEnd) {
  struct Case {
    const char* what;
    std::string start, end;
    int32_t beginner_days;
    std::string created;
    bool open;
    std::string shown_end;
  };
  const Case cases[] = {
      {"running", "2024-04-01 00:00:00", "2024-06-01 00:00:00", -1, "", true, ""},
      {"starts this second", "2024-05-01 10:00:00", "2024-06-01 00:00:00", -1, "", true, ""},
      {"ends this second", "2024-04-01 00:00:00", "2024-05-01 10:00:00", -1, "", true, ""},
      {"not started", "2024-05-01 10:00:01", "2024-06-01 00:00:00", -1, "", false, ""},
      {"ended", "2024-04-01 00:00:00", "2024-05-01 09:59:59", -1, "", false, ""},
      {"beginner within the user's days", "2024-01-01 00:00:00", "2099-12-31 23:59:59", 7,
       "2024-04-28 12:34:56", true, "2024-05-05 23:59:59"},
      {"beginner, created as the 14 digits", "2024-01-01 00:00:00", "2099-12-31 21:30:00", 7,
       "20240428123456", true, "2024-05-05 21:30:00"},
      {"beginner created too long ago", "2024-01-01 00:00:00", "2099-12-31 23:59:59", 7,
       "2024-04-01 12:00:00", false, ""},
      {"beginner outside the master window", "2024-06-01 00:00:00", "2099-12-31 23:59:59", 7,
       "2024-04-28 12:00:00", false, ""},
  };
  for (const Case& c : cases) {
    BingoMasters masters;
    masters.periods = {Period(1, c.start, c.end, c.beginner_days)};
    const auto open = masters.OpenPeriods(kNow, c.created);
    ASSERT_EQ(open.size(), c.open ? 1u : 0u) << c.what;
    // An empty shown_end means the case does not check the end date.
    if (!c.shown_end.empty()) {
      EXPECT_EQ(open[0]->_end_date, c.shown_end) << c.what;
    }
  }
}

TEST(BingoMasters, LinksCardsToTheirLinesCellsAndGoalTypes) {
  BingoMasters masters;
  masters.periods = {Period(1, "2024-01-01 00:00:00", "2099-01-01 00:00:00"),
                     Period(2, "2025-01-01 00:00:00", "2099-01-01 00:00:00")};
  const auto card = [](int32_t period, int32_t id) {
    auto row = std::make_shared<BingoDataM>();
    row->_period_id = period, row->_bingo_id = id;
    return row;
  };
  const auto unit = [](int32_t period, int32_t card, int32_t id, int32_t type) {
    auto row = std::make_shared<BingoUnitDataM>();
    row->_period_id = period, row->_bingo_id = card, row->_unit_id = id, row->_unit_type_id = type;
    return row;
  };
  const auto line = [](int32_t period, int32_t card, int32_t id) {
    auto row = std::make_shared<BingoLineDataM>();
    row->_period_id = period, row->_bingo_id = card, row->_line_id = id;
    return row;
  };
  // A goal type has no period or card, so cells of different cards can share one.
  const auto type = [](int32_t id, const char* message) {
    auto row = std::make_shared<BingoUnitTypeDataM>();
    row->_unit_type_id = id, row->_message = message;
    return row;
  };
  masters.cards = {card(1, 1), card(1, 2), card(2, 1), card(1, 1)};
  masters.lines = {line(1, 1, 1), line(1, 1, 2), line(1, 1, 1), line(1, 9, 1)};
  masters.units = {unit(1, 1, 11, 5), unit(1, 1, 12, 6), unit(1, 2, 21, 5), unit(1, 9, 91, 5)};
  masters.types = {type(5, "first"), type(6, "six"), type(5, "later")};
  masters.Link();
  const auto open = masters.OpenPeriods(kNow, "");
  ASSERT_EQ(open.size(), 1u) << "period 2 starts next year";
  const auto& cards = open[0]->_bingo_data_m_dic;
  ASSERT_EQ(cards.size(), 2u) << "a second card 1 is refused";
  const auto first = cards.Get(1);
  EXPECT_EQ(first->_bingo_line_data_m_dic.size(), 2u) << "a second line 1 is refused";
  ASSERT_EQ(first->_bingo_unit_data_m_dic.size(), 2u);
  EXPECT_EQ(first->_bingo_unit_data_m_dic.Get(11)->_bingo_unit_type_data_m->_message, "later");
  EXPECT_EQ(cards.Get(2)->_bingo_unit_data_m_dic.size(), 1u);
  EXPECT_EQ(masters.units[3]->_bingo_unit_type_data_m->_message, "later")
      << "a cell of a missing card is linked to its type but shown nowhere";
}

// Row 2 is a string instead of an object, so reading stops there. Row 1 is kept, and row 3 is lost
// although it would read well.
TEST(BingoMasters, ARowThatDoesNotReadEndsItsTable) {
  const auto rows = ReadBingoTable<BingoLineDataM>(
      Parse(R"({"1": {"period_id": 1, "bingo_id": 1, "line_id": 3, "reward_data": "3,4,500"},
                "2": "not a row",
                "3": {"period_id": 1, "bingo_id": 1, "line_id": 4, "reward_data": "3,4,500"}})"),
      "bingo_line_data_m.dat");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->_line_id, 3);
  EXPECT_EQ(rows[0]->_reward_data, "3,4,500");
}

// The end is the next Monday at 02:59:59, with that second still part of the old week. On Monday 6
// May, 02:59:59 gives the same moment, and one second later the end moves to 13 May.
TEST(BingoRules, AWeeklyPeriodEndsOnMondayBeforeThree) {
  struct Case {
    const char* now;
    const char* end;
  };
  const Case cases[] = {
      {"2024-05-06 02:59:59", "2024-05-06 02:59:59"},
      {"2024-05-06 03:00:00", "2024-05-13 02:59:59"},
      {"2024-05-01 10:00:00", "2024-05-06 02:59:59"},
      {"2024-05-05 23:59:59", "2024-05-06 02:59:59"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OpenResponseData::WeeklyEnd(TimeManager::String2DateTime(c.now))
                  .Format("yyyy-MM-dd HH:mm:ss"),
              c.end)
        << c.now;
}

TEST(BingoRules, NamesFromTheAnswerAreCheckedBeforeUse) {
  struct Path {
    std::string path;
    // Holds the escaped path, or nullopt where the path must be refused.
    std::optional<std::string> url;
  };
  // Accepted paths are relative and come back percent-encoded with their slashes kept: a space
  // becomes %20 and # becomes %23. The path with a zero byte is built with its length of 12,
  // because a plain literal would end at that byte and test "bingo/x" instead.
  const Path paths[] = {
      {"bingo/thumb_1.png", "bingo/thumb_1.png"},
      {"bingo/spring cup#1.png", "bingo/spring%20cup%231.png"},
      {"/etc/passwd", std::nullopt},
      {"../../secret.png", std::nullopt},
      {"bingo/../../x.png", std::nullopt},
      {"bingo\\x.png", std::nullopt},
      {"http://elsewhere.example/x.png", std::nullopt},
      {"file:x.png", std::nullopt},
      {"bingo/x\n.png", std::nullopt},
      {std::string("bingo/x\0.png", 12), std::nullopt},
      {"", std::nullopt},
  };
  for (const Path& p : paths) EXPECT_EQ(ThumbnailUrlPath(p.path), p.url) << p.path;
  struct Sound {
    const char* name;
    bool kept;
  };
  // The kept names consist of letters, digits and underscores, in either case; a slash, a space or
  // a dot is enough to refuse a name, even when the dot starts a normal file ending.
  const Sound sounds[] = {{"se_0065", true},  {"SE_Line2", true}, {"../se_0065", false},
                          {"se/0065", false}, {"se 0065", false}, {"se_0065.ogg", false}};
  for (const Sound& s : sounds) EXPECT_EQ(OpenResponseData::IsSoundName(s.name), s.kept) << s.name;
}

// The answer against the sample world's masters in the install folder.
class BingoAnswer : public missionstest::MissionsTest {
 protected:
  void SetUp() override {
    MissionsTest::SetUp();
    // The masters must be written before a test builds its state, because FirstCard passes only
    // the answer and the time.
    WriteBingoMasters();
  }
  // Period 1's first card with these cell states (cells 1101 to 1109) and records.
  static OpenResponseData FirstCard(const std::string& card_record,
                                    const std::string& created = "2024-03-01 12:00:00") {
    // The outer key is the period and the inner one the card, so the record belongs to card 1 of
    // period 1. With the default creation date the beginner period has already run out for the
    // user, which leaves two open periods.
    return OpenResponseData(
        Parse(R"({"user_create_time": ")" + created + R"(", "user_bingo_data_dic": {"1": {"1": )" +
              card_record + "}}}"),
        kNow);
  }
  static std::string Cells(const std::vector<int>& states) {
    std::string cells;
    // Ids follow the position: {2, 0} gives 1101 with state 2 and 1102 with state 0, with a comma
    // before each cell but the first.
    for (size_t i = 0; i < states.size(); ++i)
      cells += (i ? "," : "") + std::string("\"") + std::to_string(1101 + i) +
               R"(": {"clear_state": )" + std::to_string(states[i]) + R"(, "unit_value": 4})";
    // The line list is present but empty, so the card still gets its lines from the master,
    // without progress.
    return R"({"unit_data_ary": {)" + cells + R"(}, "line_data_ary": {}})";
  }
};

// A cell state of 1 is a fresh clear, 2 and 3 are earlier ones and 0 is open. The card is fresh
// (1) when all nine are cleared and at least one is fresh, done (2) when none is fresh, and open
// (0) as soon as one cell is open, even if another was just cleared.
TEST_F(BingoAnswer, TheCardsStateComesFromItsCells) {
  struct Case {
    const char* what;
    std::vector<int> states;
    int32_t card_state;
  };
  const Case cases[] = {
      {"nine cleared, one just now", {2, 2, 2, 2, 1, 2, 2, 2, 2}, 1},
      {"nine cleared earlier", {2, 2, 2, 2, 2, 2, 2, 3, 2}, 2},
      {"eight cleared", {2, 2, 2, 2, 1, 2, 2, 2, 0}, 0},
  };
  for (const Case& c : cases) {
    const auto state = FirstCard(Cells(c.states));
    const auto card = state.Card(0);
    // Stops before the card is dereferenced below.
    ASSERT_TRUE(card) << c.what;
    EXPECT_EQ(card->_clear_state, c.card_state) << c.what;
    EXPECT_EQ(card->IsNew(), c.card_state == 1) << c.what;
    EXPECT_EQ(card->_reward_data_cls._message, "Completion reward");
  }
}

TEST_F(BingoAnswer, CellsTakeTheirTextsFromTheMastersAndTheirProgressFromTheAnswer) {
  // The answer names one cell and one line; the other cells and lines expected below have to come
  // from the master.
  const auto state = FirstCard(
      R"({"unit_data_ary": {"1101": {"clear_state": 1, "unit_value": 3}},
          "line_data_ary": {"2": {"clear_state": 1}},
          "line_pos_data_ary": {"a": {"line_pos_id": 6, "clear_state": 1,
                                      "unit_id_ary": {"0": 1101, "1": 1105, "2": 1109}}}})");
  ASSERT_EQ(state._bingo_period_data_dic.size(), 2u);
  EXPECT_EQ(state._bingo_period_data_dic[0]->_end_date, "2099-11-30 23:00:00");
  EXPECT_EQ(state._bingo_period_data_dic[1]->_end_date, "2024-05-06 02:59:59") << "weekly";
  // Card numbers run on across periods instead of starting again at 0, so this is where the weekly
  // period's cards begin for Card().
  EXPECT_EQ(state._bingo_period_data_dic[1]->_bingo_data_index, 3);
  const auto card = state.Card(0);
  ASSERT_EQ(card->_unit_data_list.size(), 9u) << "every cell of the master, in card order";
  const auto& first = *card->_unit_data_list[0];
  EXPECT_EQ(first._unit_id, 1101);
  EXPECT_TRUE(first.IsNew());
  EXPECT_EQ(first._message, "Play 3@league matches");
  EXPECT_EQ(first._detail_message,
            "Play 3 league matches. Friendly matches do not count towards this goal.");
  ASSERT_TRUE(first._reward_data_cls._obj_data);
  EXPECT_EQ(first._reward_data_cls._obj_data->_type, 3) << "gold";
  EXPECT_EQ(first._reward_data_cls._obj_data->_id, 4);
  EXPECT_EQ(first._reward_data_cls._obj_data->_num, 100);
  // Cell 1105 has no progress record, though the line position refers to it, so its value is 0
  // while the target of 7 comes from the master.
  const auto& untouched = *card->_unit_data_list[4];
  EXPECT_EQ(untouched._unit_value, 0);
  EXPECT_EQ(untouched._clear_value, 7);
  EXPECT_FALSE(untouched.IsClear());
  EXPECT_EQ(untouched._message, "Log in@7 days");
  ASSERT_EQ(card->_line_data_list.size(), 8u);
  // The answer's key 2 is the line id, which sits at index 1 of the list.
  EXPECT_EQ(card->_line_data_list[1]->_reward_data_cls._message, "2 line reward");
  EXPECT_TRUE(card->IsNewClearLine());
  EXPECT_FALSE(card->_line_data_list[0]->IsClear()) << "no progress: not cleared";
  ASSERT_EQ(card->_line_pos_data_list.size(), 1u);
  // The id comes from the line_pos_id field, not from the key, which is "a" here.
  EXPECT_EQ(card->_line_pos_data_list[0]._line_pos_id, 6);
  EXPECT_EQ(card->_line_pos_data_list[0]._unit_id_list, (std::vector<int32_t>{1101, 1105, 1109}));
  EXPECT_TRUE(state._load_se_ary.empty()) << "the current form brings no sounds";

  // Rewards in the order the scene loads them: completion, lines, cells.
  const auto rewards = state.GetRewardObjDataList(0);
  ASSERT_TRUE(rewards);
  ASSERT_EQ(rewards->size(), 1u + 8u + 9u);
  EXPECT_EQ(rewards->front()->_id, 301);
  // The card count is one past the last valid index, and asking for it gives no list instead of an
  // empty one.
  EXPECT_FALSE(state.GetRewardObjDataList(state.CardCount()));
}

// A missing list and an empty one differ. With "unit_data_ary": {} the card shows all nine master
// cells without progress; with the key left out it shows none. The same goes for the eight lines.
TEST_F(BingoAnswer, CardsWithoutRecordsOrListsHaveNothingOfThem) {
  struct Case {
    const char* what;
    std::string record;
    size_t cells, line_rewards;
  };
  const Case cases[] = {
      {"no unit_data_ary", R"({"line_data_ary": {}})", 0, 8},
      {"no line_data_ary", R"({"unit_data_ary": {}})", 9, 0},
      {"empty record", "{}", 0, 0},
  };
  for (const Case& c : cases) {
    const auto state = FirstCard(c.record);
    EXPECT_EQ(state.Card(0)->_unit_data_list.size(), c.cells) << c.what;
    EXPECT_EQ(state.Card(0)->_line_data_list.size(), c.line_rewards) << c.what;
  }
  const auto state = FirstCard("{}");
  // The answer has no entry for this card, yet Card() still returns it because it exists in the
  // master.
  const auto second = state.Card(1);
  EXPECT_TRUE(second->_unit_data_list.empty() && second->_line_data_list.empty() &&
              second->_line_pos_data_list.empty())
      << "card 2 has no record";
  EXPECT_EQ(second->_reward_data_cls._clear_state, 0);
  EXPECT_FALSE(second->HasNews());
}

TEST_F(BingoAnswer, ABeginnerPeriodOpensForANewUser) {
  // Seven days from 28 April reach 5 May, so the period is still open at kNow and comes after the
  // two that are open for older users.
  const auto state = FirstCard("{}", "2024-04-28 12:34:56");
  ASSERT_EQ(state._bingo_period_data_dic.size(), 3u);
  EXPECT_EQ(state._bingo_period_data_dic[2]->_period_id, 3);
  EXPECT_EQ(state._bingo_period_data_dic[2]->_end_date, "2024-05-05 23:59:59");
  EXPECT_EQ(state._bingo_period_data_dic[2]->_bingo_data_index, 4);
}

TEST(BingoOlderAnswer, CarriesItsOwnTextsAndSounds) {
  // Builds one card in the older form, where the record itself brings the rewards, target value
  // and texts. The cell is cleared (2) whatever state the card is given.
  const auto card = [](int32_t bingo_id, int32_t state) {
    return R"({"period_id": 7, "bingo_id": )" + std::to_string(bingo_id) + R"(, "clear_state": )" +
           std::to_string(state) + R"(, "reward_data": "2,101,3",
      "line_pos_data_ary": {}, "line_data_ary": {"0": {"line_id": 4, "reward_data": "3,4,500",
      "clear_state": 1}}, "unit_data_ary": {"0": {"unit_id": 9, "reward_data": "2,201,1",
      "clear_state": 2, "unit_value": 1, "clear_value": 1, "message": "Win ○ times",
      "detail_message": "As sent"}}})";
  };
  // Period 6 comes first and has no cards, so it shows whether skipping a period disturbs the
  // numbering of the next one.
  const std::string periods =
      R"("bingo_response_data_ary": {
      "0": {"period_id": 6, "name": "Empty ", "end_date": "2024-06-01 00:00:00",
            "bingo_data_ary": {}},
      "1": {"period_id": 7, "name": "Old ", "icon_img_path": "a.png",
            "icon_select_img_path": "b.png", "end_date": "2024-06-01 00:00:00",
            "bingo_data_ary": {"0": )" +
      card(1, 1) + R"(, "1": )" + card(2, 0) + "}}}";
  struct Case {
    const char* what;
    std::string sounds;
    std::vector<std::string> kept;
  };
  // Each sound list ends in a comma because it is put in front of the periods in the same object.
  // A refused name leaves an empty string, so "c" stays at index 2 and lookups by position still
  // fit.
  const Case cases[] = {
      {"no sound list", "", {}},
      {"five sounds",
       R"("load_se_ary": {"0": "a", "1": "b", "2": "c", "3": "d", "4": "e"},)",
       {"a", "b", "c", "d", "e"}},
      {"a hostile name is dropped in its place",
       R"("load_se_ary": {"0": "a", "1": "../../x", "2": "c"},)",
       {"a", "", "c"}},
  };
  for (const Case& c : cases) {
    const OpenResponseData state(Parse("{" + c.sounds + periods + "}"), kNow);
    EXPECT_EQ(state._load_se_ary, c.kept) << c.what;
    ASSERT_EQ(state._bingo_period_data_dic.size(), 1u) << "a period without cards is skipped";
    // The skipped period takes up no card number, so period 7 starts at 0.
    EXPECT_EQ(state._bingo_period_data_dic[0]->_bingo_data_index, 0);
    ASSERT_EQ(state.CardCount(), 2);
    // The one cell is an earlier clear, which would make the card 2 if its state were worked out
    // from the cells; the sent 1 is kept.
    EXPECT_TRUE(state.Card(0)->IsNew()) << "the older form's card state is as sent";
    EXPECT_FALSE(state.Card(1)->IsClear());
    const auto& cell = *state.Card(0)->_unit_data_list[0];
    EXPECT_EQ(cell._message, "Win ○ times") << "texts as sent";
    // The older form has no goal type from the masters to link to, so callers must expect null
    // here.
    EXPECT_EQ(cell.GoalType(), nullptr);
    // The sent line has no text of its own; this one is made from its line id, 4.
    EXPECT_EQ(state.Card(0)->_line_data_list[0]->_reward_data_cls._message, "4 line reward");
  }
}

}  // namespace
