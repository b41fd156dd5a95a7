/*
 * Feeds hand-written rows and tab-separated strings to the training readers, then sorts and
 * filters lists built from their results. Failures come back as a status or, from Build, as a null
 * pointer, so good and bad inputs are checked the same way. The menu holder is a shared instance,
 * which is why the master test releases and frees it at the end. The sort cases compare just the
 * man ids, in the order they come out.
 */
#include <gtest/gtest.h>

#include "data/training/TrainingMenuParam.h"
#include "data/training/TrainingSortFilter.h"
#include "data/training/TrainingUserData.h"
#include "foundation/time/TimeManager.h"
#include "foundation/record/Value.h"

namespace {

using namespace GameLib::TrainingData;

// The numbers go in as text, and the four fixed parameters stay "0", so a filter can match a row
// only through shoot or technic. No sale price is supplied, which the reader accepts as -1.
Dict MenuRow(int menu, int shoot, int technic, int sort_lv, int sort_type) {
  return Dict{{"menu", std::to_string(menu)},
              {"type", "1"},
              {"menu_name", "m"},
              {"menu_text", "t"},
              {"shoot", std::to_string(shoot)},
              {"dribble", "0"},
              {"pass", "0"},
              {"technic", std::to_string(technic)},
              {"stamina", "0"},
              {"recovery", "0"},
              {"league_game_num", "2"},
              {"ssp_name", "ssp"},
              {"sort_lv", std::to_string(sort_lv)},
              {"sort_type", std::to_string(sort_type)}};
}

TEST(TrainingDataTest, ReadsMasterRows) {
  ReadStatus status;
  // A row holding nothing but a type still reads well and leaves the defaults, whereas the fuller
  // row further down is refused for lacking sort_type alone.
  TrainingMenuParam empty(Dict{{"type", "3"}}, status);
  EXPECT_TRUE(status.ok());
  EXPECT_EQ(empty._menu, -1);
  EXPECT_EQ(empty._menu_name, "N/A");
  EXPECT_EQ(empty._param,
            (std::map<int32_t, int32_t>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}));

  TrainingMenuParam row(MenuRow(7, 5, 0, 2, 3), status);
  ASSERT_TRUE(status.ok()) << status.error();
  EXPECT_EQ(row._sale_price, -1);
  EXPECT_EQ(row._shoot(), 5);
  EXPECT_EQ(row._league_game_num, 2);

  Dict missing = MenuRow(7, 5, 0, 2, 3);
  missing.Erase("sort_type");
  TrainingMenuParam refused(missing, status);
  EXPECT_FALSE(status.ok());

  Dict rows;
  rows.Set("0", Value(MenuRow(7, 5, 0, 2, 3)));
  // Both rows carry menu 7, and the later one replaces the earlier, so shoot reads 9 and not 5.
  rows.Set("1", Value(MenuRow(7, 9, 0, 2, 3)));
  auto holder = GameLib::TrainingMenuParamHolder::GetInstance();
  ASSERT_TRUE(holder->SetData(rows).ok());
  ASSERT_NE(holder->GetData(7), nullptr);
  EXPECT_EQ(holder->GetData(7)->_shoot(), 9);
  EXPECT_EQ(holder->GetData(8), nullptr);
  // Two good rows remain beside the incomplete one. The single bad row fails the whole call, and
  // menu 7 from the previous call is gone as well.
  rows.Set("2", Value(missing));
  EXPECT_FALSE(holder->SetData(rows).ok());
  EXPECT_EQ(holder->GetData(7), nullptr);
  holder->ReleaseData();
  EXPECT_FALSE(holder->IsRead());
  GameLib::TrainingMenuParamHolder::FreeInstance();
}

TEST(TrainingDataTest, ReadsTrainingState) {
  ReadStatus status;
  // The trailing tab matters: it makes an empty third field, read as an empty menu list. Without
  // it the string has two fields and is refused, like "0\t30" below.
  TrainingUserData none(Value(std::string("0\t12\t")), status);
  ASSERT_TRUE(status.ok()) << status.error();
  EXPECT_EQ(none._extend, 12);
  EXPECT_TRUE(none._menu_list.empty());

  // Entries are split by bars and hold man id, menu and seconds. Menu 7 appears under man ids 1
  // and 2, hence a count of 2.
  TrainingUserData state(Value(std::string("0\t30\t1,7,100|2,7,200|3,9,0")), status);
  ASSERT_TRUE(status.ok()) << status.error();
  EXPECT_EQ(state.GetTrainingMenuNum(7), 2);
  EXPECT_EQ(state.GetTrainingMenuNum(9), 1);
  EXPECT_EQ(state._menu_list.at(2)->_get_time, TimeManager::ConvToDatetimeFromSquadSec(200));

  // In turn: no list field, a number that is not one, an entry short of its time, and man id 1
  // used twice. Each must leave the earlier 30 and three entries untouched.
  for (const char* bad : {"0\t30", "0\tx\t", "0\t30\t1,7", "0\t30\t1,7,5|1,8,5"}) {
    ReadStatus bad_status;
    state.InitMetaData(Value(std::string(bad)), bad_status);
    EXPECT_FALSE(bad_status.ok()) << bad;
    EXPECT_EQ(state._extend, 30) << bad;
    EXPECT_EQ(state._menu_list.size(), 3u) << bad;
    EXPECT_EQ(TrainingUserData::Build(Value(std::string(bad))), nullptr) << bad;
  }
  // The dictionary form takes numbers or numeric text, and a written date in place of seconds.
  TrainingUserData::TrainingMenu from_dict(
      Dict{{"man_id", 4}, {"menu", "7"}, {"get_time", "2024-05-01 10:00:00"}}, status);
  EXPECT_TRUE(status.ok());
  EXPECT_EQ(from_dict._get_time, TimeManager::String2DateTime("2024-05-01 10:00:00"));
}

TEST(TrainingDataTest, ReadsTrainingResult) {
  ReadStatus status;
  TrainingResult result(Value(std::string("0\t2\t1\t3001\t10,20,30,40\t1,2,3\t4\t1")), status);
  ASSERT_TRUE(status.ok()) << status.error();
  EXPECT_EQ(result._result, 2);
  EXPECT_EQ(result._staff_chara_id, 3001);
  EXPECT_EQ(result._exe_chara_param, (std::vector<int32_t>{10, 20, 30, 40}));
  EXPECT_EQ(result._param_up, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(result._leagueGameNumUp, 1);
  // The first string has seven fields where eight are needed, and the second has a letter inside a
  // number list.
  for (const char* bad : {"0\t2\t1\t3001\t1\t1\t4", "0\t2\t1\t3001\t1,x\t1\t4\t1"}) {
    ReadStatus bad_status;
    TrainingResult refused(Value(std::string(bad)), bad_status);
    EXPECT_FALSE(bad_status.ok()) << bad;
  }
}

TEST(TrainingDataTest, SortsAndFiltersMenuLists) {
  ReadStatus status;
  // The man id doubles as the menu number, so one argument ties the user half to its master half.
  auto entry = [&](int man_id, int shoot, int technic, int lv, int type, int sec) {
    return std::make_shared<TrainingMenuContainer>(
        std::make_shared<TrainingUserData::TrainingMenu>(
            man_id, man_id, TimeManager::ConvToDatetimeFromSquadSec(sec)),
        std::make_shared<const TrainingMenuParam>(MenuRow(man_id, shoot, technic, lv, type),
                                                  status));
  };
  const std::vector<SortFilter::Entry> list = {entry(1, 1, 0, 2, 5, 10), entry(2, 0, 3, 2, 1, 30),
                                               entry(3, 0, 1, 2, 1, 20), entry(4, 0, 0, 1, 9, 0)};
  auto ids = [](const std::vector<SortFilter::Entry>& sorted) {
    std::vector<int32_t> out;
    for (const auto& e : sorted) out.push_back(e->_userData->_man_id);
    return out;
  };
  struct Case {
    SortFilter::SORT sort;
    SortFilter::FILTER filter;
    std::vector<int32_t> expected;
  };
  // Equal keys need a fixed order. Entries 1, 2 and 3 share level 2, and the types 1, 1 and 5 put
  // 3 and 2 ahead of 1 in both level directions. DEFENSE keeps 2 and 3, the entries with technic
  // above zero.
  const Case cases[] = {
      {SortFilter::SORT::LV_DESC, SortFilter::FILTER::NONE, {3, 2, 1, 4}},
      {SortFilter::SORT::LV_ASC, SortFilter::FILTER::NONE, {4, 3, 2, 1}},
      {SortFilter::SORT::GET_TIME_DESC, SortFilter::FILTER::NONE, {2, 3, 1, 4}},
      {SortFilter::SORT::GET_TIME_ASC, SortFilter::FILTER::NONE, {4, 1, 3, 2}},
      {SortFilter::SORT::TYPE_DESC, SortFilter::FILTER::NONE, {4, 1, 3, 2}},
      {SortFilter::SORT::TYPE_ASC, SortFilter::FILTER::DEFENSE, {3, 2}},
      {SortFilter::SORT::TYPE_ASC, SortFilter::FILTER::SHOOT, {1}},
      {SortFilter::SORT::TYPE_ASC, SortFilter::FILTER::PASS, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ids(SortFilter::ExeSort(c.sort, c.filter, list)), c.expected)
        << static_cast<int>(c.sort) << "/" << static_cast<int>(c.filter);
  }
  // An unknown sort number yields an empty list even with no filter, not the input in its old
  // order.
  EXPECT_TRUE(SortFilter::ExeSort(static_cast<SortFilter::SORT>(9), SortFilter::FILTER::NONE, list)
                  .empty());
  EXPECT_EQ(SortFilter::GetSortString(SortFilter::SORT::TYPE_DESC), "Type[▼]");
  EXPECT_EQ(SortFilter::GetSortString(static_cast<SortFilter::SORT>(6)), "");
}

}  // namespace
