/*
 * Gathers the component types of the character screens into groups and links them all from one
 * entry function. The groups follow the screens: hub, status, skills, bottom detail and training.
 * A component type added to one of these screens needs its own line here, in a group or in the
 * entry function, to be covered by that call.
 */
#include "chara/detail/CharaDetailComponents.h"

#include "display/DisplayComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "team/TeamComponents.h"
#include "ui/UIComponents.h"

namespace Chara {
void LinkHubComponents() {
  PITCH_LINK_COMPONENT(CharaFavoriteButton);
  PITCH_LINK_COMPONENT(ConfirmCharaHelp);
}
void LinkStatusComponents() {
  PITCH_LINK_COMPONENT(CharaStatusInfo);
  PITCH_LINK_COMPONENT(CharaStatus);
}
void LinkSkillComponents() {
  PITCH_LINK_COMPONENT(CharaSkill);
  PITCH_LINK_COMPONENT(CharaSkillStatus);
  PITCH_LINK_COMPONENT(CharaSkillDetail);
  PITCH_LINK_COMPONENT(CharaSkillFrameUnit);
  PITCH_LINK_COMPONENT(CharaSkillFrameUnitSubSkill);
  PITCH_LINK_COMPONENT(CharaSkillEquip);
  PITCH_LINK_COMPONENT(CharaSkillEquipUnit);
  PITCH_LINK_COMPONENT(ConfirmCharaSkillEquip);
  PITCH_LINK_COMPONENT(ConfirmCharaSkillBuy);
}
namespace BottomDetail {
void LinkComponents() {
  PITCH_LINK_COMPONENT(StatusBeforeAfter);
}
}  // namespace BottomDetail
void LinkTrainingComponents() {
  PITCH_LINK_COMPONENT(CharaTraining);
  PITCH_LINK_COMPONENT(CharaTrainingMenuUnit);
  PITCH_LINK_COMPONENT(CharaTrainingMenuSaleUnit);
  PITCH_LINK_COMPONENT(ConfirmCharaTraining);
  PITCH_LINK_COMPONENT(ConfirmCharaTrainingBuy);
  PITCH_LINK_COMPONENT(ConfirmCharaTrainingResult);
}
}  // namespace Chara

// Runs the UI, display and team registrations first, then the groups above. Names are written
// unqualified, so they are looked up from the namespace the function stands in; the types listed
// directly here are therefore named from global scope, not from inside Chara.
void RegisterCharaDetailComponents() {
  RegisterUIComponents();
  RegisterDisplayComponents();
  Team::RegisterTeamComponents();
  Chara::LinkHubComponents();
  Chara::LinkTrainingComponents();
  Chara::LinkStatusComponents();
  Chara::LinkSkillComponents();
  Chara::BottomDetail::LinkComponents();
  PITCH_LINK_COMPONENT(CharaStatusInfoSkillUnit);
  PITCH_LINK_COMPONENT(CharaStatusInfoSkillUnitSubSkill);
  PITCH_LINK_COMPONENT(CharaSkillPlusMuinus);
  PITCH_LINK_COMPONENT(ConditionManager);
  PITCH_LINK_COMPONENT(ConditionCharaUnit);
  PITCH_LINK_COMPONENT(ConditionCharaDetail);
  PITCH_LINK_COMPONENT(ConditionHouse);
  PITCH_LINK_COMPONENT(ConditionHouseButton);
}
