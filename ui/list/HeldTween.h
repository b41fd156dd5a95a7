// Ease-out-sine tweens of values held by a component rather than by its object's transform.
#pragma once

#include <functional>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/math/Math.h"

namespace heldtween {

// A one-pass tween named `name` on `host` from `from` to `to` in `seconds`; `step` gets each
// value and `done` runs at the end, both only while `owner` lives.
void EaseOutSine(engine::SceneObject* host, engine::Component* owner, std::string name,
                 engine::Vec2 from, engine::Vec2 to, float seconds,
                 std::function<void(engine::Vec2)> step, std::function<void()> done = {});

}  // namespace heldtween
