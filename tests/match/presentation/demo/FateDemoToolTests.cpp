// The fate demo test tool's rules: its request only in developer builds and for digit ids, the
// players of its answer, its list of skill cut-ins and the wrapping move between them.
#include <gtest/gtest.h>

#include "DemoFixture.h"
#include "match/presentation/demo/FateDemoTool.h"
#include "match/presentation/demo/SkillDemoId.h"
#include "match/scene/demo/DemoPlayerMode.h"

namespace demotest {
namespace {

// The digit check is the same in every build, but the form exists only in a developer build.
// Elsewhere even good ids give no form and leave a reason.
TEST(FateDemoToolTest, TheRequestTakesDigitIdsOnlyAndOnlyInDeveloperBuilds) {
  struct Case {
    const char* id1;
    const char* id2;
    bool ok;
  };
  // Signs, spaces, an empty id and extra characters all fail. So does 99999999999, which is digits
  // only but larger than 2147483647, the 32-bit limit.
  const Case cases[] = {
      {"3001", "3002", true},   {"3001", "", false},       {"-3001", "3002", false},
      {"30 01", "3002", false}, {"3001", "3002;x", false}, {"3001", "99999999999", false},
      {"+1", "2", false},
  };
  for (const Case& c : cases) {
    // The same check the form makes, whatever the build.
    EXPECT_EQ(LeagueGame2::ParseDecimalDigits(c.id1) && LeagueGame2::ParseDecimalDigits(c.id2),
              c.ok)
        << c.id1 << " / " << c.id2;
    std::string error;
    const std::optional<Dict> form = LeagueGame2::CreateFateDataForm(c.id1, c.id2, &error);
    if (!LeagueGame2::IsDeveloperBuild()) {
      EXPECT_FALSE(form) << "no tool outside a developer build: " << c.id1;
      EXPECT_NE(error, "");
      // The rest of the loop checks the form itself, which does not exist here.
      continue;
    }
    ASSERT_EQ(form.has_value(), c.ok) << c.id1 << " / " << c.id2;
    if (c.ok) {
      EXPECT_EQ((*form)["chara_id_ary"].AsText(), std::string(c.id1) + "," + c.id2);
    } else {
      EXPECT_NE(error, "");
    }
  }
}

// The shoot value is text while the others are numbers, so the reader has to accept both.
Dict Player(const char* id) {
  return Dict{{"chara_id", id}, {"name", "P"}, {"rarity", 3},   {"shoot", "120"},
              {"dribble", 110}, {"pass", 100}, {"technic", 90}, {"stamina", 200}};
}

TEST(FateDemoToolTest, TheAnswerGivesBothPlayersOrAReason) {
  const Dict answer{{"chara_data_ary", Value(Dict{{"3001", Value(Player("3001"))},
                                                  {"3002", Value(Player("3002"))}})}};
  std::string error;
  const auto both = LeagueGame2::ReadFateCharaData(answer, "3001", "3002", &error);
  ASSERT_TRUE(both) << error;
  ASSERT_EQ(both->size(), 2u);
  // The result follows the order of the requested ids, so index 1 is the second player.
  EXPECT_EQ((*both)[1].chara_id, 3002);
  EXPECT_EQ((*both)[0].shoot, 120);
  EXPECT_EQ((*both)[0].stamina, 200);

  Dict bad_number = Player("3002");
  bad_number.Set("pass", "a lot");
  // In turn: no player list, text where the list should be, the second player missing, and a value
  // that is not a number. One bad value refuses both players.
  const Dict faulty[] = {
      Dict{},
      Dict{{"chara_data_ary", "3001"}},
      Dict{{"chara_data_ary", Value(Dict{{"3001", Value(Player("3001"))}})}},
      Dict{{"chara_data_ary",
            Value(Dict{{"3001", Value(Player("3001"))}, {"3002", Value(bad_number)}})}},
  };
  for (const Dict& f : faulty) {
    // Cleared so that the reason of the previous case cannot pass for this one.
    error.clear();
    EXPECT_FALSE(LeagueGame2::ReadFateCharaData(f, "3001", "3002", &error));
    EXPECT_NE(error, "");
  }
}

TEST(FateDemoToolTest, TheListHoldsEachSkillCutInOnceAndTheMoveWraps) {
  LeagueGame2::DemoDataMgr mgr;
  auto record = [](const char* name, const char* id) {
    return Entry({{"demo_type", "2"}, {"demo_name", name}, {"demo_id", id}});
  };
  // The last record has a new name but repeats the id of the first. The list compares ids and
  // keeps the first, so two entries remain in file order.
  mgr.AddMetaData_from_InfoData(File({record("a", "sp_shoot_1"), record("b", "kick_off"),
                                      record("c", "sp_pass_2"), record("d", "sp_shoot_1")}));
  const auto list = LeagueGame2::GetFateSkillDemoList(mgr);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->demo_id, "sp_shoot_1");
  EXPECT_EQ(list[1]->demo_id, "sp_pass_2");

  struct Move {
    int32_t index, step, count, next;
  };
  // Below 0 goes to the last entry, and past the end goes to 0 without carrying the rest over: 3 +
  // 10 gives 0. A step of 0 stays put, and an empty list gives 0.
  for (const Move& m : {Move{0, -1, 5, 4}, Move{3, 10, 5, 0}, Move{2, 1, 5, 3}, Move{4, 0, 5, 4},
                        Move{4, 1, 5, 0}, Move{0, 1, 0, 0}}) {
    EXPECT_EQ(LeagueGame2::GetNextFateDemoIndex(m.index, m.step, m.count), m.next)
        << m.index << " + " << m.step << " of " << m.count;
  }
}

}  // namespace
}  // namespace demotest
