// The bonuses of a draw: the rows' texts, and the result scene playing one cut-in per bonus
// heroine before the bonus window opens.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/load/Resource.h"
#include "core/game/GameMgr.h"
#include "data/scout/ScoutResultData.h"
#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "scout/draw/ScoutDrawComponents.h"
#include "scout/draw/ScoutDrawScenes.h"
#include "scout/draw/result/OmakeWindow.h"
#include "scout/draw/result/ScoutResultManager.h"
#include "tests/home/HomeFixture.h"
#include "tests/scout/draw/ScoutDrawSupport.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"

namespace {

using ScoutResult::OmakeEntry;
using ScoutResult::OmakePrefab;
using ScoutResult::ScoutResultManager;

// The star prefix comes from `extra` less one, for extras 2 to 7: 2 gives ★1 and 7 gives ★6, while
// 1, 8 or no `extra` gives none. The costume's name is added only when the entry has a costume, by
// the last digits of its id (30010102) or by its own `costume` field; a name passed along with a
// base id is ignored.
TEST(ScoutBonusRows, GradeCostumeAndCount) {
  struct Case {
    OmakeEntry entry;
    std::string costume;
    std::string text;
  };
  const Case cases[] = {
      {{{"type", 1}, {"id", 30010000}, {"extra", 2}}, "", "[★1]Aoi"},
      {{{"type", 1}, {"id", 30010000}, {"extra", 1}}, "", "Aoi"},
      {{{"type", 1}, {"id", 30010000}, {"extra", 8}}, "", "Aoi"},
      {{{"type", 1}, {"id", 30010000}}, "Summer", "Aoi"},
      {{{"type", 1}, {"id", 30010102}}, "Summer", "Aoi(Summer)"},
      {{{"type", 1}, {"id", 30010000}, {"costume", 2}, {"extra", 7}}, "Summer", "[★6]Aoi(Summer)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OmakePrefab::CharaText("Aoi", c.entry, c.costume), c.text) << c.text;
  }
  EXPECT_EQ(OmakePrefab::ItemText("Ticket", 1), "Ticket");
  EXPECT_EQ(OmakePrefab::ItemText("Ticket", 3), "Ticket×3");
  // The id splits into heroine and costume: 30020103 gives heroine 3002 and costume 3 from its
  // last two digits. The pose comes from its own field, not from the id.
  const auto chara = ScoutResult::OmakeCharaOf({{"id", 30020103}, {"pose", 4}});
  EXPECT_EQ(chara.chara_id, 3002);
  EXPECT_EQ(chara.pose, 4);
  EXPECT_EQ(chara.costume, 3);
}

class ScoutBonus : public hometest::HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    RegisterScoutDrawComponents();
    testsupport::RegisterMadeScene(ScoutResultManager::kSceneName, Scout::CreateScoutResultScene);
    scoutdrawtest::HoldCharaPictures({3001, 3002, 3003}, "ScoutBonusTests");
    // The bonus item's picture, which the scene loads before it starts.
    using Mgr = GameLib::GameAssetMgr;
    auto texture = engine::Texture::Create(4, 4, engine::Color::White(), "item");
    auto sprite = engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100.0f, "item");
    Mgr::GetInstance()->AddLoadedBundle(
        Mgr::ASSET_TYPE_ITEM,
        GameLib::AssetBundle(Mgr::GetPath_item(Resource::GetImageId_fromItemId(20002)), {sprite}),
        "ScoutBonusTests");
  }
  // Null while another scene's manager is the current one, so waits test it before they use it.
  static ScoutResultManager* Result() {
    return dynamic_cast<ScoutResultManager*>(CommonManager::Instance());
  }
  // The result data must lie in GameMgr before the scene is loaded, since the scene takes its
  // bonuses from there. The return value is false when the scene does not become ready in time.
  bool Open(std::vector<OmakeEntry> bonuses) {
    auto result = std::make_shared<GameLib::ScoutResultData>();
    result->_omakeAry = std::move(bonuses);
    GameLib::GameMgr::GetInstance()->ScoutResultData = result;
    FadeManager::GetInstance()->LoadLevel(ScoutResultManager::kSceneName, 0.2f, -0.2f, false);
    return StepUntil([] { return Result() && Result()->IsStartSceneOK(); });
  }
  // Uses `Result()` unchecked, so call it only after `Open` has succeeded. A window not yet made
  // counts as closed.
  static bool WindowOpen() {
    return Result()->GetOmakeWindow() && Result()->GetOmakeWindow()->gameObject()->activeSelf();
  }
};

TEST_F(ScoutBonus, EachBonusHeroinePlaysItsCutInBeforeTheWindow) {
  ASSERT_TRUE(Open({{{"type", 1}, {"id", 30010000}, {"num", 1}},
                    {{"type", 2}, {"id", 20002}, {"num", 3}},
                    {{"type", 1}, {"id", 30020000}, {"num", 1}}}));
  // A cut-in starts its animation from the beginning: count the starts.
  ASSERT_TRUE(Result()->GetOmakeEffect());
  auto* anim = Result()->GetOmakeEffect()->gameObject()->GetComponent<engine::Animator>();
  ASSERT_TRUE(anim);
  int cutins = 0;
  // Starts above the times a cut-in begins with, so the first frame seen of a cut-in counts as a
  // start. Times of 0.0, 0.5, 0.9, 0.0 then count two starts: the fall from 2.0 and the fall from
  // 0.9, the latter when one cut-in follows another without a gap.
  float last = 2.0f;
  ASSERT_TRUE(StepUntil([&] {
    if (Result()->IsActiveOmakeAnim()) {
      if (anim->normalizedTime() < last) {
        ++cutins;
        EXPECT_FALSE(WindowOpen()) << "the window waits for the cut-ins";
      }
      last = anim->normalizedTime();
    } else {
      // A gap between cut-ins rearms the count, so the next one is counted however far the last
      // one had played.
      last = 2.0f;
    }
    return WindowOpen();
  }));
  EXPECT_EQ(cutins, 2) << "one per heroine, none for the item";
  EXPECT_EQ(Result()->GetOmakeWindow()->RowCount(), 3);
  EXPECT_TRUE(Result()->OmakeButton()->gameObject()->activeSelf());
  {
    testsupport::Screenshot shot(h.engine());
    h.StepSeconds(0.5);
    EXPECT_FALSE(shot.Save("scout_result_bonus").empty());
  }
}

TEST_F(ScoutBonus, NoBonusNoButtonNoWindow) {
  ASSERT_TRUE(Open({}));
  // Thirty steps leave time for a window or cut-in to show up, so the checks below do not pass
  // merely by looking too early.
  h.Step(30);
  EXPECT_FALSE(WindowOpen());
  EXPECT_FALSE(Result()->IsActiveOmakeAnim());
  EXPECT_FALSE(Result()->OmakeButton()->gameObject()->activeSelf());
}

// With no heroine among the bonuses there is no cut-in to wait for, and the window still opens by
// itself.
TEST_F(ScoutBonus, ItemsOnlyOpenTheWindowAtOnce) {
  ASSERT_TRUE(Open({{{"type", 2}, {"id", 20002}, {"num", 1}}}));
  ASSERT_TRUE(StepUntil([] { return WindowOpen(); }));
  EXPECT_EQ(Result()->GetOmakeWindow()->RowCount(), 1);
}

}  // namespace
