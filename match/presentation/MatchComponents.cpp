// The match presentation's template component types.
#include "match/presentation/MatchComponents.h"

#include "display/DisplayComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/UIComponents.h"

namespace LeagueGame2 {

void RegisterMatchComponents() {
  // The match templates stand on the UI kit's and the display kit's types.
  RegisterUIComponents();
  RegisterDisplayComponents();
  PITCH_LINK_COMPONENT(BattleUI);
  PITCH_LINK_COMPONENT(SkillUI);
  PITCH_LINK_COMPONENT(SkillListPanel);
  PITCH_LINK_COMPONENT(TeamListPanel);
  PITCH_LINK_COMPONENT(MemberChangeWindow);
}

}  // namespace LeagueGame2
