#pragma once

// Reset and rotate buttons for a pinch-zoom view of the developer tools: reset puts the zoom,
// the pan and the content's turn back; rotate turns the content a quarter and back again.
// Template properties: "buttonReset", "buttonRotate", "pinch" (child paths, "/" from the top).

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class ButtonAction;
class Pinch;

class DebugPinchInterface : public engine::Component {
 public:
  void Awake() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  void OnReset();
  void OnRotate();
  bool IsRotated() const { return _rotate_flg; }

  engine::ObjRef<ButtonAction> _button_reset;
  engine::ObjRef<ButtonAction> _button_rotate;
  engine::ObjRef<Pinch> _pinch;

 private:
  void SetContentTurn(float degrees);

  bool _rotate_flg = false;
  std::string _reset_path, _rotate_path, _pinch_path;
};
