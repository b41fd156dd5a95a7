#include "league/select/LeagueSelectScene.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "league/select/Main_League2Select.h"

namespace League2Select {

void RegisterLeagueSelectScene() {
  engine::RegisterScene(Main_League2Select::SCENE_NAME, [] {
    // Without its layout (logged) the scene still runs, showing no window.
    engine::SceneObject* root = engine::Instantiate(Main_League2Select::SCENE_TEMPLATE);
    if (!root) root = engine::CreateObject("League2SelectManager");
    root->AddComponent<Main_League2Select>();
  });
}

}  // namespace League2Select
