#include <gtest/gtest.h>

#include <string>

#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaGrowth.h"
#include "data/chara/CharaKeys.h"
#include "data/charamaster/CharaUtil.h"
#include "data/skill/SkillTable.h"
#include "data/user/UserData.h"
#include "tests/data/chara/CharaMasterRows.h"

namespace {

using charatest::OwnItems;
using charatest::Record;
using charatest::Table;
using StdChara::CharaDataEx;

CharaDataEx OwnCard(std::vector<std::string> items = OwnItems()) {
  ReadStatus status;
  CharaDataEx card(Dict{{"_", Record(items)}}, status);
  EXPECT_TRUE(status.ok()) << status.error();
  return card;
}

TEST(CharaParamTest, OnlyBasePlusTrainingIsCapped) {
  const struct {
    int32_t base, training, cap, board, skill, costume, ex, expected;
  } cases[] = {
      {500, 300, 700, 20, 10, 15, 5, 750},
      {500, 100, 700, 20, 10, 15, 5, 650},
      {700, 0, 700, 0, 0, 0, 0, 700},
      // Server values past 32 bits do not wrap.
      {2147483647, 2147483647, 2147483647, 2147483647, 0, 0, 0, 2147483647},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CharaDataEx::CalcParamOneParam(c.base, c.training, c.cap, c.board, c.skill, c.costume,
                                             c.ex),
              c.expected)
        << c.base << " + " << c.training;
  }
}

TEST(CharaParamTest, StaminaAndTheClubParametersIgnoreCapsTrainingAndSkills) {
  CharaDataEx card;
  card._base_param = {{0, 0}, {4, 900}, {5, 5}, {6, 6}};
  card._max_param = {{4, 10}};
  card._training_param = {{4, 500}};
  card._skill_param = {{4, 70}, {5, 70}};
  card._board_param = {{4, 30}};
  card._exStatusParam = {{4, 2}, {5, 2}};
  const StdChara::ParamDict p = card.CalcParam();
  EXPECT_EQ(StdChara::ParamAt(p, 4), 932);
  EXPECT_EQ(StdChara::ParamAt(p, 5), 5);
  EXPECT_EQ(StdChara::ParamAt(p, 6), 6);
  EXPECT_EQ(p.size(), 9u);
}

TEST(CharaParamTest, CapsAndLimits) {
  CharaDataEx card;
  card._max_param = {{0, 700}};
  card._base_param = {{0, 500}};
  card._training_param = {{0, 150}};
  EXPECT_EQ(card.GetParamMax(0), 700);
  EXPECT_EQ(card.GetParamMax(4), 9999);
  EXPECT_EQ(card.GetParamMax(8), 9999);
  EXPECT_EQ(card.GetParamMax(9), 0);
  EXPECT_EQ(card.GetParamMax(-1), 0);
  EXPECT_FALSE(card.IsBaseParamLimit(0, 0));
  EXPECT_TRUE(card.IsBaseParamLimit(0, 700));
  EXPECT_FALSE(card.IsBaseParamLimit(0, 699));
  EXPECT_EQ(card.GetBaseParamLimit(0, 30), 680);
  EXPECT_EQ(card.GetBaseParamLimit(0, 100), 700);
  card._training_param[0] = 200;
  EXPECT_TRUE(card.IsBaseParamLimit(0, 0));
  EXPECT_EQ(card.GetTrainingParam(7), 0);
  EXPECT_EQ(card.GetBoardParam(0), 0);
}

TEST(CharaLevelTest, LevelCapByRarity) {
  const std::pair<int32_t, int32_t> cases[] = {{-1, 1}, {1, 1},   {2, 20},  {6, 60},  {7, 70},
                                               {8, 71}, {12, 75}, {13, 77}, {14, 80}, {15, 1}};
  for (const auto& [rarity, cap] : cases) {
    EXPECT_EQ(CharaDataEx::GetMaxLevel(rarity), cap) << rarity;
  }
}

class CharaLevelTableTest : public charatest::CharaMasterFixture {
 protected:
  void SetUp() override {
    CharaMasterFixture::SetUp();
    // Levels 1 to 20 begin at 0, 100, 200, ...
    Dict rows;
    for (int32_t lv = 1; lv <= 20; ++lv) {
      rows.Set(std::to_string(lv), Value(Dict{{"lv", lv}, {"exp", (lv - 1) * 100}}));
    }
    ASSERT_TRUE(CharaMasters::SetCharaGrowData(rows).ok());
  }
};

TEST_F(CharaLevelTableTest, ExperienceAgainstTheLevelTable) {
  EXPECT_EQ(StdChara::GetvExpBase(3), 200);
  EXPECT_EQ(StdChara::GetNextExp(250, 3, 20), 50);
  EXPECT_EQ(StdChara::GetNextExp(1900, 19, 20), 0);
  EXPECT_EQ(StdChara::GetNextExp(1950, 20, 20), -1);
  EXPECT_EQ(StdChara::GetNextExpBase(19, 20), 1900);
  EXPECT_EQ(StdChara::GetNextExpBase(20, 20), -1);
  const std::pair<int32_t, int32_t> reached[] = {
      {0, 1}, {99, 1}, {100, 2}, {1900, 20}, {999999, 20}};
  for (const auto& [exp, lv] : reached) EXPECT_EQ(StdChara::GetLvExp(exp, 20), lv) << exp;
  // Capped below the table's end.
  EXPECT_EQ(StdChara::GetLvExp(1900, 10), 10);
}

TEST_F(CharaLevelTableTest, MissingLevelRowsEndTheWalkWithoutACrash) {
  EXPECT_EQ(StdChara::GetLvExp(999999, 30), 20);
  EXPECT_EQ(StdChara::GetNextExpBase(25, 30), 0);
}

TEST_F(CharaLevelTableTest, RarityGrowth) {
  // Rows: 2 [0, 100), 3 [100, 300), ..., 7 from 1500 (the top).
  EXPECT_EQ(StdChara::GetNextRarityExp(0), 100);
  EXPECT_EQ(StdChara::GetNextRarityExp(150), 150);
  EXPECT_EQ(StdChara::GetNextRarityExp(1499), 1);
  EXPECT_EQ(StdChara::GetNextRarityExp(1600), -1);
  EXPECT_EQ(StdChara::GetNextRarityExp(-5), -1);
  EXPECT_EQ(StdChara::IsRankUp(6), 1);
  EXPECT_EQ(StdChara::IsRankUp(7), -1);

  const struct {
    int32_t rarity, rank, added;
    StdChara::RARITY rarity_after;
    int32_t rank_after;
  } cases[] = {
      {3, 1, 1, StdChara::RARITY::GENIUS, 1}, {3, 1, 0, StdChara::RARITY::ELITE, 1},
      {7, 1, 1, StdChara::RARITY::NOVA, 1},   {7, 0, 1, StdChara::RARITY::NOVA, 1},
      {3, 0, 1, StdChara::RARITY::ELITE, 1},
  };
  for (const auto& c : cases) {
    const StdChara::RankupRarity after = StdChara::GetRankupRarity(c.rarity, c.rank, c.added);
    EXPECT_EQ(after.rarity, c.rarity_after) << c.rarity << "/" << c.rank << "+" << c.added;
    EXPECT_EQ(after.rank, c.rank_after) << c.rarity << "/" << c.rank << "+" << c.added;
  }
}

TEST(CharaConditionTest, BandsByTheBorderConstants) {
  const std::pair<int32_t, StdChara::CONDITION> cases[] = {
      {0, StdChara::CONDITION::RED},     {35, StdChara::CONDITION::RED},
      {36, StdChara::CONDITION::ORANGE}, {45, StdChara::CONDITION::ORANGE},
      {46, StdChara::CONDITION::YELLOW}, {56, StdChara::CONDITION::NORMAL},
      {75, StdChara::CONDITION::NORMAL}, {76, StdChara::CONDITION::SILVER},
      {91, StdChara::CONDITION::GOLD},   {99, StdChara::CONDITION::GOLD},
      {120, StdChara::CONDITION::GOLD},
  };
  for (const auto& [value, band] : cases) EXPECT_EQ(StdChara::GetCondition(value), band) << value;
}

class CharaRecoveryTest : public charatest::CharaMasterFixture {
 protected:
  static DateTime At(const char* text) { return TimeManager::String2DateTime(text); }
};

TEST_F(CharaRecoveryTest, ConditionRisesWithTheClockUpToTheTimeCap) {
  CharaDataEx card = OwnCard();
  card._condition = 64;
  card._condition_time = At("2024-05-01 09:59:30");
  EXPECT_EQ(card.GetCondition(), 65);
  EXPECT_EQ(card.GetConditionTime(), std::nullopt);
  EXPECT_FALSE(card.UpdateCondition());

  card._condition = 70;
  card._condition_time = At("2024-05-01 09:00:00");
  EXPECT_EQ(card.GetCondition(), 70);
  EXPECT_EQ(card._condition_time, At("2024-05-01 09:00:00"));

  card._condition = 60;
  card._condition_time = At("2024-05-01 10:00:30");
  EXPECT_EQ(card.GetCondition(), 60);
  EXPECT_EQ(card.GetConditionTime(), "2024-05-01 10:00:30");
}

TEST_F(CharaRecoveryTest, CardOfAnotherUserHasNoDueTimeAndRisesAtOnce) {
  ReadStatus status;
  CharaDataEx card(Dict{{"n", Record(charatest::OtherItems())}}, status);
  ASSERT_TRUE(status.ok());
  EXPECT_EQ(card.GetCondition(), 65);
}

TEST_F(CharaRecoveryTest, InjuryFallsOneLevelPerHourAfterItsDueTime) {
  CharaDataEx card = OwnCard();
  card._injury = 1;
  card._injury_time = At("2024-05-01 08:00:00");
  EXPECT_FALSE(card.IsInjury());
  EXPECT_EQ(card._injury, 0);

  card._injury = 1;
  card._injury_time = At("2024-05-01 11:00:00");
  EXPECT_TRUE(card.IsInjury());
  EXPECT_EQ(card.GetInjuryTime(), "2024-05-01 11:00:00");
  EXPECT_EQ(card.GetInjuryDateTime(), At("2024-05-01 11:00:00"));
  EXPECT_EQ(StdChara::GetInjuryTimeSec(7, 30), 3600);
}

TEST_F(CharaRecoveryTest, HeroinesOtherThanPlayersHaveNoConditionOrInjury) {
  CharaDataEx card;
  card._chara_id = 5;
  card._condition = 10;
  card._injury = 1;
  EXPECT_EQ(card.GetCondition(), 0);
  EXPECT_EQ(card.GetConditionTime(), std::nullopt);
  EXPECT_FALSE(card.IsInjury());
  EXPECT_EQ(card.GetInjuryTime(), std::nullopt);
  EXPECT_EQ(card.GetInjuryDateTime(), DateTime::MinValue());
}

TEST_F(CharaRecoveryTest, IdsAcrossUsers) {
  CharaDataEx card = OwnCard();
  const std::string& id = card.GetGlobalManId();
  EXPECT_EQ(id, "12-345");
  EXPECT_EQ(&card.GetGlobalManId(), &id);
  EXPECT_FALSE(CharaDataEx::IsRentalID_fromManId(9999));
  EXPECT_TRUE(CharaDataEx::IsRentalID_fromManId(10000));
  // The player's own user id is not set here (-1): a card of user -1 is the player's.
  card._user_id = UserData::GetUserId();
  EXPECT_FALSE(card.IsRental());
}

TEST_F(CharaRecoveryTest, BestCostumeSkillPerKind) {
  ASSERT_TRUE(SkillTable::SetSkillData(Table({charatest::ActiveSkillRow(602, 2, 900),
                                              charatest::ActiveSkillRow(603, 6, 500)}))
                  .ok());
  auto items = OwnItems();
  items[41] +=
      "|1\t3\t0\t602\t0\t0\t0\t-1\t-1|1\t4\t0\t603\t0\t0\t0\t-1\t-1|1\t5\t0\t777\t0\t0\t0\t-1\t-1|"
      "1\t6\t0\t601\t0\t0\t0\t-1\t-1";
  CharaDataEx card = OwnCard(items);
  EXPECT_FALSE(card.IsSetHighSkillVal());
  card.SetupHighSkillVal();
  ASSERT_TRUE(card.IsSetHighSkillVal());
  // Shoot: 601 (1.25) beats 602 (0.9); dribble 603; skill 777 is not in the master.
  EXPECT_EQ(*card._highSkillValDic, (std::map<int32_t, float>{{2, 1.25f}, {6, 0.5f}}));
}

TEST_F(CharaRecoveryTest, EquippedSkillsArePassedOverForPassives) {
  auto items = OwnItems();
  items[42] = "345\t0\t501|345\t0\t601";
  CharaDataEx card = OwnCard(items);
  EXPECT_TRUE(card.IsEquipSkill(*SkillTable::GetSkillData(601)));
  EXPECT_FALSE(card.IsEquipSkill(*SkillTable::GetSkillData(900)));
  EXPECT_FALSE(card.IsEquipSkill(*SkillTable::GetSkillData(501)));
}

TEST(CharaKeysTest, KeysAndPackedIds) {
  EXPECT_EQ(StdChara::CharaFormat(3, 12), "0312");
  EXPECT_EQ(StdChara::CharaFormat(3001, 1, 2), "30010102");
  EXPECT_EQ(StdChara::CharaFormat(-1, 2), "-0102");
  EXPECT_EQ(StdChara::CharaFormat(30010102),
            (Dict{{"chara_id", 3001}, {"pose", 1}, {"costume", 2}}));
  EXPECT_EQ(StdChara::CharaFormat(3001), (Dict{{"chara_id", 3001}, {"pose", 0}, {"costume", 0}}));
  EXPECT_EQ(StdChara::CharaAppearance("0312"), (Dict{{"pose", 3}, {"costume", 12}}));
  const StdChara::CharaPoseCostume parts = StdChara::GetCharaPoseCostume("30010102");
  EXPECT_EQ(parts._charaId, 3001);
  EXPECT_EQ(parts._pose, 1);
  EXPECT_EQ(parts._costume, 2);
  EXPECT_EQ(StdChara::GetCharaPoseCostume("3001")._charaId, 0);

  const struct {
    const char* key;
    int32_t chara_id, pose, costume;
  } parsed[] = {{"30010102", 3001, 1, 2}, {"3001010", -1, -1, -1}, {"3001ab02", 3001, 0, 2}};
  for (const auto& c : parsed) {
    int32_t chara_id = 0, pose = 0, costume = 0;
    CharaUtil::ParseCharaPoseCosId(c.key, chara_id, pose, costume);
    EXPECT_EQ(chara_id, c.chara_id) << c.key;
    EXPECT_EQ(pose, c.pose) << c.key;
    EXPECT_EQ(costume, c.costume) << c.key;
  }
}

TEST(CharaKeysTest, HeroineTypesAndSortIds) {
  const std::pair<int32_t, StdChara::CHARA_TYPE> types[] = {
      {1, StdChara::CHARA_TYPE::NPC},       {100, StdChara::CHARA_TYPE::NPC},
      {101, StdChara::CHARA_TYPE::NONE},    {3000, StdChara::CHARA_TYPE::NONE},
      {3001, StdChara::CHARA_TYPE::PLAYER}, {-4, StdChara::CHARA_TYPE::NONE},
      {0, StdChara::CHARA_TYPE::NONE},
  };
  for (const auto& [id, type] : types) EXPECT_EQ(StdChara::GetCharaType(id), type) << id;
  EXPECT_EQ(StdChara::CharaId2SortId(3001), 103001);
  EXPECT_EQ(StdChara::CharaId2SortId(5), 400005);
  EXPECT_EQ(StdChara::SortId2CharaId(103001), 3001);
  EXPECT_EQ(StdChara::SortId2CharaId(400005), 5);
  EXPECT_EQ(StdChara::ChangeRarityForInt(14), StdChara::RARITY::S_NOVA);
  EXPECT_EQ(StdChara::ChangeRarityForInt(0), StdChara::RARITY::NONE);
  EXPECT_EQ(StdChara::ChangePositionForInt(4), StdChara::POSITION::NONE);
  EXPECT_EQ(StdChara::ChangeFaceForInt(13), StdChara::FACE::BASIC);
  EXPECT_EQ(StdChara::RARITY_NAME().at(StdChara::RARITY::NOVA_6), "Nova+6");
}

}  // namespace
