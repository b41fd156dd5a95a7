// The navigator: which lines hold now (part of day, season, trust band, injury, taps), the
// comment groups in order, the tap lines by period and priority with draws on a fixed seed,
// reactions, one-off lines, the registry and the effects.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/chara/AppearanceUserData.h"
#include "data/chara/CharaDataEx.h"
#include "display/motion/TransUnit2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "navi/navi/NaviChara.h"
#include "tests/navi/NaviTestSupport.h"
#include "ui/text/Message.h"

namespace {

using navitest::HoldPortrait;
using navitest::Line;
using navitest::NaviTest;

// Runs the NaviChara template in the headless engine and reads back its state. SetUp holds
// portrait sheets for 12 and 15 and shows 12, so many tests see that a tap line or reaction took
// hold when GetChara turns 15. Lines enter through AddCommentData, SetTapCommentData or
// SetSerifForList; UpdateComment, SetComment, SetCommentReaction and TapAction bring them out.
// Text and portrait change within those calls, while waits, motions and routines advance as a test
// steps h. The line store, the registry and the random seed are shared beyond one navigator, so
// tests set what they rely on.
class Navigator : public NaviTest {
 protected:
  // The sheets go into the asset bank before SetChara asks for one. A failed ASSERT here ends
  // SetUp, and gtest then skips the test body, so tests may use navi without checking it.
  void SetUp() override {
    engine::SceneObject* obj = engine::Instantiate("Prefabs/Navi/NaviChara");
    ASSERT_NE(obj, nullptr);
    navi = obj->GetComponent<NaviChara>();
    ASSERT_NE(navi, nullptr);
    HoldPortrait(12, 0, 0);
    HoldPortrait(15, 0, 0);
    navi->SetChara(12, 0, 0, 1, false, false);
    h.Step();
  }
  // The text the window types now.
  std::string Text() const { return navi->GetMessage()->GetPreparedMessage(); }
  // Steps until the window shows a comment of that group.
  bool ShowsGroup(int32_t group) {
    // Bounded, so a group that does not come gives false instead of a hang.
    return h.StepUntil([&] { return navi->_comment_order == group; }, 600);
  }
  // Goes straight to TapAction and steps no frame in between, so a test counts taps exactly and
  // judges the result of each one.
  void Tap(int times = 1) {
    for (int i = 0; i < times; ++i) navi->TapAction();
  }

  NaviChara* navi = nullptr;
};

// The trust value sits on the current appearance, not on the card itself. The injury time is the
// last moment of the calendar, so no clock set by At lies beyond it.
std::shared_ptr<StdChara::CharaDataEx> Card(int32_t favor, int32_t injury) {
  auto card = std::make_shared<StdChara::CharaDataEx>();
  card->_chara_id = 3001;
  card->_injury = injury;
  card->_injury_time = DateTime::MaxValue();
  card->_now_appearance_user_data = std::make_shared<StdChara::AppearanceUserData>();
  card->_now_appearance_user_data->_favor = favor;
  return card;
}

// A condition is "kind,param", and several are joined by "|". The rows sit on both sides of the
// borders: part of day turns at 03:00 and 19:00; trust 99 is band 0, 100 to 299 band 1, 300 to 499
// band 2, and 500 band 3; December to February is season 3 and March starts season 0.
TEST_F(Navigator, ConditionsHoldByTheClockTheCardAndTheirParam) {
  // Param 4 of the trust kind holds without a card, and even a trust of 9999 does not reach it. In
  // the last two rows the kinds 9 and 0 and the touch condition block nothing, while one failed
  // part of day refuses the whole line.
  struct Case {
    const char* moment;
    std::string conditions;
    int32_t favor;
    int32_t injury;
    bool with_card;
    bool holds;
  } cases[] = {
      {"2030-01-01 02:59:00", "2,4", 0, 0, false, true},
      {"2030-01-01 03:00:00", "2,0", 0, 0, false, true},
      {"2030-01-01 03:00:00", "2,4", 0, 0, false, false},
      {"2030-01-01 18:59:00", "2,3", 0, 0, false, true},
      {"2030-01-01 19:00:00", "2,4", 0, 0, false, true},
      {"2030-05-31 12:00:00", "5,0", 0, 0, false, true},
      {"2030-06-01 12:00:00", "5,1", 0, 0, false, true},
      {"2030-11-30 12:00:00", "5,2", 0, 0, false, true},
      {"2030-12-01 12:00:00", "5,3", 0, 0, false, true},
      {"2030-02-28 12:00:00", "5,3", 0, 0, false, true},
      {"2030-03-01 12:00:00", "5,0", 0, 0, false, true},
      {"2030-03-01 12:00:00", "5,3", 0, 0, false, false},
      {"2030-01-01 12:00:00", "3,0", 99, 0, true, true},
      {"2030-01-01 12:00:00", "3,1", 100, 0, true, true},
      {"2030-01-01 12:00:00", "3,1", 299, 0, true, true},
      {"2030-01-01 12:00:00", "3,2", 300, 0, true, true},
      {"2030-01-01 12:00:00", "3,2", 499, 0, true, true},
      {"2030-01-01 12:00:00", "3,3", 500, 0, true, true},
      {"2030-01-01 12:00:00", "3,0", 100, 0, true, false},
      {"2030-01-01 12:00:00", "3,4", 9999, 0, true, false},
      {"2030-01-01 12:00:00", "3,4", 0, 0, false, true},
      {"2030-01-01 12:00:00", "4,0", 0, 0, true, true},
      {"2030-01-01 12:00:00", "4,1", 0, 2, true, true},
      {"2030-01-01 12:00:00", "4,0", 0, 2, true, false},
      {"2030-01-01 12:00:00", "4,2", 0, 2, true, false},
      {"2030-01-01 12:00:00", "9,1|0,5|1,3", 0, 0, false, true},
      {"2030-01-01 12:00:00", "1,3|2,0", 0, 0, false, false},
  };
  for (const Case& c : cases) {
    At(c.moment);
    const auto line = Line(1, 12, 101, "x", c.conditions);
    const auto card = Card(c.favor, c.injury);
    // Written through a reference by the call, so each row gets its own and a touch condition
    // cannot carry over to the next row.
    bool tap = false;
    EXPECT_EQ(NaviChara::IsSerifCondition(*line, c.with_card ? card.get() : nullptr, tap), c.holds)
        << c.moment << " " << c.conditions;
  }
  bool tap = false;
  // No tap has happened, yet the line holds: the check only flags it as a tap line, and the period
  // of 3 is counted later, when the navigator is tapped.
  EXPECT_TRUE(NaviChara::IsSerifCondition(*Line(1, 12, 101, "x", "1,3"), nullptr, tap));
  EXPECT_TRUE(tap) << "a TOUCH condition marks a tap line";
}

// The groups are added as 3, 1, 7 so that the order shown cannot come from the order of adding.
TEST_F(Navigator, GroupsShowInAscendingOrderAndWrapAround) {
  for (int32_t group : {3, 1, 7}) {
    navi->AddCommentData(group, 1, 12, 1, false, "Aoi", "group " + std::to_string(group), true, 100,
                         0);
  }
  navi->UpdateComment(-1);
  EXPECT_EQ(navi->_comment_order, 1);
  EXPECT_EQ(Text(), "group 1");
  // The sequence runs through the wrap from 7 to 1 and one step further, to show that the second
  // round goes on like the first.
  for (int32_t next : {3, 7, 1, 3}) {
    ASSERT_TRUE(ShowsGroup(next)) << "after the wait comes group " << next;
    EXPECT_EQ(Text(), "group " + std::to_string(next));
  }
  // A fresh navigator asked for group 5 starts at the smallest; after it, 5 leads to 7.
  navi->_comment_data.clear();
  // Clearing the data leaves the last shown group in place; -1 is the state of a navigator that
  // has shown none.
  navi->_comment_order = -1;
  navi->AddCommentData(1, 1, 12, 1, false, "Aoi", "one", true, 100000, 0);
  navi->AddCommentData(7, 1, 12, 1, false, "Aoi", "seven", true, 100000, 0);
  navi->UpdateComment(5);
  EXPECT_EQ(navi->_comment_order, 1);
  navi->UpdateComment(5);
  EXPECT_EQ(navi->_comment_order, 7);
  // A group whose weights are all 0 shows the empty comment.
  navi->_comment_data.clear();
  // The line asks for portrait 15, so the 12 checked below shows that a line of weight 0 reached
  // neither the window nor the portrait.
  navi->AddCommentData(2, 0, 15, 1, false, "Aoi", "never", true, 100, 0);
  navi->UpdateComment(-1);
  EXPECT_EQ(Text(), "");
  EXPECT_EQ(navi->GetChara(), 12) << "an empty line keeps the portrait";
  // gtest evaluates the streamed message only on failure, so front() is not called on an empty
  // list.
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

TEST_F(Navigator, TapLinesFireOnMultiplesOfTheirPeriod) {
  std::map<int32_t, std::vector<int>> fired;  // period -> taps that reacted
  for (int32_t period : {3, 1, 0, -1}) {
    // Storing new tap lines restarts the count, so each period is measured from its own tap 1.
    navi->SetTapCommentData({Line(10 + period, 15, 7, "tap", "1," + std::to_string(period))});
    for (int tap = 1; tap <= 9; ++tap) {
      // Puts 12 back before each tap, so a 15 afterwards comes from this tap alone. It must not
      // touch the tap count: if it did, period 3 would not fire on taps 3, 6 and 9.
      navi->SetChara(12, 0, 0, 1, false, false);
      Tap();
      if (navi->GetChara() == 15) fired[period].push_back(tap);
    }
  }
  EXPECT_EQ(fired[3], (std::vector<int>{3, 6, 9}));
  EXPECT_EQ(fired[1].size(), 9u);
  EXPECT_TRUE(fired[0].empty());
  EXPECT_TRUE(fired[-1].empty());
  // A line without conditions is never stored; the tap count restarts with new tap lines.
  navi->SetTapCommentData({Line(20, 15, 7, "plain")});
  EXPECT_TRUE(navi->_tap_comment_data.empty());
  EXPECT_EQ(navi->_tap_count, 0);
  // Taps are switched off before the line is stored. With period 1 the next tap would fire, but it
  // is not even counted.
  navi->set_is_tap(false);
  navi->SetTapCommentData({Line(21, 15, 7, "tap", "1,1")});
  Tap();
  EXPECT_EQ(navi->_tap_count, 0) << "taps off";
}

TEST_F(Navigator, OnlyTheHighestPriorityIsDrawnByWeightOnAFixedSeed) {
  // The last two arguments are priority and weight. The low line has the largest weight, 10
  // against 1 and 3, so it would win most draws if priorities were mixed. The faces 2, 3 and 4
  // tell the three lines apart.
  auto low = Line(1, 15, 7, "low", "1,1", "", 2, 10);
  auto a = Line(2, 15, 7, "a", "1,1", "", 5, 1);
  auto b = Line(3, 15, 7, "b", "1,1", "", 5, 3);
  a->_face = 2;
  b->_face = 3;
  low->_face = 4;
  navi->SetTapCommentData({low, a, b});
  // Seeded just before the loop, since any draw in between would shift the sequence and the repeat
  // below would differ.
  Common::SetRandSeed(1234);
  std::map<int32_t, int> faces;
  for (int i = 0; i < 400; ++i) {
    Tap();
    ++faces[navi->GetCharaBase()->GetFace()];
  }
  EXPECT_EQ(faces.count(4), 0u) << "priority 2 gives way to 5";
  // Weights 1 and 3 share 400 draws as 400 * 1/4 = 100 and 400 * 3/4 = 300. The margin of 30 is
  // about 3.5 standard deviations, and the seed keeps the outcome the same on every run.
  EXPECT_NEAR(faces[2], 100, 30);
  EXPECT_NEAR(faces[3], 300, 30);
  // The same seed draws the same lines.
  Common::SetRandSeed(1234);
  std::map<int32_t, int> again;
  for (int i = 0; i < 400; ++i) {
    Tap();
    ++again[navi->GetCharaBase()->GetFace()];
  }
  EXPECT_EQ(again, faces);
}

TEST_F(Navigator, ReactionsWithoutVoiceChangeThePortraitButNotTheText) {
  navi->AddCommentData(1, 1, 12, 1, false, "Aoi", "Taps: #TOUCH_COUNT#", true, 100000, 0);
  // Period 5 keeps the three taps below without a reaction while they still raise the count that
  // the text shows.
  navi->SetTapCommentData({Line(5, 15, 7, "quiet", "1,5")});
  Tap(3);
  navi->UpdateComment(-1);
  EXPECT_EQ(Text(), "Taps: 3");
  auto line = Line(6, 15, 7, "reaction text", "1,1");
  line->_face = 3;
  line->_dere_flg = 1;
  line->_action = static_cast<int32_t>(NaviChara::ACTION::HOP);
  // Called directly, so neither the tap count nor the line's condition decides whether it plays.
  navi->SetCommentReaction(*line);
  EXPECT_EQ(navi->GetChara(), 15);
  EXPECT_EQ(navi->GetCharaBase()->GetFace(), 3);
  EXPECT_TRUE(navi->GetCharaBase()->GetDere());
  // The face and the flags change in the call, but the hop offset is read after a frame has moved
  // it.
  h.Step();
  EXPECT_TRUE(navi->GetCharaBase()->GetTrans()->IsMoveOffset()) << "the hop";
  EXPECT_FALSE(navi->_reaction);
  EXPECT_EQ(Text(), "Taps: 3") << "the window keeps its text";
  // While a voiced reaction plays, group comments change only the text.
  navi->_reaction = true;
  navi->AddCommentData(2, 1, 12, 5, false, "Aoi", "second", true, 100000, 0);
  navi->UpdateComment(-1);
  EXPECT_EQ(Text(), "second");
  EXPECT_EQ(navi->GetChara(), 15);
  EXPECT_EQ(navi->GetCharaBase()->GetFace(), 3);
}

TEST_F(Navigator, ARefusedVoiceEndsTheReactionAtOnce) {
  auto line = Line(6, 15, 7, "voiced", "1,1", "15/3");
  line->_action = static_cast<int32_t>(NaviChara::ACTION::TREMBLE);
  navi->SetCommentReaction(*line);  // no sound manager: the voice is refused
  // No frame is stepped after the call, so the flag, the lips and the action are all settled
  // inside it. A line with no voice at all keeps its action, as the hop in the test above shows.
  EXPECT_FALSE(navi->_reaction);
  EXPECT_FALSE(navi->_mouse_anim);
  EXPECT_FALSE(navi->GetCharaBase()->GetMouthAnim());
  EXPECT_FALSE(navi->GetCharaBase()->GetTrans()->IsShake()) << "the action is none";
}

TEST_F(Navigator, TheListOfAPlaceTakesItsLinesAndTheHomeTakesHerTapLines) {
  auto store = SerifDataManager::GetInstance();
  // At the far end of the calendar, so no update of the list falls due during the test.
  store->_naviSerifDataManager._nextUpdateTime = DateTime::MaxValue();
  store->_naviSerifDataManager._serifDataList.Add(Line(1, 15, 102, "shop line"));
  store->_naviSerifDataManager._serifDataList.Add(Line(2, 15, 107, "present line"));
  navi->SetSerifForList(static_cast<int32_t>(NaviChara::PLACE_ID::SHOP), -1, nullptr);
  navi->UpdateComment(-1);
  EXPECT_EQ(Text(), "shop line");
  // Heroine 12 is passed, yet the line comes from the general list and is spoken by 15.
  navi->SetSerifForList(static_cast<int32_t>(NaviChara::PLACE_ID::PRESENT), 12, nullptr);
  navi->UpdateComment(-1);
  EXPECT_EQ(Text(), "present line") << "the heroine counts only at home and treatment";

  auto& own = store->_charaSerifDataManager._serifDataListDic[12];
  own.Add(Line(11, 12, 101, "home line"));
  // Of her three place-7 lines this one has both a touch condition and a voice. The next lacks the
  // voice and the last lacks the condition, so exactly one is stored below.
  own.Add(Line(12, 12, 7, "her tap line", "1,2", "12/5"));
  own.Add(Line(13, 12, 7, "no voice", "1,2"));
  own.Add(Line(14, 12, 7, "not a tap line", "", "12/6"));
  navi->SetSerifForList(static_cast<int32_t>(NaviChara::PLACE_ID::OWNER_ROOM), 12, nullptr);
  navi->UpdateComment(-1);
  EXPECT_EQ(Text(), "home line");
  ASSERT_EQ(navi->_tap_comment_data.size(), 1u);
  EXPECT_EQ(navi->_tap_comment_data[0].first, 12) << "her place-7 tap line joins";
  // The count is the period taken from "1,2".
  EXPECT_EQ(navi->_tap_comment_data[0].second.count, 2);
  // A place without tap lines keeps the previous ones.
  navi->SetSerifForList(static_cast<int32_t>(NaviChara::PLACE_ID::SHOP), -1, nullptr);
  EXPECT_EQ(navi->_tap_comment_data.size(), 1u);
  // The balloon shows the next group.
  auto* balloon = navi->_tap_message.get();
  ASSERT_NE(balloon, nullptr);
  EXPECT_EQ(balloon->GetDecisionState(), ButtonAction::State::NONE);
}

TEST_F(Navigator, TheBalloonShowsOnlyWhileSheHasSomethingToSay) {
  engine::SceneObject* balloon = navi->gameObject()->Find("Window");
  ASSERT_NE(balloon, nullptr);
  // Both the frame and the text object must be active up the tree, as either one alone would be
  // half a balloon.
  const auto shown = [&] {
    return balloon->activeInHierarchy() && navi->GetMessage()->gameObject()->activeInHierarchy();
  };
  EXPECT_FALSE(balloon->activeInHierarchy()) << "a heroine who only stands shows no empty balloon";
  navi->AddCommentData(1, 1, 12, 1, false, "Aoi", "group line", true, 100, 0);
  // The steps run in order on one navigator, each starting from what the last one left. The group
  // line is already stored at the first step, which shows that data alone opens nothing. The last
  // step shows and hides within one frame, and the hiding wins.
  struct Step {
    const char* what;
    std::function<void()> act;
    bool shown;
    std::string text;
  } steps[] = {
      {"portrait again", [&] { navi->SetChara(15, 0, 0, 1, false, false); }, false, ""},
      {"one-off line", [&] { navi->SetComment(*Line(1, 12, 18, "Captain!"), false, false); }, true,
       "Captain!"},
      {"hidden", [&] { navi->HideWindow(); }, false, ""},
      {"group comment", [&] { navi->UpdateComment(-1); }, true, "group line"},
      {"hidden after a comment",
       [&] {
         navi->UpdateComment(-1);
         navi->HideWindow();
       },
       false, ""},
  };
  for (const Step& step : steps) {
    step.act();
    h.Step();
    EXPECT_EQ(shown(), step.shown) << step.what;
    EXPECT_EQ(Text(), step.text) << step.what;
  }
}

TEST_F(Navigator, OneOffLinesRepeatOnlyWhenAskedAndTheRegistryHidesAll) {
  navi->SetComment(*Line(1, 12, 18, "Captain!"), false, false);
  EXPECT_EQ(Text(), "Captain!");
  EXPECT_TRUE(h.StepUntil([&] { return navi->GetMessage()->IsMessageWait(); }));
  // Typing has ended by now, so three more seconds give an unwanted repeat time to start.
  h.StepSeconds(3);
  EXPECT_FALSE(navi->IsRoutineRunning("AgainComment")) << "no repeat";
  navi->AddCommentData(1, 1, 12, 1, false, "Aoi", "again", true, 100, 0);
  navi->UpdateComment(-1);
  // A group comment is shown first because the repeat returns to the last one of those; the first
  // flag asks for it.
  navi->SetComment(*Line(2, 12, 18, "Once more"), true, false);
  EXPECT_TRUE(h.StepUntil([&] { return navi->IsRoutineRunning("AgainComment"); }));
  EXPECT_TRUE(h.StepUntil([&] { return Text() == "again"; })) << "the last group comment again";

  // Lips move while the window types and rest once it waits.
  navi->UpdateComment(-1);
  // The lips follow the window's typing state from frame to frame, so a step comes before each
  // look at them.
  h.Step();
  EXPECT_TRUE(navi->GetCharaBase()->GetMouthAnim());
  EXPECT_TRUE(h.StepUntil([&] { return navi->GetMessage()->IsMessageWait(); }));
  h.Step();
  EXPECT_FALSE(navi->GetCharaBase()->GetMouthAnim());

  ASSERT_EQ(NaviChara::RegisteredNavigators().size(), 1u);
  NaviChara::DisableChara();
  EXPECT_FALSE(navi->gameObject()->activeSelf());
  EXPECT_TRUE(NaviChara::RegisteredNavigators().empty());
  // The window hides and forgets its text.
  navi->ShowChara();
  navi->HideWindow();
  EXPECT_EQ(navi->GetMessage()->GetMessage(), "");
  // Means something only after ShowChara: under an inactive navigator the window would read as
  // hidden whatever HideWindow did.
  EXPECT_FALSE(navi->GetMessage()->gameObject()->activeInHierarchy());
}

TEST_F(Navigator, EffectsShowOneKindAFrameLaterAndHideTheOthers) {
  navi->StopEffectAll(false);
  EXPECT_FALSE(navi->_obj_effect) << "nothing made without the create flag";
  using EFFECT = NaviChara::EFFECT;
  auto* exp = navi->gameObject()->Find(NaviChara::EffectPath(EFFECT::EXP_UP));
  auto* favor = navi->gameObject()->Find(NaviChara::EffectPath(EFFECT::FAVOR_UP));
  ASSERT_TRUE(exp && favor);
  // Switched on by hand, so that SetEffect has another kind to hide.
  favor->SetActive(true);
  // The second round starts with the effect still on. It must go off in the call and come back a
  // frame later, which is what makes its word pop up again.
  for (int round = 0; round < 2; ++round) {
    navi->SetEffect(EFFECT::EXP_UP, false);
    EXPECT_FALSE(exp->activeSelf());
    EXPECT_FALSE(favor->activeSelf());
    h.Step();
    EXPECT_TRUE(exp->activeSelf()) << "round " << round;
    // Its word pops up over her and goes: no still word stays beside the screen.
    engine::SceneObject* word = exp->Find("label");
    ASSERT_TRUE(word);
    EXPECT_TRUE(word->activeInHierarchy()) << "round " << round;
    h.StepSeconds(2.0);
    EXPECT_FALSE(word->activeInHierarchy()) << "round " << round;
    EXPECT_TRUE(exp->activeSelf()) << "the effect itself stays until it is stopped";
  }
  navi->SetEffect(EFFECT::NONE, false);
  // Two frames cover the one-frame delay of an effect, so a late start would be seen.
  h.Step(2);
  EXPECT_FALSE(exp->activeSelf());
  EXPECT_FALSE(favor->activeSelf());
  // An empty list draws the empty line.
  const auto empty = NaviChara::LotSerifData({});
  // The result is a real object with id 0 and no text, so a caller can read it without a null
  // check.
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->_serif_id, 0);
  EXPECT_FALSE(empty->_serif);
}

TEST_F(Navigator, APlacementMovesTheNavigatorAndItsPortrait) {
  NaviChara::TransformSetup home;
  // Taken before anything moves, as it is the only record of the starting placement.
  home.SetupByNaviChara(*navi);
  NaviChara::TransformSetup page;
  page._localPosition = {1.0f, 2.0f, 0.0f};
  page._charaLocalPosition = {0.0f, -1.0f, 0.0f};
  page._charaLoaclScale = {0.5f, 0.5f};
  page.Execution(*navi);
  h.Step();
  EXPECT_FLOAT_EQ(navi->gameObject()->localPosition().x, 1.0f);
  // World height: 2.0 of the navigator plus -1.0 of the portrait inside it gives 1.0.
  EXPECT_FLOAT_EQ(navi->GetCharaBase()->gameObject()->position().y, 1.0f);
  EXPECT_FLOAT_EQ(navi->GetCharaBase()->GetRate().x, 0.5f);
  home.Execution(*navi);
  h.Step();
  EXPECT_FLOAT_EQ(navi->gameObject()->localPosition().x, 0.0f);
  // The test does not set 0.8 itself; it is the scale that SetupByNaviChara read at the start and
  // Execution put back.
  EXPECT_FLOAT_EQ(navi->GetCharaBase()->GetRate().x, 0.8f);
}

}  // namespace
