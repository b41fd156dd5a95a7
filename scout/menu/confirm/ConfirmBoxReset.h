#pragma once

// A one-button confirmation: its button runs a callback with the value it was opened with.
//
// Template properties (besides the window's): "_button".

#include <cstdint>
#include <functional>

#include "engine/scene/ObjRef.h"
#include "ui/window/ConfirmBase.h"

class ButtonAction;

namespace Gacha {

class ConfirmBoxReset : public ConfirmBase {
 public:
  static constexpr const char* kTemplate = "Prefabs/Gacha/ConfirmBoxReset";
  using ValueFunc = std::function<void(int32_t)>;

  using ConfirmBase::On;
  void On(ValueFunc func, int32_t value);
  ButtonAction* Button() const { return _button.get(); }
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<ButtonAction> _button;
};

}  // namespace Gacha
