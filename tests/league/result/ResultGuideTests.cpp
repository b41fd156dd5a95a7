// The result scene's guide: the opening tutorial's speech and overlays through the score,
// growth and reward steps, the navigator figure, the formation pop-ups and the back-to-title
// window of the scene's back key.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/deck/FormationMasterData.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"
#include "league/result/ResultTutorialHooks.h"
#include "league/result/windows/ResultStepWindows.h"
#include "league/result/windows/TutorialSpeech.h"
#include "match/scene/tutorial/TutorialHooks.h"
#include "tests/league/result/ResultFixture.h"
#include "foundation/common/Common.h"
#include "ui/control/ButtonAction2.h"
#include "ui/window/YesNoWindow.h"

namespace resulttest {
namespace {

using namespace League2Result;

// Keeps the overlay pages the scene asked for; each overlay is a plain object.
class RecordingOverlay : public ResultTutorialHooks {
 public:
  // Pages pile up in the order the scene asks for them, so the last entry is the frame asked for
  // latest; nothing takes a page out when its frame goes.
  engine::SceneObject* StartOverlay(std::string_view text) override {
    pages.emplace_back(text);
    return engine::CreateObject("Overlay");
  }
  bool UpdateOverlay(engine::SceneObject& /*overlay*/) override { return false; }
  std::vector<std::string> pages;
};

// Answers that the opening tutorial is running and keeps each step the scene stores, so a test can
// check both the step and the moment it is stored.
class Opening : public LeagueGame2::TutorialHooks {
 public:
  bool IsNowOpening() const override { return true; }
  void SetStartOpeningStep(int32_t step) override { steps.push_back(step); }
  std::vector<int32_t> steps;
};

class ResultGuide : public ResultTest {
 protected:
  // The installs outlive a single test, so both are undone here, and before the base class takes
  // the engine down.
  void TearDown() override {
    ResultTutorialHooks::Install(nullptr);
    LeagueGame2::TutorialHooks::Install(nullptr);
    ResultTest::TearDown();
  }
  // Call this before Open(), so the hooks are in place when the scene starts. The fixture shares
  // ownership of both objects, which lets a test read what they recorded while the scene uses
  // them.
  void StartOpening() {
    opening = std::make_shared<Opening>();
    overlay = std::make_shared<RecordingOverlay>();
    LeagueGame2::TutorialHooks::Install(opening);
    ResultTutorialHooks::Install(overlay);
  }
  engine::SceneObject* Root() const { return manager->gameObject(); }
  std::string Line() const { return TextAt(Root(), "SDChara/fukidashi_tutorial/text_hotaru1"); }
  // An object under a hidden parent counts as not showing, and so does a path that finds nothing.
  // An EXPECT_FALSE on this therefore also passes for a misspelt path, so check a new path with a
  // true case as well.
  bool Showing(const std::string& path) const {
    engine::SceneObject* obj = Root()->Find(path);
    return obj && obj->activeInHierarchy();
  }
  // Waits for the line, then taps the secretary's mask.
  void TapThrough(const std::string& line) {
    // Both conditions must hold in the same frame, since the text alone does not show that the
    // mask is there to take the tap. A failed ASSERT leaves only this helper, and the calling test
    // goes on with its next line.
    ASSERT_TRUE(h.StepUntil([&] { return Line() == line && Showing("SDChara/Mask"); })) << line;
    ASSERT_TRUE(h.TapOn(std::string(kRoot) + "SDChara/Mask")) << line;
  }
  // An empty string stands for no page yet, so a comparison with a real page fails instead of
  // reading from an empty vector.
  std::string LastPage() const { return overlay->pages.empty() ? "" : overlay->pages.back(); }
  float FigureY() const { return Root()->Find("SDChara")->localPosition().y; }

  std::shared_ptr<Opening> opening;
  std::shared_ptr<RecordingOverlay> overlay;
};

// The page is compared as a whole string, so the line breaks, the member order and the lack of
// blanks all count.
constexpr const char* kNextButtonPage =
    "[\r\n{\"scene\":\"league2_result\",\"dispType\":1,\"waitFrame\":0,\"focusPos\":\"0,-2.13\","
    "\"sizeWH\":\"3,1\",\"isCircle\":1,\"isScreenTap\":0,\"isShowArrow\":1,\"isNaviShow\":0,"
    "\"isDark\":1,\"naviId\":0,\"arrowType\":1}\r\n]";
constexpr const char* kFanPanelPage =
    "[\r\n{\"scene\":\"league2_result\",\"dispType\":1,\"waitFrame\":10,"
    "\"focusPos\":\"-3.55,0.26\",\"sizeWH\":\"3.4,2.4\",\"isCircle\":0,\"isScreenTap\":0,"
    "\"isShowArrow\":0,\"isNaviShow\":0,\"naviPos\":\"\",\"isNaviRight\":1,\"naviMsg\":\"\"}\r\n]";

// The quotes around the value are part of the search, so the match is on the whole value:
// "3.53,0.26" is not found in a page focused on "-3.53,0.26".
bool Frames(const std::string& page, const std::string& focus) {
  return page.find("\"focusPos\":\"" + focus + "\"") != std::string::npos;
}

// Compares the builders' text directly, without a scene. The long walk below uses the same
// constants, so a change in the page format shows up here first, apart from any fault in the
// steps.
TEST(ResultTutorialPages, OverlayPagesKeepTheirMemberOrderWithoutBlanks) {
  EXPECT_EQ(TutorialOverlayText::NextButton(), kNextButtonPage);
  EXPECT_EQ(TutorialOverlayText::Focus("-3.55,0.26", "3.4,2.4"), kFanPanelPage);
}

// One walk through the whole tutorial, since each step starts from the state the one before left.
// TapThrough fails when a line is missing or changed, so the list of calls is also the expected
// script.
TEST_F(ResultGuide, TheOpeningTutorialTalksThroughScoreGrowthAndRewardsThenLeavesForTreatment) {
  StartOpening();
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Shows<SubWnd1>());
  const int tutorial_layer = engine::Layers::NameToLayer("TutorialSprite");

  // Score: eight lines; the three panels are framed in turn, then the frame goes.
  TapThrough("The match is over.\nLet me explain the results.");
  TapThrough("In a match, you earn Fans, Gold and EXP.");
  // The first frame comes with the third line, after two lines without one. The exact count of 1
  // shows that nothing was framed earlier.
  ASSERT_TRUE(h.StepUntil([&] { return overlay->pages.size() == 1; }));
  EXPECT_EQ(LastPage(), kFanPanelPage);
  // While a panel is framed the figure sits on the tutorial layer; it has to be back on the
  // default layer once the frame is gone, which is checked at the sixth line.
  EXPECT_EQ(Root()->Find("SDChara/SD")->layer(), tutorial_layer);
  // A tap moves on to the next line at once.
  TapThrough("You can trade Fans for voting tickets for\nthe popularity contest!");
  // Read without stepping further, because the tap on the Fans line already brings the Gold line
  // and its frame. The same holds for the EXP frame after the next tap.
  EXPECT_TRUE(Frames(LastPage(), "0,0.26"));
  TapThrough("Use Gold profits for building upgrades\nor in the Shop.");
  EXPECT_TRUE(Frames(LastPage(), "3.53,0.26"));
  TapThrough("EXP is needed to level up your players.");
  // Matches only the start of the sixth line and does not tap, so the missing frame and the
  // restored layer are checked while that line is still up.
  ASSERT_TRUE(h.StepUntil([&] { return Line().rfind("Use Gold for buildings", 0) == 0; }));
  EXPECT_EQ(manager->GetSceneTutorial(), nullptr) << "the frame goes before the sixth line";
  EXPECT_EQ(Root()->Find("SDChara/SD")->layer(), engine::Layers::NameToLayer("Default"));
  TapThrough("Use Gold for buildings to increase your\npost-match bonuses.");
  TapThrough("We'll explain more when you visit the\nCompany menu.\u266a");
  TapThrough("Next is MVP. The Most Valuable Player is\nthe player who contributed most.");
  // The button shows only after the eighth line has been tapped away; by then the figure is hidden
  // and the frame has moved to the button.
  ASSERT_TRUE(h.StepUntil([&] { return Showing("GameEndSet 1/Scene/btn_next"); }));
  EXPECT_EQ(LastPage(), kNextButtonPage);
  EXPECT_FALSE(Showing("SDChara"));
  ASSERT_TRUE(h.TapOn(std::string(kRoot) + "GameEndSet 1/Scene/btn_next"));
  ASSERT_TRUE(Shows<SubWnd2>());
  EXPECT_EQ(manager->GetSceneTutorial(), nullptr);

  // Growth: the MVP line, the others' line pair with the frame on next, then the injury
  // lines over the label (the tutorial always passes through it).
  TapThrough("MVPs get a bigger share of the team's\nEXP winnings.");
  // Then the MVP's own pop-up and the owner's panel, each waiting for its tap.
  ASSERT_TRUE(PassGrowthPopUpsUntil(
      [&] { return Line() == "Of course the others get EXP too!" && Showing("SDChara/Mask"); }));
  // The wait above stops with this line still on screen, because the pop-up helper does not tap
  // the secretary's mask. The tap is therefore still to be made here.
  TapThrough("Of course the others get EXP too!");
  TapThrough("Be sure to play lots of matches and get\nlots of EXP for your players. \u266a");
  ASSERT_TRUE(h.StepUntil([&] { return Showing("CharaConfirmSet/Scene/btn_next"); }));
  EXPECT_EQ(LastPage(), kNextButtonPage);
  ASSERT_TRUE(h.TapOn(std::string(kRoot) + "CharaConfirmSet/Scene/btn_next"));
  EXPECT_EQ(manager->GetSceneTutorial(), nullptr);
  // The next button does not lead straight to the rewards: the injury lines run first, with the
  // mask raised to the effect layer, and the reward window becomes active only after the fourth of
  // them.
  ASSERT_TRUE(h.StepUntil([&] { return Line() == "Uh-oh, it looks like someone's gotten hurt."; }));
  EXPECT_EQ(Root()->Find("SDChara/Mask")->layer(), engine::Layers::NameToLayer("Effect"));
  EXPECT_FALSE(Shows<SubWnd3>());
  TapThrough("Uh-oh, it looks like someone's gotten hurt.");
  TapThrough("Every player has a Condition. The lower it\ngets, the more likely it is they'll get "
             "hurt.");
  TapThrough("You can't start a match with an injured\nplayer on your team!");
  TapThrough("Fortunately, you can heal an injured player.\nWe'll explain that later. \u266a");
  ASSERT_TRUE(h.StepUntil([&] { return Shows<SubWnd3>(); }));
  // The mask's layer must be put back before the reward lines, which use the same mask.
  EXPECT_EQ(Root()->Find("SDChara/Mask")->layer(), engine::Layers::NameToLayer("Default"));

  // Rewards: the first two icons framed, then next, which stores the opening step.
  TapThrough("You got some chocolate and a training\npanel as a match reward.");
  EXPECT_TRUE(Frames(LastPage(), "-1.33,1.31"));
  TapThrough("This is a Shoot training panel. It's an item\nyou can use to train your players.");
  EXPECT_TRUE(Frames(LastPage(), "-0.01,1.31"));
  TapThrough("Chocolate is an item used to raise your\nplayers' Trust.");
  // Waits for the frame on the button and for the hidden figure together, since either one alone
  // could be seen before the step is ready for its tap.
  ASSERT_TRUE(h.StepUntil([&] { return LastPage() == kNextButtonPage && !Showing("SDChara"); }));
  EXPECT_FALSE(Showing("SDChara/fukidashi_reward_confirm"));
  // The step must not be stored while the rewards are still being explained. Only the tap on next
  // stores it, and exactly once, as the one-entry comparison below shows.
  EXPECT_TRUE(opening->steps.empty());
  ASSERT_TRUE(h.TapOn(std::string(kRoot) + "RewardConfirmSet/Scene/btn_next"));
  EXPECT_EQ(Next(), "treatment");
  EXPECT_EQ(opening->steps, (std::vector<int32_t>{OPENING_STEP_GAME_RESULT}));
  EXPECT_EQ(manager->GetSceneTutorial(), nullptr);
}

// Opens the scene once for a win and once for a loss in the same test, then drives the climb by
// hand on the second scene.
TEST_F(ResultGuide, OutsideTheTutorialTheFigureCheersOrSulksAndClimbsBackWithTheFooter) {
  struct Case {
    int result;
    const char* shown;
    const char* hidden;
  };
  for (const Case& c : {Case{1, "SDChara/animation_root", "SDChara/lose_sora(負けた時)"},
                        Case{0, "SDChara/lose_sora(負けた時)", "SDChara/animation_root"}}) {
    std::string answer = kLeagueAnswer;
    const std::string from = R"("result": 1,)";
    // Only the match result changes. The search text ends in a comma and includes the closing
    // quote of the key, so longer keys that begin with the same word are not hit.
    answer.replace(answer.find(from), from.size(),
                   "\"result\": " + std::to_string(c.result) + ",");
    server.Answer(kResultPath, answer);
    ASSERT_TRUE(Open()) << c.result;
    EXPECT_TRUE(Showing("SDChara/SD")) << c.result;
    EXPECT_TRUE(Showing(c.shown)) << c.result;
    EXPECT_FALSE(Showing(c.hidden)) << c.result;
    EXPECT_FALSE(Showing("SDChara/Mask")) << c.result;
    // The figure starts at its low place while the score step shows, and the climb tested below
    // begins from there.
    EXPECT_FLOAT_EQ(FigureY(), Main_League2Result::SD_CHARA_LOW_Y) << c.result;
    // The owners' levels: the number after the header's "Lv." caption.
    EXPECT_EQ(TextAt(Root(), "GameEndSet 1/Scene/header/left/text_lv"), "Lv.");
    EXPECT_EQ(TextAt(Root(), "GameEndSet 1/Scene/header/right/_dytext_ownerLv"), "6");
    ASSERT_TRUE(h.StepUntil([&] { return Showing("GameEndSet 1/Scene/btn_next"); }));
    ASSERT_TRUE(h.TapOn(std::string(kRoot) + "GameEndSet 1/Scene/btn_next"));
    // This matters for the loss, where the sulking figure was showing until the tap; for the win
    // it simply stays as it was.
    EXPECT_TRUE(Showing("SDChara/animation_root")) << "leaving the score step cheers";
    EXPECT_FALSE(Showing("SDChara/lose_sora(負けた時)"));
  }

  // 0.05 a frame from the low place: six moves, the first as the climb starts.
  manager->StartRoutine(manager->UpdateSDCharaPos());
  // Starting the routine makes the first move, so four frames make five moves, 0.25 in all, which
  // is still short of the goal. The fifth frame brings the sixth move.
  h.Step(4);
  EXPECT_LT(FigureY(), 0.0f);
  h.Step();
  // Compared exactly, not as a near float: the climb has to end on 0 itself, and another test
  // waits for that very value.
  EXPECT_EQ(FigureY(), 0.0f);
  engine::SceneObject* figure = Root()->Find("SDChara");
  figure->SetLocalPosition({figure->localPosition().x, 0.1f, 0.0f});
  manager->StartRoutine(manager->UpdateSDCharaPos());
  h.Step(3);
  EXPECT_FLOAT_EQ(FigureY(), 0.1f) << "a figure at or above its place stays";
}

// Sets the windows directly instead of playing through the earlier steps, so only the balloon
// changes of these two steps are tested.
TEST_F(ResultGuide, TheRewardAndRentalStepsSwapTheSecretarysBalloons) {
  ASSERT_TRUE(Open());
  manager->SetActiveSubWnd(manager->GetSubWnd<SubWnd3>());
  // The reward balloon is checked only after the step's startup has ended. The rental step's swap
  // is checked right after the switch, with no frame in between.
  ASSERT_TRUE(h.StepUntil([&] { return manager->GetSubWnd<SubWnd3>()->IsStartupEnd(); }));
  EXPECT_TRUE(Showing("SDChara/fukidashi_reward_confirm"));
  EXPECT_FALSE(Showing("SDChara/fukidashi_friend_request"));
  manager->SetActiveSubWnd(manager->GetSubWnd<SubWnd4>());
  EXPECT_FALSE(Showing("SDChara/fukidashi_reward_confirm"));
  EXPECT_TRUE(Showing("SDChara/fukidashi_friend_request"));
  // Once the rental gauge has run the figure climbs back above the footer.
  ASSERT_TRUE(h.StepUntil([&] { return FigureY() == 0.0f; }));
}

// Both owner levels are 4, so the pop-ups come from the unlocked list alone and need no level-up.
// The id without a row stands between two good ones, which shows that it is skipped and does not
// end the chain.
TEST_F(ResultGuide, EachUnlockedFormationWithARowGetsItsPopUpInOrder) {
  ASSERT_TRUE(GameLib::FormationMasterData::SetData(
                  Dict{{"0", Value(Dict{{"formation_id", Value("9901")}, {"type", Value("4-4-2")}})},
                       {"1", Value(Dict{{"formation_id", Value("9902")}, {"type", Value("3-5-2")}})}})
                  .ok());
  server.Answer(kResultPath,
                AnswerWithEtc(
                    R"({\"before_lv\":4,\"after_lv\":4,\"unlock_formation_ids_str\":\"9901,9999,9902\"})"));
  ASSERT_TRUE(Open());
  manager->SetActiveSubWnd(manager->GetSubWnd<SubWnd4>());
  // The way on shows once the rental gauge has run.
  ASSERT_TRUE(h.StepUntil([&] { return Showing("FriendRequestSet 2/Scene/btn_go_league"); }));
  ASSERT_TRUE(h.TapOn(std::string(kRoot) + "FriendRequestSet 2/Scene/btn_go_league"));
  engine::SceneObject* pop_up = Root()->Find("owner_lvup_formationRelease");
  std::vector<std::string> shown;
  // No tap is sent, so the pop-ups have to pass by themselves until the scene is gone. One object
  // is used for all of them, and a new text marks the next one; two formations of the same type in
  // a row would be noted once.
  ASSERT_TRUE(StepUntil([&] {
    // Must come first: the pop-up belongs to the scene, and its pointer may not be used once the
    // manager has gone.
    if (!manager) return true;
    const std::string text = TextAt(pop_up, "animation_base/text_action");
    if (pop_up->activeSelf() && (shown.empty() || shown.back() != text)) shown.push_back(text);
    return false;
  }));
  // Formation 9999 has no row: no pop-up for it.
  EXPECT_EQ(shown, (std::vector<std::string>{"4-4-2", "3-5-2"}));
  // Two pop-ups still lead to a single end report.
  EXPECT_EQ(server.Calls(kEndPath).size(), 1u);
}

TEST_F(ResultGuide, TheBackKeyOpensTheBackToTitleWindowAboveTheTutorialAndYesSkipsTheReport) {
  StartOpening();
  ASSERT_TRUE(Open());
  // Called directly, without a key press, to see the window the scene opens during the tutorial
  // and the layer it is put on.
  manager->BackButtonFuncSub();
  auto* window = engine::FindObjectOfType<WindowBackToTitle>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->gameObject()->layer(), engine::Layers::NameToLayer("Loading"));
  // The first window has to be gone before the second half, or the later search by type could find
  // it in place of the new one.
  engine::Destroy(window->gameObject());
  h.Step(2);

  LeagueGame2::TutorialHooks::Install(nullptr);
  // A bare marker scene under this name gives the way back to the title something to load.
  engine::RegisterScene("_common", [] { engine::CreateObject("Boot"); });
  ASSERT_TRUE(Open());
  h.Step(2);
  h.PressBack();
  h.Step(2);
  window = engine::FindObjectOfType<WindowBackToTitle>();
  ASSERT_NE(window, nullptr) << "the back key with no window open asks about the title";
  EXPECT_NE(window->gameObject()->layer(), engine::Layers::NameToLayer("Loading"));
  // Runs the button's action directly, so the test does not depend on where the window places it.
  Common::GetFindGameObj(window->gameObject(), "button_yes")->GetComponent<ButtonAction2>()->Action();
  // The reference turns false when the manager is destroyed, which tells that the result scene was
  // left.
  ASSERT_TRUE(StepUntil([&] { return !manager; }));
  EXPECT_TRUE(server.Calls(kEndPath).empty()) << "the title road sends no end report";
}

}  // namespace
}  // namespace resulttest
