// The shown match's loads feeding its cut-ins: the league animation templates once the start-up
// loads end (before the match's first frame), the shoot-out's once its group is loaded, the
// skill bundles the demo players ask for, and nothing of them after the screen detaches.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/bundle/AssetBundle.h"
#include "assets/load/GameAssetMgr.h"
#include "assets/load/SspTemplates.h"
#include "display/anim/SSPUnit.h"
#include "engine/anim/SpriteAnimation.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"
#include "match/presentation/setpiece/PKAssetLoad.h"
#include "tests/match/presentation/view/shown/ShownMatch.h"
#include "tests/support/Wait.h"

namespace LeagueGame2 {
namespace {

using GameLib::AssetBundle;
using GameLib::GameAssetMgr;

// A group that has ended as soon as it starts.
class ReadyPKAssetSource final : public PKAssetSource {
 public:
  bool StartLoad(engine::Component* /*runner*/, const std::string& /*key*/) override {
    return true;
  }
  bool IsEndLoad(const std::string& /*key*/) const override { return true; }
  void Release(const std::string& /*key*/) override {}
};

std::string Resource(const std::string& path) {
  return engine::Files::ReadText(engine::Resources::PathOf(path)).value_or("");
}

class ShownMatchSspFeedTest : public ShownMatchTest {
 protected:
  ~ShownMatchSspFeedTest() override { GameAssetMgr::GetInstance()->ReleaseAsset(kKey, true); }

  // A bundle in the bank with the sample animation under each template name, a picture for
  // its texture slot "sample", and whatever else is given.
  static void AddBundle(const std::string& bank_name, const std::string& folder,
                        const std::vector<std::string>& templates,
                        std::vector<std::pair<std::string, std::string>> files = {}) {
    for (const std::string& name : templates)
      files.emplace_back(folder + "prefab/" + name + ".prefab", Resource("ssp/sample/pop.json"));
    files.emplace_back(folder + "Texture/sample.png", Resource("ssp/sample/sample.png"));
    auto bundle = AssetBundle::LoadFromMemory(AssetBundle::Pack(files), bank_name);
    ASSERT_TRUE(bundle);
    GameAssetMgr::GetInstance()->AddLoadedBundle(GameAssetMgr::ASSET_TYPE_SSP, std::move(*bundle),
                                                 kKey);
  }
  const engine::SceneObject* Find(const std::string& id) const {
    return static_cast<const DemoPlayerLeague&>(view->GetDemoLeague()).GetSSP_Obj(id);
  }

  static constexpr const char* kKey = "ShownMatchSspFeedTest";
};

TEST_F(ShownMatchSspFeedTest, LeagueTemplatesArriveWithTheStartLoadsAndPlayAsCutInUnits) {
  const std::string folder = "assets/resources/league_ssp/_league/";
  AddBundle("ssp5/league_ssp", folder, {"goal_01", "kick_01"},
            {{folder + "prefab/broken.prefab", "not an animation"},
             {folder + "notes/goal_02.txt", "not a template"}});
  Start(testing::StartResponse(SEED));
  EXPECT_EQ(Find("goal_01"), nullptr) << "nothing before the loads end";

  // Fed when the match finds its loads ended, before it plays a frame.
  ASSERT_TRUE(FramesUntil([&] { return g.game.IsAssetLoadEnd(); }, 300));
  EXPECT_EQ(Turns(), 0);
  for (const char* id : {"goal_01", "kick_01"}) {
    const engine::SceneObject* obj = Find(id);
    ASSERT_NE(obj, nullptr) << id;
    EXPECT_FALSE(obj->activeInHierarchy()) << "templates are not drawn themselves";
    const auto* player = obj->GetComponent<engine::SpriteAnimation>();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->data(), nullptr);
    EXPECT_EQ(player->data()->animations.at(0).name, "pop");
  }
  EXPECT_EQ(Find("broken"), nullptr) << "an entry that does not read is left out";
  EXPECT_EQ(Find("goal_02"), nullptr) << "only the template folder";

  // A cut-in unit copies the template and plays it.
  SSPUnit unit;
  unit.LoadFile_fromResourceObj(Find("goal_01"), true, root);
  ASSERT_TRUE(unit._ssspr);
  const auto& materials = unit._ssspr->materials();
  ASSERT_FALSE(materials.empty());
  ASSERT_NE(materials.front()->mainTexture, nullptr) << "the slot's picture from the bundle";
  EXPECT_EQ(materials.front()->mainTexture->name(), folder + "Texture/sample");
  EXPECT_TRUE(unit.AnimationPlay(0, 1, -1, 1.0f));

  view->Detach();
  EXPECT_EQ(Find("goal_01"), nullptr);
}

TEST_F(ShownMatchSspFeedTest, ShootOutTemplatesComeWithTheirGroupAndGoWithIt) {
  AddBundle("ssp5/league_pk_ssp", "assets/resources/league_pk_ssp/_league_pk/", {"pk_kick"});
  Start(testing::StartResponse(SEED));
  Frame();
  EXPECT_EQ(Find("pk_kick"), nullptr) << "not before the shoot-out's group is loaded";
  PKAssetLoad& pk = view->GetPresenter().GetPKAssetLoad();
  pk.SetSource(std::make_unique<ReadyPKAssetSource>());
  pk.Start();
  pk.Step();
  ASSERT_TRUE(pk.IsEnd());
  EXPECT_NE(Find("pk_kick"), nullptr);

  view->GetSspFeed().OnPKRelease();
  EXPECT_EQ(Find("pk_kick"), nullptr);
  pk.Release();
  pk.Start();
  pk.Step();
  EXPECT_NE(Find("pk_kick"), nullptr) << "a later shoot-out's load feeds again";
  view->Detach();
  EXPECT_EQ(Find("pk_kick"), nullptr);
}

TEST_F(ShownMatchSspFeedTest, SkillTemplatesAreMadeOnceTheirBundleIsLoaded) {
  Start(testing::StartResponse(SEED));
  MatchSspFeed& feed = view->GetSspFeed();
  EXPECT_TRUE(feed.GetSkillSspObjects("shoot", 12).empty()) << "not loaded yet";

  AddBundle(GameAssetMgr::GetPath_LeagueSkillSsp("shoot", 12),
            "assets/resources/league_skill_ssp/sp_shoot_0012/",
            {"sp_shoot_0012_00", "sp_shoot_0012_01"});
  const std::vector<engine::SceneObject*> first = feed.GetSkillSspObjects("shoot", 12);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[1]->name(), "sp_shoot_0012_01");
  EXPECT_EQ(feed.GetSkillSspObjects("shoot", 12), first) << "made once";
  EXPECT_TRUE(feed.GetSkillSspObjects("shoot", 13).empty());

  const std::vector<engine::ObjRef<engine::SceneObject>> made(first.begin(), first.end());
  view->Detach();
  EXPECT_TRUE(feed.GetSkillSspObjects("shoot", 12).empty());
  harness.Step();
  for (const auto& obj : made) EXPECT_FALSE(obj) << "destroyed with the screen's templates";
}

// A skill bundle found loaded during play is read on a worker: its load counts as ended only
// once the templates are made, and the cut-in's set-up then finds them made.
TEST_F(ShownMatchSspFeedTest, SkillTemplatesAreReadOffTheFrameBeforeTheirCutInIsSetUp) {
  Start(testing::StartResponse(SEED));
  MatchSspFeed& feed = view->GetSspFeed();
  EXPECT_TRUE(feed.PrepareSkillSsp("shoot", 12)) << "nothing held: nothing to wait for";

  const std::string folder = "assets/resources/league_skill_ssp/sp_shoot_0012/";
  AddBundle(GameAssetMgr::GetPath_LeagueSkillSsp("shoot", 12), folder,
            {"sp_shoot_0012_00", "sp_shoot_0012_01"},
            {{folder + "prefab/broken.prefab", "not an animation"}});
  ASSERT_TRUE(testsupport::WaitUntil([&] { return feed.PrepareSkillSsp("shoot", 12); }));
  EXPECT_EQ(GameLib::SspTemplateRead::UnderWay(), 0);
  const std::vector<engine::SceneObject*> made = feed.GetSkillSspObjects("shoot", 12);
  ASSERT_EQ(made.size(), 2u) << "the entry that does not read is left out";
  EXPECT_EQ(made[0]->name(), "sp_shoot_0012_00");
  const auto* player = made[0]->GetComponent<engine::SpriteAnimation>();
  ASSERT_NE(player, nullptr);
  ASSERT_NE(player->data(), nullptr);
  EXPECT_EQ(player->data()->animations.at(0).name, "pop");
  EXPECT_EQ(feed.GetSkillSspObjects("shoot", 12), made) << "made once";

  // The bank lets a bundle go while its templates are read: the read keeps its own copies.
  AddBundle(GameAssetMgr::GetPath_LeagueSkillSsp("shoot", 13),
            "assets/resources/league_skill_ssp/sp_shoot_0013/", {"sp_shoot_0013_00"});
  feed.PrepareSkillSsp("shoot", 13);
  GameAssetMgr::GetInstance()->ReleaseAsset(kKey, true);
  ASSERT_TRUE(testsupport::WaitUntil([&] { return feed.PrepareSkillSsp("shoot", 13); }));
  ASSERT_EQ(feed.GetSkillSspObjects("shoot", 13).size(), 1u);
  view->Detach();
}

}  // namespace
}  // namespace LeagueGame2
