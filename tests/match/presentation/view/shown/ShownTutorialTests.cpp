// The opening tutorial's match as the program shows it: the scene asks the tutorial start
// request, the screen's instruction overlays "t05-1" to "t05-14" come one after another, each
// closed by a touch, the script's presses reach the screen's buttons, and the match ends in
// the result scene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/record/Json.h"
#include "match/presentation/view/LeagueMatchView.h"
#include "match/presentation/view/LeagueMatchViewAttach.h"
#include "tests/match/presentation/view/shown/ShownViewFixture.h"
#include "tests/match/scene/OpeningRunning.h"
#include "tests/match/sim/SkillFixtures.h"

namespace LeagueGame2 {
namespace {

class ShownTutorialTest : public ShownViewTest {
 protected:
  // The overlay shown now, "" when none.
  std::string ShownOverlay() {
    auto* attach = scene ? scene->gameObject()->GetComponent<LeagueMatchViewAttach>() : nullptr;
    LeagueMatchView* view = attach ? attach->GetView() : nullptr;
    MatchTutorialView* tutorial = view ? view->GetTutorialView() : nullptr;
    engine::SceneObject* root = tutorial ? tutorial->GetRoot() : nullptr;
    if (!root || !root->activeInHierarchy()) return "";
    for (engine::SceneObject* child : root->children()) {
      if (child->activeSelf()) return child->name();
    }
    return "";
  }
};

TEST_F(ShownTutorialTest, TheOverlaysComeInTurnEachClosedByATouchUpToTheResult) {
  const testing::OpeningRunning opening;
  Dict answer = testing::StartResponse(31, 11);
  answer.Set("res_code", 0);
  server.Answer(testing::ServerPath(LeagueRequestPath::START_TUTORIAL),
                Json::Write(Value(answer), Json::BoolText::Literals));
  LeagueGame2* game = Load();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(game->GetPitch().IsTutorial());
  // The shot lesson's special shot: the kick-off taker, who becomes the shooter, owns one.
  const auto skill = testing::ActiveSkill(700, SkillDataActive::SKILL_TYPE::SHOOT, 1, 5, "Comet");
  game->GetPitch().GetPlayerAry()[10]->SetSkillList({skill});
  EXPECT_EQ(server.Calls(testing::ServerPath(LeagueRequestPath::START_TUTORIAL)).size(), 1u);
  std::vector<std::string> shown;
  // Each overlay waits for a touch anywhere: a tap over the pitch's top, where no button lies.
  ASSERT_TRUE(testsupport::StepUntilPaced(h, [&] {
    const std::string now = ShownOverlay();
    if (!now.empty()) {
      if (shown.empty() || shown.back() != now) shown.push_back(now);
      h.TapAt({569.0f, 600.0f});
    }
    return engine::ActiveSceneName() == LeagueGame2::SCENE_RESULT && !FadeManager::isFade();
  })) << (shown.empty() ? std::string("no overlay") : shown.back());
  std::vector<std::string> want;
  for (int k = 1; k <= 14; ++k) want.push_back("t05-" + std::to_string(k));
  EXPECT_EQ(shown, want);
  EXPECT_EQ(server.Calls(testing::ServerPath(LeagueRequestPath::RESULT)).size(), 1u);
  EXPECT_TRUE(server.Calls(testing::ServerPath(LeagueRequestPath::END_FIRST_HALF)).empty());
}

}  // namespace
}  // namespace LeagueGame2
