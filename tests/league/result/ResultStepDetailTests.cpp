// The result steps' details against the envelope server: the players' and owner's level gauges
// with their caps and "MAX", the reward rows named from the masters, and the rental owner's
// panel with its friend request.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/masters/UserGrowTable.h"
#include "data/chara/CharaDataEx.h"
#include "data/charamaster/CharaMasters.h"
#include "data/item/ItemData.h"
#include "data/master/MasterTables.h"
#include "display/widget/NumericObj.h"
#include "engine/anim/Animator.h"
#include "engine/draw/components/Drawable.h"
#include "engine/draw/components/SortingLayers.h"
#include "engine/text/TextLabel.h"
#include "league/result/windows/ResultStepWindows.h"
#include "league/result/windows/WorkIcon.h"
#include "team/card/CharaDetailWindow.h"
#include "tests/league/result/ResultFixture.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/back/BackButtonCtrl.h"

namespace resulttest {
namespace {

using namespace League2Result;

// Below an icon: its level text, "MAX" mark and gauge.
constexpr const char* kGauge = "/phase4_exp/animation_root/";

// A null root or an unknown path counts as not shown, so a false result does not prove that the
// object exists. It looks at the object's own flag and not its parents', so a child can count as
// shown inside a hidden window.
bool Shown(engine::SceneObject* root, const std::string& path) {
  engine::SceneObject* obj = root ? root->Find(path) : nullptr;
  return obj && obj->activeSelf();
}

// The answer with other players, owner experience and friend values.
std::string AnswerWith(const std::string& players, const std::string& etc,
                       const std::string& friends) {
  // A player's record is a comma-separated row. Counting from one, the fifth value is the level
  // cap, the sixth marks a rental player, the seventh the MVP and the eighth an injury; the ninth
  // and tenth are the experience before and after, and the eleventh is the goals.
  std::string answer = AnswerWithEtc(etc);
  // Replaces the first match. The text must occur in the answer: otherwise find gives npos and
  // replace throws std::out_of_range, so a changed sample answer shows up at once and not as a
  // test of the wrong data.
  const auto swap = [&answer](const std::string& from, const std::string& to) {
    answer.replace(answer.find(from), from.size(), to);
  };
  swap(
      R"(\"a\":\"1001-101,3001,0,0,50,0,1,0,100,180,2\",\"b\":\"1001-102,3002,0,0,50,0,0,1,50,60,0\")",
      players);
  // The friend values are put in front of the rental_point_data key. They must therefore end with
  // a comma, or be empty, which leaves the answer as it was.
  swap(R"("rental_point_data")", friends + R"("rental_point_data")");
  return answer;
}

// Adds known growth tables to the scene's fixture, so that the levels and gauge values in the
// tests can be worked out by hand from the experience in the answers.
class ResultStepDetail : public ResultTest {
 protected:
  void SetUp() override {
    ResultTest::SetUp();
    // Card level n starts at (n - 1) x 100; owner levels at 0, 100 and 300, the third the top.
    Dict rows;
    // Sixty rows: level 1 starts at 0, level 2 at 100 and level 60 at 5,900. With even steps of
    // 100 an ordinary level's gauge always has a length of 100.
    for (int32_t lv = 1; lv <= 60; ++lv)
      rows.Set(std::to_string(lv), Value(Dict{{"lv", lv}, {"exp", (lv - 1) * 100}}));
    ASSERT_TRUE(CharaMasters::SetCharaGrowData(rows).ok());
    ASSERT_TRUE(
        GameLib::UserGrowTable::SetUserGrowData(Dict{{"1", Value(Dict{{"lv", 1}, {"exp", 0}})},
                                                     {"2", Value(Dict{{"lv", 2}, {"exp", 100}})},
                                                     {"3", Value(Dict{{"lv", 3}, {"exp", 300}})}})
            .ok());
  }
  void TearDown() override {
    // The master tables are shared, so the growth and item rows are cleared here before the base
    // fixture closes down; later tests must not find them.
    GameLib::MasterTables::Instance().Clear();
    ResultTest::TearDown();
  }
  // The item master of the rewards: Gold (4) and Chocolate (7).
  static void LoadRewardItems() {
    // Builds a complete item row in which only the id and the name vary; the id also serves as
    // sort number and image id.
    const auto row = [](int32_t id, const char* name) {
      return Value(Dict{{"item_id", Value(id)},
                        {"item_category", Value(1)},
                        {"item_name", Value(name)},
                        {"item_text", Value("")},
                        {"max_num", Value("99999")},
                        {"effect", Value(0)},
                        {"g_ball", Value(0)},
                        {"sort_no", Value(id)},
                        {"image_id", Value(id)}});
    };
    // A failed ASSERT leaves this helper only, not the test that called it. Callers wrap the call
    // in ASSERT_NO_FATAL_FAILURE so that they stop as well.
    ASSERT_TRUE(ItemManager::SetItemData(Dict{{"4", row(4, "Gold")}, {"7", row(7, "Chocolate")}}));
  }
  // The three windows are looked up at each call and not kept, so they follow the manager when a
  // test opens the scene again inside a loop.
  engine::SceneObject* Growth() { return manager->gameObject()->Find("CharaConfirmSet"); }
  engine::SceneObject* Owner() { return manager->gameObject()->Find("Canvas_exp_gage"); }
  engine::SceneObject* Rental() { return manager->gameObject()->Find("FriendRequestSet 2"); }
};

// With steps of 100, 150 points are level 2. A would reach 380 but is capped at level 3, so it
// stops at that level's start, 200, and reads MAX. B goes the whole way to 380: level 4 starts at
// 300, leaving 80 of 100 on the bar.
TEST_F(ResultStepDetail, PlayerGaugesFillToTheirCapsAndTheTopLevelsReadMax) {
  // A capped at level 3 (200), B climbing from level 2 to 4, C a rental player left out.
  server.Answer(kResultPath, AnswerWith(R"(\"a\":\"1001-101,3001,0,0,3,0,1,0,150,380,0\",)"
                                        R"(\"b\":\"1001-102,3002,0,0,50,0,0,0,150,380,1\",)"
                                        R"(\"c\":\"1001-103,3003,0,0,50,1,0,0,0,10,0\")",
                                        R"({\"before_exp\":50,\"after_exp\":150})", ""));
  ASSERT_TRUE(Open());
  manager->SetActiveSubWnd(manager->GetSubWnd<SubWnd2>());
  auto* growth = manager->GetSubWnd<SubWnd2>();
  // Two icons from three players: the rental player gets none. The path check below confirms that
  // no third row was built in the scene either.
  ASSERT_EQ(growth->GetWorkIconList().size(), 2u);
  EXPECT_EQ(growth->GetWorkIcon("1001-101")->GetNowLv(), 2);
  EXPECT_EQ(Growth()->Find(IconPath(3)), nullptr);
  // The button is hidden while the gauges still have to run and shows at the end of the test, once
  // PassGrowth has taken the step through.
  EXPECT_FALSE(Shown(Growth(), "Scene/btn_next"));
  ASSERT_TRUE(PassGrowth());
  const SubWnd2::WorkIcon* a = growth->GetWorkIcon("1001-101");
  const SubWnd2::WorkIcon* b = growth->GetWorkIcon("1001-102");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->GetNowExp(), 200);
  EXPECT_EQ(TextAt(Growth(), IconPath(1) + kGauge + "_dytext_lv"), "Lv.3");
  EXPECT_TRUE(Shown(Growth(), IconPath(1) + kGauge + "_dytext_lvMAX"));
  EXPECT_EQ(b->GetNowLv(), 4);
  EXPECT_EQ(b->GetBarNowVal(), 80);
  EXPECT_EQ(b->GetBarEndVal(), 100);
  EXPECT_FALSE(Shown(Growth(), IconPath(2) + kGauge + "_dytext_lvMAX"));
  EXPECT_TRUE(Shown(Growth(), IconPath(2) + "/Lvup"));
  // B scored a goal, so its mark was shown earlier in the step; by now it must have gone.
  EXPECT_FALSE(Shown(Growth(), IconPath(2) + "/phase1_stars_reasons"));
  // The owner climbs from level 1 to 2: 50 of the 200 to level 3.
  EXPECT_EQ(TextAt(Owner(), "banner_bg/text_exp/_dytext_lv"), "<i>2</i>");
  // The owner ends at 150 points. Level 2 starts at 100 and level 3 at 300, so the bar reads 150 -
  // 100 = 50 of 300 - 100 = 200. The texts can still be read although the panel itself is closed,
  // as the check further down shows.
  EXPECT_EQ(TextAt(Owner(), "banner_bg/exp_gage_bg/exp_gage/_dytext_exp"), "50/200");
  EXPECT_EQ(TextAt(Owner(), "banner_bg/_dytext_got_exp"), "Owner EXP +100");
  EXPECT_TRUE(Shown(Owner(), "banner_bg/levelup"));
  EXPECT_FALSE(Shown(manager->gameObject(), "Canvas_exp_gage"));
  EXPECT_TRUE(Shown(Growth(), "Scene/btn_next"));
}

// Each case gives the goals shown in the rows. The first has a rental scorer, who gets no row and
// so no mark; the second has a count of two digits; the last has no goals at all, and the step
// must go on without waiting for a tap.
TEST_F(ResultStepDetail, ScorersShowTheirGoalsUntilATapThenTheExperienceSummaryShows) {
  struct Case {
    const char* name;
    std::string players;
    std::vector<std::string> marks;  // per row: the goal count shown, "" when none
  };
  const std::vector<Case> cases = {
      {"one scorer beside a rental scorer",
       R"(\"a\":\"1001-101,3001,0,0,50,0,1,0,100,180,2\",)"
       R"(\"b\":\"1001-102,3002,0,0,50,0,0,0,50,60,0\",)"
       R"(\"c\":\"1001-103,3003,0,0,50,1,0,0,0,10,1\")",
       {"2", ""}},
      {"two scorers",
       R"(\"a\":\"1001-101,3001,0,0,50,0,1,0,100,180,1\",)"
       R"(\"b\":\"1001-102,3002,0,0,50,0,0,0,50,60,12\")",
       {"1", "12"}},
      {"nobody scored",
       R"(\"a\":\"1001-101,3001,0,0,50,0,1,0,100,180,0\",)"
       R"(\"b\":\"1001-102,3002,0,0,50,0,0,0,50,60,0\")",
       {"", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string answer = AnswerWith(c.players, R"({\"before_lv\":4,\"after_lv\":4})", "");
    const std::string exp_key = R"("reward_chara_exp": "10,0,0")";
    // The three experience parts 100, 30 and 4 differ from one another, so a sum that left one out
    // would be noticed: together they make 134 for a player and twice that, 268, for the MVP.
    answer.replace(answer.find(exp_key), exp_key.size(), R"("reward_chara_exp": "100,30,4")");
    server.Answer(kResultPath, answer);
    ASSERT_TRUE(Open());
    manager->SetActiveSubWnd(manager->GetSubWnd<SubWnd2>());
    auto* growth = manager->GetSubWnd<SubWnd2>();
    // Compared with two empty marks, which fits because every case here has exactly two rows.
    const bool any_goal = c.marks != std::vector<std::string>{"", ""};
    bool waited = false;
    // The condition notes any wait it sees along the way. With goals it stops at the wait; without
    // goals it runs on to the summary, so a wait that should not have happened is still recorded
    // in waited.
    ASSERT_TRUE(PassGrowthPopUpsUntil([&] {
      waited = waited || GoalsWait();
      return (any_goal && GoalsWait()) || Shown(Growth(), "Scene/exp");
    }));
    EXPECT_EQ(waited, any_goal);
    if (any_goal) {
      // The wait holds: no gauge moves and no summary shows before the tap.
      h.Step(40);
      // 100 is the experience this player starts with in every case, so the gauge has not moved
      // during the forty frames.
      EXPECT_EQ(growth->GetWorkIcon("1001-101")->GetNowExp(), 100);
      EXPECT_FALSE(Shown(Growth(), "Scene/exp"));
      for (size_t row = 0; row < c.marks.size(); ++row) {
        // The loop counts rows from zero while the icon paths count from one.
        const std::string mark = IconPath(static_cast<int>(row) + 1) + "/phase1_stars_reasons";
        EXPECT_EQ(Shown(Growth(), mark), !c.marks[row].empty()) << row;
        if (!c.marks[row].empty()) {
          EXPECT_EQ(TextAt(Growth(), mark + "/animation_root/_dytext_score"), c.marks[row]);
        }
      }
      ASSERT_TRUE(h.TapOn(std::string(kRoot) + "CharaConfirmSet/Scene/TouchScreen"));
      ASSERT_TRUE(h.StepUntil([&] { return Shown(Growth(), "Scene/exp"); }));
    }
    EXPECT_FALSE(GoalsWait());
    EXPECT_EQ(TextAt(Growth(), "Scene/exp/animation_root/_dytext_fan_amount"), "+2,010");
    EXPECT_EQ(TextAt(Growth(), "Scene/exp/animation_root/_dytext_exp_devide"),
              "MVP +268EXP/Others +134EXP");
    // The summary goes with the gauges, before the owner's panel.
    ASSERT_TRUE(
        PassGrowthPopUpsUntil([&] { return Shown(manager->gameObject(), "Canvas_exp_gage"); }));
    // Checked as soon as the owner's panel shows: the summary must not remain behind it.
    EXPECT_FALSE(Shown(Growth(), "Scene/exp"));
  }
}

// Follows the taps through the step one at a time: the first ends the rows' entry, the next close
// the MVP's pop-up, another fills the gauges and a last one leads on to the owner's panel.
TEST_F(ResultStepDetail, ATapJumpsEveryGaugeToItsEndAndTheOwnersTopLevelReadsMax) {
  server.Answer(kResultPath, AnswerWith(R"(\"a\":\"1001-101,3001,0,0,50,0,1,0,0,2500,0\")",
                                        R"({\"before_exp\":50,\"after_exp\":900})", ""));
  ASSERT_TRUE(Open());
  manager->SetActiveSubWnd(manager->GetSubWnd<SubWnd2>());
  auto* growth = manager->GetSubWnd<SubWnd2>();
  const SubWnd2::WorkIcon* a = growth->GetWorkIcon("1001-101");
  ASSERT_TRUE(a);
  auto* entry = Growth()->Find(SubWnd2::ENTRY_PATH)->GetComponent<engine::Animator>();
  // The entry must be playing in this state for the first tap to have something to cut short; the
  // check on its time after the tap would mean nothing otherwise.
  ASSERT_TRUE(entry && entry->IsInState(SubWnd2::ENTRY_STATE));
  h.Step();
  // The first tap takes the rows' entry to its end.
  ASSERT_TRUE(h.TapOn(std::string(kRoot) + "CharaConfirmSet/Scene/TouchScreen"));
  EXPECT_GE(entry->normalizedTime(), 1.0f);
  // Then the MVP speaks in her pop-up, and the gauges wait for it to close.
  engine::SceneObject* popup = Growth()->Find("mvp");
  ASSERT_TRUE(h.StepUntil([&] { return popup->activeInHierarchy(); }));
  h.Step(30);
  EXPECT_EQ(TextAt(popup, "Body/text_type"), "MVP");
  // The gauge still stands at its start after thirty frames with the pop-up open, so the fill does
  // not run behind it.
  EXPECT_EQ(a->GetNowExp(), 0);
  // Taps the mask for as long as the pop-up is open and stops in the first frame in which
  // IsEndMvpAnim is false. The fill is under way then, and the next tap has to land before it ends
  // by itself.
  ASSERT_TRUE(h.StepUntil([&] {
    if (popup->activeInHierarchy()) TapMvpMask();
    return !a->IsEndMvpAnim();
  }));
  // A tap while the gauges fill takes them to their ends.
  ASSERT_TRUE(h.TapOn(std::string(kRoot) + "CharaConfirmSet/Scene/TouchScreen"));
  EXPECT_TRUE(a->IsEndMvpAnim());
  // 2,500 points are exactly the start of level 26, as (26 - 1) x 100 = 2,500. Landing on a
  // boundary also shows that the start value belongs to the new level and not to the one below it.
  EXPECT_EQ(a->GetNowLv(), 26);
  // The filled gauges stand with the summary until a further tap; then the owner's panel.
  h.Step(120);
  // Four seconds at 1/30 s a frame pass without the step moving on, so the summary really waits
  // for the tap.
  EXPECT_TRUE(Shown(Growth(), "Scene/exp"));
  EXPECT_FALSE(Shown(manager->gameObject(), "Canvas_exp_gage"));
  ASSERT_TRUE(h.TapOn(std::string(kRoot) + "CharaConfirmSet/Scene/TouchScreen"));
  ASSERT_TRUE(h.StepUntil([&] { return Shown(manager->gameObject(), "Canvas_exp_gage"); }));
  EXPECT_FALSE(Shown(Growth(), "Scene/exp"));
  ASSERT_TRUE(PassGrowth());
  // The owner's 900 points lie beyond level 3, which starts at 300 and is the top of the table.
  // There is no next level to measure against, so the bar shows MAX in place of two numbers.
  EXPECT_EQ(TextAt(Owner(), "banner_bg/text_exp/_dytext_lv"), "<i>3</i>");
  EXPECT_EQ(TextAt(Owner(), "banner_bg/exp_gage_bg/exp_gage/_dytext_exp"), "MAX");
}

TEST_F(ResultStepDetail, TheMvpPopUpDrawsOverTheIconsWithItsTitleClearOfTheStepsTitle) {
  testsupport::Screenshot shot(h.engine());
  ASSERT_TRUE(Open());
  manager->SetActiveSubWnd(manager->GetSubWnd<SubWnd2>());
  engine::SceneObject* popup = Growth()->Find("mvp");
  ASSERT_TRUE(h.StepUntil([&] { return popup->activeInHierarchy(); }));
  h.Step(30);
  engine::SortingLayers layers;
  // Pairs compare by their first part and then by their second, so the sorting layer decides and
  // the order within it only breaks ties: an order of 0 in a higher layer still ranks above 99 in
  // a lower one.
  const auto rank = [&layers](const engine::Drawable* d) {
    return std::pair{layers.Order(d->sortingLayerName()), d->sortingOrder()};
  };
  std::pair<int, int> icons_top{-1, 0};
  for (const auto* d : Growth()->Find("Scene")->GetComponentsInChildren<engine::Drawable>(true))
    icons_top = std::max(icons_top, rank(d));
  // Every part of the pop-up that draws, its dimming mask first, draws over the icons and
  // their texts.
  for (auto* d : popup->GetComponentsInChildren<engine::Drawable>(true)) {
    // Parts with no extent at all draw nothing, so their rank does not matter and they are passed
    // over.
    const engine::Vec3 size = d->bounds().size();
    if (size.x > 0.0f || size.y > 0.0f) {
      EXPECT_GT(rank(d), icons_top) << d->gameObject()->name();
    }
  }
  const auto box = [](engine::SceneObject* obj) {
    return obj->GetComponent<engine::TextLabel>()->bounds();
  };
  EXPECT_EQ(TextAt(popup, "Body/text_type"), "MVP");
  // The y axis points up, so the top edge of the pop-up's title has to lie below the bottom edge
  // of the step's title.
  EXPECT_LT(box(popup->Find("Body/text_type")).max().y, box(Growth()->Find("Scene/title")).min().y);
  EXPECT_FALSE(shot.Save("league_result_mvp").empty());
}

// A win's paper stays for the whole scene: no text of its own, and behind the growth step with
// nothing of it over the step's title.
TEST_F(ResultStepDetail, TheWinsPaperStaysBehindTheGrowthStep) {
  testsupport::Screenshot shot(h.engine());
  ASSERT_TRUE(Open());
  manager->SetActiveSubWnd(manager->GetSubWnd<SubWnd2>());
  h.Step(30);
  engine::SceneObject* paper = manager->gameObject()->Find("paper");
  ASSERT_TRUE(paper && paper->activeInHierarchy()) << "the sample match is won";
  EXPECT_TRUE(paper->GetComponentsInChildren<engine::TextLabel>(true).empty());
  engine::SortingLayers layers;
  const auto rank = [&layers](const engine::Drawable* d) {
    return std::pair{layers.Order(d->sortingLayerName()), d->sortingOrder()};
  };
  // Starts at the highest possible layer so that the first drawable replaces it; the result is the
  // lowest rank in the step, and each piece of the paper has to stay under it.
  std::pair<int, int> step_bottom{std::numeric_limits<int>::max(), 0};
  for (const auto* d : Growth()->Find("Scene")->GetComponentsInChildren<engine::Drawable>(true))
    step_bottom = std::min(step_bottom, rank(d));
  const engine::Bounds title =
      Growth()->Find("Scene/title")->GetComponent<engine::TextLabel>()->bounds();
  const auto pieces = paper->GetComponentsInChildren<engine::Drawable>(true);
  // Without at least one piece the loop below would pass without checking anything.
  ASSERT_FALSE(pieces.empty());
  for (const auto* d : pieces) {
    EXPECT_LT(rank(d), step_bottom) << d->gameObject()->name();
    const engine::Bounds box = d->bounds();
    // Two boxes are apart when one lies wholly left of, right of, below or above the other. One of
    // the four is enough, so a piece may share the title's height as long as it stays to its side.
    EXPECT_TRUE(box.max().x < title.min().x || box.min().x > title.max().x ||
                box.max().y < title.min().y || box.min().y > title.max().y)
        << d->gameObject()->name();
  }
  EXPECT_FALSE(shot.Save("league_result_growth_paper").empty());
}

// The seventh value of a record names the MVP and the sixth a rental player. The first case has an
// own MVP, the second has none, and in the third the flag sits on the borrowed player, whose mark
// must not bring up the pop-up.
TEST_F(ResultStepDetail, OnlyAnOwnMvpGetsTheSpeechPopUp) {
  struct Case {
    const char* players;
    bool pop_up;
  };
  for (
      const Case& c :
      {Case{R"(\"a\":\"1001-101,3001,0,0,50,0,1,0,0,20,0\")", true},
       Case{R"(\"a\":\"1001-101,3001,0,0,50,0,0,0,0,20,0\")", false},
       // The MVP is the borrowed player: no row, no pop-up.
       Case{
           R"(\"a\":\"1001-101,3001,0,0,50,0,0,0,0,20,0\",\"r\":\"2002-9,3003,0,0,50,1,1,0,0,20,0\")",
           false}}) {
    SCOPED_TRACE(c.players);
    server.Answer(kResultPath, AnswerWith(c.players, R"({\"before_exp\":0,\"after_exp\":0})", ""));
    ASSERT_TRUE(Open());
    manager->SetActiveSubWnd(manager->GetSubWnd<SubWnd2>());
    // PassGrowth counts the frames in which the pop-up was seen. The length does not matter, only
    // whether it appeared at all.
    int mvp_frames = 0;
    ASSERT_TRUE(PassGrowth(&mvp_frames));
    EXPECT_EQ(mvp_frames > 0, c.pop_up);
  }
}

TEST_F(ResultStepDetail, OnceTheStepHasRunARowOpensItsPlayersCard) {
  auto card = std::make_shared<StdChara::CharaDataEx>();
  card->_man_id = 102;
  card->_chara_id = 3002;
  // The user holds card 102 alone. It belongs to the second row, whose record starts with
  // 1001-102; the first row's 101 has no card here.
  GameLib::GameMgr::GetInstance()->SetCharaDataArray({{102, card}});
  // The pop-up's portrait loads under the scene's first numbered key.
  const std::string key = std::string(Main_League2Result::ASSET_CTRL_KEY) + "_ALKC_0";
  ASSERT_TRUE(Open());
  manager->SetActiveSubWnd(manager->GetSubWnd<SubWnd2>());
  engine::SceneObject* detail = manager->gameObject()->Find("PlayerDetailWindow");
  ASSERT_NE(detail, nullptr);
  ASSERT_TRUE(PassGrowth());
  // Row 0's card is not the user's: nothing opens.
  ASSERT_TRUE(h.TapOn(std::string(kRoot) + "CharaConfirmSet/" + IconPath(1) + "/bg"));
  EXPECT_FALSE(detail->activeSelf());
  ASSERT_TRUE(h.TapOn(std::string(kRoot) + "CharaConfirmSet/" + IconPath(2) + "/bg"));
  EXPECT_TRUE(detail->activeSelf());
  // Compares the key in use with the scene's own key and number 0, so a portrait loaded under some
  // other key would fail.
  EXPECT_EQ(Team::CharaDetailWindow::asset_key(), key);
}

// Runs the same wait twice, as the panel can be left by the back key or by a tap. The key changes
// with the panel: off while it comes in, on while it waits, and on again after it has closed.
TEST_F(ResultStepDetail, TheOwnerPanelWaitsForATapOrTheBackKeyWithTheBackKeyOffWhileItMoves) {
  for (const bool by_back_key : {false, true}) {
    SCOPED_TRACE(by_back_key ? "back key" : "tap");
    server.Answer(kResultPath, AnswerWith(R"(\"a\":\"1001-101,3001,0,0,50,0,0,0,0,20,0\")",
                                          R"({\"before_exp\":50,\"after_exp\":150})", ""));
    ASSERT_TRUE(Open());
    manager->SetActiveSubWnd(manager->GetSubWnd<SubWnd2>());
    auto* growth = manager->GetSubWnd<SubWnd2>();
    BackButtonCtrl* back = GameLib::GameMgr::GetInstance()->GetBackButtonCtrl();
    engine::SceneObject* touch = Owner()->Find("TouchScreen");
    ASSERT_TRUE(PassGrowthPopUpsUntil([&] { return Owner()->activeSelf(); }));
    EXPECT_FALSE(back->IsEnableBackButton());
    // The touch area appears when the panel has finished moving, and the back key comes on with
    // it, so both ways of leaving open together.
    ASSERT_TRUE(h.StepUntil([&] { return touch->activeSelf(); }));
    EXPECT_TRUE(back->IsEnableBackButton());
    h.Step(60);
    EXPECT_TRUE(Owner()->activeSelf()) << "it waits";
    EXPECT_FALSE(growth->IsAnimEnd());
    if (by_back_key) {
      h.PressBack();
    } else {
      ASSERT_TRUE(h.TapOn(std::string(kRoot) + "Canvas_exp_gage/TouchScreen"));
    }
    // The touch area goes in the same frame as the tap or key press, so a second press cannot be
    // taken while the panel closes.
    EXPECT_FALSE(touch->activeSelf());
    ASSERT_TRUE(h.StepUntil([&] { return growth->IsAnimEnd(); }));
    EXPECT_FALSE(Owner()->activeSelf());
    EXPECT_TRUE(back->IsEnableBackButton());
  }
}

TEST_F(ResultStepDetail, RewardIconsComeOutInTurnWithTheirKindAndCountAndAnUnknownItemToo) {
  // Item 8 has no master row: it is shown like any other.
  ASSERT_NO_FATAL_FAILURE(LoadRewardItems());
  ASSERT_TRUE(Open());
  auto* step = manager->GetSubWnd<SubWnd3>();
  engine::SceneObject* root = manager->gameObject();
  struct Icon {
    const char* mark;
    const char* count;
    float by_x;
  };
  // The multiplication mark moves left with the number's width, by 0.24 for each digit: "500" has
  // three digits, giving -0.72, while "2" and "1" give -0.24.
  const Icon icons[] = {{"mark_reward_win", "500", -0.72f},
                        {"mark_reward_win", "2", -0.24f},
                        {"mark_reward_join", "1", -0.24f}};
  // Built hidden at scene start, long before the step opens.
  for (int slot = 1; slot <= 3; ++slot) {
    ASSERT_NE(root->Find(RewardIconPath(slot)), nullptr) << slot;
    EXPECT_FALSE(root->Find(RewardIconPath(slot))->activeSelf()) << slot;
  }
  manager->SetActiveSubWnd(step);
  // Each comes out a tenth of a second after the one before, never ahead of it.
  std::vector<int> shown_at(3, -1);
  // Notes the first frame in which each icon is seen, with -1 for not yet. The limit of 600
  // frames, twenty seconds, makes a reveal that hangs fail at the assertion below.
  for (int frame = 0; frame < 600 && !step->IsRevealEnd(); ++frame) {
    h.Step();
    for (int i = 0; i < 3; ++i) {
      const bool shown = root->Find(RewardIconPath(i + 1))->activeSelf();
      if (shown && shown_at[i] < 0) shown_at[i] = frame;
      // When an icon is visible the one before it must already have its frame noted; icons that
      // come out together pass here and are caught by the distance check below.
      if (i > 0 && shown) {
        EXPECT_GE(shown_at[i - 1], 0) << "icon " << i + 1 << " came first";
      }
    }
  }
  ASSERT_TRUE(step->IsRevealEnd());
  // Frames of 1/30 s: a tenth of a second is three frames, give or take the frame it began in.
  for (int i = 1; i < 3; ++i) {
    EXPECT_GE(shown_at[i] - shown_at[i - 1], 2) << i;
    EXPECT_LE(shown_at[i] - shown_at[i - 1], 4) << i;
  }
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i + 1);
    engine::SceneObject* icon = root->Find(RewardIconPath(i + 1));
    EXPECT_TRUE(Shown(icon, std::string("reward_type/") + icons[i].mark));
    EXPECT_TRUE(Shown(icon, "Icon"));
    // The placeholder must be off for the unknown item as well, so a missing master row does not
    // turn the reward into an empty slot.
    EXPECT_FALSE(Shown(icon, "item_empty"));
    engine::SceneObject* number = icon->Find("number");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->GetComponent<NumericObj>()->val(), icons[i].count);
    EXPECT_FLOAT_EQ(number->Find("by")->localPosition().x, icons[i].by_x);
    EXPECT_TRUE(Shown(number, "by"));
  }
}

// The fill starts at 40 and passes 50 and 100 on the way to 130. With multi_get_flg both rewards
// are shown, without it the first alone. Going from 10 to 30 reaches no threshold, so the
// animation must not show anything.
TEST_F(ResultStepDetail, EachRewardTheRentalFillPassesIsShownInTurn) {
  ASSERT_NO_FATAL_FAILURE(LoadRewardItems());
  struct Case {
    const char* points;
    std::vector<std::string> shown;
  };
  // Thresholds 50 and 50 from reward 1; without repeat one reward however far the fill goes.
  const Case cases[] = {
      {R"({"before_rental_point": 40, "after_rental_point": 130, "reward_last_id": 1})",
       {"Chocolate×1"}},
      {R"({"before_rental_point": 40, "after_rental_point": 130, "reward_last_id": 1,
           "multi_get_flg": 1})",
       {"Chocolate×1", "Gold×100"}},
      {R"({"before_rental_point": 10, "after_rental_point": 30, "reward_last_id": 1})", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    server.Answer(kResultPath, AnswerWithRentalChain(c.points));
    ASSERT_TRUE(Open());
    auto* rental = manager->GetSubWnd<SubWnd4>();
    manager->SetActiveSubWnd(rental);
    ASSERT_TRUE(h.StepUntil([&] { return rental->IsFillEnd(); }));
    engine::SceneObject* anim = Rental()->Find(std::string("Scene/") + SubWnd4::REWARD_ANIM);
    std::vector<std::string> shown;
    // The reward animation starts in the frame after the fill's last.
    h.Step(3);
    // Collects a name when it differs from the last one noted, so a reward that stays up for many
    // frames is listed once. Two equal rewards in a row would also be listed once; the cases use
    // different ones.
    for (int frame = 0; frame < 600 && rental->IsRewardAnimRunning(); ++frame) {
      const std::string name = TextAt(anim, "animation_base/_dytext_name");
      if (anim->activeSelf() && (shown.empty() || shown.back() != name)) shown.push_back(name);
      h.Step();
    }
    EXPECT_FALSE(rental->IsRewardAnimRunning());
    EXPECT_FALSE(anim->activeSelf());
    EXPECT_EQ(shown, c.shown);
  }
}

// With 3 of 30 friends a request can be sent; with 30 of 30 the list is full and the other button
// case shows; an owner who is already a friend gets the friend panel instead.
TEST_F(ResultStepDetail, TheOwnerPanelFollowsTheFriendRecord) {
  struct Case {
    const char* friends;
    bool friend_panel;
    bool request;
  };
  const Case cases[] = {
      {R"("friend_data": {"friend_num": 3, "friend_max": 30, "is_friend": 0},)", false, true},
      {R"("friend_data": {"friend_num": 30, "friend_max": 30, "is_friend": 0},)", false, false},
      {R"("friend_data": {"friend_num": 3, "friend_max": 30, "is_friend": 1},)", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.friends);
    server.Answer(kResultPath, AnswerWith(R"(\"a\":\"1001-101,3001,0,0,50,0,1,0,100,180,2\")",
                                          R"({\"before_lv\":4,\"after_lv\":4})", c.friends));
    ASSERT_TRUE(Open());
    manager->SetActiveSubWnd(manager->GetSubWnd<SubWnd4>());
    engine::SceneObject* scene = Rental()->Find("Scene");
    EXPECT_EQ(Shown(scene, "_case_friend_rentaled"), c.friend_panel);
    EXPECT_EQ(Shown(scene, "_case_not_friend_rentaled"), !c.friend_panel);
    const std::string card = c.friend_panel ? "_case_friend_rentaled/friend_owner"
                                            : "_case_not_friend_rentaled/friend_owner";
    EXPECT_EQ(TextAt(scene, card + "/animation_root/_dytext_friend_name"), "Lender");
    // The friend panel has no request buttons to compare, so the request value of that case is not
    // used.
    if (!c.friend_panel) {
      const std::string buttons = card + "/animation_root/buttons/";
      EXPECT_EQ(Shown(scene, buttons + SubWnd4::APPLICATE_CASE), c.request);
      EXPECT_EQ(Shown(scene, buttons + SubWnd4::CANNOT_APPLICATE_CASE), !c.request);
      EXPECT_EQ(TextAt(scene, card + "/animation_root/friend_count/_dytext_friend_max"), "30");
    }
    h.Step();
  }
}

// An exe_result of 0 is the only answer here that counts as sent. Both -100 and an answer without
// the field lead to the error message, although res_code is 0 in each case.
TEST_F(ResultStepDetail, AFriendRequestGoesToTheRentalOwnerOnceAndItsButtonGoesAway) {
  struct Case {
    const char* answer;
    bool sent;
  };
  const Case cases[] = {
      {R"({"res_code": 0, "exe_result": 0})", true},
      {R"({"res_code": 0, "exe_result": -100})", false},
      {R"({"res_code": 0})", false},
  };
  constexpr const char* kFriendPath = "/web/friend/exe_friend_applicate.php";
  // The server keeps its record of calls across the cases, so the expected total grows by one per
  // round. A request sent twice would break the count.
  std::size_t calls = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    server.Answer(kFriendPath, c.answer);
    server.Answer(kResultPath,
                  AnswerWith(R"(\"a\":\"1001-101,3001,0,0,50,0,1,0,100,180,2\")",
                             R"({\"before_lv\":4,\"after_lv\":4})",
                             R"("friend_data": {"friend_num": 3, "friend_max": 30},)"));
    ASSERT_TRUE(Open());
    // Reset in every round, so that the end state checked at the bottom comes from this round's
    // request and not from the round before.
    GameLib::GameMgr::GetInstance()->SetLeagueState(0);
    auto* rental = manager->GetSubWnd<SubWnd4>();
    manager->SetActiveSubWnd(rental);
    const std::string buttons = std::string(kRoot) +
                                "FriendRequestSet 2/Scene/_case_not_friend_rentaled/friend_owner/"
                                "animation_root/buttons/" +
                                SubWnd4::APPLICATE_CASE;
    ASSERT_TRUE(h.TapOn(buttons + "/btn_applicate"));
    // The request starts within the tap itself; waiting for it to end further down would prove
    // little if it had not been running.
    ASSERT_TRUE(rental->IsApplicateRunning());
    engine::SceneObject* sent = Rental()->Find(std::string("Scene/") + SubWnd4::SENT_ANIM);
    // The answer comes from the loopback server's thread, whatever the frames' pace.
    if (c.sent) {
      ASSERT_TRUE(h.StepUntilRealtime([&] { return sent->activeSelf(); }));
    } else {
      ASSERT_TRUE(h.StepUntilRealtime([] {
        engine::SceneObject* panel = engine::FindObject("/ErrorPanelGeneral-purpose(Clone)");
        return panel && panel->activeSelf();
      }));
      engine::SceneObject* message = engine::FindObject("/ErrorPanelGeneral-purpose(Clone)");
      EXPECT_EQ(TextAt(message, "Window/Message"), SubWnd4::FRIEND_FULL_MSG);
      // The message has to be closed before the request counts as finished, so without this tap
      // the wait below would run out.
      ASSERT_TRUE(h.TapOn("/ErrorPanelGeneral-purpose(Clone)/Window/CloseButton"));
    }
    ASSERT_TRUE(h.StepUntil([&] { return !rental->IsApplicateRunning(); }));
    EXPECT_FALSE(sent->activeSelf());
    // The buttons go away after a refusal as well as after a success, so in neither case can the
    // request be made again from this window.
    EXPECT_FALSE(engine::FindObject(buttons));
    ASSERT_EQ(server.Calls(kFriendPath).size(), ++calls);
    EXPECT_EQ(server.Calls(kFriendPath).back().Field("target_user_id"), "3003");
    EXPECT_EQ(server.Calls(kFriendPath).back().Field("scene"), "1");
    EXPECT_EQ(GameLib::GameMgr::GetInstance()->GetLeagueState(),
              Main_League2Result::LEAGUE_STATE_END);
  }
}

}  // namespace
}  // namespace resulttest
