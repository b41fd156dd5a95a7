/*
 * Makes the components of the help, treatment, friend, community and settings screens known, then
 * registers scenes and installs the push consent opener. It is one flat list run from top to
 * bottom and holds no state. There is no guard here against a second run, so repeated calls do
 * nothing only as long as the macro and every function called below keep to that.
 */
#include "social/screens/SocialScreensComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "social/screens/community/CommunityRecord.h"
#include "social/screens/friend/FriendManager.h"
#include "social/screens/help/HelpDetailManager.h"
#include "social/screens/help/HelpManager.h"
#include "social/screens/settings/MenuWindowSetting.h"
#include "social/screens/settings/OtherMenuManager.h"
#include "social/screens/treatment/TreatmentManager.h"

void RegisterSocialScreensComponents() {
  PITCH_LINK_COMPONENT(HelpButtonAction);
  PITCH_LINK_COMPONENT(HelpButtonAction2);
  PITCH_LINK_COMPONENT(HelpManager);
  PITCH_LINK_COMPONENT(HelpDetailManager);
  PITCH_LINK_COMPONENT(HelpDetail);
  PITCH_LINK_COMPONENT(HelpDetailButtonAction);
  PITCH_LINK_COMPONENT(HelpDetailList);
  PITCH_LINK_COMPONENT(TakeOverManager);
  PITCH_LINK_COMPONENT(TreatmentListItemSelf);
  PITCH_LINK_COMPONENT(TreatmentListItemFriend);
  PITCH_LINK_COMPONENT(TreatmentListItemLog);
  PITCH_LINK_COMPONENT(TreatmentLogUnit);
  PITCH_LINK_COMPONENT(TreatmentDialogSelf);
  PITCH_LINK_COMPONENT(TreatmentDialogFriend);
  PITCH_LINK_COMPONENT(TreatmentDialogApplicate);
  PITCH_LINK_COMPONENT(TreatmentDialogApplicateResult);
  PITCH_LINK_COMPONENT(TreatmentDialogComplete);
  PITCH_LINK_COMPONENT(TreatmentFooterButton);
  PITCH_LINK_COMPONENT(TreatmentManager);
  PITCH_LINK_COMPONENT(FriendButtonAction);
  PITCH_LINK_COMPONENT(FriendTabButton);
  PITCH_LINK_COMPONENT(FriendFooterButton);
  PITCH_LINK_COMPONENT(FriendSearchField);
  PITCH_LINK_COMPONENT(FriendManager);
  // The community classes are linked as components only; none of the scene calls below is named
  // for them.
  PITCH_LINK_COMPONENT(DialogCommunityRecWindow);
  PITCH_LINK_COMPONENT(DialogCommunityLeagueRecWindow);
  PITCH_LINK_COMPONENT(CommunityRecManager);
  PITCH_LINK_COMPONENT(CommunityLeagueRecManager);
  PITCH_LINK_COMPONENT(MenuWindowSetting);
  PITCH_LINK_COMPONENT(SettingPushInfo);
  PITCH_LINK_COMPONENT(OtherMenuManager);
  // Scenes follow the component list, so their registration can count on the classes above being
  // known already. Keep new component lines above this point.
  Treatment::RegisterTreatmentScene();
  Friend::RegisterFriendScene();
  help::RegisterHelpScene();
  helpdetail::RegisterHelpDetailScene();
  Other::RegisterOtherMenuScene();
  // Not a scene: this fills the hook through which the caution scene reaches the push consent.
  InstallPushConsentOpener();
}
