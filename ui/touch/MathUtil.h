// Small 3-vector helpers of the touch code.
#pragma once

#include "engine/math/Math.h"

namespace MathUtil {
// Builds changed copies of a vector passed by value, so the caller's own vector stays as it was;
// the XY helpers carry z through and SetVec3Z carries x and y.
inline engine::Vec3 SetVec3XY(engine::Vec3 v, float x, float y) {
  return {x, y, v.z};
}
inline engine::Vec3 SetVec3XY(engine::Vec3 v, engine::Vec3 xy) {
  return {xy.x, xy.y, v.z};
}
inline engine::Vec3 MulScaleVec3XY(engine::Vec3 v, float sx, float sy) {
  return {v.x * sx, v.y * sy, v.z};
}
inline engine::Vec3 MulScaleVec3XY(engine::Vec3 v, float s) {
  return {v.x * s, v.y * s, v.z};
}
inline engine::Vec3 SetVec3Z(engine::Vec3 v, float z) {
  return {v.x, v.y, z};
}
}  // namespace MathUtil
