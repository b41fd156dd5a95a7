#pragma once

// A bar picture masked to the part its value fills: the picture's right-hand part that stands
// for the missing value is cut off.

#include <cstdint>
#include <memory>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

namespace engine {
class ClipMask;
}  // namespace engine

namespace Object3D {

class GaugeBehaviour : public engine::Component {
 public:
  // The bar picture, drawn by the object's sprite renderer (added when missing).
  void SetBar(std::shared_ptr<engine::Sprite> bar) { _bar = std::move(bar); }
  void Start() override;
  void Update() override;
  void SetVal(int32_t val);
  void SetMax(int32_t max);
  // The filled share 0..1; a maximum of 0 or less fills nothing.
  float GetFillRate() const;

 private:
  void SetGage();

  std::shared_ptr<engine::Sprite> _bar;
  engine::ObjRef<engine::ClipMask> _mask;
  float _gageW = 0.0f;
  float _gageH = 0.0f;
  int32_t _val = 10;
  int32_t _maxVal = 10;
  bool _isUpdate = false;
};

}  // namespace Object3D
