// The mini game's figure: a jump up and a fall back, tweened.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace Downloading {

class DownloadingPlayer : public engine::Component {
 public:
  static constexpr float _fall_speed = 0.35f;
  static constexpr float kFallY = -0.8943112f;
  enum class JUMP_STATE : int32_t { STOP = 0, JUMP = 1, FALL = 2 };

  // Only from STOP.
  void Jump();
  void Falled() { _jump_state = JUMP_STATE::STOP; }
  JUMP_STATE state() const { return _jump_state; }
  void Update() override;

 private:
  JUMP_STATE _jump_state = JUMP_STATE::STOP;
};

}  // namespace Downloading
