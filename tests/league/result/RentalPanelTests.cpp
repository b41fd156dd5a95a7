// The rental point panel of the rental step: the reward being filled towards and the next one
// as icons, the bar and the running value, the got state, the fill's skip and the ways out.

#include <gtest/gtest.h>

#include <string>

#include "data/league/masters/LeagueMasterTables.h"
#include "display/icon/ObjectIcon.h"
#include "display/icon/ObjectIconKinds.h"
#include "display/sprite/BarSpriteRenderer.h"
#include "league/result/windows/RentalPointItem.h"
#include "league/result/windows/ResultStepWindows.h"
#include "tests/league/result/ResultFixture.h"

namespace resulttest {
namespace {

using namespace League2Result;

// The tests write their rental points and reward chain into the league answer, open the result
// scene on it and jump straight to the rental step. They then advance frames until the state they
// look for is reached, and read texts, icons and active flags out of the scene tree. The path
// helpers go through the window pointer that OpenRental stores, so OpenRental has to succeed
// before any of them is used. Values read before IsFillEnd are still in motion.
constexpr const char* kPanel = "Scene/rentalPoint/animation_root/";
// The branch shown while the reward is still being earned. Its sibling _case_itemGotten replaces
// it in the got state, and the two are expected to be active in turn, not together.
constexpr const char* kFilling = "Scene/rentalPoint/animation_root/_case_itemNotGotten/";

class RentalPanel : public ResultTest {
 protected:
  // Three rewards of 100 points each, items 7, 8 and 9, from reward 1 round to reward 1.
  static constexpr const char* kRoundChain = R"({
      "0": {"reward_id": 1, "reward_next_id": 2, "max_rental_point": 100, "reward_list": "2,7,1"},
      "1": {"reward_id": 2, "reward_next_id": 3, "max_rental_point": 100, "reward_list": "2,8,1"},
      "2": {"reward_id": 3, "reward_next_id": 1, "max_rental_point": 100,
            "reward_list": "2,9,1"}})";
  // The points argument is a JSON object put in place of the stock one. The text in more goes in
  // behind the chain, so it has to begin with its own comma.
  bool OpenRental(const std::string& points, const std::string& more = "",
                  const std::string& chain = kRoundChain) {
    std::string answer = kLeagueAnswer;
    const std::string from =
        R"("rental_point_data": {"before_rental_point": 40, "after_rental_point": 65})";
    // The stock text must match character for character: if find returns npos, replace throws
    // std::out_of_range and the test stops here.
    answer.replace(answer.find(from), from.size(),
                   std::string(R"("rental_point_data": )") + points +
                       R"(, "rental_reward_data_ary": )" + chain + more);
    server.Answer(kResultPath, answer);
    if (!Open()) return false;
    rental = manager->GetSubWnd<SubWnd4>();
    manager->SetActiveSubWnd(rental);
    return true;
  }
  engine::SceneObject* Step4() { return rental->gameObject(); }
  // Looks at the object's own flag only, so a child counts as shown even while its parent is
  // inactive. A missing object counts as hidden.
  bool Shown(const std::string& path) {
    engine::SceneObject* obj = Step4()->Find(path);
    return obj && obj->activeSelf();
  }
  // Gives -1 for a missing object, a missing icon component and an icon of another type alike.
  // That is how a case states that no item is displayed.
  int32_t IconId(const std::string& path) {
    engine::SceneObject* obj = Step4()->Find(path);
    auto* icon = obj ? obj->GetComponent<ObjectIcon>() : nullptr;
    return icon && icon->type() == ObjectIconKinds::TYPE::ITEM ? icon->id() : -1;
  }
  SpriteUtil::BarSpriteRenderer* Bar() {
    engine::SceneObject* obj = Step4()->Find(std::string(kFilling) + "rentalP_gage/gage_rentalp");
    return obj ? obj->GetComponent<SpriteUtil::BarSpriteRenderer>() : nullptr;
  }
  // Fetched anew by OpenRental, so a loop over cases reads the window of the scene it has just
  // opened.
  SubWnd4* rental = nullptr;
};

TEST_F(RentalPanel, TheFillMovesTheRewardIconsOnAndEndsInTheGotStateOrOnTheNextTarget) {
  struct Case {
    const char* points;
    const char* after;
    const char* max;
    int32_t rewards_got;
    int32_t icon;
    int32_t next_icon;
    bool got_state;
  };
  // First case: 20 of the 170 points fill reward 1, 100 fill reward 2 and 50 remain towards reward
  // 3. So item 9 is the target, and item 7 comes next because the chain leads back to reward 1.
  const Case cases[] = {
      // Repeat: two thresholds passed, the third reward is the target, the panel stays filling.
      {R"({"before_rental_point": 80, "after_rental_point": 250, "reward_last_id": 1,
           "multi_get_flg": 1})",
       "50", "100", 2, 9, 7, false},
      // Without repeat the value rises past the first threshold; its reward is handed out.
      {R"({"before_rental_point": 80, "after_rental_point": 130, "reward_last_id": 1})", "130",
       "100", 1, 7, 8, true},
      // No threshold reached: nothing handed out.
      {R"({"before_rental_point": 10, "after_rental_point": 30, "reward_last_id": 1})", "30", "100",
       0, 7, 8, false},
      // A chain without its first row: no threshold, no icons, nothing handed out.
      {R"({"before_rental_point": 10, "after_rental_point": 30, "reward_last_id": 99})", "30", "",
       0, -1, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    ASSERT_TRUE(OpenRental(c.points));
    // The start value is derived from the rewards count: the cases without a reward begin at 10,
    // the others at 80. A new case has to keep to this or carry its own start value.
    EXPECT_EQ(TextAt(Step4(), std::string(kFilling) + "_dytext_rentalP_before"),
              c.rewards_got == 0 ? "10" : "80");
    EXPECT_FALSE(Shown("Scene/btn_go_league")) << "the way out waits for the fill";
    ASSERT_TRUE(h.StepUntil([&] { return rental->IsFillEnd(); }));
    EXPECT_EQ(TextAt(Step4(), std::string(kFilling) + "_dytext_rentalP_after"), c.after);
    EXPECT_EQ(TextAt(Step4(), std::string(kFilling) + "_dytext_rentalP_Max"), c.max);
    EXPECT_EQ(rental->RewardsGot(), c.rewards_got);
    EXPECT_EQ(IconId(std::string(kFilling) + "Icon"), c.icon);
    EXPECT_EQ(IconId(std::string(kPanel) + "next_item/Icon"), c.next_icon);
    ASSERT_NE(Bar(), nullptr);
    // The way out may appear one frame after the fill reports its end, so it is checked only after
    // this step.
    h.Step();
    EXPECT_TRUE(Shown("Scene/btn_go_league"));
    EXPECT_FALSE(Shown("Scene/TouchScreen"));
    // The switch between the two branches is read after the reward animation, which can still be
    // running when the fill has ended.
    ASSERT_TRUE(h.StepUntil([&] { return !rental->IsRewardAnimRunning(); }));
    EXPECT_EQ(Shown(std::string(kPanel) + "_case_itemGotten"), c.got_state);
    EXPECT_EQ(Shown(std::string(kPanel) + "_case_itemNotGotten"), !c.got_state);
  }
}

// A chain that ends: while its last reward is the target there is no "Next" box, neither
// empty nor still showing the reward the fill moved on to.
TEST_F(RentalPanel, TheNextBoxShowsOnlyARewardThatComesNext) {
  // Reward 2 names 0 as its successor and no row has that id, so the chain stops there. In the
  // third case 10 points complete the threshold of 50, and the other 20 count towards reward 2.
  const std::string chain = R"({
      "0": {"reward_id": 1, "reward_next_id": 2, "max_rental_point": 50, "reward_list": "2,7,1"},
      "1": {"reward_id": 2, "reward_next_id": 0, "max_rental_point": 100,
            "reward_list": "2,8,1"}})";
  struct Case {
    const char* points;
    int32_t icon;
    bool next_shown;
  };
  const Case cases[] = {
      {R"({"before_rental_point": 10, "after_rental_point": 30, "reward_last_id": 1})", 7, true},
      {R"({"before_rental_point": 10, "after_rental_point": 30, "reward_last_id": 2})", 8, false},
      // The fill passes the first threshold and moves on to the last reward.
      {R"({"before_rental_point": 40, "after_rental_point": 70, "reward_last_id": 1,
           "multi_get_flg": 1})",
       8, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    ASSERT_TRUE(OpenRental(c.points, "", chain));
    ASSERT_TRUE(h.StepUntil([&] { return rental->IsFillEnd(); }));
    EXPECT_EQ(IconId(std::string(kFilling) + "Icon"), c.icon);
    EXPECT_EQ(Shown(std::string(kPanel) + "next_item"), c.next_shown);
    if (c.next_shown) {
      EXPECT_EQ(IconId(std::string(kPanel) + "next_item/Icon"), 8);
    }
  }
}

// With the reward already received, 40 to 65 is not played and no reward is counted. The wait is
// therefore for the button and not for the fill.
TEST_F(RentalPanel, AGotRewardShowsTheGotStateRunsNoFillAndOpensTheWaysOutAtOnce) {
  ASSERT_TRUE(OpenRental(R"({"before_rental_point": 40, "after_rental_point": 65,
                             "reward_last_id": 1, "reward_get_flg": 1})"));
  EXPECT_TRUE(Shown(std::string(kPanel) + "_case_itemGotten"));
  EXPECT_FALSE(Shown(std::string(kPanel) + "_case_itemNotGotten"));
  ASSERT_TRUE(h.StepUntil([&] { return Shown("Scene/btn_go_league"); }));
  EXPECT_EQ(rental->RewardsGot(), 0);
}

TEST_F(RentalPanel, ATapEndsTheFillWithinOneFrameWithoutMovingTheReward) {
  ASSERT_TRUE(OpenRental(R"({"before_rental_point": 80, "after_rental_point": 250,
                             "reward_last_id": 1, "multi_get_flg": 1})"));
  // Two frames are far short of the 22 that the gauge takes from 80 to 250, so the skip meets a
  // running fill.
  h.Step(2);
  ASSERT_FALSE(rental->IsFillEnd());
  rental->Skip();
  h.Step();
  EXPECT_TRUE(rental->IsFillEnd());
  EXPECT_EQ(TextAt(Step4(), std::string(kFilling) + "_dytext_rentalP_after"), "50");
  EXPECT_EQ(rental->RewardsGot(), 2);
  // The same points played to the end put item 9 here. A skip brings the value and the count to
  // their end but does not move the icons.
  EXPECT_EQ(IconId(std::string(kFilling) + "Icon"), 7) << "the skip leaves the shown reward";
}

TEST_F(RentalPanel, OnlyAnEventLeagueWithAScoutOffersItOnceTheFillHasRun) {
  struct Case {
    int32_t event_flg;
    const char* scout_url;
    bool offered;
  };
  const Case cases[] = {
      {1, "scene://scout%7", true}, {0, "scene://scout%7", false}, {1, "", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.event_flg) + " " + c.scout_url);
    Dict leagues;
    leagues.Set("0", Value(Dict{{"league_id", Value(1)},
                                {"name", Value("league")},
                                {"event_flg", Value(c.event_flg)},
                                {"scout_url", Value(c.scout_url)}}));
    // The league row has to be in the table before the scene opens. The answer's division_data_i
    // names league 1, which ties the scene to this row.
    ASSERT_TRUE(GameLib::LeagueMasterTables::SetLeagueDataM(leagues).ok());
    ASSERT_TRUE(OpenRental(R"({"before_rental_point": 10, "after_rental_point": 30,
                               "reward_last_id": 1})",
                           R"(, "division_data_i": {"league_id": 1, "division_id": 2})"));
    EXPECT_FALSE(Shown("Scene/btn_go_event_gacha"));
    // The league button marks the end of the wait. Only then does a hidden scout button mean that
    // it is not offered, rather than not shown yet.
    ASSERT_TRUE(h.StepUntil([&] { return Shown("Scene/btn_go_league"); }));
    EXPECT_EQ(Shown("Scene/btn_go_event_gacha"), c.offered);
  }
  // The league table is shared beyond this fixture, so it is emptied for the tests that follow.
  EXPECT_TRUE(GameLib::LeagueMasterTables::SetLeagueDataM(Dict{}).ok());
}

}  // namespace
}  // namespace resulttest
