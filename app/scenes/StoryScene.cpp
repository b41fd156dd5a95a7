/*
 * Registers the story player and one of two scenario selections, chosen by the config, and queues
 * the configured story to start from the home.
 */
#include "app/scenes/StoryScene.h"

#include <string>

#include "app/run/AtHome.h"
#include "story/player/AdvManager.h"
#include "story/player/StdAdv.h"
#include "story/select/ScenarioSelect2Manager.h"
#include "story/select/older/ScenarioSelectManager.h"
#include "ui/scene/FadeManager.h"

namespace app {

void RegisterStoryScene(const AppConfig& config) {
  Adv::RegisterAdvScene();
  if (config.older_scenario_select)
    Scenario::RegisterOlderScenarioSelectScene();
  else
    Scenario2::RegisterScenarioSelectScene();
  if (config.story.empty()) return;
  // The callback keeps its own copy of the id, so it does not depend on config still existing when
  // it runs.
  RunOnceAtHome([story = config.story] {
    Adv::StdAdv::LoadLevel(story, std::string(FadeManager::kHomeScene), 0.2f, -0.2f);
  });
}

}  // namespace app
