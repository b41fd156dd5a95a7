/*
 * Grows a polyline through a list of points over several frames. SetParam loads the points and
 * rewinds the progress, the start flag lets Update run, and UpdateLineRenderer moves the tip along
 * the current segment until it asks for the next one through _set_param_flg. SetParam also clears
 * the start flag, so the flag has to be raised after it.
 */
#include "league/select/windows/division/League2WinPointLine.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/components/LineRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace League2Select {

PITCH_REGISTER_COMPONENT(League2WinPointLine)

void League2WinPointLine::ReadProperties(const engine::PropertyReader& reader) {
  _line_draw_speed = reader.GetFloat("lineDrawSpeed", _line_draw_speed);
}

void League2WinPointLine::SetParam(std::vector<engine::Vec3> points, UpdateLineCallback callback) {
  _line_pos_list = std::move(points);
  _line_pos_idx = 1;
  _line_renderer = gameObject()->GetOrAddComponent<engine::LineRenderer>();
  _line_renderer->SetWidth(kWidth, kWidth);
  if (!_line_pos_list.empty()) {
    _line_renderer->SetPositionCount(1);
    _line_renderer->SetPosition(0, _line_pos_list[0]);
  } else {
    _line_renderer->SetPositionCount(0);
  }
  _start_draw_flg = false;
  _count = 0;
  _set_param_flg = _line_pos_list.size() > 1;
  _callback = std::move(callback);
}

void League2WinPointLine::Update() {
  if (!_start_draw_flg || !_line_renderer) return;
  if (_line_pos_idx < static_cast<int>(_line_pos_list.size())) {
    if (_set_param_flg) {
      // The added vertex gets its position later in this same Update, so it is not left unset
      // between frames.
      _line_renderer->SetPositionCount(_line_pos_idx + 1);
      _line_start_pos = _line_pos_list[static_cast<size_t>(_line_pos_idx - 1)];
      _line_end_pos = _line_pos_list[static_cast<size_t>(_line_pos_idx)];
      _line_renderer->SetPosition(_line_pos_idx - 1, _line_start_pos);
      _how_long = (_line_end_pos - _line_start_pos).Length();
      _now_x = 0;
      _count = 0;
      _set_param_flg = false;
    }
    UpdateLineRenderer(_line_pos_idx, _line_start_pos, _line_end_pos, _how_long);
  } else {
    _start_draw_flg = false;
  }
  if (_callback) _callback(_endPos);
}

void League2WinPointLine::UpdateLineRenderer(int index, engine::Vec3 start, engine::Vec3 end,
                                             float length) {
  // A zero-length segment takes a zero direction instead of dividing by zero, and is finished in
  // one call.
  const engine::Vec3 dir = length > 0 ? (end - start) * (1.0f / length) : engine::Vec3{};
  if (length > _now_x) {
    // At speed 1 the drawn share grows by 0.1 a frame, at speed 2 by 0.05, so a larger value draws
    // more slowly. The clamp below keeps the tip from passing the segment's end.
    _count += 0.1f / _line_draw_speed;
    _now_x = length * std::clamp(_count, 0.0f, 1.0f);
    _endPos = start + dir * _now_x;
  } else {
    _endPos = start + dir * length;
    _set_param_flg = true;
    ++_line_pos_idx;
  }
  _line_renderer->SetPosition(index, _endPos);
}

}  // namespace League2Select
