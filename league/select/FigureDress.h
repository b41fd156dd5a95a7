#pragma once

// Dresses a running or jumping league figure: the uniform's textures, the uniform's head or the
// heroine's own, and her league face. The division window's runner and the lineup's figures
// share it.

#include <memory>

#include "engine/EngineFwd.h"

class SSPUnit;
namespace LeagueGame2 {
class CharaUniform3;
}

namespace League2Select {

void DressLeagueFigure(SSPUnit& figure, const LeagueGame2::CharaUniform3* uniform,
                       const std::shared_ptr<engine::Sprite>& head,
                       const std::shared_ptr<engine::Sprite>& face);

// Every picture of the figure on the sorting layer "front" at `order`, so the window's own
// full-screen background and panels lie under it.
void SortLeagueFigure(SSPUnit& figure, int order);

}  // namespace League2Select
