/*
 * Draws a polyline by stretching a one-pixel white texture into a rotated quad for each segment.
 * Points stay in local space and are transformed whenever the bounds or the drawing need them, so
 * a moved object carries its line along. The point count has to be set before the points, since
 * SetPosition drops writes beyond it.
 */
#include "engine/draw/components/LineRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/draw/device/Renderer.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace engine {

PITCH_REGISTER_COMPONENT(LineRenderer)

namespace {

Texture& WhitePixel() {
  static const std::shared_ptr<Texture> white = Texture::Create(1, 1, Color::White(), "line");
  return *white;
}

}  // namespace

void LineRenderer::SetPositionCount(int count) {
  // Clamping comes before the cast, as a negative count would otherwise turn into a huge unsigned
  // size.
  _positions.resize(static_cast<size_t>(std::max(count, 0)));
}

void LineRenderer::SetPosition(int index, Vec3 position) {
  if (index < 0 || index >= positionCount()) return;
  _positions[static_cast<size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return Vec3{};
  return _positions[static_cast<size_t>(index)];
}

void LineRenderer::SetWidth(float start_width, float end_width) {
  _start_width = start_width;
  _end_width = end_width;
}

Bounds LineRenderer::bounds() const {
  const SceneObject* obj = gameObject();
  if (_positions.empty()) return Bounds{obj->position(), Vec3{}};
  Vec3 lo = obj->TransformPoint(_positions.front());
  Vec3 hi = lo;
  for (const Vec3& p : _positions) {
    const Vec3 w = obj->TransformPoint(p);
    lo = Vec3{std::min(lo.x, w.x), std::min(lo.y, w.y), std::min(lo.z, w.z)};
    hi = Vec3{std::max(hi.x, w.x), std::max(hi.y, w.y), std::max(hi.z, w.z)};
  }
  return Bounds{(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

void LineRenderer::Draw(const DrawContext& context) {
  if (_positions.size() < 2 || _color.a <= 0) return;
  const SceneObject* obj = gameObject();
  const float segments = static_cast<float>(_positions.size() - 1);
  for (size_t i = 0; i + 1 < _positions.size(); ++i) {
    const Vec2 a = context.ToDevice(obj->TransformPoint(_positions[i]));
    const Vec2 b = context.ToDevice(obj->TransformPoint(_positions[i + 1]));
    const float length = std::hypot(b.x - a.x, b.y - a.y);
    if (length <= 0) continue;
    // The width runs from start to end along the whole line.
    const float t = (static_cast<float>(i) + 0.5f) / segments;
    // Each segment has one width, taken at its middle. Three points with widths 0.1 to 0.3 give t
    // = 0.25 and 0.75, so 0.15 and 0.25 units. The 1 px floor keeps thin lines visible.
    const float width =
        std::max((_start_width + (_end_width - _start_width) * t) * context.pixels_per_unit, 1.0f);
    if (!context.MayShow(a, length + width)) continue;
    DeviceQuad quad;
    // The quad is laid out flat to the right of a, and its pivot is the middle of its left edge,
    // which is a itself, so the rotation swings the far end onto b.
    quad.dst = Rect{a.x, a.y - width * 0.5f, length, width};
    quad.pivot = Vec2{0, width * 0.5f};
    // Device y points down, so the device angle is already clockwise.
    quad.angle = std::atan2(b.y - a.y, b.x - a.x) * 180.0f / std::numbers::pi_v<float>;
    quad.color = _color;
    quad.add_white = addWhite();
    context.renderer->DrawTexture(WhitePixel(), Rect{0, 0, 1, 1}, quad);
  }
}

void LineRenderer::ReadProperties(const PropertyReader& reader) {
  ReadSortingProperties(reader);
  _color = reader.GetColor("color", _color);
  // One key sets both ends, so a tapered line needs SetWidth after the properties are read.
  const float width = reader.GetFloat("width", _start_width);
  SetWidth(width, width);
}

}  // namespace engine
