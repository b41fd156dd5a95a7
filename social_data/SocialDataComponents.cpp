/*
 * Links each listed scene component type in a single start-up call; a new type needs its own line
 * here.
 */
#include "social_data/SocialDataComponents.h"

#include "engine/scene/ComponentRegistry.h"

void RegisterSocialDataComponents() {
  PITCH_LINK_COMPONENT(StdRecord);
  PITCH_LINK_COMPONENT(MotivationManager);
  PITCH_LINK_COMPONENT(PostDlg);
  PITCH_LINK_COMPONENT(PostDlg_NH100);
  PITCH_LINK_COMPONENT(PostingConnectionDlg);
  PITCH_LINK_COMPONENT(PostingMenuDlg);
}
