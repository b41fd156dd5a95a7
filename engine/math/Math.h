// The basic value types: 2D and 3D vectors, colours, rectangles and angle constants.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

// A plain value, zero by default. The arithmetic operators return new values, and the compound
// forms are built on them, so a change to + or - carries over.
struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  // Nothing checks the divisor, so callers that need a finite result must rule out zero first.
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  // Exact comparison of both components with no tolerance: two results that differ only by
  // rounding are unequal.
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

constexpr float Dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}
// Avoids the square root when only an order matters. Compare it with a squared distance: (3, 4)
// gives 25, where Length() gives 5.
constexpr float LengthSqr(Vec2 v) {
  return Dot(v, v);
}

struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  // Explicit, so a Vec2 never turns into a Vec3 unnoticed with z at 0.
  constexpr explicit Vec3(Vec2 v, float z_ = 0.0f) : x(v.x), y(v.y), z(z_) {}

  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
  constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
  constexpr bool operator==(const Vec3&) const = default;
  // z counts here. For a distance in the plane, drop it first with xy().Length().
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  // Component-wise product (scales).
  constexpr Vec3 Scaled(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
};

// Float RGBA, each channel 0..1.
struct Color {
  // A default colour is opaque white, unlike the vectors and Rect, which start at zero.
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// A channel 0..1 as a byte 0..255, rounded to nearest (outside values clamped).
inline std::uint8_t ColorByte(float v) {
  // Clamping comes before scaling, so the rounded value fits a byte and the cast cuts nothing off.
  // 0.5 scales to 127.5, which lround takes away from zero to 128.
  return static_cast<std::uint8_t>(std::lround((v < 0.0f ? 0.0f : 1.0f < v ? 1.0f : v) * 255));
}

// Axis-aligned rectangle; (x, y) is the minimum corner.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float w = 0.0f;
  float h = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), w(w_), h(h_) {}
  constexpr bool operator==(const Rect&) const = default;

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  // Derived from the corner and size, not stored, so changing x moves this edge too. Keeping the
  // right edge fixed means changing w as well.
  constexpr float xMax() const { return x + w; }
  constexpr float yMax() const { return y + h; }
  constexpr Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  // Inclusive of the minimum edges, exclusive of the maximum ones.
  constexpr bool Contains(Vec2 p) const {
    // Half-open edges give a point on a shared border to one rectangle only: with x ranges 0..10
    // and 10..20, x = 10 belongs to the second. A zero or negative size contains nothing.
    return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h;
  }
};

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

}  // namespace engine
