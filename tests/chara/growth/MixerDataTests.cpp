// The skill mixer's rules: the daily state text and its hour of validity, the result level and
// candidates of five units, the price, the shown rate and the item list sent.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chara/growth/mixer/MixerData.h"
#include "core/game/GameMgr.h"
#include "data/master/MasterTables.h"
#include "data/skill/SkillTable.h"
#include "foundation/time/TimeManager.h"
#include "tests/data/chara/CharaMasterRows.h"

namespace {

using namespace SkillMixer;
using charatest::Table;

TEST(MixerState, FieldsOfTheStateText) {
  struct Case {
    std::string text;
    int32_t free_num, hearts, base;
  } cases[] = {
      {"anything\t3\t10\t25", 3, 10, 25},
      {"0\t3\t10\t25\t99", 3, 10, 25},
      {"0\t3", 3, 0, 0},  // a short text reads the missing fields as 0
      {"", 0, 0, 0},
      {"0\tx\t10\t25", 0, 10, 25},
  };
  TimeManager::SetBaseTime("2024-05-01 10:23:00");
  for (const Case& c : cases) {
    const GetResponseData state{Value(c.text)};
    EXPECT_EQ(state._free_num, c.free_num) << c.text;
    EXPECT_EQ(state._use_heart_num, c.hearts) << c.text;
    EXPECT_EQ(state._success_rate_base, c.base) << c.text;
  }
}

TEST(MixerState, ValidUntilTheNextFullHour) {
  struct Case {
    const char* made;
    const char* now;
    bool valid;
  } cases[] = {
      {"2024-05-01 10:59:59", "2024-05-01 11:00:00", false},
      {"2024-05-01 11:00:00", "2024-05-01 11:59:59", true},
      {"2024-05-01 10:23:00", "2024-05-01 10:10:00", true},  // clock set back under an hour
      {"2024-05-01 10:23:00", "2024-05-01 12:30:00", false},
  };
  for (const Case& c : cases) {
    TimeManager::SetBaseTime(c.made);
    const GetResponseData state{Value("0\t1\t2\t3")};
    TimeManager::SetBaseTime(c.now);
    EXPECT_EQ(state.IsValid(), c.valid) << c.made << " at " << c.now;
    EXPECT_EQ(state.IsExpires(), !c.valid);
  }
}

Dict Passive(int32_t id, int32_t lv, std::array<int32_t, 4> p, int32_t item = 0) {
  return Dict{{"skill_id", id},        {"skill_category", 1}, {"param_shoot", p[0]},
              {"param_dribble", p[1]}, {"param_pass", p[2]},  {"param_technic", p[3]},
              {"skill_lv", lv},        {"skill_type", 1},     {"skill_item_id", item}};
}

// Result skills of level 3 and 2 for the pairs and singles used below.
class MixRules : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SkillTable::SetSkillData(
                    Table({
                        Passive(10, 2, {3, 0, 1, 0}, 101), Passive(11, 1, {0, 2, 0, 0}, 102),
                        Passive(20, 3, {4, 4, 0, 0}),  // shoot + dribble
                        Passive(21, 3, {4, 0, 4, 0}),  // shoot + pass
                        Passive(22, 3, {5, 0, 0, 0}),  // shoot
                        Passive(23, 2, {4, 4, 0, 0}),  // level 2
                        Passive(24, 3, {3, 3, 0, 0}),  // second of a kind
                    }))
                    .ok());
  }
  void TearDown() override { GameLib::MasterTables::Instance().Clear(); }

  static std::shared_ptr<MixerSkillData> Input(int32_t skill_id, int32_t use) {
    auto data = std::make_shared<MixerSkillData>();
    data->_skill_data =
        std::dynamic_pointer_cast<const SkillDataPassive>(GameLib::GameMgr::GetSkillData(skill_id));
    data->_useNum = use;
    data->_num = use;
    return data;
  }
  static std::vector<int32_t> Ids(const ExeMixData& mix) {
    std::vector<int32_t> ids;
    for (const auto& skill : mix._get_skill_data_list) ids.push_back(skill->_skill_id);
    return ids;
  }
};

TEST_F(MixRules, FiveUnitsOfTwoSkills) {
  ExeMixData mix;
  mix.AddUseSkillId(Input(10, 2));
  mix.AddUseSkillId(Input(11, 3));
  mix.Mix();
  EXPECT_EQ(mix.CalcTotalParam(), (ExeMixData::Totals{6, 6, 2, 0}));
  EXPECT_EQ(mix._get_skill_lv, 3);
  EXPECT_EQ(Ids(mix), (std::vector<int32_t>{20})) << "the first skill of a kind";
  EXPECT_EQ(mix.GetTotalSkillLevel(), 7);
  EXPECT_EQ(ItemListText(mix), "|101,101,102,102,102|");
  mix.Reset();
  EXPECT_TRUE(mix._use_skill_data_list.empty());
  EXPECT_TRUE(mix._get_skill_data_list.empty());
  EXPECT_EQ(ItemListText(mix), "||");
}

TEST_F(MixRules, CandidatesOfTotals) {
  struct Case {
    ExeMixData::Totals totals;
    int32_t level;
    std::vector<int32_t> ids;
  } cases[] = {
      {{5, 3, 3, 0}, 3, {20, 21}},  // a leader and two runners-up
      {{5, 0, 0, 0}, 3, {22}},      // one parameter alone
      {{6, 6, 2, 0}, 3, {20}},      // a tie for the lead drops the runner-up
      {{6, 6, 6, 0}, 3, {20, 21}},  // every pair of the tied; no dribble-pass skill
      {{5, 4, 0, 0}, 2, {23}},     {{0, 0, 0, 0}, 3, {}},
      {{0, 0, 0, 5}, 3, {}},  // no technic skill: no candidate
  };
  for (const Case& c : cases) {
    ExeMixData mix;
    mix._get_skill_lv = c.level;
    mix._get_skill_data_list = mix.CalcSkillData(c.totals);
    EXPECT_EQ(Ids(mix), c.ids) << c.totals[0] << " " << c.totals[1] << " " << c.totals[2];
  }
}

TEST_F(MixRules, PriceAndShownRate) {
  ExeMixData mix;
  mix.AddUseSkillId(Input(11, 5));  // level 1 five times: total level 5, result level 2
  mix.Mix();
  GetResponseData state;
  state._use_heart_num = 10;
  state._success_rate_base = 20;
  EXPECT_EQ(MixPrice(mix, state), 50);
  struct Case {
    RateTable rates;
    std::optional<float> rate;
  } cases[] = {
      {{{2, 200}}, 50.0f},
      {{{2, 300}}, 10000.0f / 300.0f},
      {{{3, 200}}, std::nullopt},  // no row for the result level
      {{{2, 0}}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(MixSuccessRate(mix, state, c.rates), c.rate);
}

TEST(MixerRates, RowsAndAnswerTable) {
  const auto rows = MixerSkillRateDataM::ReadRows(
      Table({Dict{{"target_lv", "2"}, {"rate", "200"}}, Dict{{"target_lv", 3}, {"rate", "250"}},
             Dict{{"target_lv", "x"}, {"rate", "1"}}, Dict{{"target_lv", "5"}, {"rate", "9"}}}));
  EXPECT_EQ(ToRateTable(rows), (RateTable{{2, 200}, {3, 250}}));
  EXPECT_TRUE(MixerSkillRateDataM::GetDataMList().empty()) << "no install file";
}

}  // namespace
