// Registers the team-edit scene with its screen.

#include "app/scenes/TeamSelectScene.h"

#include <memory>

#include "team/edit/scene/TeamSelectManager.h"
#include "team/screen/TeamScreenPart.h"

namespace app {

void RegisterTeamSelectScene() {
  Team::RegisterTeamSelectScene([](Team::TeamSelectManager& manager) {
    manager.AddScreen(std::make_unique<Team::TeamScreenPart>());
  });
}

}  // namespace app
