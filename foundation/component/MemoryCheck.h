// MemoryCheck, a debug component that shows frame rate and memory use on a text label.

#pragma once

// Frame-rate and memory read-out: "<fps>:FPS  <heap MiB> / <system MB> MB" on the first text
// label found on its object or below.

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "foundation/common/TextUnitBase.h"

class MemoryCheck : public engine::Component {
 public:
  engine::ObjRef<TextUnitBase> _memory_check_string;
  float _updateInterval = 1.0f;

  void Start() override;
  void Update() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  const std::string& format() const { return _format; }

 private:
  float _accumulated = 0.0f;
  float _timeUntilNextInterval = 0.0f;
  int32_t _numFrames = 0;
  std::string _format;
};
