// Named animation states: key-frame curves on object values and events at given times.
#pragma once

// A curve animates one value of an object below the animator (by slash path, "" the animator's
// own object): "x", "y", "z" (local position), "scaleX", "scaleY", "rotation" (degrees about
// z), "active" (shown while above 0.5), or "field:<name>", which hands the value to the
// object's components as the message "SetAnimatedFloat" (text: the name, number: the value).
// Keys are (time in seconds, value), linear between keys, held before the first and after
// the last. An event calls a method by name on the animator's object (SendMessage) when
// playback passes its time.

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

struct AnimKey {
  float time = 0.0f;
  float value = 0.0f;
};

struct AnimCurve {
  std::string path;
  std::string property;
  std::vector<AnimKey> keys;  // by time

  float Evaluate(float time) const;
};

struct AnimEvent {
  float time = 0.0f;
  std::string function;
  MessageArg arg;  // number: the float parameter, text: the string parameter
};

struct AnimState {
  std::string name;
  float length = 0.0f;  // seconds; 0 ends at once
  bool loop = false;
  float speed = 1.0f;
  std::vector<AnimCurve> curves;
  std::vector<AnimEvent> events;  // by time
};

// Reads one value an animation curve names; false for a property that cannot be read back
// ("field:" ones).
bool ReadAnimatedValue(const SceneObject& obj, const std::string& property, float& value);
// Writes it; an unknown property is logged once by the caller when the state is added.
void WriteAnimatedValue(SceneObject& obj, const std::string& property, float value);
bool IsAnimatableProperty(const std::string& property);

}  // namespace engine
