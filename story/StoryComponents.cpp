// The story folder's template component types.
#include "story/StoryComponents.h"

#include "chara/navi/CharaNaviComponents.h"
#include "display/DisplayComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "team/TeamComponents.h"
#include "ui/UIComponents.h"

void PitchLinkComponent_AdvItem();
void PitchLinkComponent_ConfirmAdvReward();

namespace Adv {

void RegisterStoryComponents() {
  RegisterUIComponents();
  RegisterDisplayComponents();
  // The skill wake-up shows the team kit's skill emblem.
  Team::RegisterTeamComponents();
  // The slots' layered portraits.
  RegisterCharaNaviComponents();
  ::PitchLinkComponent_AdvItem();
  ::PitchLinkComponent_ConfirmAdvReward();
  PITCH_LINK_COMPONENT(AdvChara);
  PITCH_LINK_COMPONENT(AdvBg);
  PITCH_LINK_COMPONENT(AdvFade);
  PITCH_LINK_COMPONENT(AdvMessage);
  PITCH_LINK_COMPONENT(AdvScript);
  PITCH_LINK_COMPONENT(AdvManager);
  PITCH_LINK_COMPONENT(ConfirmAdvSelectUnit);
  PITCH_LINK_COMPONENT(ConfirmAdvSelect);
  PITCH_LINK_COMPONENT(ConfirmAdvChoiceResult);
  PITCH_LINK_COMPONENT(ConfirmAdvReSelect);
  PITCH_LINK_COMPONENT(AdvSkillWakeup);
  PITCH_LINK_COMPONENT(AdvLumenBoardRelease);
  PITCH_LINK_COMPONENT(AdvItemGet);
  PITCH_LINK_COMPONENT(ConfirmAdvInputName);
  PITCH_LINK_COMPONENT(AdvInputNameField);
}

}  // namespace Adv
