/*
 * Checks the files a match start reads from the install folder: the command file names, the enemy
 * uniform map, and what a missing or unreadable file does to the start. The first two tests call
 * the name and map code directly, without a game. The last one enciphers files into a temporary
 * folder, points a recorded game at it and starts the match. Folder and password have to be handed
 * to the game before the start, because the start does the reading.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/io/Files.h"
#include "match/scene/start/LeagueLocalFiles.h"
#include "net/cipher/TextUtil.h"
#include "tests/match/scene/game/StartResponse.h"
#include "tests/support/TempFolder.h"

namespace LeagueGame2 {
namespace {

using testing::RecordedGame;
using testing::StartResponse;

// Shared by Write and Start: a file reads back only when both use the same password.
constexpr const char* PASSWORD = "match-files";

class LocalFilesTest : public charatest::CharaMasterFixture {
 protected:
  // Makes both subfolders whichever file is asked for, so a name may lie in either. A failed
  // assertion leaves only this helper, not the calling test.
  void Write(const std::string& name, const std::string& plain) {
    ASSERT_TRUE(engine::Files::MakeDirs(_folder / "db"));
    ASSERT_TRUE(engine::Files::MakeDirs(_folder / "league_dat"));
    ASSERT_TRUE(TextUtil::SaveTextFile_Cryptography(_folder / name, plain, PASSWORD));
  }
  bool Start(RecordedGame& g) {
    g.game.SetLocalFiles(_folder.path(), PASSWORD);
    return g.Start(StartResponse(3));
  }
  // Shared by the games of one test, so a file replaced between two starts is seen by the second.
  testsupport::TempFolder _folder;
};

TEST_F(LocalFilesTest, CommandFileNamesComeFromTheParsedIdsInOrder) {
  const std::vector<std::string> names = GetLeagueCmdFileNames(101, 102, 3);
  ASSERT_EQ(names.size(), 7u);
  EXPECT_EQ(names[0], "league_dat/league_cmd_data_1_101_102_3.dat");
  EXPECT_EQ(names[1], "league_dat/league_cmd_data_2.dat");
  EXPECT_EQ(names[6], "league_dat/league_cmd_data_7.dat");
  // A negative id names no commentary file; the shared files are still read.
  for (const auto& [left, right, type] :
       std::vector<std::tuple<int, int, int>>{{-1, 102, 3}, {101, -102, 3}, {101, 102, -3}}) {
    // One negative value among the three is enough to drop the first name, so the list shrinks to
    // six and the shared files move up by one index.
    const std::vector<std::string> shared = GetLeagueCmdFileNames(left, right, type);
    ASSERT_EQ(shared.size(), 6u) << left << " " << right << " " << type;
    EXPECT_EQ(shared[0], "league_dat/league_cmd_data_2.dat");
  }
}

TEST_F(LocalFilesTest, EnemyUniformMapRowsAndTheBuiltInDefault) {
  EnemyUniformMapList map;
  // Without a table the built-in pairs apply: card 2 maps to 4, and ids without a pair, such as 9,
  // fall back to 3.
  map.Load(nullptr);
  for (const auto& [card, enemy] :
       std::vector<std::pair<int, int>>{{1, 3}, {2, 4}, {3, 3}, {9, 3}}) {
    EXPECT_EQ(map.GetCnvEnemyUniformId(card), enemy) << card;
  }
  const Dict rows = charatest::Table({Dict{{"uniform_id", 1}, {"enemy_uniform_id", 7}},
                                      Dict{{"uniform_id", 1}, {"enemy_uniform_id", 9}},
                                      Dict{{"enemy_uniform_id", 5}}});
  // Loaded rows replace the built-in pairs instead of adding to them: 2 gave 4 before and now
  // gives the fallback 3.
  map.Load(&rows);
  EXPECT_EQ(map.GetCnvEnemyUniformId(1), 7) << "the first row wins";
  EXPECT_EQ(map.GetCnvEnemyUniformId(0), 5) << "a row without uniform_id maps 0";
  EXPECT_EQ(map.GetCnvEnemyUniformId(2), 3);
  EXPECT_EQ(GetDefUniformId3_Player(), "00_000_00001");
  EXPECT_EQ(GetDefUniformId3_Enemy(), "06_000_00001");
}

TEST_F(LocalFilesTest, TheStartUpReadsTheInstallFolderAndStopsOnAnUnreadableMaster) {
  // The ids are given as text here, and the map still has to find them as numbers.
  Write("db/enemy_uniform_map_data_m.dat", R"({"0":{"uniform_id":"2","enemy_uniform_id":"8"}})");
  Write("league_dat/league_cmd_data_3.dat", R"({"0":{"cmd":"1"}})");
  RecordedGame g(1);
  ASSERT_TRUE(Start(g));
  EXPECT_EQ(g.game.GetEnemyUniformMap().GetCnvEnemyUniformId(2), 8);
  const std::vector<LocalTable>& cmd = g.game.GetCmdData();
  // The list keeps a place for each file name, read or not, so file 3 stays at index 2.
  ASSERT_EQ(cmd.size(), 7u);
  EXPECT_FALSE(cmd[0].rows) << "a missing file adds nothing";
  EXPECT_TRUE(cmd[2].rows);

  // The file is present but not enciphered, which counts as unreadable. Unlike a missing command
  // file, it ends the start with the error id.
  ASSERT_TRUE(engine::Files::WriteFileAtomic(_folder / "db/enemy_uniform_map_data_m.dat",
                                             std::string_view("not enciphered")));
  RecordedGame broken(1);
  EXPECT_FALSE(Start(broken));
  EXPECT_EQ(broken.error_ids, std::vector<int32_t>{LeagueGame2::START_ERROR_ID});
}

}  // namespace
}  // namespace LeagueGame2
