// The push notification consent window: OK turns the notifications on and registers them,
// refuse turns them off; either closes the window, as the back key does without a choice.
#pragma once

// On the template "Prefabs/Common/push_info" (paths "_btn_ok", "_btn_refuse"). The settings
// window opens it 3 units in front of itself; the caution scene opens it without a parent.

#include <memory>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class BackButtonInterfaceClass;
class ButtonAction;

class SettingPushInfo : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/Common/push_info";

  void Init(engine::SceneObject* parent);
  void Close();
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<ButtonAction> _btn_ok;
  engine::ObjRef<ButtonAction> _btn_refuse;

 private:
  void Choose(bool on);
  std::shared_ptr<BackButtonInterfaceClass> _back_entry;
};
