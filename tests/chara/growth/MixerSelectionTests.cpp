// The mixer's choice of units: which held items are listed, the button changes at five units,
// the inputs of a mix, the answer's fields and the held counts after a mix.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chara/growth/mixer/MixerSelection.h"
#include "core/game/GameMgr.h"
#include "data/item/ItemData.h"
#include "data/item/UserItemHolder.h"
#include "data/master/MasterTables.h"
#include "data/skill/SkillTable.h"
#include "tests/data/chara/CharaMasterRows.h"

namespace {

using namespace SkillMixer;
using Buttons = MixerSelection::Buttons;
using charatest::Table;

// Shoot is 2 for each skill and the other parameters are 0, so the tests below turn on the skill's
// level and its item id alone.
Dict Passive(int32_t id, int32_t lv, int32_t item) {
  return Dict{{"skill_id", id},     {"skill_category", 1}, {"param_shoot", 2},
              {"param_dribble", 0}, {"param_pass", 0},     {"param_technic", 0},
              {"skill_lv", lv},     {"skill_type", 1},     {"skill_item_id", item}};
}

// The effect field holds the id of the skill the item stands for, and that skill's row names the
// item in skill_item_id. The two must agree: item 101 has effect 10, and skill 10 has item 101.
Dict ItemRow(int32_t id, int32_t effect, int32_t sort) {
  return Dict{
      {"item_id", id},   {"item_category", 14}, {"item_name", "Skill " + std::to_string(id)},
      {"item_text", ""}, {"max_num", "999"},    {"effect", effect},
      {"g_ball", 10},    {"sort_no", sort}};
}

// Skills 10 (level 2, item 101), 11 (level 1, item 102), 12 (level 6, item 103) and 13 (level 1,
// item 104, not held); the user holds 2, 4 and 1 of items 101 to 103.
class MixerChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SkillTable::SetSkillData(
                    Table({Passive(10, 2, 101), Passive(11, 1, 102), Passive(12, 6, 103),
                           Passive(13, 1, 104), Passive(20, 3, 105)}))
                    .ok());
    Dict items;
    int sort = 0;
    for (const auto& [item, skill] : std::vector<std::pair<int32_t, int32_t>>{
             {101, 10}, {102, 11}, {103, 12}, {104, 13}, {105, 20}})
      items.Set(std::to_string(item), Value(ItemRow(item, skill, ++sort)));
    ASSERT_TRUE(ItemManager::SetItemData(items).ok());
    // The counts must be set before BuildHeld, which makes the list from what the user holds at
    // that moment. Items 104 and 105 get no count, so they have master rows but stay off the list.
    Hold({{101, 2}, {102, 4}, {103, 1}});
    choice.BuildHeld();
  }
  // The master tables and the user's counts are shared by the whole process, so they are dropped
  // here to keep one test's items out of the next.
  void TearDown() override {
    GameLib::MasterTables::Instance().Clear();
    UserItemHolder::FreeInstance();
  }
  static void Hold(const std::vector<std::pair<int32_t, int32_t>>& counts) {
    for (const auto& [item, count] : counts)
      UserItemHolder::GetInstance()->SetItemNum(std::to_string(item), count, std::nullopt);
  }
  std::vector<std::pair<int32_t, int32_t>> Listed() const {
    std::vector<std::pair<int32_t, int32_t>> listed;
    for (const auto& data : choice.Held())
      listed.emplace_back(data->_skill_data->_skill_id, data->_num);
    return listed;
  }

  MixerSelection choice;
};

TEST_F(MixerChoice, ListsHeldItemsOfLevelFiveOrLower) {
  // Item 103 is held once too, but its skill is level 6, so it must not appear.
  EXPECT_EQ(Listed(), (std::vector<std::pair<int32_t, int32_t>>{{10, 2}, {11, 4}}));
  UserItemHolder::FreeInstance();
  choice.BuildHeld();
  EXPECT_TRUE(choice.Held().empty()) << "nothing held: the empty list shows";
}

TEST_F(MixerChoice, FiveUnitsReadyTheMixAndTakingOneBackBlocksIt) {
  const auto a = choice.FindByItem(101), b = choice.FindByItem(102);
  struct Step {
    bool add;
    std::shared_ptr<MixerSkillData> data;
    Buttons buttons;
    int32_t total;
  } steps[] = {
      {true, a, Buttons::Unchanged, 1},  {true, a, Buttons::Unchanged, 2},
      {true, b, Buttons::Unchanged, 3},  {true, b, Buttons::Unchanged, 4},
      {true, b, Buttons::MixReady, 5},   {false, a, Buttons::MixBlocked, 4},
      {false, a, Buttons::Unchanged, 3}, {true, a, Buttons::Unchanged, 4},
  };
  // The buttons report a change only when the total crosses five. The fifth unit gives MixReady,
  // the step from 5 to 4 gives MixBlocked, and moves below that give Unchanged. The steps run in
  // order on one choice, so each total builds on the step before.
  for (const Step& s : steps) {
    EXPECT_EQ(s.add ? choice.AddUse(s.data) : choice.RemoveUse(s.data), s.buttons) << s.total;
    EXPECT_EQ(choice.UseTotal(), s.total);
  }
  EXPECT_TRUE(choice.CanAddTo(*a)) << "one of two chosen, four in all";
}

TEST_F(MixerChoice, TheMixSendsEachItemOncePerUnit) {
  const auto a = choice.FindByItem(101), b = choice.FindByItem(102);
  // The units are chosen in mixed order, yet the text sent groups them by item, 101 first. The
  // total level is 2 * 2 + 3 * 1 = 7, which gives a result of level 3.
  for (const auto& data : {b, a, b, a, b}) choice.AddUse(data);
  // Three of the four held units of item 102 are chosen, so its stock is not what stops a further
  // one.
  EXPECT_FALSE(choice.CanAddTo(*b)) << "five in all";
  ExeMixData mix;
  choice.CalcMix(mix);
  EXPECT_EQ(ItemListText(mix), "|101,101,102,102,102|");
  EXPECT_EQ(mix._get_skill_lv, 3);
  EXPECT_EQ(mix.GetTotalSkillLevel(), 7);
  choice.ClearUse();
  EXPECT_EQ(a->_useNum + b->_useNum + choice.UseTotal(), 0);
}

TEST_F(MixerChoice, MixAnswerFields) {
  MixResultData result;
  GetResponseData state;
  state._free_num = 1;
  // The fields may come as text or as numbers. Item 105 is turned into skill 20 through its
  // effect.
  MixerSelection::ReadMixAnswer(Dict{{"result_type", "2"},
                                     {"result_skill_item_id", "105"},
                                     {"omake_item_id", 7},
                                     {"omake_item_num", "3"},
                                     {"free_num", "0"}},
                                result, state);
  EXPECT_EQ(result._success_state, static_cast<int32_t>(SuccessState::GOOD));
  ASSERT_NE(result._skill_data, nullptr);
  EXPECT_EQ(result._skill_data->_skill_id, 20);
  EXPECT_EQ(result._omake_item_id, 7);
  EXPECT_EQ(result._omake_item_num, 3);
  EXPECT_EQ(state._free_num, 0);
  // Absent keys, an unknown item and a lone bonus key keep what the last mix left.
  MixerSelection::ReadMixAnswer(Dict{{"result_skill_item_id", "999"}, {"omake_item_id", 8}}, result,
                                state);
  EXPECT_EQ(result._success_state, static_cast<int32_t>(SuccessState::GOOD));
  EXPECT_EQ(result._skill_data->_skill_id, 20);
  // Bonus item 8 came without its count, so the id is not taken alone and 7 stays.
  EXPECT_EQ(result._omake_item_id, 7);
}

TEST_F(MixerChoice, HeldCountsAfterAMix) {
  const auto b = choice.FindByItem(102);
  choice.AddUse(b);
  // RefreshHeld reads these new counts: item 101 falls to 0 and item 102 from 4 to 1. Item 103 is
  // still held but stays out for its level.
  Hold({{101, 0}, {102, 1}});
  choice.RefreshHeld();
  EXPECT_EQ(Listed(), (std::vector<std::pair<int32_t, int32_t>>{{11, 1}}))
      << "a used-up item leaves the list";
  EXPECT_EQ(b->_useNum, 1) << "counts change, the choice stays";
}

}  // namespace
