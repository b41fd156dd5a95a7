// The team folder's template component types.
#include "team/TeamComponents.h"

#include "display/DisplayComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/UIComponents.h"

// Declared at global scope, which is why the calls below carry a leading `::`; a declaration
// inside Team would name a different function.
void PitchLinkComponent_PresetName();
void PitchLinkComponent_PresetCondition();
void PitchLinkComponent_PresetParam();
void PitchLinkComponent_PositionPanelProper();
void PitchLinkComponent_PositionPanelProperRate();
void PitchLinkComponent_PositionPanel();
void PitchLinkComponent_SkillRarityEmblem();
void PitchLinkComponent_SkillRarityEmblemConfirm();
void PitchLinkComponent_SkillRarityEmblemDetail();
void PitchLinkComponent_CharaIcon();
void PitchLinkComponent_CharaIconList();
void PitchLinkComponent_CharaNameDisp();

namespace Team {

// Runs straight through without a flag of its own, so calling it again is harmless only as long as
// each call in it can be repeated.
void RegisterTeamComponents() {
  // The team templates stand on the UI kit's and the display kit's types.
  RegisterUIComponents();
  // Both kits come before the team's own types, since the team templates are built from them.
  RegisterDisplayComponents();
  ::PitchLinkComponent_PresetName();
  ::PitchLinkComponent_PresetCondition();
  ::PitchLinkComponent_PresetParam();
  ::PitchLinkComponent_PositionPanelProper();
  ::PitchLinkComponent_PositionPanelProperRate();
  ::PitchLinkComponent_PositionPanel();
  // The name given here is the class name. CharaDetailWindow, for one, is also named in
  // PITCH_REGISTER_COMPONENT at the end of its source file, so renaming a class means changing
  // both places.
  PITCH_LINK_COMPONENT(TeamBehaviour);
  PITCH_LINK_COMPONENT(EventSpPointManager);
  PITCH_LINK_COMPONENT(FormationListDetail);
  PITCH_LINK_COMPONENT(AutoEditListDetail);
  PITCH_LINK_COMPONENT(TeamCharaListDetail);
  PITCH_LINK_COMPONENT(RemoveOtherConfirmWindow);
  PITCH_LINK_COMPONENT(TeamCharaDetail);
  PITCH_LINK_COMPONENT(CharaDetailWindow);
  PITCH_LINK_COMPONENT(TeamCharaUnit);
  PITCH_LINK_COMPONENT(TeamEditChange);
  PITCH_LINK_COMPONENT(TeamSelectEdit);
  PITCH_LINK_COMPONENT(BenchMember);
  PITCH_LINK_COMPONENT(DeckCopyPanel);
  ::PitchLinkComponent_SkillRarityEmblem();
  ::PitchLinkComponent_SkillRarityEmblemConfirm();
  ::PitchLinkComponent_SkillRarityEmblemDetail();
  ::PitchLinkComponent_CharaIcon();
  ::PitchLinkComponent_CharaIconList();
  ::PitchLinkComponent_CharaNameDisp();
}

}  // namespace Team
