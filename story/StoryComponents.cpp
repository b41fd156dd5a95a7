// The story folder's template component types.
#include "story/StoryComponents.h"

#include "navi/CharaNaviComponents.h"
#include "display/DisplayComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "team/TeamComponents.h"
#include "ui/UIComponents.h"

// These functions are declared by hand instead of through a header, so name and namespace must
// match the definitions exactly; a mismatch shows up only when linking.
void PitchLinkComponent_AdvItem();
void PitchLinkComponent_ConfirmAdvReward();
namespace Scenario2 {
void PitchLinkComponent_ScenarioSelect2Manager();
}
namespace Scenario {
// Scenario and Scenario2 are separate namespaces, and a function declared in one is not found in
// the other.
void PitchLinkComponent_ScenarioSelectManager();
void PitchLinkComponent_ScenarioSelectTab1();
void PitchLinkComponent_ScenarioSelectTab2();
void PitchLinkComponent_ScenarioSelectUnit();
void PitchLinkComponent_ScenarioSelectMainUnit();
void PitchLinkComponent_ScenarioMainUnit2();
void PitchLinkComponent_ScenarioMainUnitButton();
}  // namespace Scenario

namespace Adv {

// Links the shared kits' types first, then the story's own. The types declared above are linked by
// calling their functions directly, the ones named inside Adv through the macro.
void RegisterStoryComponents() {
  RegisterUIComponents();
  RegisterDisplayComponents();
  // The skill wake-up shows the team kit's skill emblem.
  Team::RegisterTeamComponents();
  // The slots' layered portraits.
  RegisterCharaNaviComponents();
  ::PitchLinkComponent_AdvItem();
  ::PitchLinkComponent_ConfirmAdvReward();
  // The macro takes the bare type name, with no namespace written out, as this body already sits
  // in Adv.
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
  Scenario2::PitchLinkComponent_ScenarioSelect2Manager();
  // The older two-tab selection.
  Scenario::PitchLinkComponent_ScenarioSelectManager();
  // The qualifier is required: unqualified lookup from inside Adv would not find the names in
  // Scenario.
  Scenario::PitchLinkComponent_ScenarioSelectTab1();
  Scenario::PitchLinkComponent_ScenarioSelectTab2();
  Scenario::PitchLinkComponent_ScenarioSelectUnit();
  Scenario::PitchLinkComponent_ScenarioSelectMainUnit();
  Scenario::PitchLinkComponent_ScenarioMainUnit2();
  Scenario::PitchLinkComponent_ScenarioMainUnitButton();
}

}  // namespace Adv
