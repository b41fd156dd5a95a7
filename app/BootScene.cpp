#include "app/BootScene.h"

#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/Templates.h"
#include "engine/World.h"

namespace app {

void PlaceholderManager::Awake() {
  if (!engine::Instantiate(kPlaceholderTemplate, gameObject()))
    engine::LogError(std::string("boot: cannot show the placeholder screen '") +
                     kPlaceholderTemplate + "'");
}

void RegisterBootScene(const AppConfig& config) {
  engine::RegisterScene(kBootScene, [config] {
    engine::SceneObject* root = engine::CreateObject("CommonManager");
    root->AddComponent<PlaceholderManager>()->SetConfig(config);
  });
}

}  // namespace app
