// Common's 2D hit tests: circles, points, rectangles, segments and rays, for the
// field's collision and touch checks.

#pragma once

// 2D hit tests of Common on single-precision vectors; "inside" includes the boundary. They
// keep no state and may run on any thread.

#include <vector>

#include "engine/math/Math.h"

struct CommonHitTests {
  static float GetSqr(float val);
  static float GetCalcPointLengthSqr(engine::Vec2 pos1, engine::Vec2 pos2);
  static bool IsHitCircle2Circle(engine::Vec2 pos1, float radius1, engine::Vec2 pos2,
                                 float radius2);
  static bool IsHitCircle2Point(engine::Vec2 center, float radius, engine::Vec2 point);
  // rect is (left, bottom, width, height).
  static bool IsHitRect2Point(const engine::Rect& rect, engine::Vec2 point);
  // Segment test by projection; on a hit `hit` is the projection measured from the start.
  // The side of the start is not checked (callers test that themselves).
  static bool IsHitCircle2Line(engine::Vec2 center, float radius, engine::Vec2 start,
                               engine::Vec2 end, engine::Vec2& hit);
  // Tests ten points along the segment (not the start); the first inside is `hit`.
  static bool IsHitCircle2Line2(engine::Vec2 center, float radius, engine::Vec2 start,
                                engine::Vec2 end, engine::Vec2& hit);
  // Circle 1 pushed straight out of circle 2 by the overlap; unchanged when apart.
  static engine::Vec2 GetCalcHitCicleRebellion(engine::Vec2 circle1_pos, float circle1_red,
                                               engine::Vec2 circle2_pos, float circle2_red);
  // The nearer and the farther crossing of a ray with a circle.
  static bool GetCalcHitCircle2Ray(engine::Vec2 center, float radius, engine::Vec2 start,
                                   engine::Vec2 dir, engine::Vec2& hit_pos1,
                                   engine::Vec2& hit_pos2);
  // Nearest by squared distance (first wins ties; only below 10^10); zero when none.
  static engine::Vec2 GetNearestPoint(const std::vector<engine::Vec2>& points, engine::Vec2 point);
};
