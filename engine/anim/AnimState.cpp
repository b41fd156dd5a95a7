// Curve evaluation and the object values curves write.
#include "engine/anim/AnimState.h"

#include <algorithm>

namespace engine {

float AnimCurve::Evaluate(float time) const {
  if (keys.empty()) return 0.0f;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The returns above leave a time strictly between the first and the last key, so `next` is not
  // the end and has a key before it. Where inner keys share a time, the last of them counts from
  // that time on, which allows a jump in value.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const AnimKey& k) { return t < k.time; });
  const AnimKey& b = *next;
  const AnimKey& a = *(next - 1);
  const float span = b.time - a.time;
  if (span <= 0.0f) return b.value;
  return a.value + (b.value - a.value) * ((time - a.time) / span);
}

bool IsAnimatableProperty(const std::string& property) {
  static const char* const kNames[] = {"x", "y", "z", "scaleX", "scaleY", "rotation", "active"};
  // A bare "field:" names no field and is refused.
  if (property.starts_with("field:") && property.size() > 6) return true;
  return std::find(std::begin(kNames), std::end(kNames), property) != std::end(kNames);
}

// On false `value` is left as it was; CrossFade then leaves that curve unblended.
bool ReadAnimatedValue(const SceneObject& obj, const std::string& property, float& value) {
  const Vec3 p = obj.localPosition();
  const Vec3 s = obj.localScale();
  if (property == "x")
    value = p.x;
  else if (property == "y")
    value = p.y;
  else if (property == "z")
    value = p.z;
  else if (property == "scaleX")
    value = s.x;
  else if (property == "scaleY")
    value = s.y;
  else if (property == "rotation")
    value = obj.localEulerZ();
  else if (property == "active")
    value = obj.activeSelf() ? 1.0f : 0.0f;
  else
    return false;
  return true;
}

void WriteAnimatedValue(SceneObject& obj, const std::string& property, float value) {
  // Position and scale are set as whole vectors, so the current ones are read first to keep the
  // other components.
  Vec3 p = obj.localPosition();
  Vec3 s = obj.localScale();
  if (property == "x" || property == "y" || property == "z") {
    (property == "x" ? p.x : property == "y" ? p.y : p.z) = value;
    obj.SetLocalPosition(p);
  } else if (property == "scaleX" || property == "scaleY") {
    (property == "scaleX" ? s.x : s.y) = value;
    obj.SetLocalScale(s);
  } else if (property == "rotation") {
    obj.SetLocalEulerZ(value);
  } else if (property == "active") {
    const bool on = value > 0.5f;
    // Curves are written on every step, so SetActive is called only when the state really changes.
    if (obj.activeSelf() != on) obj.SetActive(on);
  } else if (property.starts_with("field:")) {
    MessageArg arg;
    arg.text = property.substr(6);
    arg.number = value;
    obj.SendMessage("SetAnimatedFloat", arg);
  }
}

}  // namespace engine
