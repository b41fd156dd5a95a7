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

}  // namespace League2Select
