/*
 * Registers the story player's scene and, when the config names a story, checks on each tick
 * whether the home is ready to start it.
 */
#include "app/StoryScene.h"

#include <memory>

#include "app/HomeScene.h"
#include "core/game/GameMgr.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "story/player/AdvManager.h"
#include "story/player/StdAdv.h"
#include "ui/scene/FadeManager.h"

namespace app {

void RegisterStoryScene(const AppConfig& config) {
  Adv::RegisterAdvScene();
  if (config.story.empty()) return;
  engine::Engine* engine = engine::Engine::Current();
  if (!engine) return;
  // Shared through a pointer so that every copy of the ticker function sees the same flag.
  auto started = std::make_shared<bool>(false);
  const std::string story = config.story;
  engine->AddTicker(0, [started, story] {
    // IsCreated is tested before GetInstance, so this check does not create a game manager. After
    // the start, `started` ends each later tick at once.
    if (*started || engine::ActiveSceneName() != kHomeSceneV5 || FadeManager::isFade() ||
        !GameLib::GameMgr::IsCreated() || !GameLib::GameMgr::GetInstance()->IsStartupOK()) {
      return;
    }
    *started = true;
    Adv::StdAdv::LoadLevel(story, std::string(FadeManager::kHomeScene), 0.2f, -0.2f);
  });
}

}  // namespace app
