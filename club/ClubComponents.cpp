/*
 * Puts the club's component links and scene registrations behind two entry points, with a static
 * helper per sub-namespace for the component side. The shared UI and display sets are linked in
 * the same call, since the club's code builds on both.
 */
#include "club/ClubComponents.h"

#include "club/expedition/ExpeditionCharaList.h"
#include "club/expedition/ExpeditionManager.h"
#include "club/manage/ConfirmHouse.h"
#include "club/manage/Manage2Manager.h"
#include "club/manage/ManageImgLvControl.h"
#include "display/DisplayComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/UIComponents.h"

namespace Expedition {

// Sits inside the namespace so that the macro gets the bare type name, the form
// PITCH_REGISTER_COMPONENT takes beside the classes.
static void LinkExpeditionComponents() {
  PITCH_LINK_COMPONENT(ExpeditionManager);
  PITCH_LINK_COMPONENT(ExpeditionCancelConfirm);
  PITCH_LINK_COMPONENT(ExpeditionSetMemberControl);
  PITCH_LINK_COMPONENT(ExpeditionCharaListDetail);
  PITCH_LINK_COMPONENT(ExpeditionCharaDetail);
}

}  // namespace Expedition

namespace Manage2 {

static void LinkManage2Components() {
  PITCH_LINK_COMPONENT(Manage2Manager);
}

}  // namespace Manage2

void RegisterClubComponents() {
  RegisterUIComponents();
  RegisterDisplayComponents();
  PITCH_LINK_COMPONENT(ManageImgLvControl);
  PITCH_LINK_COMPONENT(ConfirmHouse);
  PITCH_LINK_COMPONENT(ConfirmHouseButton);
  Manage2::LinkManage2Components();
  Expedition::LinkExpeditionComponents();
}

void RegisterClubScenes() {
  Manage2::RegisterManage2Scene();
  Expedition::RegisterExpeditionScene();
}
