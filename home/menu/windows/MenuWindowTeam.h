#pragma once

// The team window: training, team edit, boards, expeditions (with its badge), management and
// condition, each loading its scene.

#include "engine/scene/ObjRef.h"
#include "home/menu/windows/MenuWindowBase.h"
#include "home/widgets/NotificationIcon.h"

class MenuWindowTeam : public MenuWindowBase {
 public:
  static constexpr const char* resourcesPath = "Prefabs/MenuVer5/MenuWindow/MenuWindowTeam";

 protected:
  void Init() override;

 private:
  engine::ObjRef<ButtonAction2> _btnTraining, _btnEdit, _btnBoard, _btnExpedition, _btnManagement,
      _btnCondition, _btnReturn;
  NotificationIcon _iconExpedition;
};
