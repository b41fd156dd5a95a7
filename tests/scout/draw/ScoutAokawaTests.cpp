// The heroine-hosted scout: the hosting, the draw and its result in the scene, the retry until
// no draw is left, and a refused draw's error dialog.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game/GameMgr.h"
#include "data/scout/ScoutPlayData.h"
#include "data/scout/ScoutResultData.h"
#include "display/anim/AnimationCallback.h"
#include "display/text/TextUnit.h"
#include "display/widget/RarityEmblem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "foundation/record/Json.h"
#include "scout/draw/ScoutDrawComponents.h"
#include "scout/draw/ScoutDrawScenes.h"
#include "scout/draw/aokawa/ScoutAokawaManager.h"
#include "scout/menu/data/GachaVer5DataAokawa.h"
#include "scout/menu/data/masters/AokawaDataM.h"
#include "tests/home/HomeFixture.h"
#include "tests/scout/draw/ScoutDrawSupport.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"
#include "ui/window/ConfirmBase.h"

namespace {

using Gacha::ScoutAokawaManager;

// Plays the hosted scout from the scene's loading to the way back to the menu, against prepared
// draw answers. SetUp puts in place what the scene needs before it loads: pictures, the card
// lookup, the sample cards and a play record for a set limited to two draws. The tests then step
// until HostingStage and IsLoaded report a finished draw and look panels up by path. The fixture
// and the play record share one set object, so each answer's count can be followed there through
// GetRemainNum, alongside the retry button.
constexpr const char* kDraw = "/web/scout/exe_scout_aokawa.php";

class ScoutAokawa : public hometest::HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    RegisterScoutDrawComponents();
    server.Answer(roadtest::kTokenPath, R"({"res_code":0,"token":"TOK"})");
    server.Answer(kDraw, Answer(1));
    testsupport::RegisterMadeScene(ScoutAokawaManager::kSceneName, Scout::CreateScoutAokawaScene);
    // A single object is enough, as the tests only check that this scene is the next one asked
    // for.
    engine::RegisterScene("scout_ver5", [] { engine::CreateObject("ScoutScreenStandIn"); });
    scoutdrawtest::HoldCharaPictures({3001, 3002, 3003}, "ScoutAokawaTests");
    // The lookup is answered from the game manager's cards, which are filled from the sample
    // account just below.
    GameLib::ScoutResultData::SetCardLookup([](int32_t man_id) {
      return std::shared_ptr<const StdChara::CharaDataEx>(
          GameLib::GameMgr::GetInstance()->GetCharaData(man_id));
    });
    std::string error;
    auto account = Json::Parse(scoutdrawtest::SampleFile("account.json"), &error);
    ASSERT_TRUE(account) << error;
    ASSERT_TRUE(GameLib::GameMgr::GetInstance()->SetCharaData(
        &account->AsDict().Find("chara_data")->AsDict()));
    auto row = std::make_shared<Gacha::AokawaDataM>();
    row->_set_id = 70;
    // The draws left are this limit less the answer's count: 2 - 1 = 1 after the first draw and 2
    // - 2 = 0 after the second.
    row->_limit_count = 2;
    set = std::make_shared<GachaVer5Data_Aokawa>();
    set->SetAokawaDataM(row);
    GameLib::GameMgr::GetInstance()->ScoutPlayData =
        std::make_shared<GameLib::ScoutPlayData>(GameLib::ScoutPlayData{._scout_id = 7001,
                                                                        ._set_id = 70,
                                                                        ._num = 1,
                                                                        ._useItemId = 1,
                                                                        ._useItemNum = 100,
                                                                        ._gachaData = set});
  }
  void TearDown() override {
    // The lookup is static and would otherwise stay in place for the tests that follow.
    GameLib::ScoutResultData::SetCardLookup(nullptr);
    HomeTest::TearDown();
  }
  // The sample draw with the set's draw count.
  static std::string Answer(int count) {
    std::string error;
    auto answer = Json::Parse(
        scoutdrawtest::SampleFile("answers/web/scout/exe_scout_aokawa.php.json"), &error);
    // The count is the number of draws already made from the set, not the number left.
    answer->TryGetDict()->Set("count", Value(count));
    return Json::Write(*answer);
  }
  // Gives null while there is no current manager or it belongs to another scene, so waits that
  // span a scene change must test it first.
  static ScoutAokawaManager* Scene() {
    return dynamic_cast<ScoutAokawaManager*>(CommonManager::Instance());
  }
  static std::string Text(const std::string& path) {
    engine::SceneObject* obj = engine::FindObject("ScoutAokawaManager/" + path);
    return obj ? obj->GetComponent<TextUnit>()->_text : "<none>";
  }
  static bool Shown(const std::string& path) {
    engine::SceneObject* obj = engine::FindObject("ScoutAokawaManager/" + path);
    // Looks at the parents as well: an object that is on but sits under a hidden frame counts as
    // not shown, and so does a missing one.
    return obj && obj->activeInHierarchy();
  }
  // Waits until a draw has been answered and its result is up. The calls are counted from the
  // start of the test, so the second draw needs 2. The count alone would be met before the result
  // shows, and stage 3 alone would also fit the result of the draw before.
  bool Drawn(size_t calls) {
    return StepUntil([this, calls] {
      return Scene() && server.Calls(kDraw).size() == calls && Scene()->HostingStage() == 3 &&
             Scene()->IsLoaded();
    });
  }
  std::shared_ptr<GachaVer5Data_Aokawa> set;
};

TEST_F(ScoutAokawa, TheResultShowsInTheSceneAndRetriesEndWithTheLastDraw) {
  FadeManager::GetInstance()->LoadLevel(ScoutAokawaManager::kSceneName, 0.2f, -0.2f, false);
  ASSERT_TRUE(StepUntil([] { return Scene() && Scene()->HostingStage() == 1; }));
  EXPECT_FALSE(Scene()->IsLoaded());
  Scene()->BackButtonFuncSub();
  EXPECT_EQ(FadeManager::GetInstance()->getSceneNext(), ScoutAokawaManager::kSceneName)
      << "the back key waits while the scene is busy";
  ASSERT_TRUE(Drawn(1));
  // The request's set_id field carries _scout_id, 7001, and not _set_id, 70; since the two differ
  // here, a mix-up would fail.
  EXPECT_EQ(server.Calls(kDraw)[0].Field("set_id"), "7001");
  EXPECT_EQ(Scene()->Result(), ScoutAokawaManager::RESULT_RARITY_UP);
  EXPECT_EQ(Scene()->Error(), 0);
  EXPECT_TRUE(Shown("result_frame/result"));
  EXPECT_EQ(set->GetRemainNum(), 1);
  EXPECT_TRUE(Shown("result_frame/result/btn_retry")) << "one draw left";

  // The card before the draw had less experience: the old rarity until the note ends.
  RarityEmblem* emblem = Scene()->Emblem();
  ASSERT_TRUE(emblem);
  const auto card = GameLib::GameMgr::GetInstance()->GetCharaData_fromCharaId(3002);
  ASSERT_TRUE(card);
  const auto& drawn = GameLib::GameMgr::GetInstance()->ScoutResultData->_getList.front();
  ASSERT_TRUE(drawn->PrevCharaData);
  // When the draw changed the card's experience, the emblem keeps the old rarity until the note's
  // animation ends, so that end is called by hand here. With equal experience there is nothing to
  // wait for and the check after this block must hold at once.
  if (drawn->PrevCharaData->_rank_exp != card->_rank_exp) {
    EXPECT_NE(emblem->rarity(), static_cast<int32_t>(card->_rarity));
    engine::FindObject("ScoutAokawaManager/result_frame/result/note")
        ->GetComponent<AnimationCallback>()
        ->onAnimationFinish();
  }
  EXPECT_EQ(emblem->rarity(), static_cast<int32_t>(card->_rarity));
  {
    testsupport::Screenshot shot(h.engine());
    // Past the hosting panel's exit.
    h.StepSeconds(0.6);
    EXPECT_FALSE(shot.Save("scout_aokawa_result").empty());
  }

  // The new answer has to be in place before the retry sends its request; a count of 2 uses up the
  // set's limit.
  server.Answer(kDraw, Answer(2));
  Scene()->ExeScoutRetry();
  // IsLoaded drops within the call itself, before any step, so the first result cannot pass for
  // the second.
  EXPECT_FALSE(Scene()->IsLoaded());
  ASSERT_TRUE(StepUntil([] { return Scene()->HostingStage() == 2; }))
      << "a retry plays the result panel's exit";
  ASSERT_TRUE(Drawn(2));
  EXPECT_EQ(set->GetRemainNum(), 0);
  EXPECT_FALSE(Shown("result_frame/result/btn_retry")) << "the last draw of the set";
  Scene()->EndButton()->Action();
  EXPECT_EQ(FadeManager::GetInstance()->getSceneNext(), "scout_ver5");
}

TEST_F(ScoutAokawa, ARefusedDrawOpensTheErrorDialog) {
  // The refusal arrives with res_code 0 and its own error field, and the scene turns it into a
  // dialog showing the server's message.
  server.Answer(kDraw, R"({"res_code":0,"error":5,"error_message":"No draws are left."})");
  FadeManager::GetInstance()->LoadLevel(ScoutAokawaManager::kSceneName, 0.2f, -0.2f, false);
  // A refused draw also ends at stage 3 with IsLoaded true, so reaching that point does not tell
  // success from refusal; Error does.
  ASSERT_TRUE(StepUntil([this] {
    return Scene() && server.Calls(kDraw).size() == 1u && Scene()->IsLoaded() &&
           Scene()->HostingStage() == 3;
  }));
  EXPECT_EQ(Scene()->Error(), 5);
  // A refusal leaves no result data behind, so code that runs after a draw must allow for its
  // absence.
  EXPECT_FALSE(GameLib::GameMgr::GetInstance()->ScoutResultData);
  ASSERT_TRUE(Scene()->ErrorDialog());
  EXPECT_TRUE(Scene()->ErrorDialog()->gameObject()->activeSelf());
  EXPECT_EQ(Text("ConfirmError/Dialog/text_error_message"), "No draws are left.");
  EXPECT_FALSE(Shown("result_frame/result"));
  // Closing the dialog is the way out after a refusal and leads to the same scene as the end
  // button does after a result.
  Scene()->ErrorDialog()->GetButtonClose()->Action();
  EXPECT_EQ(FadeManager::GetInstance()->getSceneNext(), "scout_ver5");
}

}  // namespace
