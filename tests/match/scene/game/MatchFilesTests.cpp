// The match start's installed files through the scene's own start: each is read under the
// response password, as the asset server enciphers every master and command file. A file
// under another password is a master that does not read (the error panel 2000) or a command
// file that adds nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "match/scene/game/League2SelectHolder.h"
#include "match/scene/game/LeagueGame2Scene.h"
#include "match/scene/progress/LeagueProgressForms.h"
#include "match/scene/start/LeagueLocalFiles.h"
#include "net/cipher/TextUtil.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "tests/match/scene/game/MatchSceneFixture.h"
#include "tests/match/scene/game/StartResponse.h"

namespace LeagueGame2 {
namespace {

constexpr int32_t SEED = 2;
constexpr int32_t LEFT_COMMENTATOR = 101;

enum class Password { RESPONSE, LOCAL_FILE };

struct FileCase {
  std::string name;  // below the install folder
  const char* plain;
  // A master stops the start when it does not read; a command or cut-in file is left out.
  bool is_master;
  // The start read it (the match is set up).
  std::function<bool(LeagueGame2&)> is_read;
};

// The commentary pair's command file of the response below (101, 102, type 3).
constexpr const char* PAIR_FILE = "league_dat/league_cmd_data_1_101_102_3.dat";
constexpr const char* COMMAND_ROW = R"({"0":{"demo_id":"goal","cmd_type":"1","msg":"Goal!"}})";
constexpr const char* DEMO_LIST_ROW =
    R"({"0":{"demo_type":"0","demo_name":"goal","demo_id":"goal_00"}})";

bool HasCmdRows(LeagueGame2& game, size_t index) {
  const std::vector<LocalTable>& cmd = game.GetCmdData();
  return index < cmd.size() && cmd[index].rows && !cmd[index].rows->empty();
}

// The cut-in lists are read by the shown match with the folder and password the start holds.
bool ReadsWithTheStartsPassword(LeagueGame2& game, const std::string& name) {
  const LocalTable table = ReadLocalTable(game.GetInstallFolder(), name, game.GetPassword());
  return table.error.empty() && table.rows && !table.rows->empty();
}

std::vector<FileCase> Cases() {
  std::vector<FileCase> cases = {
      {"db/enemy_uniform_map_data_m.dat", R"({"0":{"uniform_id":5,"enemy_uniform_id":7}})", true,
       [](LeagueGame2& g) { return g.GetEnemyUniformMap().GetCnvEnemyUniformId(5) == 7; }},
      {"db/league2_se_data_m.dat",
       R"({"0":{"league_id":-1,"league_se_id":"goal_00","se_id":"se_x"}})", true,
       [](LeagueGame2& g) {
         const League2SeDataM* row = g.GetParts().GetSeTable().GetLeagueSeData("goal_00");
         return row && row->_se_id == "se_x";
       }},
      {"db/league_comment_evt_data_m.dat",
       R"({"0":{"type_id":0,"chara_id":101,"target_chara_id":-1,"my_comment":"Mine",)"
       R"("target_comment":"Yours","demo_id":"cmt_00"}})",
       true,
       [](LeagueGame2& g) {
         const auto& rows = g.GetParts().GetCommentRows().GetRows();
         return rows.size() == 1 && rows[0]._chara_id == LEFT_COMMENTATOR;
       }},
      {PAIR_FILE, COMMAND_ROW, false, [](LeagueGame2& g) { return HasCmdRows(g, 0); }},
  };
  // The shared command files, 2 to 7, follow the pair's in the start's list.
  const std::vector<std::string> shared = GetLeagueCmdFileNames(-1, -1, -1);
  for (size_t i = 0; i < shared.size(); ++i) {
    cases.push_back(
        {shared[i], COMMAND_ROW, false, [i](LeagueGame2& g) { return HasCmdRows(g, i + 1); }});
  }
  for (const char* list :
       {"league_dat/league_demo_list_league.dat", "league_dat/league_demo_list_skill.dat",
        "league_dat/league_demo_list_pk.dat"}) {
    cases.push_back({list, DEMO_LIST_ROW, false,
                     [list](LeagueGame2& g) { return ReadsWithTheStartsPassword(g, list); }});
  }
  return cases;
}

class MatchFilesTest : public testing::MatchSceneTest,
                       public ::testing::WithParamInterface<std::tuple<size_t, Password>> {
 protected:
  void SetUp() override {
    SetUpScene({LeagueRequestPath::SAVE, LeagueRequestPath::GOAL_SCORE,
                LeagueRequestPath::END_FIRST_HALF, LeagueRequestPath::RESULT});
  }

  // Writes the file into the install folder, enciphered under the password.
  void Install(const FileCase& file, Password password) {
    const std::string path = Common::GetLocalInstallFilePath(file.name);
    ASSERT_TRUE(engine::Files::MakeDirs(std::filesystem::path(path).parent_path().string()));
    const std::string key =
        password == Password::RESPONSE ? Common::RESPONSE_ENCRYPT_STR() : Common::DES_PASS();
    ASSERT_FALSE(key.empty());
    ASSERT_NE(Common::RESPONSE_ENCRYPT_STR(), Common::DES_PASS());
    ASSERT_TRUE(TextUtil::SaveTextFile_Cryptography(path, file.plain, key));
  }

  // Loads the scene with the held start response; true once the match is set up, false once
  // the start stopped on an error panel.
  bool LoadScene() {
    Dict response = testing::StartResponse(SEED);
    response.Set("league_info_data", Value(Dict{{"cmt_left_chara_id", LEFT_COMMENTATOR},
                                                {"cmt_right_chara_id", 102},
                                                {"cmt_type", 3}}));
    League2Select::League2SelectHolder::SetSubmitRespons(response);
    EXPECT_TRUE(h.LoadScene(LeagueGame2::GetSceneName()));
    EXPECT_TRUE(StepUntil([&] {
      return Panel() != nullptr || (scene && scene->GetGame() && scene->GetGame()->IsSetup());
    }));
    return Panel() == nullptr;
  }
};

TEST_P(MatchFilesTest, EachFileOfTheStartReadsUnderTheResponsePasswordOnly) {
  const auto [index, password] = GetParam();
  const std::vector<FileCase> cases = Cases();
  ASSERT_LT(index, cases.size());
  const FileCase& file = cases[index];
  SCOPED_TRACE(file.name +
               (password == Password::RESPONSE ? ", response password" : ", local-file password"));
  ASSERT_NO_FATAL_FAILURE(Install(file, password));
  const bool is_setup = LoadScene();
  if (password == Password::RESPONSE) {
    ASSERT_TRUE(is_setup) << PanelText("Window/CaseCancel/ErrorCode");
    EXPECT_TRUE(file.is_read(*scene->GetGame()));
    return;
  }
  if (file.is_master) {
    EXPECT_FALSE(is_setup) << "an unreadable master stops the start";
    EXPECT_EQ(PanelText("Window/CaseCancel/ErrorCode"), "Error Code: 2000");
    return;
  }
  ASSERT_TRUE(is_setup) << "a command or cut-in file that does not read is left out";
  EXPECT_FALSE(file.is_read(*scene->GetGame()));
}

INSTANTIATE_TEST_SUITE_P(StartFiles, MatchFilesTest,
                         ::testing::Combine(::testing::Range<size_t>(0, Cases().size()),
                                            ::testing::Values(Password::RESPONSE,
                                                              Password::LOCAL_FILE)));

// No sound master installed: the match plays on without league sounds and says so once.
TEST_F(MatchFilesTest, WithoutTheSoundMasterTheMatchStartsSilentAndLogsItOnce) {
  std::vector<std::string> lines;
  const int hook = engine::AddLogHook([&](engine::LogLevel, std::string_view line) {
    if (line.find(LEAGUE2_SE_DATA_FILE) != std::string_view::npos) lines.emplace_back(line);
  });
  const bool is_setup = LoadScene();
  engine::RemoveLogHook(hook);
  ASSERT_TRUE(is_setup) << PanelText("Window/CaseCancel/ErrorCode");
  EXPECT_EQ(scene->GetGame()->GetParts().GetSeTable().GetLeagueSeData("goal_00"), nullptr);
  EXPECT_EQ(lines.size(), 1u);
}

}  // namespace
}  // namespace LeagueGame2
