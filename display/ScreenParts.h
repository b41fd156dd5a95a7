#pragma once

// The few steps every screen's code takes on its template: parts found by path (a missing one
// logged under the screen's name), texts on a TextUnit or a plain label, the back key and
// routines on the game manager's persistent behaviour.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/EngineFwd.h"
#include "engine/time/Routine.h"

class TextUnit;

namespace ScreenParts {

// `who` names the screen in the log lines.
engine::SceneObject* Find(const engine::SceneObject* root, std::string_view path,
                          std::string_view who);
// How a TextUnit takes the text: SetText lays it plain, SetText2 reads its colour markers.
using UnitSetter = void (TextUnit::*)(std::string_view, int32_t, int32_t);
// The object's TextUnit (through `set`), else its TextLabel; nothing (logged) without either.
void SetText(engine::SceneObject* obj, const std::string& text, UnitSetter set,
             std::string_view who);
// Nothing without a game manager or its back-key controller.
void SetBackKey(bool enable);
// False (logged) when the game manager has no persistent behaviour.
bool RunPersistent(engine::Routine routine, std::string_view who);

}  // namespace ScreenParts
