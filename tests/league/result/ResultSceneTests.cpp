// The result scene against the envelope server: the window order of a played league match,
// the exhibition and tutorial exits, the skip path, the story due after a match, the end
// report and the leave pop-ups; screenshots of the steps.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "data/item/ItemData.h"
#include "data/user/UserInfo.h"
#include "engine/anim/Animator.h"
#include "engine/text/TextLabel.h"
#include "league/result/windows/ResultStepWindows.h"
#include "league/result/windows/SubWnd_GameSkipSSP.h"
#include "match/scene/tutorial/TutorialHooks.h"
#include "net/device/DevicePlugin.h"
#include "tests/league/result/ResultFixture.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/back/BackButtonCtrl.h"

namespace resulttest {
namespace {

using namespace League2Result;

// Walks the whole chain by its own buttons, so each step is reached through the one before it:
// SubWnd1 for the score, SubWnd2 for growth, SubWnd3 for rewards and SubWnd4 for the rental
// points. Later tests jump straight to a step with SetActiveSubWnd; this one covers the hand-over
// between steps, the end report and the state left behind.
TEST_F(ResultTest, ALeagueMatchWalksScoreGrowthRewardAndRentalThenReportsTheEnd) {
  testsupport::Screenshot shot(h.engine());
  ASSERT_TRUE(Open());
  EXPECT_TRUE(Shows<SubWnd1>());
  engine::SceneObject* score = manager->gameObject()->Find("GameEndSet 1");
  EXPECT_EQ(TextAt(score, "Scene/header/left/_dytext_owner_name"), "Sample Owner");
  EXPECT_EQ(TextAt(score, "Scene/header/right/_goals_num"), "1");
  // The gain of 125 and the total of 1,125 read further down belong together: they put the gold
  // before the match at 1,000.
  EXPECT_EQ(TextAt(score, "Scene/middle/sale/animation_root/_dytext_amount"), "+125");
  // Two own players: experience counts three times.
  EXPECT_EQ(TextAt(score, "Scene/middle/exp/animation_root/_dytext_amount"), "+30");
  EXPECT_TRUE(score->Find("Scene/header/center/_if_NOT_PK/winpoint/3")->activeSelf());
  EXPECT_TRUE(score->Find("Scene/bottom/initial_bounus")->activeSelf());
  // The button stays hidden while the figures come in, so the step cannot be left by it before
  // then. The gold total is read after the button shows, when the count has reached its end.
  EXPECT_FALSE(score->Find("Scene/btn_next")->activeSelf());
  ASSERT_TRUE(h.StepUntil([&] { return score->Find("Scene/btn_next")->activeSelf(); }));
  EXPECT_EQ(TextAt(score, "Scene/middle/sales_amount/_dytext_gold_amount"), "1,125");
  h.Step(2);
  EXPECT_FALSE(shot.Save("league_result_score").empty());

  ASSERT_TRUE(h.TapOn(std::string(kRoot) + "GameEndSet 1/Scene/btn_next"));
  ASSERT_TRUE(Shows<SubWnd2>());
  engine::SceneObject* growth = manager->gameObject()->Find("CharaConfirmSet");
  // Two own players in the first two slots; the MVP's mark comes with the entry's middle.
  EXPECT_TRUE(growth->Find(IconPath(2) + "/injury")->activeSelf());
  // Icon paths are numbered from one. A third path that finds nothing shows that no further row
  // was built, which is stronger than a row that is merely hidden.
  EXPECT_EQ(growth->Find(IconPath(3)), nullptr);
  ASSERT_TRUE(h.StepUntil([&] { return growth->Find(IconPath(1) + "/phase2_mvp")->activeSelf(); }));
  // In the frame the MVP's mark appears, point_2by below it is still off, so this check stands
  // directly after the wait with no frame stepped between them.
  EXPECT_FALSE(growth->Find(IconPath(1) + "/phase2_mvp/animation_root/point_2by")->activeSelf());
  EXPECT_FALSE(growth->Find(IconPath(2) + "/phase2_mvp")->activeSelf());
  // Next comes once the level gauges have filled.
  ASSERT_TRUE(PassGrowth());
  h.Step(2);
  EXPECT_FALSE(shot.Save("league_result_growth").empty());

  ASSERT_TRUE(h.TapOn(std::string(kRoot) + "CharaConfirmSet/Scene/btn_next"));
  // A player was hurt: the injury label plays first, the back key off meanwhile.
  EXPECT_TRUE(growth->Find("Scene/injury_label")->activeSelf());
  EXPECT_FALSE(GameLib::GameMgr::GetInstance()->GetBackButtonCtrl()->IsEnableBackButton());
  ASSERT_TRUE(h.StepUntil([&] { return Shows<SubWnd3>(); }));
  // Both effects of the label must be undone by the time the rewards show. If the back key were
  // left off here, it would stay off for the steps that follow.
  EXPECT_FALSE(growth->Find("Scene/injury_label")->activeSelf());
  EXPECT_TRUE(GameLib::GameMgr::GetInstance()->GetBackButtonCtrl()->IsEnableBackButton());
  engine::SceneObject* root = manager->gameObject();
  // The rewards come out one after another.
  EXPECT_FALSE(root->Find(RewardIconPath(3))->activeSelf());
  ASSERT_TRUE(h.StepUntil([&] { return manager->GetSubWnd<SubWnd3>()->IsRevealEnd(); }));
  EXPECT_TRUE(root->Find(RewardIconPath(1) + "/reward_type/mark_reward_win")->activeSelf());
  EXPECT_TRUE(root->Find(RewardIconPath(3) + "/reward_type/mark_reward_join")->activeSelf());
  EXPECT_TRUE(root->Find(RewardIconPath(3))->activeSelf());
  // Slot 4 is absent, not hidden: three rewards make three icons.
  EXPECT_EQ(root->Find(RewardIconPath(4)), nullptr);
  h.Step(2);
  EXPECT_FALSE(shot.Save("league_result_reward").empty());

  ASSERT_TRUE(h.TapOn(std::string(kRoot) + "RewardConfirmSet/Scene/btn_next"));
  ASSERT_TRUE(Shows<SubWnd4>());
  engine::SceneObject* rental = manager->gameObject()->Find("FriendRequestSet 2");
  // The 25 points added and the 65 read below fit a start of 40, as 40 + 25 = 65. The total is
  // read after IsFillEnd, when the run is over.
  EXPECT_EQ(TextAt(rental, "Scene/_dytext_rental_add"), "+25");
  ASSERT_TRUE(h.StepUntil([&] { return manager->GetSubWnd<SubWnd4>()->IsFillEnd(); }));
  EXPECT_EQ(TextAt(rental,
                   "Scene/rentalPoint/animation_root/_case_itemNotGotten/"
                   "_dytext_rentalP_after"),
            "65");
  EXPECT_EQ(TextAt(rental,
                   "Scene/_case_not_friend_rentaled/friend_owner/animation_root/"
                   "_dytext_friend_name"),
            "Lender");
  h.Step(2);
  EXPECT_FALSE(shot.Save("league_result_rental").empty());

  // Cleared just before leaving, so that the 1 found afterwards can only have been set on the way
  // out.
  UserInfo::GetInstance()->ReviewFlg = 0;
  ASSERT_TRUE(h.TapOn(std::string(kRoot) + "FriendRequestSet 2/Scene/btn_go_league"));
  // The exit is over when the server has had the end report and the scene's manager is gone.
  // Waiting for both lets the checks below read the report and the state left behind without
  // racing the exit.
  ASSERT_TRUE(StepUntil([&] { return !server.Calls(kEndPath).empty() && !manager; }));
  const auto end = server.Calls(kEndPath).front();
  // The id is compared as text with its leading zeros, so a trip through a number on its way into
  // the report would fail here.
  EXPECT_EQ(end.Field("league_man_id"), "0000010102");
  EXPECT_EQ(end.Field("is_tutorial"), "0");
  EXPECT_EQ(UserInfo::GetInstance()->ReviewFlg, 1);
  EXPECT_EQ(GameLib::GameMgr::GetInstance()->GetLeagueState(),
            Main_League2Result::LEAGUE_STATE_END);
  EXPECT_TRUE(stories.empty());
}

// Calls SkipCount itself instead of tapping. The timing matters: the skip has to land after the
// entry animation and before the count is done, a different moment from the SkipPanel case in the
// next test.
TEST_F(ResultTest, ATapWhileTheGoldCountsShowsTheValueAfterAtOnce) {
  ASSERT_TRUE(Open());
  auto* score = manager->GetSubWnd<SubWnd1>();
  ASSERT_TRUE(
      h.StepUntil([&] { return score->gameObject()->Find("Scene/TouchScreen")->activeSelf(); }));
  // The earnings come in first; the count runs once their entry has played.
  const auto* entry = score->gameObject()->Find("Scene/middle")->GetComponent<engine::Animator>();
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(h.StepUntil([&] { return entry->normalizedTime() >= 1.0f; }));
  // Three frames after the entry the count is still under way. The check that follows confirms it,
  // for a count already finished would let the skip pass without being tested.
  h.Step(3);
  EXPECT_FALSE(score->IsCountFinish());
  score->SkipCount();
  // Two frames give the count time to take up the skip. They are far fewer than a wait for the
  // end, so a count that simply ran on would be caught.
  h.Step(2);
  EXPECT_TRUE(score->IsCountFinish());
  EXPECT_EQ(TextAt(score->gameObject(), "Scene/middle/sales_amount/_dytext_gold_amount"), "1,125");
}

TEST_F(ResultTest, TheEarningsWaitForTheLoadingPanelAndATapDuringTheirEntryShowsTheGoldAfter) {
  // The panel goes up before the scene opens, so the score step starts beneath it and holds its
  // earnings back until the panel is taken down.
  GameLib::GameMgr::GetInstance()->StartLoadingPanel();
  ASSERT_TRUE(Open());
  auto* score = manager->GetSubWnd<SubWnd1>();
  engine::SceneObject* middle = score->gameObject()->Find("Scene/middle");
  h.Step(5);
  EXPECT_FALSE(middle->activeSelf()) << "hidden while the loading panel shows";
  GameLib::GameMgr::GetInstance()->EndLoadingPanelForce();
  ASSERT_TRUE(
      h.StepUntil([&] { return score->gameObject()->Find("Scene/TouchScreen")->activeSelf(); }));
  EXPECT_TRUE(middle->activeSelf());
  // The entry is still playing here. SkipPanel has to write the final gold and put the touch area
  // away within the call itself, as no frame is stepped before the two checks.
  score->SkipPanel();
  EXPECT_EQ(TextAt(score->gameObject(), "Scene/middle/sales_amount/_dytext_gold_amount"), "1,125");
  EXPECT_FALSE(score->gameObject()->Find("Scene/TouchScreen")->activeSelf());
  // The total is read a second time after the count reports its end, so a count that restarted
  // from the old value after the skip would have to arrive at 1,125 as well.
  ASSERT_TRUE(h.StepUntil([&] { return score->IsCountFinish(); }));
  EXPECT_EQ(TextAt(score->gameObject(), "Scene/middle/sales_amount/_dytext_gold_amount"), "1,125");
}

TEST_F(ResultTest, AnExhibitionReturnsToTheExhibitionSelectFromTheRewardStep) {
  // A draw of 1-1 settled 3-4 on penalties: the second number of pk_score is the opponent's, shown
  // as 4 below. The answer carries division_data_i and no division_data_m, which is why only one
  // of the two getters is expected to hold data.
  server.Answer(kResultPath,
                R"({"res_code": 0, "league_result_data": {"league_man_id": "0160010000",
      "result": 3, "score": "1-1", "pk_score": "3-4", "reward_join": "2,7,1"},
      "division_data_i": {"league_type": 1, "league_id": 6001, "division_id": 0}})");
  ASSERT_TRUE(Open());
  engine::SceneObject* score = manager->gameObject()->Find("GameEndSet 1");
  EXPECT_TRUE(score->Find("Scene/header/center/_if_PK")->activeSelf());
  EXPECT_TRUE(score->Find("Scene/header/center/_if_PK/winpoint/0")->activeSelf());
  EXPECT_EQ(TextAt(score, "Scene/header/center/_if_PK/PK/_dytext_pk_enemy"), "4");
  EXPECT_FALSE(manager->GetDivisionDataM());
  ASSERT_TRUE(manager->GetDivisionDataI());
  // Jumps over the growth step, as only the way out of the rewards matters here: an exhibition
  // shows its own return button in place of the next button.
  manager->SetActiveSubWnd(manager->GetSubWnd<SubWnd3>());
  engine::SceneObject* reward = manager->gameObject()->Find("RewardConfirmSet");
  EXPECT_FALSE(reward->Find("Scene/btn_next")->activeSelf());
  ASSERT_TRUE(h.TapOn(std::string(kRoot) + "RewardConfirmSet/Scene/btn_return_exhivition"));
  // The text after the percent sign goes with the scene's name as its argument; a skipped league
  // match, further down, returns to the same scene without one.
  EXPECT_EQ(Next(), "league2_select%1");
}

TEST_F(ResultTest, TheOpeningTutorialLeavesForTreatmentAndReportsItself) {
  struct Opening : LeagueGame2::TutorialHooks {
    bool IsNowOpening() const override { return true; }
  };
  // The hooks are installed before the scene opens so that it finds the opening tutorial running
  // from its first frame.
  LeagueGame2::TutorialHooks::Install(std::make_shared<Opening>());
  // Uninstalled however the test ends, so the tests after it run outside the tutorial.
  const std::shared_ptr<void> uninstall(
      nullptr, [](void*) { LeagueGame2::TutorialHooks::Install(nullptr); });
  ASSERT_TRUE(Open());
  auto* step = manager->GetSubWnd<SubWnd3>();
  manager->SetActiveSubWnd(step);
  // The secretary's lines on the rewards come first, a tap each.
  for (int frame = 0; frame < 20000 && !step->IsStartupEnd(); ++frame) {
    // The mask is looked up anew in each frame and tapped on every thirtieth at most, and only
    // while it is really visible, so one tap serves one line and taps do not pile up. The frame
    // limit turns a startup that hangs into a failure at the assertion below.
    engine::SceneObject* mask = manager->gameObject()->Find("SDChara/Mask");
    if (mask && mask->activeInHierarchy() && frame % 30 == 0) {
      ASSERT_TRUE(h.TapOn(std::string(kRoot) + "SDChara/Mask"));
    }
    h.Step();
  }
  ASSERT_TRUE(step->IsStartupEnd());
  ASSERT_TRUE(h.TapOn(std::string(kRoot) + "RewardConfirmSet/Scene/btn_next"));
  EXPECT_EQ(Next(), "treatment");
  // The scene change is asked for first and the report reaches the server later, so the report
  // needs a wait of its own.
  ASSERT_TRUE(StepUntil([&] { return !server.Calls(kEndPath).empty(); }));
  EXPECT_EQ(server.Calls(kEndPath).front().Field("is_tutorial"), "1");
}

// A play_mode of 2 in the answer selects the skip path: the animation window first, then the skip
// result, with no score step built at all.
TEST_F(ResultTest, ASkippedMatchShowsTheSkipResultAndGoesBackToTheLeagues) {
  testsupport::Screenshot shot(h.engine());
  server.Answer(kResultPath,
                R"({"res_code": 0, "league_result_data": {"league_man_id": "0000010103",
      "result": 1, "score": "3-0", "play_mode": 2, "reward_join": "2,7,1"},
      "my_user_info_data": {"owner_name": "Sample Owner", "captain_chara_id": 3001}})");
  ASSERT_TRUE(Open());
  // The pass and then the shot play first, with the back key off.
  ASSERT_TRUE(Shows<SubWnd_GameSkipSSP>());
  const auto* skip_ssp = manager->GetSubWnd<SubWnd_GameSkipSSP>();
  BackButtonCtrl* back = GameLib::GameMgr::GetInstance()->GetBackButtonCtrl();
  ASSERT_TRUE(back);
  EXPECT_FALSE(back->IsEnableBackButton());
  ASSERT_TRUE(skip_ssp->Unit()._obj_ssp);
  EXPECT_EQ(skip_ssp->Unit()._obj_ssp->name(), "kst7203_tokkun_pass(Clone)");
  EXPECT_EQ(skip_ssp->Unit()._obj->parent()->parent()->name(), "SspParent")
      << "the view hangs under the window's animation parent";
  // The unit's object can be empty between the two animations, so it is tested before its name is
  // read.
  ASSERT_TRUE(StepUntil([&] {
    return skip_ssp->Unit()._obj_ssp &&
           skip_ssp->Unit()._obj_ssp->name() == "kst7203_tokkun_shoot(Clone)";
  }));
  // The result window must still be closed while the shot plays; the wait that follows then shows
  // that the end of the shot opens it.
  EXPECT_FALSE(Shows<SubWnd_GameSkip>());
  ASSERT_TRUE(StepUntil([&] { return Shows<SubWnd_GameSkip>(); }));
  EXPECT_TRUE(back->IsEnableBackButton());
  EXPECT_EQ(manager->GetSubWnd<SubWnd1>(), nullptr);
  // The score window was not made, yet the objects of the ordinary steps are part of the scene.
  // They must be inactive, or they would show beneath the skip result.
  for (const char* step :
       {"GameEndSet 1", "CharaConfirmSet", "RewardConfirmSet", "FriendRequestSet 2"}) {
    EXPECT_FALSE(manager->gameObject()->Find(step)->activeInHierarchy()) << step << " under it";
  }
  EXPECT_FALSE(Main_League2Result::IsJumpAdv());
  // The window comes in with its motion, whose end brings the way back and has a receiver.
  engine::SceneObject* motion = manager->gameObject()->Find("SkipGameResult/motion");
  const engine::SceneObject* way_back = motion->Find("btn_return_league");
  auto* motion_anim = motion->GetComponent<engine::Animator>();
  ASSERT_NE(motion_anim, nullptr);
  EXPECT_NE(motion->GetComponent<SubWnd_GameSkip::DummyAnim>(), nullptr);
  EXPECT_TRUE(motion_anim->isPlaying());
  EXPECT_FALSE(way_back->activeSelf());
  ASSERT_TRUE(h.StepUntil([&] { return way_back->activeSelf(); }));
  // The button is brought by an event near the end of the motion, not shown from the start, so the
  // animator has to be past nine tenths of its length when the button appears.
  EXPECT_GT(motion_anim->normalizedTime(), 0.9f);
  // Item 7 has no master row here: no name before the count.
  EXPECT_EQ(TextAt(manager->gameObject(),
                   "SkipGameResult/motion/animation_root3/reward/_dytext_owner_name"),
            "×1");
  EXPECT_EQ(TextAt(manager->gameObject(),
                   "SkipGameResult/motion/animation_root1/ticket/text_skip_ticket 2"),
            "0 left");
  h.Step(2);
  EXPECT_FALSE(shot.Save("league_result_skip").empty());
  ASSERT_TRUE(h.TapOn(std::string(kRoot) + "SkipGameResult/motion/btn_return_league"));
  EXPECT_EQ(Next(), "league2_select");
  ASSERT_TRUE(StepUntil([&] { return !server.Calls(kEndPath).empty(); }));
}

// A pack the install holds without the shot: the pass plays, then the skip result opens.
TEST_F(ResultTest, ASkipAnimationMissingFromThePackIsPassedOver) {
  // The pack held under the key is released first, so that the one added next, with the pass alone
  // in it, is what the scene finds.
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(kPackKey, true);
  ASSERT_TRUE(testsupport::AddSspPack(std::string("ssp5/") + SubWnd_GameSkipSSP::SSP_ID,
                                      {SubWnd_GameSkipSSP::PASS_NAME}, kPackKey));
  server.Answer(kResultPath, R"({"res_code": 0, "league_result_data": {"league_man_id":
      "0000010103", "result": 1, "score": "3-0", "play_mode": 2, "reward_join": "2,7,1"}})");
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Shows<SubWnd_GameSkipSSP>());
  ASSERT_TRUE(StepUntil([&] { return Shows<SubWnd_GameSkip>(); }));
  // The back key goes off for the animations. It has to come on again on this shorter route too,
  // where the shot does not play to bring the sequence to its usual end.
  EXPECT_TRUE(GameLib::GameMgr::GetInstance()->GetBackButtonCtrl()->IsEnableBackButton());
  EXPECT_FALSE(manager->GetSubWnd<SubWnd_GameSkipSSP>()->Unit()._obj);
}

TEST_F(ResultTest, ADueStoryPlaysFirstWithoutARequestAndTheReturnVisitShowsTheResult) {
  // The story's id is taken from the stored league result and not from the server's answer, so it
  // must be in place before the scene opens.
  ASSERT_TRUE(
      League::StdLeagueResult::SetLeagueResultDBData(Dict{{"end_adv_id", Value("0012001")}}));
  ASSERT_TRUE(Open());
  EXPECT_EQ(stories, (std::vector<std::string>{"0012001>league2_result%1"}));
  EXPECT_TRUE(server.Calls(kResultPath).empty());
  EXPECT_EQ(manager->ActiveSubWnd(), nullptr);
  // Leaving for the story shows nothing and reports nothing.
  manager->StartEndScene();
  EXPECT_TRUE(manager->IsEndSceneOK());

  stories.clear();
  // The argument 1 matches the return target league2_result%1 handed to the story above. It tells
  // the scene that the story has been seen, so the result is requested now.
  ASSERT_TRUE(Open({"1"}));
  EXPECT_TRUE(Shows<SubWnd1>());
  EXPECT_TRUE(stories.empty());
  // One call over both visits: the first made none, and the return made one.
  EXPECT_EQ(server.Calls(kResultPath).size(), 1u);
}

// Both spellings of "none" have to reach the score step. The scene is opened afresh for each, and
// the id is streamed into every check to tell which one failed.
TEST_F(ResultTest, StoryIdsOfMinusOneOrEmptyMeanNoStory) {
  for (const char* id : {"-1", ""}) {
    League::StdLeagueResult::SetLeagueResultDBData(Dict{{"end_adv_id", Value(id)}});
    ASSERT_TRUE(Open()) << id;
    EXPECT_TRUE(Shows<SubWnd1>()) << id;
    EXPECT_TRUE(stories.empty()) << id;
  }
}

TEST_F(ResultTest, AnOwnerLevelUpAndNewFriendSlotsShowTheirPopUpsOneAfterTheOther) {
  // The quotes keep their backslashes inside the raw string because this object travels as text
  // within the outer JSON and is decoded a second time.
  server.Answer(
      kResultPath,
      AnswerWithEtc(
          R"({\"before_lv\":4,\"after_lv\":5,\"before_friend\":10,\"after_friend\":12})"));
  ASSERT_TRUE(Open());
  manager->SetActiveSubWnd(manager->GetSubWnd<SubWnd4>());
  // The way back shows once the rental points have run.
  ASSERT_TRUE(h.StepUntil([&] { return manager->GetSubWnd<SubWnd4>()->IsFillEnd(); }));
  ASSERT_TRUE(h.TapOn(std::string(kRoot) + "FriendRequestSet 2/Scene/btn_go_league"));
  engine::SceneObject* level_up = manager->gameObject()->Find("owner_lvup");
  engine::SceneObject* friends = manager->gameObject()->Find("owner_lvup_addFriend");
  ASSERT_TRUE(h.StepUntil([&] { return level_up->activeSelf(); }));
  EXPECT_EQ(TextAt(level_up, "animation_base/OwnerLv/_dytext_owner_lv"), "5");
  ASSERT_TRUE(h.StepUntil([&] { return friends->activeSelf(); }));
  // The level pop-up has to be gone by the time the friend pop-up shows, so the two do not stand
  // over each other.
  EXPECT_FALSE(level_up->activeSelf());
  EXPECT_EQ(TextAt(friends, "animation_base/_dytext_friend_cound_after"), "12");
  kst7203Activity& plugin = kst7203Activity::GetInstance();
  // Calls made while the scene was opening are dropped, leaving those of the exit to search
  // through.
  plugin.ClearCalls();
  ASSERT_TRUE(StepUntil([&] { return !manager; }));
  // The end report also tells the analytics service of the new level.
  const auto calls = plugin.Calls();
  EXPECT_NE(std::find(calls.begin(), calls.end(),
                      kst7203Activity::Call{"Analytics_send_user_level_up", {"5"}}),
            calls.end());
  // The plugin is a singleton, so its state would otherwise carry over into later tests.
  plugin.Reset();
}

// From 40 points the bar reaches 50 and gives the first reward, then needs another 50 for the
// second, at 100 in all. Of the 130 points 30 are left over, which is the value the text shows.
TEST_F(ResultTest, RentalPointsFillThroughTheChainsThresholdsAndCountTheRewardsPassed) {
  server.Answer(kResultPath,
                AnswerWithRentalChain(R"({"before_rental_point": 40, "after_rental_point": 130,
                                          "reward_last_id": 1, "multi_get_flg": 1})"));
  ASSERT_TRUE(Open());
  manager->SetActiveSubWnd(manager->GetSubWnd<SubWnd4>());
  auto* rental = manager->GetSubWnd<SubWnd4>();
  ASSERT_TRUE(h.StepUntil([&] { return rental->IsFillEnd(); }));
  // The chain turns back to reward 1 after two rows: 130 lies past both thresholds.
  EXPECT_EQ(rental->RewardsGot(), 2);
  EXPECT_EQ(TextAt(rental->gameObject(),
                   "Scene/rentalPoint/animation_root/_case_itemNotGotten/_dytext_rentalP_after"),
            "30");
}

TEST(ResultRewardOrder, RewardsAreHeadedByKindInShowingOrderAtMostNine) {
  // Item 5 is an event point: the event windows count it, no icon shows it.
  ASSERT_TRUE(ItemManager::SetItemData(Dict{{"5", Value(Dict{{"item_id", Value(5)},
                                                             {"item_category", Value(16)},
                                                             {"item_name", Value("Event point")},
                                                             {"item_text", Value("")},
                                                             {"max_num", Value("99999")},
                                                             {"effect", Value(0)},
                                                             {"g_ball", Value(0)},
                                                             {"sort_no", Value(5)},
                                                             {"image_id", Value(5)}})}}));
  // In each triple the middle number is the item's id. The two lists ahead of participation give
  // four rewards, participation gives four, and manual play has room for one: id 10 becomes the
  // ninth and id 11 is dropped.
  League2ResultDataI result;
  ReadStatus status;
  result.SetData_fromMetaObj(Dict{{"reward_join", Value("2,1,1|2,2,1|2,3,1|2,4,1")},
                                  {"reward_win", Value("2,5,1|2,6,1|2,7,1")},
                                  {"reward_championship", Value("2,8,1|2,9,1")},
                                  {"reward_play_mode", Value("2,10,1|2,11,1")},
                                  {"reward_event_join", Value("2,12,1")},
                                  {"reward_event_win", Value("2,13,1")}},
                             status);
  const auto rewards = SubWnd3::AddRewardData_fromNodeList(result);
  std::vector<int32_t> ids;
  for (const auto& reward : rewards) ids.push_back(reward._reward->_id);
  // Championship, win, participation, then manual play; the event lists are not rewards here.
  EXPECT_EQ(ids, (std::vector<int32_t>{8, 9, 6, 7, 1, 2, 3, 4, 10}));
  EXPECT_STREQ(rewards[0].GetTypeName(), "Championship reward");
  EXPECT_STREQ(rewards[2].GetTypeName(), "Victory reward");
  EXPECT_STREQ(rewards[4].GetTypeName(), "Participation reward");
  EXPECT_STREQ(rewards[8].GetTypeName(), "Manual reward");
  // The item master is shared by the whole process, so it is emptied again for the tests that
  // follow.
  ItemManager::SetItemData(Dict{});
  using WorkRewardData = Main_League2Result::WorkRewardData;
  // A kind without a heading, and a value outside the enumeration, must both give an empty string.
  // EXPECT_STREQ tells that apart from a null pointer, which would fail here.
  EXPECT_STREQ(WorkRewardData(WorkRewardData::TYPE::NONE, RewardNode{}).GetTypeName(), "");
  EXPECT_STREQ(WorkRewardData(static_cast<WorkRewardData::TYPE>(5), RewardNode{}).GetTypeName(),
               "");
}

// The total of twenty includes the repeats, so removing the doubled names from the list would
// break the count as well as the two checks below it.
TEST(ResultSounds, TheSceneLoadsTwentyEffectsWithTwoNamesTwice) {
  const auto& list = Main_League2Result::LoadSeList();
  EXPECT_EQ(list.size(), 20u);
  EXPECT_EQ(std::count(list.begin(), list.end(), "se_0107"), 2);
  EXPECT_EQ(std::count(list.begin(), list.end(), "se_0115"), 2);
}

}  // namespace
}  // namespace resulttest
