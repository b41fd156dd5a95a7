// The older scout scene's panel record: box limits and the multi draw the holding allows, the
// two rows of a scout set joined, a box row's kind and layout, and the period and open rule.

#include <gtest/gtest.h>

#include <string>

#include "foundation/time/TimeManager.h"
#include "scout/menu/data/GachaResponseData.h"
#include "scout/menu/data/masters/AokawaDataM.h"
#include "scout/menu/data/masters/BoxDataM.h"
#include "scout/menu/data/masters/ScoutDataM.h"
#include "scout/menu/older/GachaData.h"
#include "tests/scout/menu/ScoutUnitTestSupport.h"

namespace {

using Gacha::GachaData;

// The multi draw is the smallest of ten, the draws left and held divided by price, and its limit
// is the draws left divided by that number, rounded up. With 12 left and 450 held at 100 each, 4
// can be paid: price 400, limit 3. With 5000 held it is 10, and 12 / 10 rounds up to 2. When none
// can be paid or none is left, number, price and limit are all -1.
TEST(ScoutOlderData, ABoxsMultiDrawIsWhatTheHoldingPaysForUpToTenAndWhatIsLeft) {
  scouttest::ScoutWorld world;
  struct Case {
    const char* name;
    int32_t allowed, done, held;
    int32_t multi_num, multi_price, multi_limit, multi_count;
  } const cases[] = {
      {"12 left, 450 held", 30, 18, 450, 4, 400, 3, 0},
      {"12 left, 5000 held", 30, 18, 5000, 10, 1000, 2, 0},
      {"12 left, 99 held", 30, 18, 99, -1, -1, -1, 0},
      {"one left, nothing held", 30, 29, 0, 1, 100, 1, 0},
      {"none left", 30, 30, 5000, -1, -1, -1, 0},
      {"3 left, 5000 held", 30, 27, 5000, 3, 300, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The holding is keyed by the item id as text and must match _need_item_id. Both are set
    // before SetBoxGachaLimit, which works out the multi draw at once.
    world.holdings->held = {{"20002", c.held}};
    GachaData data;
    data._need_item_id = 20002;
    data.SetBoxGachaLimit(c.allowed, c.done, 100);
    EXPECT_EQ(data._single_count, c.done);
    EXPECT_EQ(data._single_limit_count, c.allowed);
    EXPECT_EQ(data._single_price, 100);
    EXPECT_EQ(data._multi_num, c.multi_num);
    EXPECT_EQ(data._multi_price, c.multi_price);
    EXPECT_EQ(data._multi_limit_count, c.multi_limit);
    EXPECT_EQ(data._multi_count, c.multi_count);
  }
}

// A scout set has one row for the single draw and one for the multi draw. Each converts to a
// record with only its own half filled, the other half's scout id being -1, and joining copies the
// filled half over.
TEST(ScoutOlderData, TheTwoRowsOfAScoutSetJoinIntoOnePanel) {
  scouttest::ScoutWorld world;
  Gacha::ScoutDataM multi;
  multi._set_id = 101;
  multi._scout_id = 1012;
  // The number of players decides the half: 10 fills the multi part, 1 the single part.
  multi._num = 10;
  multi._need_num = 250;
  multi._need_item_id = 2;
  multi._limit_count = -1;
  multi._is_always_open = 0;
  multi._img_thumb_path = "thumb/101.png";
  const auto joined = multi.ConvertToGachaData(nullptr);
  EXPECT_EQ(joined->_single_scout_id, -1);
  EXPECT_EQ(joined->_multi_scout_id, 1012);
  EXPECT_EQ(joined->_multi_price, 250);
  EXPECT_EQ(joined->_multi_count, 0);
  EXPECT_EQ(joined->_is_open, 0) << "the row's always-open flag without a state";
  EXPECT_EQ(joined->_img_thumb_path, "gacha/thumb/101.png");
  EXPECT_EQ(joined->_disp_font_size, GachaData::kDefaultFontSize);

  // A copy of the multi row, so that the set id and cost item agree and only the fields of the
  // single draw differ.
  Gacha::ScoutDataM single = multi;
  single._scout_id = 1011;
  single._num = 1;
  single._need_num = 30;
  single._limit_count = 5;
  Gacha::NormalScoutResponseData state;
  state._set_id = 101;
  state._count = 2;
  // The state says open while the row's always-open flag is 0, so the 1 below can come only from
  // the state. The count of 2 comes from it as well and must survive the join.
  state._is_open = 1;
  const auto one = single.ConvertToGachaData(&state);
  EXPECT_EQ(one->_is_open, 1);
  EXPECT_EQ(one->_multi_scout_id, -1);
  joined->AddSingleOrMultiData(*one);
  EXPECT_EQ(joined->_single_scout_id, 1011);
  EXPECT_EQ(joined->_single_price, 30);
  EXPECT_EQ(joined->_single_count, 2);
  EXPECT_EQ(joined->_single_limit_count, 5);
  EXPECT_EQ(joined->_multi_scout_id, 1012) << "the multi part stays";

  // With no players neither half is filled, so both scout ids stay -1 and the join has nothing to
  // copy.
  Gacha::ScoutDataM none = multi;
  none._num = 0;
  const auto empty = none.ConvertToGachaData(nullptr);
  joined->AddSingleOrMultiData(*empty);
  EXPECT_EQ(joined->_single_scout_id, 1011) << "a row of no players changes nothing";
}

// All three layouts get the same box state and differ only in prefab type. That type decides the
// kind, the panel path and whether a multi draw is offered at all.
TEST(ScoutOlderData, BoxRowsByLayout) {
  scouttest::ScoutWorld world;
  world.holdings->held = {{"20002", 5000}};
  struct Case {
    int32_t prefab_type;
    GachaData::EXTRA_TYPE kind;
    // Only the fountain has a multi draw. With 12 left, a price of 100 and 5000 held it is 10
    // players for 1000, with a limit of 2, by the rule of the box limit test. The other two keep
    // -1 throughout.
    bool multi;
    const char* prefab;
  } const cases[] = {
      {1002, GachaData::EXTRA_TYPE::LUNE, true, "Prefabs/Gacha/GachaUnitLuneFoutain"},
      {1001, GachaData::EXTRA_TYPE::LUMEN_TOWN, false, "Prefabs/Gacha/GachaUnitLUMEnTOWN"},
      {1003, GachaData::EXTRA_TYPE::LUMEN_TOWN, false, "Prefabs/Gacha/GachaUnitNormal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefab_type);
    Gacha::BoxDataM row;
    row._set_id = 8001;
    row._prefab_type = c.prefab_type;
    row._need_item_id = 20002;
    row._need_num = 100;
    row._num = 1;
    row._name = "Fountain";
    row._need_item2_id = 20003;
    row._need_num2 = 1;
    Gacha::BoxResponseData state;
    state._set_id = 8001;
    state._total_num = 30;
    // The state gives what is left, while the record keeps what is drawn: 30 - 12 = 18.
    state._left_num = 12;
    state._is_open = 1;
    state._reset_flag = true;
    state._reset_num = 2;
    state._step = 3;
    state._is_last_step = 1;
    state._box_token = "tok";
    const auto data = row.ConvertToGachaData(state);
    EXPECT_EQ(data->_extra_type, static_cast<int32_t>(c.kind));
    EXPECT_EQ(data->_single_scout_id, 8001);
    EXPECT_EQ(data->_single_count, 18);
    // The fountain's multi draw uses the set id as its scout id, the same as the single draw does.
    EXPECT_EQ(data->_multi_scout_id, c.multi ? 8001 : -1);
    EXPECT_EQ(data->_multi_price, c.multi ? 1000 : -1);
    EXPECT_EQ(data->_multi_limit_count, c.multi ? 2 : -1);
    EXPECT_TRUE(data->_isEnableReset);
    EXPECT_EQ(data->_box_reset_num, 2);
    EXPECT_EQ(data->_box_now_step, 3);
    EXPECT_TRUE(data->_box_is_last_step);
    EXPECT_EQ(data->_token, "tok");
    EXPECT_EQ(data->_single_price2, 1);
    EXPECT_EQ(GachaData::GetPrefabPath(data->_prefab_type), c.prefab);
  }
  // Types without a panel case of their own here are asked for directly; 4 shares the path of the
  // normal panel.
  EXPECT_EQ(GachaData::GetPrefabPath(4), "Prefabs/Gacha/GachaUnitNormal");
  EXPECT_EQ(GachaData::GetPrefabPath(3), "Prefabs/Gacha/GachaUnitFriend");
}

// Such a row fills only the single half of the record. The state is passed as a pointer because it
// may be missing, and then the row has to stand alone.
TEST(ScoutOlderData, AHeroineHostedRowIsOneSingleDrawWithOrWithoutItsState) {
  scouttest::ScoutWorld world;
  Gacha::AokawaDataM row;
  row._set_id = 7001;
  row._prefab_type = 1000;
  row._start_time = "20240501000000";
  row._end_time = "20240531235959";
  // The picture paths take the "gacha/" folder in front, while the help and remain addresses go
  // through unchanged.
  row._img_left_path = "left/7001.png";
  row._help_url = "help/7001";
  row._remain_url = "remain/7001";
  row._need_item_id = 2;
  row._price = 300;
  row._num = 1;
  row._limit_count = 5;
  // Set against the state's _is_open of 0 so that the source shows: without a state the row's flag
  // gives 1, with one the state's 0 wins.
  row._is_always_open = true;
  Gacha::AokawaResponseData state;
  state._set_id = 7001;
  state._count = 3;
  state._is_open = 0;
  state._token = "tok";
  // Filled only so that a copy of it would be noticed; the record's text must stay empty in both
  // cases.
  state._object_str = "from the server";
  // Count, open flag and token are the three values that depend on the state. Without it they are
  // 0, the row's own flag and an empty token.
  struct Case {
    const char* name;
    const Gacha::AokawaResponseData* state;
    int32_t count, is_open;
    const char* token;
  } const cases[] = {{"no state", nullptr, 0, 1, ""}, {"with state", &state, 3, 0, "tok"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto data = row.ConvertToGachaData(c.state);
    EXPECT_EQ(data->_extra_type, static_cast<int32_t>(GachaData::EXTRA_TYPE::AOKAWA));
    EXPECT_FALSE(data->_new_flag);
    EXPECT_EQ(data->_set_id, 7001);
    EXPECT_EQ(data->_end_time, TimeManager::String2DateTime2("20240531235959"));
    EXPECT_EQ(data->_disp_font_size, GachaData::kDefaultFontSize);
    EXPECT_EQ(data->_img_left_path, "gacha/left/7001.png");
    EXPECT_EQ(data->_img_right_path, "gacha/") << "an empty path still takes the folder";
    EXPECT_EQ(data->_help_url, "help/7001");
    EXPECT_EQ(data->_remain_url, "remain/7001");
    EXPECT_EQ(data->_need_item_id, 2);
    EXPECT_EQ(data->_single_scout_id, 7001) << "the set id is its scout id";
    EXPECT_EQ(data->_single_price, 300);
    EXPECT_EQ(data->_single_num, 1);
    EXPECT_EQ(data->_single_limit_count, 5);
    EXPECT_EQ(data->_single_count, c.count);
    EXPECT_EQ(data->_is_open, c.is_open);
    EXPECT_EQ(data->_token, c.token);
    EXPECT_EQ(data->_object_str, "") << "the object text is never taken";
  }
}

TEST(ScoutOlderData, EffectiveInPeriodAndOpenOnly) {
  scouttest::ScoutWorld world;  // 2024-05-10 12:00:00
  // The start lies in the past in each case. The end still counts as inside, so an end equal to
  // the world's clock is effective and one second earlier is not. A closed record is not effective
  // even well within its period.
  struct Case {
    const char* end;
    int32_t is_open;
    bool effective;
  } const cases[] = {
      {"2024-05-10 12:00:00", 1, true},
      {"2024-05-10 11:59:59", 1, false},
      {"2024-06-01 00:00:00", 0, false},
      {"2024-06-01 00:00:00", 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.end);
    GachaData data;
    data._start_time = TimeManager::String2DateTime2("2024-05-01 00:00:00");
    data._end_time = TimeManager::String2DateTime2(c.end);
    data._is_open = c.is_open;
    EXPECT_EQ(data.IsEffective(), c.effective);
  }
}

}  // namespace
