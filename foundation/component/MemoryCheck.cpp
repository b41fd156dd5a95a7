// MemoryCheck: frame-rate averaging over its interval and the read-out text.

#include "foundation/component/MemoryCheck.h"

#include <cstdio>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/MemoryCounters.h"
#include "engine/time/Time.h"

PITCH_REGISTER_COMPONENT(MemoryCheck)

void MemoryCheck::ReadProperties(const engine::PropertyReader& reader) {
  _updateInterval = reader.GetFloat("updateInterval", _updateInterval);
}

void MemoryCheck::Start() {
  // Starts with a full interval, so the frame-rate part of the text stays empty until that time
  // has passed.
  _timeUntilNextInterval = _updateInterval;
  _memory_check_string = gameObject()->GetComponentInChildren<TextUnitBase>();
}

void MemoryCheck::Update() {
  const float dt = engine::Time::deltaTime();
  _timeUntilNextInterval -= dt;
  // Sums the rate of each frame for a plain mean: at time scale 1, frames of 0.02 s and 0.05 s add
  // 50 and 20, and two frames show 35.00. The test keeps a zero delta out of the division.
  if (dt > 0) _accumulated += engine::Time::timeScale() / dt;
  ++_numFrames;
  if (_timeUntilNextInterval <= 0) {
    char buf[64];
    // The frame count was raised just above, so the divisor is at least 1.
    std::snprintf(buf, sizeof buf, "%.2f:FPS ", _accumulated / static_cast<float>(_numFrames));
    _format = buf;
    _accumulated = 0;
    _timeUntilNextInterval = _updateInterval;
    _numFrames = 0;
  }
  if (TextUnitBase* label = _memory_check_string.get()) {
    // The shift turns bytes into whole MiB and drops the rest: 157286400 becomes 150.
    label->SetText(_format + " " + std::to_string(engine::UsedHeapBytes() >> 20) + " / " +
                       std::to_string(engine::SystemMemoryMB()) + " MB",
                   0, 0);
  }
}
