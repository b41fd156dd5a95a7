/*
 * Checks what a player writes into a match record and reads back, together with his skill use
 * counts, the individual value drawn at Init and the lineup bookkeeping. A saved state travels in
 * three steps: CreateDictionary writes it, SetData_fromMetaObj reads it into a temporary player,
 * and SetData_fromChara copies the match part onto a player who already has his card and skills.
 * The reader reports bad input through its returned text, so the tests look at that text as well
 * as at the fields.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/chara/CharaDataEx.h"
#include "data/skill/SkillData.h"
#include "data/skill/SkillDataActive.h"
#include "foundation/record/Value.h"
#include "match/sim/Chara.h"
#include "net/codec/ReadStatus.h"
#include "tests/match/sim/MatchFakes.h"

namespace LeagueGame2 {
namespace {

// Builds a skill through the real record reader, with every number given as text. Only the id
// differs between skills, and it later serves as the key of the use counts. A failed read marks
// the test as failed but still returns, so the pointer may be unusable then.
std::shared_ptr<SkillData> ActiveSkill(int32_t id) {
  Dict row;
  row.Set("skill_id", std::to_string(id));
  row.Set("skill_category", "0");
  row.Set("skill_type", "2");
  row.Set("val", "1200");
  row.Set("cost", "1");
  ReadStatus status;
  std::shared_ptr<SkillData> skill = SkillData::CreateSkillData(&row, status);
  EXPECT_TRUE(status.ok()) << status.error();
  return skill;
}

class CharaRecordTest : public ::testing::Test {
 protected:
  // Runs after the members below are built, so the card and both skills exist here. The two ids on
  // the card are what the record later joins into "1234-56".
  void SetUp() override {
    card->_user_id = 1234;
    card->_man_id = 56;
    live.SetData(card);
    live.SetSkillList({shoot, pass});
  }

  testing::FakeLeague league{5};
  std::shared_ptr<StdChara::CharaDataEx> card = std::make_shared<StdChara::CharaDataEx>();
  std::shared_ptr<SkillData> shoot = ActiveSkill(101);
  std::shared_ptr<SkillData> pass = ActiveSkill(102);
  Chara live{false};
};

TEST_F(CharaRecordTest, UseCountsArePerPlayerAndNotAddedUpAcrossSaves) {
  Chara other(false);
  other.SetSkillList({shoot});  // the same shared skill record
  // Both players count uses of one shared skill object. The results 3 and 1 show that the count is
  // kept by the player; kept in the skill, it would be 4 for both.
  for (int i = 0; i < 3; ++i) live.AddSkillUseCount(*shoot->ActiveData());
  other.AddSkillUseCount(*shoot->ActiveData());
  EXPECT_EQ(live.GetSkillUseCount(*shoot->ActiveData()), 3);
  EXPECT_EQ(other.GetSkillUseCount(*shoot->ActiveData()), 1);

  // Saves twice because writing must not change the count: if each save added to a running total,
  // the second would give 6.
  for (int save = 0; save < 2; ++save) {
    const Dict record = live.CreateDictionary();
    const Dict& counts = record["use_skill_cnt"].AsDict();
    ASSERT_EQ(counts.size(), 1u);  // a skill never used has no entry
    EXPECT_EQ(counts["101"].AsInt32(), 3);
  }
}

TEST_F(CharaRecordTest, RoundTripRestoresTheMatchState) {
  live.SetStamina(57);
  live.SetPos({300.5f, 200.25f});
  live.AddFan(4);
  live.AddShootCnt(true);
  live.AddBallGetCnt();
  live.SetPlayGame(Chara::FIRST);
  live.SetExchange(2, 7, 11, "99-1", "", 40);
  live.AddSkillUseCount(*pass->ActiveData());
  live.set_member_index(4);
  // Frozen after a lost duel: a resumed turn must keep the player standing as the match
  // played on does, or the two part ways at once.
  live.SetStopCnt(12);
  Dict record = live.CreateDictionary();
  EXPECT_EQ(record["global_man_id"].AsText(), "1234-56");
  EXPECT_EQ(record["stamina"].AsText(), "57");
  // The entries keep the order in which they are written, and the man id has to come first.
  EXPECT_EQ(record.EntryAt(0).first, "man_id");

  Chara temp(false);
  temp.Init(&league);
  ASSERT_EQ(temp.SetData_fromMetaObj(record), "");
  Chara fresh(false);
  fresh.SetData(card);
  fresh.SetSkillList({shoot, pass});
  // Differs from the 4 of the saved player on purpose, so that a copied lineup index would show up
  // at the end.
  fresh.set_member_index(9);
  fresh.SetData_fromChara(temp);

  EXPECT_EQ(fresh.GetStamina(), 57);
  EXPECT_EQ(fresh.GetPos(), engine::Vec2(300.5f, 200.25f));
  // The target falls on the restored position, so the player has nowhere to go until a new target
  // is set.
  EXPECT_EQ(fresh.GetTargetPos(), fresh.GetPos());
  EXPECT_EQ(fresh.GetFan(), 4);
  EXPECT_EQ(fresh.GetShootSuccessCnt(), 1);
  EXPECT_EQ(fresh.GetTotalBallGetCnt(), 1);
  EXPECT_EQ(fresh.GetPlayGame(), Chara::FIRST);
  EXPECT_EQ(fresh.exchange_field(), 7);
  EXPECT_EQ(fresh.exchange_chara_man_id(), "99-1");
  EXPECT_EQ(fresh.GetSkillUseCount(*pass->ActiveData()), 1);
  EXPECT_EQ(fresh.GetSkillUseCount(*shoot->ActiveData()), 0);
  EXPECT_EQ(fresh.member_index(), 9);  // the lineup is the live player's
  EXPECT_FLOAT_EQ(fresh.GetAiIndividualVal(), live.GetAiIndividualVal());
  EXPECT_FLOAT_EQ(fresh.GetStopCnt(), 12.0f);
  EXPECT_TRUE(fresh.IsFreeze());
}

TEST_F(CharaRecordTest, TextAndNumbersReadAlikeAndAbsentKeysStay) {
  Chara a(false);
  Chara b(false);
  a.SetPos({10, 20});
  Dict text;
  text.Set("stamina", "80");
  Dict number;
  number.Set("stamina", 80);
  // Only y is given here, so x keeps its initial 0. The other player's record has neither, and his
  // position of {10, 20} stays.
  number.Set("y", 33.5);
  EXPECT_EQ(a.SetData_fromMetaObj(text), "");
  EXPECT_EQ(b.SetData_fromMetaObj(number), "");
  EXPECT_EQ(a.GetStamina(), 80);
  EXPECT_EQ(b.GetStamina(), 80);
  EXPECT_EQ(a.GetPos(), engine::Vec2(10, 20));
  EXPECT_EQ(b.GetPos(), engine::Vec2(0, 33.5f));
}

TEST_F(CharaRecordTest, BadValuesAndIndexesAreReportedAndLeaveFields) {
  struct Case {
    const char* key;
    Value value;
  };
  // The cases cover numbers outside the allowed range, words, and "1e3", which is not accepted as
  // a whole number. Each is tried on a new player, whose fields must still hold their initial -1,
  // -1 and 0 afterwards.
  const Case cases[] = {{"exchange_field", 11}, {"exchange_field", -2},    {"member_index", -5},
                        {"stamina", "lots"},    {"exchange_bench", "1e3"}, {"x", "left"},
                        {"stop_cnt", -1}};
  for (const Case& c : cases) {
    Chara temp(false);
    Dict record;
    record.Set(c.key, c.value);
    EXPECT_NE(temp.SetData_fromMetaObj(record), "") << c.key;
    EXPECT_EQ(temp.exchange_field(), -1);
    EXPECT_EQ(temp.member_index(), -1);
    EXPECT_EQ(temp.GetStamina(), 0);
  }
  Chara temp(false);
  Dict counts;
  // The count is fine but the key is not: it has to be a skill id in digits.
  counts.Set("abc", 2);
  Dict record;
  record.Set("use_skill_cnt", Value(std::move(counts)));
  EXPECT_NE(temp.SetData_fromMetaObj(record), "");
}

TEST(CharaInit, DrawsOneIndividualValueOnAFixedSeed) {
  testing::FakeLeague league(2024);
  Chara a(false);
  a.Init(&league);
  EXPECT_EQ(league.rand.GetRandSeed(), testing::SeedAfterDraws(2024, 1));
  const float v = a.GetAiIndividualVal();
  // The draw gives 7 to 11, as 12 is excluded, and is scaled by 0.1. The odd literal is what 9
  // times 0.1f yields in float, which is not the same number as 0.9f.
  EXPECT_TRUE(v == 0.7f || v == 0.8f || v == 0.90000004f || v == 1.0f || v == 1.1f) << v;
  KstRandom replay(2024);
  // Exact equality works because the replay does the same float arithmetic on the same draw.
  EXPECT_EQ(v, static_cast<float>(replay.GetRandVal(7, 12)) * 0.1f);
}

TEST(CharaLineup, PlayFlagsExchangeAndBench) {
  Chara c(false);
  c.SetPlayGame(Chara::FIRST);
  c.SetPlayGame(Chara::SECOND);
  // The flags are bits that add up, so playing in both halves gives 3 and the second call does not
  // erase the first.
  EXPECT_EQ(c.GetPlayGame(), 3);
  c.SetExchange(4, 2, 12, "1-2", "12:00", 30);
  // An order of -1 leaves the earlier order of 4 in place, while the field and the stamina are
  // replaced.
  c.SetExchange(-1, 3, 13, "1-3", "", 20);
  EXPECT_EQ(c.exchange_order(), 4);
  EXPECT_EQ(c.exchange_field(), 3);
  EXPECT_EQ(c.exchange_stamina(), 20);
  // Indexes count from 0, so 10 is the eleventh and last player on the pitch and 11 is the first
  // on the bench.
  c.set_member_index(10);
  EXPECT_FALSE(c.IsBench());
  c.set_member_index(11);
  EXPECT_TRUE(c.IsBench());
}

}  // namespace
}  // namespace LeagueGame2
