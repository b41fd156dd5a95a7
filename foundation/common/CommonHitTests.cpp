// 2D geometry tests of Common; "inside" always includes the boundary.

#include <cmath>

#include "foundation/common/CommonHitTests.h"

namespace {

using engine::Vec2;

// Unit vector, or zero for a (near) zero vector, as the engine's normalisation does.
Vec2 Unit(Vec2 v) {
  const float len = v.Length();
  return len > 1e-5f ? v / len : Vec2();
}

}  // namespace

float CommonHitTests::GetSqr(float val) {
  return val * val;
}

float CommonHitTests::GetCalcPointLengthSqr(Vec2 pos1, Vec2 pos2) {
  return LengthSqr(pos2 - pos1);
}

bool CommonHitTests::IsHitCircle2Circle(Vec2 pos1, float radius1, Vec2 pos2, float radius2) {
  // Compares squares on both sides, so no square root is taken.
  return GetCalcPointLengthSqr(pos1, pos2) <= GetSqr(radius1 + radius2);
}

bool CommonHitTests::IsHitCircle2Point(Vec2 center, float radius, Vec2 point) {
  return GetCalcPointLengthSqr(center, point) <= GetSqr(radius);
}

bool CommonHitTests::IsHitRect2Point(const engine::Rect& rect, Vec2 point) {
  return rect.x <= point.x && point.x <= rect.x + rect.w && rect.y <= point.y &&
         point.y <= rect.y + rect.h;
}

bool CommonHitTests::IsHitCircle2Line(Vec2 center, float radius, Vec2 start, Vec2 end, Vec2& hit) {
  const Vec2 s = end - start;
  const Vec2 v = center - start;
  const Vec2 u = Unit(s);
  const Vec2 p = u * Dot(v, u);
  const Vec2 q = v - p;
  // Squared lengths bound the projection to one segment length from the start. Start (1,0), end
  // (11,0), centre (5,3), radius 3 give p (4,0) and q (0,3): a hit, since 9 <= 9.
  if (LengthSqr(p) <= LengthSqr(s) && LengthSqr(q) <= GetSqr(radius)) {
    hit = p;  // measured from the start, not an absolute point
    return true;
  }
  return false;
}

bool CommonHitTests::IsHitCircle2Line2(Vec2 center, float radius, Vec2 start, Vec2 end, Vec2& hit) {
  // A tenth of the segment, so the samples spread out as it grows. `hit` is an absolute point
  // here, unlike in IsHitCircle2Line.
  const Vec2 step = (end - start) / 10.0f;
  for (int k = 1; k <= 10; ++k) {
    const Vec2 point = start + step * static_cast<float>(k);
    if (IsHitCircle2Point(center, radius, point)) {
      hit = point;
      return true;
    }
  }
  return false;
}

Vec2 CommonHitTests::GetCalcHitCicleRebellion(Vec2 circle1_pos, float circle1_red, Vec2 circle2_pos,
                                              float circle2_red) {
  const float d = (circle2_pos - circle1_pos).Length() - (circle1_red + circle2_red);
  // d is negative, so the step leads away from circle 2: centres (0,0) and (3,0) with radii 2 give
  // d = -1 and the result (-1,0). Coincident centres have no direction and leave the position
  // unchanged.
  if (d < 0) return circle1_pos + Unit(circle2_pos - circle1_pos) * d;
  return circle1_pos;
}

bool CommonHitTests::GetCalcHitCircle2Ray(Vec2 center, float radius, Vec2 start, Vec2 dir,
                                          Vec2& hit_pos1, Vec2& hit_pos2) {
  if (radius < 0 || (dir.x == 0 && dir.y == 0)) return false;
  const Vec2 u = Unit(dir);
  const Vec2 w = start - center;
  const float c = Dot(w, u);
  // Solves |w + u * t| = radius for t = -c -/+ root. Centre (0,0), radius 5, start (-10,3), dir
  // (1,0): c = -10, disc = 25 + 100 - 109 = 16, t = 6 and 14, crossings (-4,3) and (4,3).
  float disc = GetSqr(radius) + GetSqr(c) - LengthSqr(w);
  // Absorbs rounding at a tangent, where both crossings then coincide.
  if (std::fabs(disc) < 0.000001f) disc = 0;
  if (disc < 0) return false;
  const float root = std::sqrt(disc);
  hit_pos1 = center + w + u * (-c - root);
  hit_pos2 = center + w + u * (root - c);
  return true;
}

Vec2 CommonHitTests::GetNearestPoint(const std::vector<Vec2>& points, Vec2 point) {
  Vec2 nearest;
  float best = 1e10f;
  for (const Vec2& p : points) {
    const float d = GetCalcPointLengthSqr(p, point);
    // A NaN distance fails this comparison, so that point is skipped.
    if (d < best) {
      best = d;
      nearest = p;
    }
  }
  return nearest;
}
