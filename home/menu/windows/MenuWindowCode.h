#pragma once

// The code window: one button a promotion-code group, its picture from the runtime sheet
// "code_icon_Delay" named by the group id; a press opens that group's code dialog (through
// `HomeHooks`). The template places the buttons at its anchors "window/slot1", "slot2", ...;
// groups beyond the anchors are left out (logged).

#include <cstdint>
#include <vector>

#include "engine/scene/ObjRef.h"
#include "home/menu/windows/MenuWindowBase.h"

class MenuWindowCode : public MenuWindowBase {
 public:
  static constexpr const char* resourcesPath = "Prefabs/MenuVer5/MenuWindow/MenuWindowCodeInput";
  static constexpr const char* kButtonPath = "Prefabs/MenuVer5/MenuWindow/buttonCodeInput";
  static constexpr const char* kIconSheet = "code_icon_Delay";

  // The group buttons made so far, in group order.
  const std::vector<engine::ObjRef<ButtonAction2>>& GroupButtons() const { return _buttons; }

 protected:
  void Init() override;
  engine::Routine OpenCoroutine() override;

 private:
  engine::ObjRef<engine::SceneObject> _CodeBtnParent;
  engine::ObjRef<ButtonAction2> _btnReturn;
  std::vector<engine::ObjRef<ButtonAction2>> _buttons;
};
