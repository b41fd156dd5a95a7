#include "social/screens/SocialScreensComponents.h"

#include "engine/scene/ComponentRegistry.h"

void RegisterSocialScreensComponents() {
  PITCH_LINK_COMPONENT(HelpButtonAction);
  PITCH_LINK_COMPONENT(HelpButtonAction2);
  PITCH_LINK_COMPONENT(TakeOverManager);
}
