// Finding a template's named child objects by path, with a log line when one is missing.
#pragma once

// Objects a template names by path from a component's own object.

#include <string_view>

#include "engine/EngineFwd.h"

// The object at the slash path below `self`; null, with one log line naming `who` and the
// path, when there is none.
engine::SceneObject* FindChildOrLog(const engine::SceneObject& self, std::string_view path,
                                    std::string_view who);
