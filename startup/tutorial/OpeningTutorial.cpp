/*
 * Maps the account's opening step to the next scene and starts the switch to it. GetSceneName asks
 * NextStepOf for the scenario and scene, then hands both to the installed loader or loads the
 * scene through FadeManager. The loader must therefore be set before a step with a scenario comes
 * up, or that scenario is skipped.
 */
#include "startup/tutorial/OpeningTutorial.h"

#include "data/user/UserData.h"
#include "engine/io/Log.h"
#include "match/scene/game/LeagueGame2.h"
#include "ui/scene/FadeManager.h"

namespace {

OpeningTutorial::StoryLoader& Loader() {
  static OpeningTutorial::StoryLoader loader;
  return loader;
}

}  // namespace

void OpeningTutorial::SetStoryLoader(StoryLoader loader) {
  Loader() = std::move(loader);
}

OpeningTutorial::NextStep OpeningTutorial::NextStepOf(int32_t step) {
  const std::string match = LeagueGame2::LeagueGame2::GetSceneName();
  if (step < 1) return {TutorialScenerio1, match};
  // Steps 1 and 2 go to the match without the scenario; step 0 plays it first.
  if (step < 3) return {"", match};
  switch (step) {
    case 3:
      return {"", "league_result"};
    case 4:
      return {"", "treatment"};
    case 5:
      return {"", "tutorial_chara"};
    case 6:
      return {TutorialScenerio2, "ownerroom"};
    default:
      return {};
  }
}

bool OpeningTutorial::IsNowOpening() const {
  return UserData::GetOpeningStep() < static_cast<int32_t>(OpeningTutorialStep::End);
}

void OpeningTutorial::SetStartOpeningStep(int32_t step) {
  UserData::SetOpeningStep(step);
}

std::string OpeningTutorial::GetSceneName() {
  const NextStep next = NextStepOf(UserData::GetOpeningStep());
  if (next.scene.empty()) return {};
  constexpr float fade = FadeManager::FADE_SPEED_DEF;
  if (!next.scenario.empty()) {
    if (Loader()) {
      // The loader also loads the scene, so returning here keeps LoadLevel from starting a second
      // switch.
      Loader()(next.scenario, next.scene, fade, -fade);
      return {};
    }
    engine::LogWarning("OpeningTutorial: no story scenes; scenario " + next.scenario +
                       " is left out");
  }
  FadeManager::GetInstance()->LoadLevel(next.scene, fade, -fade, false);
  return {};
}
