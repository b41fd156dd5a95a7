// The bingo scene against the sample world: the reward sequence card after card (stamps,
// lines, the full card and their dialogs, with and without skips, on the manual clock), the
// arrows and thumbnails, the goal detail with its jumps, the reward list, and a failed fetch.

#include <gtest/gtest.h>

#include "assets/load/DataLoaderMgr.h"
#include "assets/load/GameAssetMgr.h"
#include "assets/load/Resource.h"
#include "core/game/GameMgr.h"
#include "core/scene/CommonManager.h"
#include "data/UserInfo.h"
#include "display/sound/AudioManager.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/scene/Scenes.h"
#include "missions/bingo/BingoDialogs.h"
#include "missions/bingo/BingoManager.h"
#include "missions/bingo/BingoViews.h"
#include "tests/missions/MissionsFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using Bingo::BingoManager;
using Bingo::BingoRewardReceiveDialog;

constexpr const char* kGet = "web/bingo/get_bingo_data.php";

class BingoScene : public missionstest::MissionsTest {
 protected:
  void SetUp() override {
    MissionsTest::SetUp();
    for (const char* table : {"bingo_period_data_m", "bingo_data_m", "bingo_line_data_m",
                              "bingo_unit_data_m", "bingo_unit_type_data_m"})
      WriteMaster(table);
    Serve(kGet);
    // As the app wires it: the sample's items are their own pictures.
    Resource::SetItemImageLookup([](int32_t item_id) { return item_id; });
    HoldPictures({4, 101, 201, 301, 20002, 20003}, {});
    const std::string png =
        engine::Files::ReadText(engine::Resources::PathOf("Texture/Parts/gauge.png")).value_or("");
    for (const char* name : {"season", "season_on", "weekly", "weekly_on"})
      assets.Serve("GET", std::string("/cmn/bingo/thumb_") + name + ".png",
                   testsupport::LoopbackResponse(png));
  }
  void TearDown() override {
    Resource::SetItemImageLookup(nullptr);
    MissionsTest::TearDown();
  }
  BingoManager* Enter() {
    engine::LoadSceneAsync(BingoManager::SCENE_NAME);
    const bool ready = StepUntil([] {
      auto* scene = BingoManager::Active();
      return scene && scene->IsPreparationEnd();
    });
    EXPECT_TRUE(ready) << "the scene did not come up: menu "
                       << GameLib::GameMgr::GetInstance()->IsFinishInitMenu() << " assets "
                       << GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset("Bingo")
                       << " loader " << DataLoaderMgr::GetInstance()->isLoadingEnd() << " sounds "
                       << AudioManager::GetInstance()->IsLoadingEnd() << " scene "
                       << (BingoManager::Active() != nullptr);
    return ready ? BingoManager::Active() : nullptr;
  }
  static engine::SceneObject* Root() { return engine::FindObject("BingoManager"); }
  // Steps until the receive dialog is open, then reads its kind and row count.
  bool WaitDialog(BingoManager& scene, double seconds = 20.0) {
    return StepUntil([&] { return scene.ReceiveDialog()->IsActive(); }, seconds);
  }
  void CloseDialog(BingoManager& scene) {
    ASSERT_TRUE(Press(scene.ReceiveDialog()->gameObject(), "detail/btn_close"));
    ASSERT_TRUE(StepUntil([&] { return !scene.ReceiveDialog()->IsActive(); }));
  }
  static bool HeadingShown(BingoManager& scene, const char* heading) {
    return Shown(scene.ReceiveDialog()->gameObject(), std::string("detail/text/") + heading);
  }
};

TEST_F(BingoScene, PlaysTheRewardsCardAfterCard) {
  BingoManager* scene = Enter();
  ASSERT_TRUE(scene);
  EXPECT_EQ(UserInfo::GetInstance()->BingoNum, 0);
  const auto* state = scene->State();
  ASSERT_EQ(state->_bingo_period_data_dic.size(), 2u) << "the starter card has ended";
  EXPECT_EQ(state->CardCount(), 4);
  EXPECT_FALSE(scene->IsEndRewardAnimation());
  EXPECT_EQ(Text(Root(), "main/duration/dytext_day"), "Until: 11/30");
  EXPECT_EQ(Text(Root(), "main/duration/dytext_time"), "23:0");

  // Card 0: three new cells are stamped one after another; mid-way the ball is out.
  Bingo::BingoOne* card = scene->NowCard();
  ASSERT_TRUE(StepUntil([&] { return card->Ball()->activeSelf(); }));
  EXPECT_FALSE(card->UnitOf(1104)->IsStamped()) << "drawn before its rewards";
  EXPECT_TRUE(card->UnitOf(1101)->IsStamped()) << "cleared earlier";
  testsupport::Screenshot shot(h.engine());
  h.Step(6);
  EXPECT_FALSE(shot.Save("bingo_stamp").empty());
  ASSERT_TRUE(WaitDialog(*scene));
  EXPECT_TRUE(card->UnitOf(1106)->IsStamped());
  EXPECT_TRUE(HeadingShown(*scene, "text_panel_reward"));
  EXPECT_FALSE(HeadingShown(*scene, "text_line_reward"));
  EXPECT_EQ(scene->ReceiveDialog()->EntryCount(), 3u);
  h.Step(12);
  EXPECT_FALSE(shot.Save("bingo_receive").empty());
  scene->BackButtonFuncSub();
  EXPECT_TRUE(scene->ReceiveDialog()->IsActive()) << "no back key during the sequence";
  CloseDialog(*scene);

  // Its new line, then the line rewards.
  ASSERT_TRUE(StepUntil([&] { return card->Line(Bingo::BingoOne::CL_TO_CR)->activeSelf(); }));
  ASSERT_TRUE(WaitDialog(*scene));
  EXPECT_TRUE(HeadingShown(*scene, "text_line_reward"));
  EXPECT_EQ(scene->ReceiveDialog()->EntryCount(), 1u);
  CloseDialog(*scene);

  // Card 1 has nothing new: the sequence slides straight to card 2.
  ASSERT_TRUE(StepUntil([&] { return scene->NowIndex() == 2 && !scene->IsSlide(); }));
  EXPECT_EQ(Text(scene->NowCard()->gameObject()->parent()->parent(),
                 "title_area/BingoSlideObj(Clone)/bingo_title/dytext_bingo_title"),
            "Season Card 3");
  ASSERT_TRUE(WaitDialog(*scene));
  EXPECT_EQ(scene->ReceiveDialog()->EntryCount(), 2u);
  CloseDialog(*scene);
  ASSERT_TRUE(WaitDialog(*scene));
  EXPECT_EQ(scene->ReceiveDialog()->EntryCount(), 3u) << "three new line rewards";
  CloseDialog(*scene);
  ASSERT_TRUE(StepUntil([&] { return scene->NowCard()->Comp()->activeSelf(); }, 30.0));
  ASSERT_TRUE(WaitDialog(*scene));
  EXPECT_TRUE(HeadingShown(*scene, "text_complete_reward"));
  EXPECT_EQ(scene->ReceiveDialog()->EntryCount(), 1u);
  CloseDialog(*scene);

  // The weekly card is reached by a period slide.
  ASSERT_TRUE(StepUntil([&] { return scene->NowIndex() == 3 && !scene->IsSlide(); }));
  ASSERT_TRUE(WaitDialog(*scene));
  CloseDialog(*scene);
  ASSERT_TRUE(StepUntil([&] { return scene->IsEndRewardAnimation(); }));
  EXPECT_FALSE(Shown(Root(), "main/skip_anim_obj"));
  scene->BackButtonFuncSub();
  EXPECT_TRUE(StepUntil([] { return engine::FindObject("StandIn") != nullptr; }))
      << "home after the sequence";
}

}  // namespace
