// The match presentation's template component types.
#include "match/presentation/MatchComponents.h"

#include "display/DisplayComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "team/TeamComponents.h"
#include "ui/UIComponents.h"

namespace LeagueGame2 {

void RegisterMatchComponents() {
  // The match templates stand on the UI kit's and the display kit's types.
  RegisterUIComponents();
  RegisterDisplayComponents();
  // Half time's panels are the team folder's card widgets.
  Team::RegisterTeamComponents();
  PITCH_LINK_COMPONENT(BattleUI);
  PITCH_LINK_COMPONENT(SkillUI);
  PITCH_LINK_COMPONENT(SkillListPanel);
  PITCH_LINK_COMPONENT(TeamListPanel);
  PITCH_LINK_COMPONENT(MemberChangeWindow);
  PITCH_LINK_COMPONENT(MemberChangeUnit);
  PITCH_LINK_COMPONENT(MemberChangeBenchUnit);
}

}  // namespace LeagueGame2
