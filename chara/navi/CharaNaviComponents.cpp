// The navigator folder's template component types.
#include "chara/navi/CharaNaviComponents.h"

#include "display/DisplayComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/UIComponents.h"

void RegisterCharaNaviComponents() {
  // The navigator templates stand on the UI kit's and the display kit's types.
  RegisterUIComponents();
  RegisterDisplayComponents();
  PITCH_LINK_COMPONENT(CharaBase);
  PITCH_LINK_COMPONENT(NaviChara);
  PITCH_LINK_COMPONENT(LeagueCharaSd);
  PITCH_LINK_COMPONENT(LeagueCharaEffect);
}
