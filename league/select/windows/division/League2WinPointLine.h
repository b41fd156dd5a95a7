#pragma once

// Draws the win-point line segment by segment, a little further each frame, and tells the
// tip to a callback so the runner can follow it.

#include <functional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class LineRenderer;
}

namespace League2Select {

class League2WinPointLine : public engine::Component {
 public:
  using UpdateLineCallback = std::function<void(engine::Vec3)>;
  static constexpr float kWidth = 0.01f;

  void SetParam(std::vector<engine::Vec3> points, UpdateLineCallback callback);
  void SetStartDrawFlg(bool flag) { _start_draw_flg = flag; }
  bool IsDrawing() const { return _start_draw_flg; }
  engine::Vec3 EndPos() const { return _endPos; }
  void Update() override;
  // "lineDrawSpeed": about ten times this many frames per segment.
  void ReadProperties(const engine::PropertyReader& reader) override;
  void SetLineDrawSpeed(float speed) { _line_draw_speed = speed; }

 private:
  void UpdateLineRenderer(int index, engine::Vec3 start, engine::Vec3 end, float length);

  float _line_draw_speed = 1.0f;
  engine::LineRenderer* _line_renderer = nullptr;
  std::vector<engine::Vec3> _line_pos_list;
  int _line_pos_idx = 1;
  engine::Vec3 _line_start_pos;
  engine::Vec3 _line_end_pos;
  float _how_long = 0;
  float _now_x = 0;
  float _count = 0;
  bool _start_draw_flg = false;
  bool _set_param_flg = false;
  engine::Vec3 _endPos;
  UpdateLineCallback _callback;
};

}  // namespace League2Select
