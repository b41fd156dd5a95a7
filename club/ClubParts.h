#pragma once

// What the club screens share: parts found by path (a missing one logged), shown or hidden,
// texts on a TextUnit or a plain label, the back key and routines on the persistent behaviour.

#include <string>
#include <string_view>

#include "engine/time/Routine.h"

namespace engine {
class SceneObject;
}

namespace Club {

engine::SceneObject* Find(const engine::SceneObject* root, std::string_view path);
void Show(const engine::SceneObject* root, std::string_view path, bool shown);
void SetText(const engine::SceneObject* root, std::string_view path, const std::string& text);
void SetBackKey(bool enable);
// False (logged) when the game manager has no persistent behaviour.
bool RunPersistent(engine::Routine routine);
}  // namespace Club
