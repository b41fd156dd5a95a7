/*
 * Passes each component class of the home to the registry's link macro in one flat list, which
 * takes effect only when RegisterHomeComponents is called.
 */
#include "home/HomeComponents.h"

#include "engine/scene/ComponentRegistry.h"

void RegisterHomeComponents() {
  PITCH_LINK_COMPONENT(WebView);
  PITCH_LINK_COMPONENT(WebPageTitle);
  PITCH_LINK_COMPONENT(MenuVer5);
  PITCH_LINK_COMPONENT(MenuFooter);
  PITCH_LINK_COMPONENT(MenuNotification);
  PITCH_LINK_COMPONENT(MenuOther);
  PITCH_LINK_COMPONENT(MenuOwnerInfo);
  PITCH_LINK_COMPONENT(MenuBanner);
  PITCH_LINK_COMPONENT(MenuWindowBanner);
  PITCH_LINK_COMPONENT(MenuWindowMatch);
  PITCH_LINK_COMPONENT(MenuWindowTeam);
  PITCH_LINK_COMPONENT(MenuWindowOther);
  PITCH_LINK_COMPONENT(MenuWindowCapture);
  PITCH_LINK_COMPONENT(MenuWindowTitle);
  PITCH_LINK_COMPONENT(MenuWindowCode);
  PITCH_LINK_COMPONENT(BannerManager);
  // These five match the kinds MenuHiddenFooterManager switches over; a new kind needs an entry in
  // both places.
  PITCH_LINK_COMPONENT(MenuHiddenFooter);
  PITCH_LINK_COMPONENT(MenuHiddenFooter_Chara);
  PITCH_LINK_COMPONENT(MenuHiddenFooter_BackAndText);
  PITCH_LINK_COMPONENT(MenuHiddenFooter_Playersbook);
  PITCH_LINK_COMPONENT(MenuHiddenFooter_Scout);
}
