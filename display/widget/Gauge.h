// The four-part horizontal gauge whose filled bar grows with an ease-out to now / max.
#pragma once

// A horizontal gauge of four parts placed in the template (left cap, right cap, empty bar,
// filled bar): its length follows a size, its filled part follows now / max and grows with
// an ease-out motion. The empty bar's picture extends to the left of its pivot, the filled
// bar's to the right, so both start from the gauge's ends.

#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class TransUnit2D;

class Gauge : public engine::Component {
 public:
  void Init(float x, float y, float size, float now, float max);
  void Init(float size, float now, float max);
  void SetSize(float size);
  void SetParam(float now, float max);
  void SetNow(float now) { SetParam(now, _max); }
  void SetMax(float max) { SetParam(_now, max); }

  float rate() const { return _rate; }
  TransUnit2D* fillUnit() const { return _trans_gauge.get(); }

  void Awake() override;
  void Update() override;
  // "left", "right", "off", "on" (child paths), "sizeRate", "scaleRate", "animTime".
  void ReadProperties(const engine::PropertyReader& reader) override;

  float _size_rate = 1.0f;
  float _scale_rate = 50.0f;
  float _size = 0.0f;
  float _max = 0.0f;
  float _now = 0.0f;
  float _anim_time = 0.01f;
  float _rate = 0.0f;
  engine::ObjRef<TransUnit2D> _trans;
  engine::ObjRef<TransUnit2D> _trans_gauge;
  engine::ObjRef<engine::SceneObject> _obj_left;
  engine::ObjRef<engine::SceneObject> _obj_right;
  engine::ObjRef<engine::SceneObject> _obj_off;
  engine::ObjRef<engine::SceneObject> _obj_on;

 private:
  // Moves an object to world x, keeping its y and z.
  static void MoveX(engine::SceneObject* obj, float x);
  float CentreX() const;

  std::string _left_path = "left";
  std::string _right_path = "right";
  std::string _off_path = "off";
  std::string _on_path = "on";
};
