// The placeholder layout of the team-edit screen, built in code while its scene art is not
// shipped: the mode and position-change buttons, the three right-hand lists with their list
// cameras, the detail panel, the event point button and window, the team-battle badge and the
// release confirmation. The line-up board, bench row and deck-copy panel are the scene's.
#pragma once

#include "team/screen/TeamScreen.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace Team {

struct TeamScreenLayout {
  engine::SceneObject* root = nullptr;
  TeamScreenParts parts;
};

// Builds the screen under a new root object "TeamScreen". The list rows live on the "List"
// layer, drawn only by their list cameras, and the pop-ups with their mask on the "Dialog"
// layer, drawn above them by a dialog camera; `main_camera` (when given) is kept off both.
TeamScreenLayout BuildTeamScreenLayout(engine::Camera* main_camera);

}  // namespace Team
