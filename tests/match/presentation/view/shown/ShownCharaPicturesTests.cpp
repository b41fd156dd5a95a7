// The players' pictures that the cut-in demos put into their animations: a player's cut-in
// picture is loaded for an event and let go after it, and his match face and on-head picture
// come from his league bundle once the match's assets are in.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "assets/bundle/AssetBundle.h"
#include "assets/load/GameAssetMgr.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "tests/match/presentation/view/shown/ShownMatch.h"
#include "tests/support/servers/PictureServer.h"

namespace LeagueGame2 {
namespace {

using GameLib::GameAssetMgr;

constexpr const char* kBankKey = "ShownCharaPicturesTest";

std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
  auto texture = engine::Texture::Create(4, 4, engine::Color::White(), name);
  return engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100.0f, name);
}

class ShownCharaPicturesTest : public ShownMatchTest {
 protected:
  ~ShownCharaPicturesTest() override { GameAssetMgr::GetInstance()->ReleaseAsset(kBankKey, true); }
};

TEST_F(ShownCharaPicturesTest, APlayersCutInFaceAndHeadGoIntoTheDemoTextures) {
  Start(testing::StartResponse(SEED));
  // The start's own downloads (which the asset server answers "not there") end first, so
  // they cannot end the bundles put in below.
  ASSERT_TRUE(FramesUntil([] { return !testsupport::AssetLoadsRunning(); }, 600));
  Chara* player = g.game.GetPitch().GetPlayerAry().at(1);
  // Before her bundles are in: no face, and the plain black texture on her head.
  view->GetDemoLeague().StartupCharaPictures();
  const DemoCharaTextures bare = view->GetDemoLeague().GetDemoCharaTextures(*player);
  EXPECT_EQ(bare.face, nullptr);
  ASSERT_NE(bare.on_head, nullptr);
  EXPECT_EQ(bare.on_head->GetPixel(0, 0), engine::Color::Black());

  const int32_t id = player->GetCharaId();
  const int32_t pose = player->GetPose();
  const int32_t costume = player->GetCostumeCutin();
  char cutin_name[32];
  std::snprintf(cutin_name, sizeof cutin_name, "cutin_%02d%02d_00", pose, costume);
  auto cutin = Picture(cutin_name);
  auto face = Picture("sd_face_00");
  auto head = Picture("sd_face_01");
  GameAssetMgr& assets = *GameAssetMgr::GetInstance();
  assets.AddLoadedBundle(
      GameAssetMgr::ASSET_TYPE_CHARA_CUTIN,
      GameLib::AssetBundle(GameAssetMgr::GetPath_chara_cutin(id, pose, costume), {cutin}),
      kBankKey);
  assets.AddLoadedBundle(GameAssetMgr::ASSET_TYPE_CHARA_LEAGUE,
                         GameLib::AssetBundle(GameAssetMgr::GetPath_chara_league(id), {face, head}),
                         kBankKey);

  view->GetDemoLeague().StartupCharaPictures();
  DemoCharaTextures shown = view->GetDemoLeague().GetDemoCharaTextures(*player);
  EXPECT_EQ(shown.face, face->texture());
  EXPECT_EQ(shown.on_head, head->texture()) << "no uniform head: the league head picture";
  EXPECT_EQ(shown.cutin, nullptr) << "no event has asked for it yet";

  MatchEventPresenter& presenter = view->GetPresenter();
  presenter.LoadStartDemoResource(*player, 3);
  ASSERT_TRUE(FramesUntil([&] { return presenter.IsLoadedStartDemoResource(*player, 3); }, 300));
  presenter.SetupDemoResource(*player);
  EXPECT_EQ(view->GetDemoLeague().GetDemoCharaTextures(*player).cutin, cutin->texture());
  presenter.UnloadStartDemoResource(*player, 3);
  EXPECT_EQ(player->GetCutInTex(), nullptr);
  harness.ClearErrors();
}

// The bench gets its pictures with the pitch: the substitution window draws them, and a
// player who comes on has them.
TEST_F(ShownCharaPicturesTest, BenchPlayersGetTheirPicturesToo) {
  Start(testing::StartResponse(SEED));
  ASSERT_TRUE(FramesUntil([] { return !testsupport::AssetLoadsRunning(); }, 600));
  const auto& all = g.game.GetPitch().GetAllAry(false);
  ASSERT_GT(all.size(), 11u) << "the start response has a bench";
  Chara& bench = *all[11];
  auto face = Picture("sd_face_00");
  GameAssetMgr::GetInstance()->AddLoadedBundle(
      GameAssetMgr::ASSET_TYPE_CHARA_LEAGUE,
      GameLib::AssetBundle(GameAssetMgr::GetPath_chara_league(bench.GetCharaId()), {face}),
      kBankKey);
  view->GetDemoLeague().StartupCharaPictures();
  EXPECT_EQ(bench.GetFaceTex(), face->texture());
  harness.ClearErrors();
}

}  // namespace
}  // namespace LeagueGame2
