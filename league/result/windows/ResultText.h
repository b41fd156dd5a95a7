#pragma once

// Small lookups of the result windows on their layout: a text, a shown flag, a button action
// and the end of an animation by child path. A path the layout lacks is skipped; the windows
// still run.

#include <functional>
#include <string>
#include <string_view>

#include "engine/EngineFwd.h"
#include "engine/time/Routine.h"

namespace League2Result {

void SetTextAt(engine::SceneObject* root, std::string_view path, const std::string& text);
void ShowAt(engine::SceneObject* root, std::string_view path, bool show);
void SetButtonAt(engine::SceneObject* root, std::string_view path, std::function<void()> action);
// Waits while the animation of the object at the path plays (past its end counts as ended);
// without one it ends at once.
engine::Routine WaitAnimEndAt(engine::SceneObject* root, std::string_view path);
// True once that animation has played to its end, or without one.
bool IsAnimEndAt(engine::SceneObject* root, std::string_view path);
// "+1,234".
std::string PlusComma(int64_t value);

}  // namespace League2Result
