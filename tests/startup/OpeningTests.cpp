// The opening's steps, what the caution scene decides, and which launch links ask for push
// consent.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/user/UserData.h"
#include "startup/caution/CautionManager.h"
#include "startup/tutorial/OpeningTutorial.h"

namespace {

using Caution::CautionManager;

// Three table-driven tests pin down decisions made from plain inputs: where an opening step leads,
// what the caution scene does next, and which launch link ids ask for push consent. The last two
// hand their inputs straight to static functions. The first also goes through shared state: it
// stores each step in UserData, asks the OpeningTutorial singleton about it, and puts the defaults
// back at the end.
TEST(OpeningSteps, EachStepLeadsToItsSceneAndStepsSevenToNineLeadNowhere) {
  struct Case {
    int32_t step;
    const char* scenario;
    const char* scene;
    bool opening;
  } cases[] = {
      {-1, "90010001", "league_game2", true},
      {0, "90010001", "league_game2", true},
      {1, "", "league_game2", true},
      {2, "", "league_game2", true},
      {3, "", "league_result", true},
      {4, "", "treatment", true},
      {5, "", "tutorial_chara", true},
      {6, "90010002", "ownerroom", true},
      {7, "", "", true},
      {9, "", "", true},
      {10, "", "", false},
      {100, "", "", false},
  };
  for (const Case& c : cases) {
    const OpeningTutorial::NextStep next = OpeningTutorial::NextStepOf(c.step);
    EXPECT_EQ(next.scenario, c.scenario) << c.step;
    EXPECT_EQ(next.scene, c.scene) << c.step;
    // IsNowOpening takes no step, so the step has to be stored before the question is asked.
    UserData::SetOpeningStep(c.step);
    EXPECT_EQ(OpeningTutorial::GetInstance()->IsNowOpening(), c.opening) << c.step;
  }
  // A plain TEST has no fixture to restore the stored step, and without this the last row's 100
  // would stay for later tests.
  UserData::ResetToDefaults();
}

TEST(OpeningSteps, TheCautionDecisionTakesTheFirstRowThatApplies) {
  using D = CautionManager::Decision;
  const std::optional<std::string> msg = "Welcome", none, empty = "";
  struct Case {
    const char* label;
    std::optional<std::string> mng;
    bool read;
    int32_t step;
    bool in_play;
    D expected;
  } cases[] = {
      {"an unread message first", msg, false, 1, true, D::ManagementMessage},
      {"a read message skipped", msg, true, 1, true, D::Opening},
      {"an empty message is none", empty, false, 10, false, D::LoginBonusOrHome},
      {"steps 7 to 9 fall through", none, false, 8, true, D::UnfinishedMatch},
      {"step 9, no match", none, false, 9, false, D::LoginBonusOrHome},
      {"after the opening, a match in play", none, false, 100, true, D::UnfinishedMatch},
      {"otherwise home", none, false, 10, false, D::LoginBonusOrHome},
  };
  // The first two rows differ in the read flag alone: step 1 with a match in play gives Opening,
  // so the opening outranks the match.
  for (const Case& c : cases)
    EXPECT_EQ(CautionManager::Decide(c.mng, c.read, c.step, c.in_play), c.expected) << c.label;
}

TEST(OpeningSteps, PushConsentIsForLaunchLinkIdsFrom2000To2999) {
  // "20x0" shows that a leading number is not enough, and a missing id is refused like an empty
  // one.
  const std::vector<std::pair<std::optional<std::string>, bool>> cases = {
      {"2000", true},  {"2999", true}, {"1999", false},      {"3000", false},
      {"20x0", false}, {"", false},    {std::nullopt, false}};
  for (const auto& [id, push] : cases)
    EXPECT_EQ(CautionManager::IsPushLinkId(id), push) << id.value_or("<none>");
}

}  // namespace
