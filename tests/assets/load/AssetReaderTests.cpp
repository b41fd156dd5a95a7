// The typed readers over bundles already in the bank: objects by kind and name, the light
// drawing mode, and the texture sets of the sprite-animation bundles.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "assets/bundle/AssetBundle.h"
#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/LocalData.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "foundation/singleton/Singleton.h"
#include "tests/support/Harness.h"

namespace {

using GameLib::AssetBundle;
using GameLib::GameAssetMgr;

// Bundles are packed in memory and handed straight to the bank, so the readers can be tested
// without a load request or a bundle file.
class AssetReaderTest : public ::testing::Test {
 protected:
  // The light drawing mode is reached through GameMgr, so the instance is freed before and after
  // each test to keep the flag from carrying over. This body runs after the members below are
  // built.
  AssetReaderTest() { GameLib::GameMgr::FreeInstance(); }
  ~AssetReaderTest() override {
    GameLib::GameMgr::FreeInstance();
    // The fixture's own shared_ptr goes first; held any longer, it would keep the manager alive
    // past the singleton cleanup on the next line.
    mgr.reset();
    SingletonDestroyer::RemoveAllInheritancedClass();
  }
  // Puts a bundle of the named entries (pictures get the shipped gauge) in the bank.
  void Add(int32_t type, const std::string& name, const std::vector<std::string>& entries) {
    std::vector<std::pair<std::string, std::string>> files;
    // Entries that are not pictures, .json and .prefab alike, get a small JSON text holding their
    // own name, which the prefab check later searches for.
    for (const auto& entry : entries)
      files.emplace_back(entry, AssetBundle::KindOf(entry) == AssetBundle::Kind::Picture
                                    ? png
                                    : "{\"template\":\"" + entry + "\"}");
    auto bundle = AssetBundle::LoadFromMemory(AssetBundle::Pack(files), name);
    // A failed ASSERT leaves this helper but not the calling test, which then runs on without the
    // bundle.
    ASSERT_TRUE(bundle);
    mgr->AddLoadedBundle(type, std::move(*bundle), "K");
  }

  // Members are built in declaration order, so the harness exists before the picture is read and
  // the manager is fetched.
  testsupport::Harness h;
  std::string png =
      engine::Files::ReadText(engine::Resources::PathOf("Texture/Parts/gauge.png")).value_or("");
  std::shared_ptr<GameAssetMgr> mgr = GameAssetMgr::GetInstance();
};

TEST_F(AssetReaderTest, ObjectsByKindAndName) {
  Add(GameAssetMgr::ASSET_TYPE_CHARA_ICON, "chara/0012/chara_0012_icon_0102",
      {"icon_0102.png", "icon_0102_note.json"});
  auto icon = mgr->Load2_chara_icon(12, 1, 2);
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->name(), "icon_0102");
  EXPECT_FALSE(mgr->Load2_chara_icon(12, 1, 3));  // another bundle, not loaded
  // The last segment names the entry without its extension; what precedes it is the bundle name.
  const std::string path = "chara/0012/chara_0012_icon_0102/icon_0102_note";
  EXPECT_FALSE(mgr->Load(GameAssetMgr::ASSET_TYPE_CHARA_ICON, path));  // no such sprite
  auto note = mgr->Load<AssetBundle::Asset>(GameAssetMgr::ASSET_TYPE_CHARA_ICON, path);
  ASSERT_TRUE(note);
  EXPECT_EQ(note->kind, AssetBundle::Kind::Json);
  EXPECT_EQ(mgr->LoadAll<AssetBundle::Asset>(GameAssetMgr::ASSET_TYPE_CHARA_ICON,
                                             "chara/0012/chara_0012_icon_0102")
                .size(),
            2u);
  // The path names the note, yet the texture comes back: here LoadAll goes by bundle and type, not
  // by the entry in the path.
  EXPECT_EQ(
      mgr->LoadAll<engine::Texture>(GameAssetMgr::ASSET_TYPE_CHARA_ICON, path).front()->name(),
      "icon_0102");

  Add(GameAssetMgr::ASSET_TYPE_ITEM, "item/item_00000005", {"00000005.png"});
  EXPECT_TRUE(mgr->Load2_item(5));
  // No bg bundle was added, and the result is an empty list.
  EXPECT_TRUE(mgr->LoadAll2_bg(3).empty());
}

TEST_F(AssetReaderTest, LightModeReadsTheMiniBundleAndPicture) {
  Add(GameAssetMgr::ASSET_TYPE_CHARA_LEAGUE, "chara/0007/chara_0007_league", {"face.png"});
  Add(GameAssetMgr::ASSET_TYPE_CHARA_LEAGUE, "chara/0007/chara_0007_league_mini",
      {"face_mini.png"});
  EXPECT_EQ(mgr->Load2_chara_league_face(7, "face")->name(), "face");
  // Both bundles stay in the bank, so this flag alone decides which one is read. The caller still
  // asks for "face"; the reader adds _mini to both the bundle and the picture name.
  GameLib::GameMgr::GetInstance()->Loacl_data()._league_light_draw_mode = true;
  EXPECT_EQ(GameAssetMgr::GetPath_chara_league(7), "chara/0007/chara_0007_league_mini");
  auto mini = mgr->Load2_chara_league_face(7, "face");
  ASSERT_TRUE(mini);
  EXPECT_EQ(mini->name(), "face_mini");
}

TEST_F(AssetReaderTest, AnimationBundlesGiveTemplatesAndTheirTextureSets) {
  const std::string league = "assets/resources/league_pk_ssp/_league_pk/";
  Add(GameAssetMgr::ASSET_TYPE_SSP, "ssp5/league_pk_ssp",
      {league + "Texture/ball.png", league + "Texture/pk_sozai.png", league + "Texture/call.png",
       "assets/resources/league_ssp/_league/Texture/chara_mobuko.png",
       league + "prefab/kick.prefab"});
  // In list order, without the missing net texture.
  std::vector<std::string> names;
  // The bundle lists ball before pk_sozai, but the result starts with pk_sozai, so the order is
  // the reader's own. Absent textures are left out here, not returned as null, which this loop
  // relies on when it calls name().
  for (const auto& texture : mgr->LoadAll_league_pk_ssp_texutre()) names.push_back(texture->name());
  EXPECT_EQ(names,
            (std::vector<std::string>{league + "Texture/pk_sozai", league + "Texture/ball",
                                      league + "Texture/call",
                                      "assets/resources/league_ssp/_league/Texture/chara_mobuko"}));
  // The short name is enough: "kick" finds the entry ending in prefab/kick.prefab.
  auto kick = mgr->Load2_league_pk_ssp("kick");
  ASSERT_TRUE(kick);
  EXPECT_NE(kick->bytes.find("kick.prefab"), std::string::npos);
  EXPECT_FALSE(mgr->Load2_league_pk_ssp("none"));
  // The chara_mobuko entry has league_ssp in its path but sits in the league_pk_ssp bundle, so the
  // league_ssp set stays empty.
  EXPECT_TRUE(mgr->LoadAll_league_ssp_texutre().empty());
  // The skill mixer keeps its one slot, empty while its bundle is missing.
  const auto mixer = mgr->LoadAll_skill_mixer_ssp_texutre();
  ASSERT_EQ(mixer.size(), 1u);
  EXPECT_FALSE(mixer[0]);

  h.ClearErrors();
  EXPECT_FALSE(mgr->Load2_scout_ssp("01", "open"));
}

}  // namespace
