// What a shown match loads: the shoot-out's "pk_asset" group, which its first kick waits for
// under the loading panel and which goes once the shoot-out is over (its cut-ins shown without
// the main, battle and skill displays), and the match's uniforms in the screen's cache while
// the screen is attached.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game/GameMgr.h"
#include "engine/scene/SceneObject.h"
#include "match/presentation/setpiece/PKAssetLoad.h"
#include "match/presentation/view/MatchDemoLeague.h"
#include "match/scene/LeaguePKProc.h"
#include "match/scene/LeaguePitch.h"
#include "match/scene/cutin/LeagueHudRules.h"
#include "match/scene/progress/LeagueProgressForms.h"
#include "match/scene/start/LeagueUniforms.h"
#include "match/sim/pk/PKManager.h"
#include "net/panel/ErrorPanelComponents.h"
#include "tests/match/presentation/view/shown/ShownMatch.h"
#include "ui/loading/Loading.h"

namespace LeagueGame2 {
namespace {

// The group ends when the test says.
struct PKAssetRecord {
  std::vector<std::string> started;
  std::vector<std::string> released;
  bool is_ready = false;
  bool is_installed = true;
};

class FakePKAssetSource final : public PKAssetSource {
 public:
  explicit FakePKAssetSource(PKAssetRecord& record) : _record(record) {}
  bool StartLoad(engine::Component* runner, const std::string& key) override {
    EXPECT_NE(runner, nullptr);
    if (!_record.is_installed) return false;
    _record.started.push_back(key);
    return true;
  }
  bool IsEndLoad(const std::string& /*key*/) const override { return _record.is_ready; }
  void Release(const std::string& key) override { _record.released.push_back(key); }

 private:
  PKAssetRecord& _record;
};

size_t LoadingTasks() {
  Loading* loading = Loading::GetLoading();
  return loading ? loading->TaskCount() : 0;
}

class ShownMatchAssetsTest : public ShownMatchTest {
 protected:
  ShownMatchAssetsTest() { RegisterErrorPanelComponents(); }
  // The screen releases the group into `pk` as it goes.
  ~ShownMatchAssetsTest() override { view.reset(); }

  // A match that ends level, played to its shoot-out without the screen; the kicks of the same
  // match played on without it are kept in `headless_kicks`.
  void StartAtShootOut() {
    const int32_t seed =
        FindSeed(true, [](LeagueGame2& game) { return game.GetPKProc() != nullptr; });
    ASSERT_NE(seed, 0) << "no seed ends level";
    testing::RecordedGame headless{7};
    ASSERT_TRUE(headless.Start(testing::StartResponse(seed)));
    PlayHeadless(headless, true);
    ASSERT_NE(headless.game.GetPKProc(), nullptr);
    headless.game.Step();
    headless_kicks = PostedKicks(headless);
    ASSERT_FALSE(headless_kicks.empty());

    ASSERT_TRUE(g.Start(testing::StartResponse(seed)));
    PlayHeadless(g, true);
    ASSERT_NE(g.game.GetPKProc(), nullptr);
    Attach();
    view->GetPresenter().GetPKAssetLoad().SetSource(std::make_unique<FakePKAssetSource>(pk));
    ASSERT_TRUE(StartLoadsEnd());
  }
  // The kicks the result request reports; empty before it goes out.
  static std::string PostedKicks(const testing::RecordedGame& game) {
    const testing::Posted* result = game.Last(LeagueRequestPath::RESULT);
    return result ? std::string(result->fields["pk_result"].AsText()) : "";
  }
  std::string ShownKicks() const { return PostedKicks(g); }

  PKAssetRecord pk;
  std::string headless_kicks;
};

TEST_F(ShownMatchAssetsTest, TheShootOutWaitsForItsPicturesThenKicksAsWithoutTheScreen) {
  StartAtShootOut();
  for (int i = 0; i < 20; ++i) Frame();
  ASSERT_NE(g.game.GetPKProc(), nullptr);
  EXPECT_EQ(pk.started, std::vector<std::string>{PKManager::ASSET_KEY}) << "started once";
  EXPECT_TRUE(ShownKicks().empty()) << "no kick drawn while loading";
  EXPECT_EQ(LoadingTasks(), 1u) << "the loading panel is up";

  pk.is_ready = true;
  Frame();
  ASSERT_NE(g.game.GetPKProc(), nullptr);
  EXPECT_EQ(ShownKicks(), headless_kicks);
  EXPECT_EQ(LoadingTasks(), 0u) << "the loading panel goes with the load";
  EXPECT_TRUE(pk.released.empty()) << "held while the shoot-out runs";

  g.game.GetPKProc()->GetPKManager().Skip();
  ASSERT_TRUE(FramesUntil([&] { return g.game.GetPKProc() == nullptr; }, 3000));
  view->UpdateFrame(FRAME_SECONDS);
  EXPECT_EQ(pk.released, std::vector<std::string>{PKManager::ASSET_KEY});
  EXPECT_EQ(pk.started.size(), 1u);
}

TEST_F(ShownMatchAssetsTest, AScreenThatGoesMidLoadDropsTheGroupAndThePanel) {
  StartAtShootOut();
  Frame();
  ASSERT_EQ(LoadingTasks(), 1u);
  view.reset();
  EXPECT_EQ(LoadingTasks(), 0u);
  EXPECT_EQ(pk.released, std::vector<std::string>{PKManager::ASSET_KEY});
}

TEST_F(ShownMatchAssetsTest, AMissingGroupDoesNotHoldTheShootOut) {
  pk.is_installed = false;
  StartAtShootOut();
  Frame();
  ASSERT_NE(g.game.GetPKProc(), nullptr);
  EXPECT_EQ(ShownKicks(), headless_kicks);
  EXPECT_EQ(LoadingTasks(), 0u);
}

// The shoot-out shows its cut-ins alone, whatever their type, and keeps the main UI hidden
// between them.
TEST_F(ShownMatchAssetsTest, TheShootOutsCutInsHideTheMainBattleAndSkillDisplays) {
  StartAtShootOut();
  ASSERT_NE(g.game.GetPKProc(), nullptr);
  MatchDemoLeague& demo = view->GetDemoLeague();
  engine::SceneObject* main_ui = view->GetScreen().GetMainUI();
  engine::SceneObject* battle_ui = view->GetScreen().Find(MatchScreen::BATTLE_UI);
  engine::SceneObject* skill_ui = view->GetScreen().Find(MatchScreen::SKILL_UI);
  for (const DEMO_TYPE type :
       {DEMO_TYPE::NORMAL, DEMO_TYPE::BATTLE, DEMO_TYPE::SKILL, DEMO_TYPE::PK}) {
    SCOPED_TRACE(static_cast<int32_t>(type));
    for (engine::SceneObject* obj : {main_ui, battle_ui, skill_ui}) obj->SetActive(true);
    demo.SetUIMode_formDemoType(static_cast<int32_t>(type));
    EXPECT_FALSE(main_ui->activeSelf());
    EXPECT_FALSE(battle_ui->activeSelf());
    EXPECT_FALSE(skill_ui->activeSelf());
    demo.EndCutInHud();
    EXPECT_FALSE(main_ui->activeSelf()) << "not given back in the shoot-out";
  }
}

TEST_F(ShownMatchAssetsTest, DetachingDuringTheLoadTakesThePanelDownAndDropsTheGroup) {
  StartAtShootOut();
  Frame();
  ASSERT_EQ(LoadingTasks(), 1u);
  view->Detach();
  EXPECT_EQ(LoadingTasks(), 0u);
  EXPECT_EQ(pk.released, std::vector<std::string>{PKManager::ASSET_KEY});
  // Without the screen the shoot-out goes on at once.
  g.game.Step();
  EXPECT_EQ(ShownKicks(), headless_kicks);
}

TEST_F(ShownMatchAssetsTest, TheMatchsUniformsLoadInTheScreensCacheWhileAttached) {
  ASSERT_TRUE(g.Start(testing::StartResponse(SEED)));
  EXPECT_TRUE(g.game.IsUniformLoadEnd()) << "no screen, no cache";
  Attach();
  const std::vector<std::string> expected = GetUniformLoadList(
      g.game.GetPitch(), g.game.GetUniformColorTypes(), &GameLib::GameMgr::GetCharaDataM);
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(view->GetUniformCache().GetRequested(), expected);
  EXPECT_FALSE(g.game.IsUniformLoadEnd()) << "the stand-in bundles have not ended";
  view->Detach();
  EXPECT_TRUE(g.game.IsUniformLoadEnd()) << "unset with the screen";
}

}  // namespace
}  // namespace LeagueGame2
