/*
 * Checks the string building behind asset lookup, with no asset loaded. The first test turns ids
 * into bundle names and voice file paths, some of which hang on the data directory and on whether
 * a character counts as installed. The second goes the other way and splits a resource path into
 * asset type, bundle name and local name.
 */
#include <gtest/gtest.h>

#include <string>

#include "assets/load/GameAssetMgr.h"
#include "engine/io/Files.h"
#include "foundation/common/CommonConfig.h"
#include "tests/support/TempFolder.h"

namespace {

using GameLib::GameAssetMgr;

TEST(AssetPaths, BundleAndVoicePaths) {
  testsupport::TempFolder data;
  engine::Files::SetDataDir(data.path());
  // Ids are zero-padded to a fixed width: character 12 with 1 and 2 gives chara_0012_icon_0102. A
  // -1 is treated unevenly: voice4 drops its last part, while voice5 prints it, as in 0101_-1. The
  // plain league row needs the light drawing mode off, since that mode turns the same call into
  // the _mini name.
  struct Case {
    std::string got, want;
  } cases[] = {
      {GameAssetMgr::GetPath_chara_icon(12, 1, 2), "chara/0012/chara_0012_icon_0102"},
      {GameAssetMgr::GetPath_chara(7, 3, 4), "chara/0007/chara_0007_0304"},
      {GameAssetMgr::GetPath_chara_cutin(12, 1, 2), "chara/0012/chara_0012_cutin_0102"},
      {GameAssetMgr::GetPath_chara_league(7), "chara/0007/chara_0007_league"},
      {GameAssetMgr::GetPath_chara_league(7, true), "chara/0007/chara_0007_league_mini"},
      {GameAssetMgr::GetPath_chara_uniform2(5), "uniform2/uniform2_00000005"},
      {GameAssetMgr::GetPath_chara_uniform3("a1", true), "uniform3_light/uniform3_light_a1"},
      {GameAssetMgr::GetPath_LeagueBg(2), "league_bg/league_bg_0002"},
      {GameAssetMgr::GetPath_item(33), "item/item_00000033"},
      {GameAssetMgr::GetPath_LeagueSkillSsp("kick", 9), "ssp5/league_skill_ssp_sp_kick_0009"},
      {GameAssetMgr::GetPath_ScoutSsp("x"), "ssp5/scout2_ssp_x"},
      {GameAssetMgr::GetPath_manage_type(3), "assets/manage_03"},
      {GameAssetMgr::GetPath_EventBanner(12), "eventBanner/eventBanner_0012"},
      {GameAssetMgr::GetPath_chara_voice(101, 1), "chara_voice1/chara_voice1_0101"},
      {GameAssetMgr::GetPath_chara_voice3(101, 3), "chara_voice3/chara_voice3_0101_03"},
      {GameAssetMgr::GetPath_chara_voice4(101, 3, -1), "chara_voice4/chara_voice4_0101_03"},
      {GameAssetMgr::GetPath_chara_voice4(101, 3, 55), "chara_voice4/chara_voice4_0101_03_55"},
      {GameAssetMgr::GetPath_chara_voice5(101, -1), "chara_voice5/chara_voice5_0101_-1"},
      {GameAssetMgr::GetCharaCacheForder(101), "chara/0101"},
      {GameAssetMgr::GetLocalVoice3ExistFilePath(7, 2), "chara/0007/chara_voice3_0007_02"},
      {GameAssetMgr::GetLocalVoice4ExistFilePath(7, 2, 9), "chara/0007/chara_voice4_0007_02_9"},
      {GameAssetMgr::GetLocalVoice4FilePath(7, 2, 7001, 9), "chara/0007/voice4/02_9/7001_0007"},
      {GameAssetMgr::GetLocalVoice4FilePath(7, 2, 7001, -1), "chara/0007/voice4/02/7001_0007"},
      {GameAssetMgr::GetLocalVoice5FilePath(7, 8001, 3), "chara/0007/voice5/3/8001_0007"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
  EXPECT_EQ(GameAssetMgr::GetCharaVoiceFilePath(101, 6500, 2, -1),
            CommonConfig::GetDataCacheDirPath() + "chara/0101/voice3/02/6500_0101.ogg");
  EXPECT_EQ(GameAssetMgr::GetCharaVoiceFilePath(100, 5999, 2, -1),
            CommonConfig::GetLocalInstallFilePath("chara/0100/voice1/5999_0100.ogg"));
  // This test writes no character files, yet 100 counts as installed and 101 does not, which
  // matches the install and cache roots expected above.
  EXPECT_TRUE(GameAssetMgr::IsCharaInstalled(100));
  EXPECT_FALSE(GameAssetMgr::IsCharaInstalled(101));
  // The directory is set through a static call and outlasts the test. The checks above are
  // EXPECTs, so a mismatch still reaches this reset.
  engine::Files::SetDataDir("");
}

TEST(AssetPaths, ResourcePathToBank) {
  // The local name is the text after the last slash. A chara bundle name keeps up to three
  // segments, a bg name two, so bg/bg_0003/sky splits into bg/bg_0003 and sky. A path without a
  // slash gives type 0 and two empty strings; type 0 alone therefore does not tell it from a chara
  // path.
  struct Case {
    const char* path;
    int32_t type;
    const char* name;
    const char* local;
  } cases[] = {
      {"chara/0012/chara_0012_cutin_0102", 4, "chara/0012/chara_0012_cutin_0102",
       "chara_0012_cutin_0102"},
      {"chara/0012", 0, "chara/0012", "0012"},
      {"chara/0012/chara_0012_0102/face", 0, "chara/0012/chara_0012_0102", "face"},
      {"bg/bg_0003/sky", 8, "bg/bg_0003", "sky"},
      {"ssp5/league_ssp", 6, "ssp5/league_ssp", "league_ssp"},
      {"single", 0, "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GameAssetMgr::GetAssetType(c.path), c.type) << c.path;
    EXPECT_EQ(GameAssetMgr::GetAssetName(c.path), c.name) << c.path;
    EXPECT_EQ(GameAssetMgr::GetAssetLocalPath(c.path), c.local) << c.path;
  }
}

}  // namespace
