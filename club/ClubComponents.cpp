#include "club/ClubComponents.h"

#include "club/manage/Manage2Manager.h"
#include "club/manage/ManageImgLvControl.h"
#include "display/DisplayComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/UIComponents.h"

namespace Manage2 {

static void LinkManage2Components() {
  PITCH_LINK_COMPONENT(Manage2Manager);
}

}  // namespace Manage2

void RegisterClubComponents() {
  RegisterUIComponents();
  RegisterDisplayComponents();
  PITCH_LINK_COMPONENT(ManageImgLvControl);
  Manage2::LinkManage2Components();
}

void RegisterClubScenes() {
  Manage2::RegisterManage2Scene();
}
