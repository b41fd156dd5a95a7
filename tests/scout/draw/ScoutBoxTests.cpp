// The box draws: the server's sound names, the fountain's reset state and its two stages under
// the back key, and the LumenTown box's taps, discount use and skipped production, each to the
// result on scripted animation ends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/scout/ScoutPlayData.h"
#include "data/scout/ScoutResultData.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "foundation/record/Json.h"
#include "scout/draw/ScoutDrawScenes.h"
#include "scout/draw/box/ScoutLumenTown.h"
#include "scout/draw/box/ScoutLuneManager.h"
#include "scout/draw/box/ScoutSspUnitMap.h"
#include "scout/draw/result/ScoutResultManager.h"
#include "scout/menu/ScoutMenuComponents.h"
#include "scout/menu/data/GachaResponseData.h"
#include "scout/menu/data/GachaVer5DataBox.h"
#include "tests/home/HomeFixture.h"
#include "tests/scout/draw/ScoutDrawSupport.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"

namespace {

using Scout::ScoutLumenTown;
using Scout::ScoutLuneManager;

// Both box scenes send their draw to this one path, so a single answer serves them and the calls
// are counted by it.
constexpr const char* kDraw = "/web/scout/exe_goxgatya.php";

// A name is kept when it starts with `se_`, has something after that and holds no blank. Empty
// parts and repeats drop out, and the order of first appearance stays.
TEST(ScoutBoxSounds, OnlyEffectNamesAreKeptOnce) {
  struct Case {
    std::string text;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"se_0081,se_0082", {"se_0081", "se_0082"}},
      {"se_0081,,se_0081,", {"se_0081"}},
      {"../bgm/x,se_0090,bgm_0008,se_", {"se_0090"}},
      {"se_00 81,se_0083", {"se_0083"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScoutLumenTown::SoundNames(c.text), c.names) << c.text;
  }
}

class ScoutBox : public hometest::HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    RegisterScoutMenuComponents();
    server.Answer(roadtest::kTokenPath, R"({"res_code":0,"token":"TOK"})");
    server.Answer(kDraw, scoutdrawtest::SampleFile("answers/web/scout/exe_goxgatya.php.json"));
    // Clears both start-up flags on each manager as soon as it is made, so that the scene goes on
    // to its own work in the test.
    const auto quiet = [](CommonManager* mgr) {
      mgr->_install_start = false;
      mgr->_check_login = false;
    };
    engine::RegisterScene(ScoutLuneManager::kSceneName,
                          [quiet] { quiet(Scout::CreateScoutLuneScene()); });
    engine::RegisterScene(ScoutLumenTown::kSceneName,
                          [quiet] { quiet(Scout::CreateScoutLumenTownScene()); });
    engine::RegisterScene(ScoutResult::ScoutResultManager::kSceneName,
                          [quiet] { quiet(Scout::CreateScoutResultScene()); });
    // 600 frames at the 30 a second that `Animation` writes are 20 seconds, so a stage of the
    // fountain does not end by itself within the few steps a test takes.
    scoutdrawtest::HoldAnimations(GameLib::GameAssetMgr::GetPath_ssp(ScoutLuneManager::SSP_NAME),
                                  {"LuneFoutain_1", "LuneFoutain_2"}, 600, "ScoutBoxTests");
    // Six frames are 0.2 seconds, so the box's animations end quickly and carry the scene on by
    // themselves.
    scoutdrawtest::HoldAnimations(
        GameLib::GameAssetMgr::GetPath_ssp(ScoutLumenTown::SSP_NAME),
        {"lumentown_1_start", "lumentown_2_roop", "lumentown_3_touch", "lumentown_4_open"}, 6,
        "ScoutBoxTests");
    scoutdrawtest::HoldCharaPictures({3001, 3002, 3003}, "ScoutBoxTests");
  }
  // Stores the play in GameMgr, where the draw scenes look for it, so call it before the scene is
  // loaded.
  static std::shared_ptr<GameLib::ScoutPlayData> Play(std::shared_ptr<GameLib::ScoutGachaData> set,
                                                      bool discount) {
    auto play = std::make_shared<GameLib::ScoutPlayData>(
        GameLib::ScoutPlayData{._scout_id = 5011,
                               ._set_id = 501,
                               ._num = 2,
                               ._tryNum = 2,
                               ._useItemId = 31,
                               ._isDiscount = discount,
                               ._gachaData = std::move(set)});
    GameLib::GameMgr::GetInstance()->ScoutPlayData = play;
    return play;
  }
  template <class Scene>
  static Scene* Current() {
    return dynamic_cast<Scene*>(CommonManager::Instance());
  }
  // Waits for the scene's own start flag, by which time the draw has been answered. A test whose
  // draw fails or is skipped loads the scene directly instead.
  template <class Scene>
  bool Open() {
    FadeManager::GetInstance()->LoadLevel(Scene::kSceneName, 0.2f, -0.2f, false);
    return StepUntil([] { return Current<Scene>() && Current<Scene>()->IsStartSceneOK(); });
  }
  bool ReachResult() {
    return StepUntil([] {
      auto* result = Current<ScoutResult::ScoutResultManager>();
      return engine::ActiveSceneName() == "scout_result_0505" && result && result->IsStartSceneOK();
    });
  }
  // Also proves that exactly one draw was sent. The ASSERT leaves only this helper, so the test
  // that called it runs on after a failure here.
  void ExpectFields(const std::vector<std::pair<std::string, std::string>>& fields,
                    const std::vector<std::string>& absent) {
    const auto calls = server.Calls(kDraw);
    ASSERT_EQ(calls.size(), 1u);
    for (const auto& [field, value] : fields) EXPECT_EQ(calls[0].Field(field), value) << field;
    for (const std::string& field : absent) EXPECT_FALSE(calls[0].Field(field)) << field;
  }
};

// The play has its discount set, yet the fountain's request must carry neither `is_discount` nor
// `is_free`; the LumenTown box sends both.
TEST_F(ScoutBox, TheFountainKeepsItsResetStateAndTheBackKeyPassesEachStage) {
  auto set = std::make_shared<GachaVer5Data_Lune>();
  set->SetResponseData(std::make_shared<Gacha::BoxResponseData>());
  Play(set, true);
  ASSERT_TRUE(Open<ScoutLuneManager>());
  ExpectFields({{"scout_id", "5011"}, {"try_num", "2"}, {"item_id", "31"}, {"is_vt", "1"}},
               {"is_free", "is_discount"});
  EXPECT_TRUE(set->GetResponseData()->_reset_flag);
  EXPECT_EQ(set->GetResponseData()->_is_last_step, 0);
  EXPECT_EQ(set->GetResponseData()->_reset_num, 2);
  ASSERT_TRUE(GameLib::GameMgr::GetInstance()->ScoutResultData);

  // Long animations: only the back key moves the stages on.
  ASSERT_TRUE(StepUntil([] { return Current<ScoutLuneManager>()->Stage() == 1; }));
  // Five steps are far less than the 20-second animation, so the stage must still be 1 here, and
  // only the press below may move it.
  h.Step(5);
  EXPECT_EQ(Current<ScoutLuneManager>()->Stage(), 1);
  Current<ScoutLuneManager>()->BackButtonFuncSub();
  ASSERT_TRUE(StepUntil([] { return Current<ScoutLuneManager>()->Stage() == 2; }));
  h.Step(5);
  EXPECT_EQ(engine::ActiveSceneName(), "scout_lune") << "one press passes one stage";
  Current<ScoutLuneManager>()->BackButtonFuncSub();
  ASSERT_TRUE(ReachResult());
  EXPECT_EQ(Current<ScoutResult::ScoutResultManager>()->getResultData()->_getList.size(), 2u);
  EXPECT_TRUE(Current<ScoutResult::ScoutResultManager>()->IsOnceMoreOffered());
}

// Ten taps are counted without opening the box, and the eleventh opens it. The discount data is
// checked first, as it is filled by the draw's answer and not by the taps.
TEST_F(ScoutBox, TheBoxOpensOnTheEleventhTapAndCountsTheDiscount) {
  auto set = std::make_shared<GachaVer5Data_GoldBox>();
  Play(set, true);
  ASSERT_TRUE(Open<ScoutLumenTown>());
  ExpectFields({{"scout_id", "5011"},
                {"try_num", "2"},
                {"item_id", "31"},
                {"is_vt", "1"},
                {"is_free", "0"},
                {"is_discount", "1"}},
               {});
  ASSERT_TRUE(set->GetGachaDiscountDataI());
  EXPECT_EQ(set->GetGachaDiscountDataI()->_tryNum, 1) << "one more use of the discount";
  EXPECT_EQ(Current<ScoutLumenTown>()->SoundEffects(),
            (std::vector<std::string>{"se_0081", "se_0082"}));

  auto* scene = Current<ScoutLumenTown>();
  // The button may not exist yet or may still be hidden after the scene has started, and a tap
  // before then would prove nothing.
  ASSERT_TRUE(StepUntil([scene] {
    return scene->ScreenButton() && scene->ScreenButton()->gameObject()->activeSelf();
  }));
  {
    testsupport::Screenshot shot(h.engine());
    h.Step();
    EXPECT_FALSE(shot.Save("scout_lumentown_taps").empty());
  }
  // Odd taps are followed at once by the next one and even taps by a pause, so taps that fall into
  // a running reaction are counted as well as those after it.
  for (int tap = 1; tap <= ScoutLumenTown::CLICK_NUM; ++tap) {
    scene->ScreenButton()->Action();
    EXPECT_TRUE(scene->IsTouchPlaying()) << "tap " << tap;
    if (tap % 2 == 0) h.Step(20);
  }
  h.Step(30);
  EXPECT_EQ(scene->TapCount(), 10);
  EXPECT_TRUE(scene->ScreenButton()->gameObject()->activeSelf()) << "ten taps do not open it";
  EXPECT_EQ(engine::ActiveSceneName(), "scout_lumenTown");
  // This tap lets the scene leave for the result, so `scene` must not be used after the wait that
  // follows.
  scene->ScreenButton()->Action();
  ASSERT_TRUE(ReachResult());
  EXPECT_EQ(Current<ScoutResult::ScoutResultManager>()->getResultData()->_getList.size(), 2u);
}

TEST_F(ScoutBox, ATapDuringTheReactionRestartsIt) {
  Play(std::make_shared<GachaVer5Data_LumenTown>(), false);
  ASSERT_TRUE(Open<ScoutLumenTown>());
  auto* scene = Current<ScoutLumenTown>();
  ASSERT_TRUE(StepUntil([scene] {
    return scene->ScreenButton() && scene->ScreenButton()->gameObject()->activeSelf();
  }));
  // The second tap comes three steps into the first reaction, and the check three steps later
  // shows that the reaction was still running then.
  scene->ScreenButton()->Action();
  h.Step(3);
  scene->ScreenButton()->Action();
  h.Step(3);
  EXPECT_TRUE(scene->IsTouchPlaying()) << "the second tap's reaction runs on";
  EXPECT_TRUE(StepUntil([scene] { return !scene->IsTouchPlaying(); }));
  const SSPUnit* loop = scene->Units()->Find("lumentown_2_roop");
  ASSERT_TRUE(loop);
  EXPECT_TRUE(loop->AnimationCheckPlay()) << "back to the waiting loop";
}

// The skip and the missing discount are independent: the first leaves the sound list empty, the
// second leaves the set without discount data.
TEST_F(ScoutBox, ASkippedProductionLoadsNoSoundsAndADrawWithoutDiscountCountsNone) {
  std::string error;
  auto answer =
      Json::Parse(scoutdrawtest::SampleFile("answers/web/scout/exe_goxgatya.php.json"), &error);
  ASSERT_TRUE(answer) << error;
  // Changes the parsed sample in place, so the answer differs from the usual one in this field
  // alone. It replaces the answer from `SetUp` and so must be in place before the scene loads.
  answer->TryGetDict()->Set("skip_production", Value(1));
  server.Answer(kDraw, Json::Write(*answer));
  auto set = std::make_shared<GachaVer5Data_LumenTown>();
  Play(set, false);
  FadeManager::GetInstance()->LoadLevel(ScoutLumenTown::kSceneName, 0.2f, -0.2f, false);
  // Waits only for the manager to exist, because a skipped production moves on by itself and the
  // checks below need the scene before it has gone.
  ASSERT_TRUE(StepUntil([] { return Current<ScoutLumenTown>(); }));
  auto* scene = Current<ScoutLumenTown>();
  ASSERT_TRUE(StepUntil([scene] { return scene->IsSkip(); }));
  EXPECT_TRUE(scene->SoundEffects().empty());
  EXPECT_FALSE(set->GetGachaDiscountDataI());
  ASSERT_TRUE(ReachResult());
}

// The play has a discount and the scene is given time after the answer, but the result slot stays
// empty and the scene never reports itself started.
TEST_F(ScoutBox, AFailedDrawStaysAndStoresNothing) {
  server.Answer(kDraw, R"({"res_code":1003,"error_message":"stop"})");
  Play(std::make_shared<GachaVer5Data_LumenTown>(), true);
  FadeManager::GetInstance()->LoadLevel(ScoutLumenTown::kSceneName, 0.2f, -0.2f, false);
  // The request is the event to wait for, as the start flag stays false after a refused draw.
  ASSERT_TRUE(StepUntil([this] { return server.Calls(kDraw).size() == 1u; }));
  h.Step(30);
  EXPECT_FALSE(GameLib::GameMgr::GetInstance()->ScoutResultData);
  ASSERT_TRUE(Current<ScoutLumenTown>());
  EXPECT_FALSE(Current<ScoutLumenTown>()->IsStartSceneOK());
}

}  // namespace
