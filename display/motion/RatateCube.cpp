// The 15 degrees per second turn, advanced by game time each frame.
#include "display/motion/RatateCube.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

PITCH_REGISTER_COMPONENT(RatateCube)

void RatateCube::Update() {
  _euler_y = std::fmod(_euler_y + kDegreesPerSecond * engine::Time::deltaTime(), 360.0f);
}
