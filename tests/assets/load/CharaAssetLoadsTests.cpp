/*
 * Drives the loads of character icons, league bundles and card pictures from small bundle files
 * written into a temporary install folder. The owned cards come from a callback, so a test changes
 * its cards and starts a load again. Loads advance as the harness steps, and results are read from
 * the asset manager's bank, where reference counts show whether a bundle was requested twice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/bundle/AssetBundle.h"
#include "assets/load/CharaAssetLoads.h"
#include "assets/load/GameAssetMgr.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "foundation/common/CommonConfig.h"
#include "foundation/singleton/Singleton.h"
#include "tests/support/Harness.h"
#include "tests/support/TempFolder.h"

namespace {

using GameLib::CharaAssetLoads;
using GameLib::GameAssetMgr;

class CharaAssetLoadsTest : public ::testing::Test {
 protected:
  CharaAssetLoadsTest() {
    engine::Files::SetDataDir(data.path());
    const auto png = engine::Files::ReadText(engine::Resources::PathOf("Texture/Parts/gauge.png"));
    bundle = GameLib::AssetBundle::Pack({{"icon.png", png.value_or("")}});
    // The callback reads the member at call time, so cards pushed later are seen by the next start
    // without registering again.
    loads->SetOwnedCards([this] { return cards; });
  }
  ~CharaAssetLoadsTest() override {
    // The callback points into this fixture, so the loader is let go and the singletons are
    // removed while the cards still exist.
    loads.reset();
    SingletonDestroyer::RemoveAllInheritancedClass();
    engine::Files::SetDataDir("");
  }
  // The same one-picture bundle is written under whatever name is asked for; the path alone
  // decides which asset it stands for. For chara/0003/chara_0003_0101.dat the folder up to
  // chara/0003 is made first.
  void Install(const std::string& relative) {
    const std::string path = CommonConfig::GetLocalInstallFilePath(relative);
    ASSERT_TRUE(engine::Files::MakeDirs(path.substr(0, path.find_last_of('/'))));
    ASSERT_TRUE(engine::Files::WriteFile(path, bundle));
  }

  testsupport::Harness h;
  testsupport::TempFolder data;
  std::vector<uint8_t> bundle;
  engine::Component* runner = engine::CreateObject("sys")->AddComponent<engine::Component>();
  std::shared_ptr<CharaAssetLoads> loads = CharaAssetLoads::GetInstance();
  std::vector<CharaAssetLoads::CardLook> cards;
};

TEST_F(CharaAssetLoadsTest, SecondStartWhileLoadingRequestsOnlyNewCards) {
  Install("chara/0003/chara_0003_icon_0101.dat");
  Install("chara/0005/chara_0005_icon_0102.dat");
  cards = {{3, 1, 1, 0, {}}};
  loads->StartLoad_CharaIcon(runner);
  cards.push_back({5, 1, 2, 0, {}});
  loads->StartLoad_CharaIcon(runner);  // remembered, run when the first ends
  // The key joins the padded numbers: 3, 1, 1 gives 00030101. Card 5 is absent until the first
  // load has ended.
  EXPECT_EQ(loads->load_chara_icon_list(), (std::vector<std::string>{"00030101"}));
  // The size check keeps the wait from ending when just the first load is done.
  ASSERT_TRUE(h.StepUntil(
      [&] { return !loads->IsLoading_CharaIcon() && loads->load_chara_icon_list().size() == 2; }));
  EXPECT_EQ(loads->load_chara_icon_list().back(), "00050102");
  auto mgr = GameAssetMgr::GetInstance();
  EXPECT_TRUE(mgr->IsLoadAsset(GameAssetMgr::GetPath_chara_icon(5, 1, 2)));

  loads->StartLoad_CharaIcon(runner);  // nothing new
  EXPECT_FALSE(loads->IsLoading_CharaIcon());
  loads->ReleaseCharaIcon();
  EXPECT_FALSE(mgr->IsLoadAsset(GameAssetMgr::GetPath_chara_icon(3, 1, 1)));
  EXPECT_TRUE(loads->load_chara_icon_list().empty());
}

TEST_F(CharaAssetLoadsTest, LeagueRequestsWhileLoadingWaitForTheFirst) {
  Install("chara/0003/chara_0003_league.dat");
  Install("chara/0005/chara_0005_league.dat");
  loads->StartLoad_CharaLeague(3, runner);
  loads->StartLoad_CharaLeague({3, 5}, runner);
  ASSERT_TRUE(h.StepUntil([&] {
    return !loads->IsLoading_CharaLeague() &&
           GameAssetMgr::GetInstance()->IsLoadAsset(GameAssetMgr::GetPath_chara_league(5));
  }));
  // Character 3 was in both requests but holds one reference, so the single release below is
  // enough to unload it.
  EXPECT_EQ(GameAssetMgr::GetInstance()->GetAssetBank().RefCount(
                GameAssetMgr::ASSET_TYPE_CHARA_LEAGUE, GameAssetMgr::GetPath_chara_league(3)),
            1);
  loads->ReleaseCharaLeague();
  EXPECT_FALSE(GameAssetMgr::GetInstance()->IsLoadAsset(GameAssetMgr::GetPath_chara_league(3)));
}

TEST_F(CharaAssetLoadsTest, CardPicturesOfTheWornOrEveryOwnedCostume) {
  for (const char* file : {"chara/0003/chara_0003_0101.dat", "chara/0003/chara_0003_0102.dat",
                           "chara/0005/chara_0005_0201.dat"})
    Install(file);
  // Two cards of heroine 3 share a costume; card 30 wears 0102.
  cards = {
      {3, 1, 1, 10, {{1, 1}, {1, 2}}}, {3, 1, 2, 30, {{1, 1}, {1, 2}}}, {5, 2, 1, 50, {{2, 1}}}};
  auto mgr = GameAssetMgr::GetInstance();
  auto& bank = mgr->GetAssetBank();
  // The counts below are read before any step, so they show references taken when a load is
  // requested, not when it finishes.
  const auto held = [&](int32_t chara, int32_t pose, int32_t costume) {
    return bank.RefCount(GameAssetMgr::ASSET_TYPE_CHARA,
                         GameAssetMgr::GetPath_chara(chara, pose, costume));
  };
  // With false, the listed cards load the costume they wear: card 10 gives 0101 and card 50 gives
  // 0201. Card 10 also owns 0102, but it is not requested.
  loads->StartLoad_Chara("Worn", std::vector<int32_t>{10, 50}, false, runner);
  EXPECT_EQ(held(3, 1, 1), 1);
  EXPECT_EQ(held(3, 1, 2), 0);
  EXPECT_EQ(held(5, 2, 1), 1);

  // No id list means all cards, and true means all their owned costumes. Cards 10 and 30 both own
  // 0101 and 0102, yet each picture is counted once per load: 0101 goes from 1 to 2, not 3, and
  // 0102 from 0 to 1.
  loads->StartLoad_Chara("All", std::nullopt, true, runner);
  EXPECT_EQ(held(3, 1, 1), 2);
  EXPECT_EQ(held(3, 1, 2), 1);
  EXPECT_EQ(held(5, 2, 1), 2);
  ASSERT_TRUE(h.StepUntil([&] { return mgr->IsEndLoadAsset("All"); }));
  EXPECT_TRUE(mgr->IsEndLoadAsset("Worn"));
}

}  // namespace
