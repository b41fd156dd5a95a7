#pragma once

// The back-to-title window: yes restarts the game from its title, no closes.

#include "engine/scene/ObjRef.h"
#include "home/menu/windows/MenuWindowBase.h"

class MenuWindowTitle : public MenuWindowBase {
 public:
  static constexpr const char* resourcesPath = "Prefabs/MenuVer5/MenuWindow/MenuWindowTitle";

 protected:
  void Init() override;

 private:
  engine::ObjRef<ButtonAction2> _btnYes, _btnNo, _btnReturn;
};
