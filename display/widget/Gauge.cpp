// Laying out the gauge's caps and bars for a size and moving the filled bar to a new rate.
#include "display/widget/Gauge.h"

#include "display/ChildPath.h"
#include "display/motion/TransUnit2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Easing.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"

// Places and stretches the four parts of a horizontal gauge around the centre held by its own
// motion unit. Awake finds the parts and adds two motion units, one for the gauge and one for the
// filled bar, whose scale starts at zero width. SetSize moves the caps, SetParam works out the
// rate and the bars, and Update copies the moving scale onto the filled bar each frame.
void Gauge::Awake() {
  engine::SceneObject* self = gameObject();
  auto find = [self](const std::string& path) { return FindChildOrLog(*self, path, "Gauge"); };
  _obj_left = find(_left_path);
  _obj_right = find(_right_path);
  _obj_off = find(_off_path);
  _obj_on = find(_on_path);

  const engine::Vec3 p = self->position();
  _trans = self->AddComponent<TransUnit2D>();
  _trans->SetStart(p.xy());
  if (_obj_on) {
    _trans_gauge = _obj_on->AddComponent<TransUnit2D>();
    _trans_gauge->SetStart(p.xy(), engine::Vec2{0.0f, 1.0f});
  }
}

void Gauge::Update() {
  if (_obj_on && _trans_gauge) _obj_on->SetLocalScale(_trans_gauge->GetScale(_obj_on.get()));
}

void Gauge::Init(float x, float y, float size, float now, float max) {
  // The position goes first because the caps and bars are placed from CentreX, which reads it back
  // from this unit.
  if (_trans) _trans->SetPos(x, y);
  Init(size, now, max);
}

void Gauge::Init(float size, float now, float max) {
  // SetParam uses the `_size` stored here, so the size comes before the values. SetSize on its own
  // moves only the caps.
  SetSize(size);
  SetParam(now, max);
}

float Gauge::CentreX() const {
  return _trans ? _trans->GetPos(gameObject()).x : 0.0f;
}

void Gauge::MoveX(engine::SceneObject* obj, float x) {
  if (!obj) return;
  engine::Vec3 p = obj->position();
  p.x = x;
  obj->SetWorldPosition(p);
}

void Gauge::SetSize(float size) {
  _size = size;
  const float u = CentreX();
  const float half = size * _size_rate * 0.5f;
  MoveX(_obj_left.get(), u - half - 0.01f);
  MoveX(_obj_right.get(), u + half + 0.01f);
}

void Gauge::SetParam(float now, float max) {
  _max = max;
  _now = now;
  if (now <= 0.0f) {
    _rate = 0.0f;
  } else if (now > max) {
    // Together the two tests keep the division away from a zero max: now = 5 with max = 0 ends
    // here as a full gauge, and now = 0 as an empty one.
    _rate = 1.0f;
  } else {
    _rate = now / max;
  }
  const float u = CentreX();
  const float half = _size * _size_rate * 0.5f;
  if (_obj_off) {
    MoveX(_obj_off.get(), u + half);
    engine::Vec3 s = _obj_off->localScale();
    s.x = _size * _scale_rate;
    _obj_off->SetLocalScale(s);
  }
  if (!_obj_on || !_trans_gauge) return;
  MoveX(_obj_on.get(), u - half);
  // With size 2, scale rate 50 and now / max = 0.25 the target width is 25; the height stays as it
  // is.
  const engine::Vec2 to{_size * _scale_rate * _rate, _obj_on->localScale().y};
  if (_anim_time > 0.0f) {
    _trans_gauge->ScaleTo(_obj_on.get(), to, _anim_time,
                          static_cast<int32_t>(engine::EaseType::easeOutSine), 0);
  } else {
    _trans_gauge->SetScale(to);
  }
}

void Gauge::ReadProperties(const engine::PropertyReader& reader) {
  _left_path = reader.GetString("left", _left_path);
  _right_path = reader.GetString("right", _right_path);
  _off_path = reader.GetString("off", _off_path);
  _on_path = reader.GetString("on", _on_path);
  _size_rate = reader.GetFloat("sizeRate", _size_rate);
  _scale_rate = reader.GetFloat("scaleRate", _scale_rate);
  _anim_time = reader.GetFloat("animTime", _anim_time);
}

PITCH_REGISTER_COMPONENT(Gauge)
