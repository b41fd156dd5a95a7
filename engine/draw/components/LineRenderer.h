// A polyline through points in the object's local space, drawn as straight strokes of one
// width (world units) and colour.
#pragma once

#include <vector>

#include "engine/draw/components/Drawable.h"

namespace engine {

class LineRenderer : public Drawable {
 public:
  // Keeps the first `count` points, adding points at the origin when it grows.
  void SetPositionCount(int count);
  int positionCount() const { return static_cast<int>(_positions.size()); }
  // Ignored outside 0..positionCount()-1.
  void SetPosition(int index, Vec3 position);
  Vec3 GetPosition(int index) const;
  void SetWidth(float start_width, float end_width);
  float startWidth() const { return _start_width; }
  float endWidth() const { return _end_width; }
  void SetColor(Color color) { _color = color; }

  Bounds bounds() const override;
  void Draw(const DrawContext& context) override;
  // "color", "width" and the sorting keys.
  void ReadProperties(const PropertyReader& reader) override;

 private:
  std::vector<Vec3> _positions;
  float _start_width = 0.1f;
  float _end_width = 0.1f;
  Color _color = Color::White();
};

}  // namespace engine
