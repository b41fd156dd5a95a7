/*
 * Links every component type the draw screens' templates need, through one call to
 * RegisterScoutDrawComponents. It first runs the registrations of the scout menu and the rewards,
 * then links the types declared for the draws themselves.
 */
#include "scout/draw/ScoutDrawComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "rewards/RewardsComponents.h"
#include "scout/menu/ScoutMenuComponents.h"

namespace ScoutResult {

// This helper and LinkAokawaComponents sit in the namespaces of the types they link, so the macro
// receives the bare type names. A new result component has to be added here.
static void LinkResultComponents() {
  PITCH_LINK_COMPONENT(RarityIcon);
  PITCH_LINK_COMPONENT(IconRoleText);
  PITCH_LINK_COMPONENT(NewClothDisp);
  PITCH_LINK_COMPONENT(NewClothSkillDisp);
  PITCH_LINK_COMPONENT(NewSkillDisp);
  PITCH_LINK_COMPONENT(NewClothAndSkill);
  PITCH_LINK_COMPONENT(SkillDisp);
  PITCH_LINK_COMPONENT(ScoutResultCharaSkill);
  PITCH_LINK_COMPONENT(ScoutResultNormalDetail);
  PITCH_LINK_COMPONENT(ScoutResultIcon);
  PITCH_LINK_COMPONENT(ScoutResultNormalList);
  PITCH_LINK_COMPONENT(OmakeCharaEffect);
  PITCH_LINK_COMPONENT(OmakePrefab);
  PITCH_LINK_COMPONENT(OmakeWindow);
}

}  // namespace ScoutResult

namespace Gacha {

static void LinkAokawaComponents() {
  PITCH_LINK_COMPONENT(ScoutAokawaOmakeUnit);
}

}  // namespace Gacha

void RegisterScoutDrawComponents() {
  RegisterScoutMenuComponents();
  // The result's reward detail pop-up.
  RegisterRewardsComponents();
  ScoutResult::LinkResultComponents();
  PITCH_LINK_COMPONENT(ScoutPositionIcon);
  PITCH_LINK_COMPONENT(ButtonScout);
  Gacha::LinkAokawaComponents();
}
