// The navigator folder's template component types.
#include "navi/CharaNaviComponents.h"

#include "display/DisplayComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "team/TeamComponents.h"
#include "ui/UIComponents.h"

void RegisterCharaNaviComponents() {
  // The navigator templates stand on the UI kit's and the display kit's types.
  RegisterUIComponents();
  RegisterDisplayComponents();
  // The status pages stand on the team edit's card widgets.
  Team::RegisterTeamComponents();
  PITCH_LINK_COMPONENT(CharaBase);
  PITCH_LINK_COMPONENT(NaviChara);
  PITCH_LINK_COMPONENT(LeagueCharaSd);
  PITCH_LINK_COMPONENT(LeagueCharaEffect);
  PITCH_LINK_COMPONENT(PlayersbookManager);
  PITCH_LINK_COMPONENT(PlayersbookDetail);
  PITCH_LINK_COMPONENT(PlayersbookPage);
  PITCH_LINK_COMPONENT(PlayersbookUnit);
}
