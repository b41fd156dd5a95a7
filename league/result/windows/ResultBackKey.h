#pragma once

// The result windows close by their own button and by the back key along one path: the close
// action is a back-key entry and the button fires that entry, so either way closes once.

#include <functional>
#include <string>
#include <string_view>

#include "engine/EngineFwd.h"
#include "ui/back/BackButtonInterfaceClass.h"

namespace League2Result {

// Registers `close` under (owner, name) and gives the button at `button_path` below `root`
// (added when missing, when the object exists) an action that fires the entry.
BackButtonAction ArmClose(engine::SceneObject* root, std::string_view button_path,
                          const void* owner, std::string name, std::function<void()> close);
// The back key on or off for the whole screen.
void EnableBackKey(bool enable);

}  // namespace League2Result
