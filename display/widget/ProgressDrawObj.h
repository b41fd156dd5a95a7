// The draw object the download display drives, and its bar form.
#pragma once

// What the download progress display drives: a draw object placed at a point with a total,
// told the count done; ProgressDrawGauge shows it as a bar.

#include <cstdint>

#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class ProgressGauge;

class ProgressDrawObj : public engine::Component {
 public:
  // Stores the values and moves the object to local (x, y), keeping its z.
  virtual void Initialize(float x, float y, int32_t max);
  virtual void SetNow(int32_t now) { _now = now; }
  virtual void EraseStart() {}

  engine::Vec2 _pos;
  int32_t _now = 0;
  int32_t _max = 0;
};

class ProgressDrawGauge : public ProgressDrawObj {
 public:
  static constexpr const char* kBarTemplate = "Prefabs/MiniGame/Bar";

  // Also builds the bar under the draw object.
  void Initialize(float x, float y, int32_t max) override;
  void SetNow(int32_t now) override;

  engine::ObjRef<engine::SceneObject> _gauge_object;
  engine::ObjRef<ProgressGauge> _gauge;
};
