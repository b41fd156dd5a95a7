// The shown match's event cut-ins from the demo lists and the installed animation bundles: all
// three lists of the install folder are read; a cut-in plays the record the event drew, its
// main animation mirrored as asked and its text layer not, on the screen's demo view, until its
// main animation ends; a name without a record, or a record whose animation is not loaded,
// plays the banner.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "assets/bundle/AssetBundle.h"
#include "assets/load/GameAssetMgr.h"
#include "display/anim/SSPUnit.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/scene/SceneObject.h"
#include "match/presentation/demo/DemoDataMgr.h"
#include "match/presentation/view/cutin/MatchDemoCutIn.h"
#include "net/cipher/TextUtil.h"
#include "tests/match/presentation/view/shown/ShownMatch.h"
#include "tests/support/TempFolder.h"

namespace LeagueGame2 {
namespace {

using GameLib::GameAssetMgr;

constexpr const char* kPassword = "demo-list-password";
constexpr const char* kBankKey = "ShownDemoCutInTest";

class ShownDemoCutInTest : public ShownMatchTest {
 protected:
  ~ShownDemoCutInTest() override { GameAssetMgr::GetInstance()->ReleaseAsset(kBankKey, true); }

  // The three demo lists in the install folder, in their reading order.
  void InstallLists(const std::vector<std::string>& rows) {
    const std::vector<std::string>& names = DemoDataMgr::GetDemoListFileNames();
    ASSERT_EQ(names.size(), rows.size());
    for (size_t i = 0; i < names.size(); ++i) {
      const std::string path = install / names[i];
      ASSERT_TRUE(engine::Files::MakeDirs(std::filesystem::path(path).parent_path().string()));
      ASSERT_TRUE(TextUtil::SaveTextFile_Cryptography(path, rows[i], kPassword));
    }
  }
  // The league bundle in the bank with the sample animation under each name.
  static void InstallLeagueBundle(const std::vector<std::string>& names) {
    const std::string folder = "assets/resources/league_ssp/_league/";
    const auto text = [](const std::string& path) {
      return engine::Files::ReadText(engine::Resources::PathOf(path)).value_or("");
    };
    std::vector<std::pair<std::string, std::string>> files;
    for (const std::string& name : names)
      files.emplace_back(folder + "prefab/" + name + ".prefab", text("ssp/sample/pop.json"));
    files.emplace_back(folder + "Texture/sample.png", text("ssp/sample/sample.png"));
    auto bundle =
        GameLib::AssetBundle::LoadFromMemory(GameLib::AssetBundle::Pack(files), "ssp5/league_ssp");
    ASSERT_TRUE(bundle);
    GameAssetMgr::GetInstance()->AddLoadedBundle(GameAssetMgr::ASSET_TYPE_SSP, std::move(*bundle),
                                                 kBankKey);
  }
  void StartWithLists(const std::vector<std::string>& rows) {
    InstallLists(rows);
    ASSERT_TRUE(g.Start(testing::StartResponse(SEED)));
    g.game.SetLocalFiles(install.path(), kPassword);
    Attach();
  }
  MatchEventPresenter& Presenter() { return view->GetPresenter(); }

  testsupport::TempFolder install;
};

TEST_F(ShownDemoCutInTest, AllThreeDemoListsAreRead) {
  StartWithLists({R"({"0":{"demo_type":"0","demo_name":"goal_01","demo_id":"goal_01_00"}})",
                  R"({"0":{"demo_type":"2","demo_name":"sp_shoot_0001_00","demo_id":"sp"}})",
                  R"({"0":{"demo_type":"3","demo_name":"pk_kick","demo_id":"pk_00"},)"
                  R"("1":{"demo_type":"3","demo_name":"pk_kick","demo_id":"pk_01"}})"});
  const DemoDataMgr& data = *view->GetDemoLeague().GetDemoDataMgr();
  EXPECT_EQ(data.GetAllDemoDataList().size(), 4u);
  EXPECT_EQ(data.GetDemoDataList("goal_01").size(), 1u) << "the first list stays";
  EXPECT_EQ(data.GetDemoDataList("sp_shoot_0001_00").size(), 1u);
  EXPECT_EQ(data.GetDemoDataList("pk_kick").size(), 2u);
  // The count the events draw from.
  EXPECT_EQ(Presenter().GetDemoDataCount("pk_kick"), 2);
  EXPECT_EQ(Presenter().GetDemoDataCount("kick_off"), 1) << "a name without records is one";
}

TEST_F(ShownDemoCutInTest, ACutInPlaysTheDrawnRecordsAnimationsOrTheBannerWithoutThem) {
  // In the bank before the match asks for it, as an installed bundle would be.
  InstallLeagueBundle({"goal_01", "goal_01_text"});
  StartWithLists({R"({"0":{"demo_type":"0","demo_name":"goal_01","demo_id":"goal_01_00",)"
                  R"("main_id":"goal_02","text_id":"goal_01_text"},)"
                  R"("1":{"demo_type":"0","demo_name":"goal_01","demo_id":"goal_01_01",)"
                  R"("main_id":"goal_01","text_id":"goal_01_text"}})",
                  R"({"0":{"demo_type":"0","demo_name":"shot","demo_id":"shot_00",)"
                  R"("main_id":"not_installed"}})",
                  "{}"});
  ASSERT_TRUE(FramesUntil([&] { return g.game.IsAssetLoadEnd(); }, 300));

  // A banner cut-in first, as the event before the goal would leave it.
  Presenter().PlayEventDemo(EventDemo::Named("kick_off", false, -1));
  ASSERT_NE(Presenter().GetNowCutIn(), nullptr);
  EXPECT_TRUE(Presenter().GetNowCutIn()->IsStandIn()) << "no record";
  // Nothing to tell but its id: no banner, and over at once.
  EXPECT_EQ(Presenter().GetBannerText(), "");
  EXPECT_TRUE(Presenter().GetNowCutIn()->IsEnd());
  Presenter().PlayEventDemo(EventDemo::Named("shot", false, 0).SetDemoTitle("Shoot"));
  EXPECT_TRUE(Presenter().GetNowCutIn()->IsStandIn()) << "its animation is not installed";
  EXPECT_EQ(Presenter().GetBannerText(), "Shoot");

  // The goal: the entry the event drew (the second record), mirrored.
  Presenter().PlayEventDemo(EventDemo::Named("goal_01", true, 1));
  const MatchDemoCutIn* goal = Presenter().GetNowCutIn();
  ASSERT_NE(goal, nullptr);
  ASSERT_FALSE(goal->IsStandIn());
  EXPECT_EQ(Presenter().GetBannerText(), "") << "the animations take the screen";
  const LeagueDemoPlayer& demo = goal->GetDemoPlayer();
  ASSERT_NE(demo.GetPlayData(), nullptr);
  EXPECT_EQ(demo.GetPlayData()->demo_id, "goal_01_01");
  SSPUnit* main = demo.GetMainUnit();
  ASSERT_TRUE(main && main->_obj);
  EXPECT_TRUE(main->_obj->IsChildOf(view->GetScreen().Find(MatchScreen::DEMO_VIEW)));
  EXPECT_LT(main->_obj->localScale().x, 0.0f) << "mirrored";
  ASSERT_EQ(demo.GetDemoSspList().size(), 2u);
  const SSPUnit& text = *demo.GetDemoSspList().back();
  EXPECT_GT(text._obj->localScale().x, 0.0f) << "the text layer is never mirrored";
  EXPECT_LT(text._obj->localPosition().z, main->_obj->localPosition().z) << "in front of it";

  // The screen's frames alone (the match would play its own cut-ins).
  EXPECT_FALSE(Presenter().IsDemoEnd());
  int frames = 0;
  for (; frames < 600 && !Presenter().IsDemoEnd(); ++frames) {
    view->UpdateFrame(FRAME_SECONDS);
    harness.Step();
  }
  EXPECT_TRUE(Presenter().IsDemoEnd()) << "ends with its main animation";
  EXPECT_GT(frames, 3);
  EXPECT_EQ(Presenter().GetNowCutIn(), goal);
}

}  // namespace
}  // namespace LeagueGame2
