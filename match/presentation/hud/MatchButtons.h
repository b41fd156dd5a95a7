#pragma once

// Buttons of the match screen: a display object becomes a button with its press sound
// ("se_0001" commands, "se_0003" the strategy switch, "se_0008" the special action).

#include <string>

#include "engine/EngineFwd.h"

class ButtonAction;

namespace LeagueGame2 {

// The object's button (added when it has none) with the given press sound; null without an
// object.
ButtonAction* CreateButtonAction(engine::SceneObject* obj, const std::string& se_id);

}  // namespace LeagueGame2
