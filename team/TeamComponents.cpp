// The list of the team folder's component types linked into the template registry.
#include "team/TeamComponents.h"

#include "engine/scene/ComponentRegistry.h"

void RegisterTeamComponents() {
  PITCH_LINK_COMPONENT(SkillRarityEmblem);
  PITCH_LINK_COMPONENT(SkillRarityEmblemConfirm);
  PITCH_LINK_COMPONENT(SkillRarityEmblemDetail);
}
