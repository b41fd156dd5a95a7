// The vote scene on the sample world's vote answers: candidates voted for first, the filter
// and the past winners, a vote and a ticket purchase with their results, a refused vote that
// reloads the scene unfiltered, and the screenshot of the candidates.

#include <gtest/gtest.h>

#include "navi/navi/NaviChara.h"

#include "core/game/GameMgr.h"
#include "core/scene/CommonManager.h"
#include "data/chara/CharaMasterData.h"
#include "data/master/MasterTables.h"
#include "data/user/UserData.h"
#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "home/HomeScenes.h"
#include "net/device/DevicePlugin.h"
#include "rankings/RankingsComponents.h"
#include "rankings/vote/VoteDialogs.h"
#include "rankings/vote/VoteManager.h"
#include "rankings/vote/VoteUnits.h"
#include "social/screens/SocialScreensComponents.h"
#include "social_data/SocialDataComponents.h"
#include "tests/data/chara/CharaMasterRows.h"
#include "tests/rankings/HeldAssets.h"
#include "tests/rankings/RankingsFixture.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/control/ButtonAction.h"

namespace {

using namespace RankingVote;

Dict Heroine(int32_t id, const char* name, const char* ruby, int32_t rarity) {
  Dict row = charatest::HeroineRow(id, 1, 1, -1);
  row.Set("name", name);
  row.Set("ruby", ruby);
  row.Set("furigana", ruby);
  row.Set("rarity", rarity);
  return row;
}

class VoteScene : public rankingtest::RankingsTest {
 protected:
  void SetUp() override {
    RankingsTest::SetUp();
    for (const char* name : {"get_ranking_vote", "exe_ranking_vote", "exe_buy_vote_ticket"}) {
      const std::string path = std::string("web/ranking_vote/") + name + ".php";
      server.Answer("/" + path, SampleFile("answers/" + path + ".json"));
    }
    // Beni reads before Aoi; Chika is the only heroine of master rarity 3.
    ASSERT_TRUE(GameLib::CharaMasterData::SetCharaMasterData(
                    charatest::Table({Heroine(3001, "Aoi", "ka", 2), Heroine(3002, "Beni", "a", 2),
                                      Heroine(3003, "Chika", "sa", 3)}))
                    .ok());
    rankingtest::HoldCharaAssets(GameLib::GameAssetMgr::ASSET_TYPE_CHARA_ICON, "VoteSceneTests");
    rankingtest::HoldCharaAssets(GameLib::GameAssetMgr::ASSET_TYPE_CHARA, "VoteSceneTests");
    AssetsFromInfoServer();
    RegisterSceneOf<VoteManager>(VoteManager::SCENE_NAME, VoteManager::LAYOUT_TEMPLATE);
  }
  void TearDown() override {
    GameLib::MasterTables::Instance().Clear();
    RankingsTest::TearDown();
  }
  VoteManager* Enter() {
    return EnterScene<VoteManager>(
        VoteManager::SCENE_NAME,
        [](VoteManager& scene) { return scene.IsPreparationEnd() && scene.IsLoaded(); }, 3);
  }
  // The heroines the shown units carry, in unit order.
  static std::vector<int32_t> Shown(const VoteManager& scene) {
    std::vector<int32_t> ids;
    for (const auto& unit : scene.Units())
      if (unit && unit->gameObject()->activeSelf()) ids.push_back(unit->CharaId());
    return ids;
  }
  // The heroines the analytics heard votes for, in order.
  static std::vector<std::string> VotesHeard() {
    std::vector<std::string> ids;
    for (const auto& call : kst7203Activity::GetInstance().Calls())
      if (call.name == "Analytics_send_user_popularity_ranking_vote")
        ids.push_back(call.args.size() == 1 ? call.args[0] : "<args>");
    return ids;
  }
  bool BackKeyOn() const {
    return GameLib::GameMgr::GetInstance()->GetBackButtonCtrl()->IsEnableBackButton();
  }
  void PlaysToItsEnd(engine::SceneObject* result);
};

TEST_F(VoteScene, CandidatesFilterAndPastWinners) {
  VoteManager* scene = Enter();
  ASSERT_NE(scene, nullptr);
  testsupport::Screenshot shot(h.engine());
  h.Step();
  EXPECT_NE(shot.Save("vote_candidates"), "");
  // Aoi was voted for, so she leads; the others follow in reading order.
  EXPECT_EQ(Shown(*scene), (std::vector<int32_t>{3001, 3002, 3003}));
  EXPECT_EQ(Text(scene->_fan_text.get()), "450");
  EXPECT_EQ(Text(scene->_ticket_text.get()), "4");
  EXPECT_EQ(Text(scene->_today_ticket_text.get()), "8");
  EXPECT_EQ(Text(scene->_time_limit.get()), "12/31 23:59");
  EXPECT_EQ(Text(scene->_narrow_text.get()), "All");
  EXPECT_EQ(scene->PageMax(), 1);
  EXPECT_TRUE(scene->_button_offset_up->_invalid_flg);
  EXPECT_TRUE(scene->_button_offset_down->_invalid_flg);
  const auto& unit = scene->Units()[0];
  EXPECT_TRUE(unit->_vote->activeSelf());
  EXPECT_EQ(Text(unit->_vote_num_text.get()), "6");
  EXPECT_FALSE(scene->Units()[1]->_vote->activeSelf());

  // The filter at master rarity 3 (★2 on its button) keeps Chika alone.
  DialogNarrow* narrow = scene->_dialog_narrow.get();
  EXPECT_FALSE(narrow->_button_select_rarity[0]->gameObject()->activeSelf() &&
               narrow->_button_select_rarity[3]->gameObject()->activeSelf());
  narrow->ChooseRarity(1);
  h.Step(3);
  EXPECT_EQ(Text(scene->_narrow_text.get()),
            "\xE2\x98\x85"
            "2");
  EXPECT_EQ(Shown(*scene), std::vector<int32_t>{3003});
  EXPECT_TRUE(narrow->_button_select_rarity[1]->_invalid_flg);
  // Past winners ignore the filter, and switching back clears it.
  scene->ShowTopRankView();
  h.Step(3);
  EXPECT_EQ(Shown(*scene), std::vector<int32_t>{3003});
  EXPECT_TRUE(scene->Units()[0]->_champ->activeSelf());
  EXPECT_TRUE(scene->Units()[0]->_champ_rank_list[0]->activeSelf());
  scene->ShowCandidateView();
  h.Step(3);
  EXPECT_EQ(Text(scene->_narrow_text.get()), "All");
  EXPECT_EQ(Shown(*scene).size(), 3u);
  EXPECT_FALSE(narrow->_button_select_rarity[1]->_invalid_flg);
}

// A shown result plays its animation with the back key off and goes, with the key back on,
// once the animation has reached its end.
void VoteScene::PlaysToItsEnd(engine::SceneObject* result) {
  auto* animation = result->GetComponent<engine::Animator>();
  ASSERT_NE(animation, nullptr);
  EXPECT_TRUE(animation->isPlaying());
  h.Step(30);
  EXPECT_TRUE(result->activeSelf()) << "still playing half a second on";
  EXPECT_FALSE(BackKeyOn());
  ASSERT_TRUE(StepUntil([&] { return !result->activeSelf(); }));
  EXPECT_GE(animation->normalizedTime(), 1.0f);
  EXPECT_TRUE(BackKeyOn());
}

TEST_F(VoteScene, VoteAndPurchaseShowTheirResults) {
  VoteManager* scene = Enter();
  ASSERT_NE(scene, nullptr);
  // A unit press opens the vote window with ticket 1's limits: 4 held, 8 left today.
  scene->Units()[0]->Action();
  ASSERT_TRUE(StepUntil([&] { return scene->_dialog_vote->IsActive(); }));
  DialogVote* dialog = scene->_dialog_vote.get();
  // The window shows the pressed heroine in her portrait.
  ASSERT_TRUE(dialog->_chara_obj);
  EXPECT_EQ(dialog->_chara_obj->GetChara(), dialog->_chara_id);
  EXPECT_NE(dialog->_chara_id, 0);
  EXPECT_EQ(dialog->_plus_minus->MaxVal(), 4);
  EXPECT_TRUE(dialog->_btn_vote->_invalid_flg);
  dialog->OnChgValue(0, 3, true);
  EXPECT_EQ(Text(dialog->_today_vote_num_text.get()), "5");
  EXPECT_EQ(Text(dialog->_after_vote_num_text.get()), "1");
  EXPECT_FALSE(dialog->_btn_vote->_invalid_flg);
  kst7203Activity::GetInstance().ClearCalls();
  dialog->_btn_vote->Action();
  EXPECT_FALSE(BackKeyOn());
  ASSERT_TRUE(StepUntil([&] { return scene->_vote_result->activeSelf(); }));
  EXPECT_EQ(VotesHeard(), std::vector<std::string>{std::to_string(dialog->_chara_id)});
  h.Step(2);  // texts show from the frame after they are set
  // 3 tickets of 3 votes each.
  EXPECT_EQ(Text(scene->_vote_result_num_text.get()), "9");
  EXPECT_EQ(Text(scene->_vote_result_name_text.get()), "Aoi");
  EXPECT_EQ(Text(scene->Units()[0]->_vote_num_text.get()), "9");
  EXPECT_EQ(Text(scene->_ticket_text.get()), "3");
  PlaysToItsEnd(scene->_vote_result.get());

  // The exchange: 450 fan points at 100 buy 4; the answer raises the tickets from 3 to 5.
  scene->OpenDialogChangeVote();
  DialogChangeVote* change = scene->_dialog_change_vote.get();
  EXPECT_EQ(change->_plus_minus->MaxVal(), 4);
  EXPECT_EQ(Text(change->_rate_text.get()), "100 fan points for 1 ticket");
  change->_plus_minus->SetVal(2);
  change->OnChgValue(0, 2, true);
  EXPECT_EQ(Text(change->_after_fan_text.get()), "250");
  EXPECT_EQ(Text(change->_present_ticket_num_text.get()), "(2 tickets)");
  change->_btn_change->Action();
  ASSERT_TRUE(StepUntil([&] { return scene->_get_ticket_result->activeSelf(); }));
  h.Step(2);
  EXPECT_EQ(Text(scene->_get_ticket_result_text.get()), "2");
  EXPECT_EQ(Text(scene->_fan_text.get()), "350");
  PlaysToItsEnd(scene->_get_ticket_result.get());
}

TEST_F(VoteScene, RefusedVoteReloadsUnfiltered) {
  server.Answer("/web/ranking_vote/exe_ranking_vote.php",
                R"({"res_code":0,"is_success":"False","error_message":{"title":"Closed",)"
                R"("message":"Voting has ended."}})");
  VoteManager* scene = Enter();
  ASSERT_NE(scene, nullptr);
  scene->_dialog_narrow->ChooseRarity(1);
  h.Step(3);
  scene->Units()[0]->Action();
  ASSERT_TRUE(StepUntil([&] { return scene->_dialog_vote->IsActive(); }));
  scene->_dialog_vote->OnChgValue(0, 1, true);
  kst7203Activity::GetInstance().ClearCalls();
  scene->_dialog_vote->_btn_vote->Action();
  ASSERT_TRUE(StepUntil([&] { return scene->_confirm_error->gameObject()->activeSelf(); }));
  // A refused vote was still sent, so it still counts.
  EXPECT_EQ(VotesHeard(), std::vector<std::string>{"3003"});
  h.Step(2);
  EXPECT_EQ(Text(scene->_confirm_error->_text_title.get()), "Closed");
  EXPECT_FALSE(scene->_dialog_vote->IsActive());
  const size_t gets = server.Calls("/web/ranking_vote/get_ranking_vote.php").size();
  scene->_confirm_error->GetButtonClose()->Action();
  ASSERT_TRUE(StepUntil([&] {
    return server.Calls("/web/ranking_vote/get_ranking_vote.php").size() == gets + 1 &&
           scene->IsLoaded() && Shown(*scene).size() == 3;
  }));
  EXPECT_EQ(Text(scene->_narrow_text.get()), "All");
  EXPECT_TRUE(BackKeyOn());
}

}  // namespace
