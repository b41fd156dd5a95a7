// The whole client plays a league match against the stand-in server, as `pitchside --match`
// does: boot, login, the start request from the home scene, both halves in the semi-automatic
// mode, the save at every turn, the first-half and result requests; two runs with the same
// seed write the same match log and end on the same score. The match start reads the sample
// world's masters and command file as the install brought them.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/run/MatchRun.h"
#include "engine/scene/World.h"
#include "engine/sound/AudioBackend.h"
#include "match/scene/game/LeagueGame2.h"
#include "match/scene/game/LeagueGame2Scene.h"
#include "tests/display/RecordingAudioBackend.h"
#include "tests/match/scene/game/PacedSteps.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/SampleClient.h"

namespace {

constexpr int32_t kSeed = 7;
// A match takes a few thousand frames; the limit only guards against a run gone wrong.
constexpr double kMatchSeconds = 600.0;

struct Played {
  std::string log;
  std::string score;
  // What the match start read of the sample world's installed tables.
  std::string tables;
  std::string result_line;
};

// The sample world's match tables as the start read them: its sound for "goal_00", its extra
// uniform row, its comment rows of the match's heroines and the command files that gave rows.
std::string ReadTables(LeagueGame2::LeagueGame2& game) {
  const LeagueGame2::League2SeDataM* goal = game.GetParts().GetSeTable().GetLeagueSeData("goal_00");
  size_t cmd_files = 0;
  for (const LeagueGame2::LocalTable& table : game.GetCmdData()) cmd_files += table.rows ? 1 : 0;
  return "goal_00=" + (goal ? goal->_se_id : std::string("none")) +
         " uniform5=" + std::to_string(game.GetEnemyUniformMap().GetCnvEnemyUniformId(5)) +
         " comments=" + std::to_string(game.GetParts().GetCommentRows().GetRows().size()) +
         " cmd_files=" + std::to_string(cmd_files);
}

class MatchRunTest : public sampletest::ArtWorldTest {
 protected:
  // One client start on its own data folder, from the boot scene to the match's result.
  void Play(const std::string& name, Played* played) {
    const std::string data_dir = folder / name;
    ASSERT_TRUE(engine::Files::MakeDirs(data_dir));
    sampletest::ClientStart client(data_dir, server->BaseUrl(), kSeed);
    auto run = std::make_shared<app::MatchRun>();
    app::InstallMatchRun(run);
    ASSERT_TRUE(testsupport::StepUntilPaced(
        client.h,
        [&] {
          auto* scene = engine::FindObjectOfType<LeagueGame2::LeagueGame2Scene>();
          LeagueGame2::LeagueGame2* game = scene ? scene->GetGame() : nullptr;
          if (played->tables.empty() && game && game->IsSetup()) played->tables = ReadTables(*game);
          return run->IsOver() || run->IsFailed();
        },
        kMatchSeconds))
        << "requests:\n"
        << server->Log();
    ASSERT_TRUE(run->IsOver()) << run->GetFailure() << ": " << client.FirstError()
                               << "\nrequests:\n"
                               << server->Log();
    played->log = run->GetLog();
    played->score = run->GetFinalScore();
    played->result_line = run->GetResultLine();
  }
};

TEST_F(MatchRunTest, AWholeMatchPlaysHeadlessAndTheSameSeedPlaysTheSameMatch) {
  Played first;
  ASSERT_NO_FATAL_FAILURE(Play("first", &first));
  EXPECT_EQ(server->Count(devserver::LeagueMatch::START_PATH), 1u);
  EXPECT_EQ(server->Count(devserver::LeagueMatch::CONTINUE_PATH), 0u) << "the held answer";
  EXPECT_GE(server->Count(devserver::LeagueMatch::SAVE_PATH), 15u) << "a save every turn";
  EXPECT_EQ(server->Count(devserver::LeagueMatch::FIRST_HALF_PATH), 1u);
  EXPECT_EQ(server->Count(devserver::LeagueMatch::RESULT_PATH), 1u);
  EXPECT_TRUE(server->league->SavedRecord().empty()) << "the result ends the match";
  EXPECT_FALSE(first.log.empty());
  EXPECT_FALSE(first.score.empty());
  // The installed masters and command file, enciphered as the asset server sends them, read.
  EXPECT_EQ(first.tables, "goal_00=se_5002 uniform5=7 comments=7 cmd_files=1");

  Played second;
  ASSERT_NO_FATAL_FAILURE(Play("second", &second));
  EXPECT_EQ(second.score, first.score);
  EXPECT_EQ(second.result_line, first.result_line);
  EXPECT_EQ(second.log, first.log);
}

}  // namespace
