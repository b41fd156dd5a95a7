// Where a tap on an object lands: the screen point of its collider's centre, as seen by the
// front-most camera that shows its layer. Tests tap objects by path through it, and the
// developer build's point file answers it to a driver clicking in a real window.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace engine {

class SceneObject;

// The screen point (origin lower left) of the object's collider centre; nullopt with the
// reason in *why when the object has no collider or no camera shows it. With `uncovered`, the
// first point of its collider (the centre, then a grid over it) where a tap would reach the
// object or a child rather than something lying over it; none ("covered by <path>") when no
// such point is found.
std::optional<Vec2> TapPointOf(const SceneObject& object, std::string* why,
                               bool uncovered = false);

// The same for the active object at a root path ("Root/child"): where siblings share a name
// (a list's rows), the first object at the path that takes taps; *object (when asked) is the
// object found.
std::optional<Vec2> TapPointAt(std::string_view path, std::string* why,
                               const SceneObject** object = nullptr, bool uncovered = false);

}  // namespace engine
