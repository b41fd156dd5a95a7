#pragma once

// The mini game's sprite animations, which ship with the application (the download runs before
// the install has anything): the templates "MiniGame/minigame/Prefab/<name>" (drawn by the art
// set into resources/ssp/minigame/), each played by an animation unit in a view of its own.

#include <string_view>

#include "engine/EngineFwd.h"

class SSPUnit;

namespace Downloading {

inline constexpr const char* kMiniGameAnimationFolder = "MiniGame/minigame/Prefab/";

// Loads `name` into `unit` in `view`, at the animation scale (0.01), its parts drawn on the
// sorting layer "front" at `order`, and plays it `times` times (0: endless). False (logged) when
// the template is missing.
bool PlayMiniGameAnimation(SSPUnit& unit, std::string_view name, engine::SceneObject* view,
                           int order, int times);

}  // namespace Downloading
