// The whole client against the stand-in server and the sample world, through its own scenes
// from the boot scene to the home scene: a fresh data folder looks up the domains, installs the
// files the file list names, loads the masters and creates the sample account, logging no
// error; a second start on the same folder installs nothing and logs the stored account back
// in with a token.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "assets/install/InstallMgr.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaMasterData.h"
#include "data/league/division/League2DataM.h"
#include "data/league/division/League2DivisionDataM.h"
#include "data/league/division/League2RewardDataM.h"
#include "data/league/exhibition/Exhibition2DataM.h"
#include "data/league/exhibition/UniformDataM.h"
#include "data/league/teambattle/TeamBtlCharaSpDataM.h"
#include "data/league/teambattle/TeamBtlDataM.h"
#include "data/user/UserData.h"
#include "engine/io/Files.h"
#include "engine/sound/AudioBackend.h"
#include "foundation/common/Common.h"
#include "tests/display/RecordingAudioBackend.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/SampleClient.h"

namespace {

constexpr const char* kCreateUser = "/web/user/create_user.php";
constexpr const char* kGetUserData = "/web/user/get_user_data.php";
constexpr const char* kGetToken = "/web/token/get_token.php";
constexpr const char* kHomeFirst = "/web/ownerroom/get_onwer_room_first.php";
constexpr const char* kMasterFolder = "/android/db/";
constexpr const char* kCommandFolder = "/android/league_dat/";
constexpr const char* kTutorialList = "/android/tutorial/setting_list";
constexpr const char* kBoardFolder = "/android/lumenboard/";
// An installed start's install from its comparison to its end, in frames (3 today; a second's
// wait would be 30).
constexpr int kInstalledStartFrames = 6;

using sampletest::ClientStart;
using sampletest::SampleServer;

// The league records the load built from the sample world's rows.
void ExpectTheSampleLeagueRows() {
  using GameLib::GameMgr;
  ASSERT_NE(GameMgr::GetLeagueDataM(1), nullptr);
  EXPECT_EQ(GameMgr::GetLeagueDataM(1)->_start_time, "2024-01-01 00:00:00");
  EXPECT_EQ(GameMgr::GetLeagueDivisionDataMList()->size(), 6u) << "league 1's and the event's";
  ASSERT_NE(GameMgr::GetLeagueDataM(2), nullptr);
  EXPECT_TRUE(GameMgr::GetLeagueDataM(2)->IsEvent());
  ASSERT_NE(GameMgr::GetLeagueRewardData(1, 3), nullptr);
  EXPECT_EQ(GameMgr::GetLeagueRewardData(1, 3)->_reward_win_list.size(), 2u);
  ASSERT_NE(GameMgr::GetExhibitionDataM(1), nullptr);
  EXPECT_EQ(GameMgr::GetExhibitionDataMList()->size(), 4u) << "three exhibitions, one team battle";
  ASSERT_NE(GameMgr::GetExhibitionDataM(6001), nullptr);
  EXPECT_NE(GameMgr::GetExhibitionDataM(6001)->GetTeamBtlDataM(), nullptr);
  EXPECT_EQ(GameMgr::GetTeamBtlDataM(6001)->GetUseAct(7), 4);
  EXPECT_EQ(GameMgr::GetTeamBtlCharaSpDataMList(6001, 2).size(), 1u);
  EXPECT_EQ(GameMgr::GetUniformDataMList()->size(), 7u);
}

class BootToHome : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test machine may have no sound device; the boot's sound set-up must not log for it.
    engine::AudioDevice::Install(std::make_shared<testsupport::RecordingAudioBackend>());
    std::string error;
    ASSERT_TRUE(sampletest::BuildSampleWorld(folder / "world", &error)) << error;
    const auto list = engine::Files::ReadText(folder / "world/files/android/file_list.txt");
    ASSERT_TRUE(list);
    listed = std::count(list->begin(), list->end(), '\n');
    // The art set beside it, as ./scripts/run serves it: the caution scene preloads the icons.
    ASSERT_TRUE(sampletest::BuildArtSet(folder / "art", &error)) << error;
    server = std::make_unique<SampleServer>(folder / "world", folder / "art");
  }

  void TearDown() override { engine::AudioDevice::Install(nullptr); }

  testsupport::TempFolder folder;
  std::unique_ptr<SampleServer> server;
  size_t listed = 0;
  // Fetches of the listed files: the masters, the match's command files, the scene tutorials'
  // list, the board's condition pack.
  size_t Installed() const {
    return server->Count(kMasterFolder) + server->Count(kCommandFolder) +
           server->Count(kTutorialList) + server->Count(kBoardFolder);
  }
};

TEST_F(BootToHome, FreshFolderInstallsAndCreatesTheAccountThenASecondStartInstallsNothing) {
  const std::string data_dir = folder / "data";
  ASSERT_TRUE(engine::Files::MakeDirs(data_dir));
  {
    ClientStart client(data_dir, server->BaseUrl());
    ASSERT_TRUE(client.BootToHome()) << client.FirstError() << "\nrequests:\n" << server->Log();
    const auto mgr = GameLib::GameMgr::GetInstance();
    // The title's and the chain's: the stand-in answers no domains, so they stay unknown.
    EXPECT_EQ(server->Count("/web/common/exe_domain.php"), 2u);
    EXPECT_EQ(server->Count("/web/install/get_install_info_data.php"), 1u);
    EXPECT_EQ(server->Count("/android/file_list.txt"), 1u);
    EXPECT_EQ(Installed(), listed) << "each listed file fetched once";
    EXPECT_TRUE(engine::Files::Exists(Common::GetLocalInstallFilePath("db/chara_data_m.dat")));
    EXPECT_TRUE(
        engine::Files::Exists(Common::GetLocalInstallFilePath("league_dat/league_cmd_data_2.dat")));
    EXPECT_TRUE(mgr->IsLoadedDbMaster());
    ASSERT_NE(GameLib::CharaMasterData::GetCharaMasterData(3001), nullptr);
    EXPECT_EQ(GameLib::CharaMasterData::GetCharaMasterData(3001)->_name, "Aoi");
    ExpectTheSampleLeagueRows();

    EXPECT_EQ(server->Count(kCreateUser), 1u);
    // The home asks for its first response with a token of its own.
    EXPECT_EQ(server->Count(kHomeFirst), 1u);
    EXPECT_EQ(server->Count(kGetToken), 1u);
    EXPECT_EQ(server->Count(kGetUserData), 0u);
    EXPECT_EQ(UserData::GetUserId(), 1001);
    for (const auto& [card, heroine] : {std::pair{101, 3001}, {102, 3002}, {103, 3003}}) {
      SCOPED_TRACE(card);
      ASSERT_NE(mgr->GetCharaData(card), nullptr);
      EXPECT_EQ(mgr->GetCharaData(card)->_chara_id, heroine);
    }
    EXPECT_EQ(mgr->GetDeckDataAry().size(), 8u)
        << "decks 2 to 8, the install's deck count, cloned from deck 1";
    EXPECT_EQ(mgr->GetConstData("SCOUT_COST"), "30");
    EXPECT_TRUE(client.h.errors().empty()) << client.FirstError();
  }
  {
    ClientStart client(data_dir, server->BaseUrl());
    // Frames the install spends after its lists compared: nothing is left to fetch, so no wait
    // of a fixed time nor a round through the asset manager belongs there. Frames in which the
    // installed list is still being written by the cache's writer wait on the disk, not on the
    // install, and are not counted (a busy machine makes them many).
    int after_compare = 0;
    ASSERT_TRUE(client.BootToHome([&after_compare] {
      const GameLib::InstallMgr* install = GameLib::InstallMgr::InstanceIfAny();
      if (install && install->IsInstallFirstStepEnd() && !install->IsEndInstall() &&
          !install->IsFileListWritePending())
        ++after_compare;
    })) << client.FirstError()
        << "\nrequests:\n"
        << server->Log();
    EXPECT_LE(after_compare, kInstalledStartFrames);
    EXPECT_EQ(server->Count("/android/file_list.txt"), 2u);
    EXPECT_EQ(Installed(), listed) << "the second start fetched files again";
    EXPECT_EQ(GameLib::InstallMgr::GetInstance()->GetDownloadFileNum(), 0)
        << "the heroine pictures are a first install's: an installed start selects nothing";
    EXPECT_TRUE(GameLib::GameMgr::GetInstance()->IsLoadedDbMaster());
    EXPECT_EQ(server->Count(kCreateUser), 1u) << "one device, one account";
    // The login's token, then the home's.
    EXPECT_EQ(server->Count(kGetToken), 3u);
    EXPECT_EQ(server->Count(kHomeFirst), 2u) << "a new start asks again";
    EXPECT_EQ(server->Count(kGetUserData), 1u);
    EXPECT_EQ(UserData::GetUserId(), 1001);
    EXPECT_NE(GameLib::GameMgr::GetInstance()->GetCharaData(102), nullptr);
    // The cards read whole against the sample masters (costumes, aptitudes, rarity growth).
    EXPECT_TRUE(client.h.errors().empty()) << client.FirstError();
  }
}

}  // namespace
