// The sample world's league match as the stand-in server starts it, played headless to its end
// over many seeds on the world's own masters: its cards and its opponent score on both sides.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/chara/CharaMasterData.h"
#include "data/charamaster/CharaMasters.h"
#include "data/master/MasterTables.h"
#include "data/skill/SkillTable.h"
#include "foundation/record/Json.h"
#include "foundation/time/TimeManager.h"
#include "match/scene/progress/LeagueProgressForms.h"
#include "tests/match/scene/game/StartResponse.h"
#include "tests/support/Harness.h"
#include "tests/support/JsonRecords.h"
#include "tests/support/SampleWorldFile.h"

namespace {

using LeagueGame2::testing::RecordedGame;

Dict ReadWorld(const std::string& name) {
  return testsupport::JsonObject(testsupport::SampleFile(name));
}

class SampleMatchTest : public ::testing::Test {
 protected:
  // The masters a match player reads, as the master load publishes them.
  void SetUp() override {
    TimeManager::SetBaseTime("2024-05-01 10:00:00");
    const Dict heroines = ReadWorld("masters/chara_data_m.json");
    ASSERT_TRUE(GameLib::CharaMasterData::SetCharaMasterData(heroines).ok());
    ASSERT_TRUE(CharaMasters::SetCharaDataM(heroines).ok());
    ASSERT_TRUE(
        CharaMasters::SetCharaGrowRarityData(ReadWorld("masters/chara_grow_rarity_data_m.json")));
    ASSERT_TRUE(
        CharaMasters::SetAppearanceData(ReadWorld("masters/chara_appearance_data_m.json")).ok());
    ASSERT_TRUE(CharaMasters::SetGrowTypeData(ReadWorld("masters/type_revision_data_m.json")).ok());
    for (const char* skills :
         {"masters/skill_active_data_m.json", "masters/skill_passive_data_m.json",
          "masters/skill_sub_passive_data_m.json", "masters/skill_param_up_data_m.json"}) {
      ASSERT_TRUE(SkillTable::SetSkillData(ReadWorld(skills)).ok()) << skills;
    }
  }
  void TearDown() override { GameLib::MasterTables::Instance().Clear(); }

  // The match's sound and asset parts live on scene objects.
  testsupport::Harness h;
};

// Both halves with the half time skipped, the goals answered with the client's count.
void PlayMatch(RecordedGame& g) {
  g.PlayHalf();
  for (int i = 0; i < 200 && g.game.GetHalfTimeSkipDlg(); ++i) g.game.Step();
  const LeagueGame2::testing::Posted* first_half =
      g.Last(LeagueGame2::LeagueRequestPath::END_FIRST_HALF);
  ASSERT_NE(first_half, nullptr);
  g.game.OnResponse(first_half->key, nullptr);
  g.PlayHalf();
}

TEST_F(SampleMatchTest, GoalsComeOnBothSidesAcrossSeeds) {
  const Dict start = ReadWorld("answers/web/league2/exe_start_league.php.json");
  int32_t user_goals = 0;
  int32_t opponent_goals = 0;
  int scoreless = 0;
  constexpr int kSeeds = 16;
  for (int32_t seed = 1; seed <= kSeeds; ++seed) {
    RecordedGame g(seed);
    ASSERT_TRUE(g.Start(start)) << seed;
    ASSERT_NO_FATAL_FAILURE(PlayMatch(g));
    const int32_t mine = g.game.GetPitch().GetTeamScore(0);
    const int32_t theirs = g.game.GetPitch().GetTeamScore(1);
    user_goals += mine;
    opponent_goals += theirs;
    if (mine + theirs == 0) ++scoreless;
  }
  EXPECT_GT(user_goals, 0);
  EXPECT_GT(opponent_goals, 0);
  EXPECT_LT(scoreless, kSeeds / 2) << "most matches have a goal";
}

}  // namespace
