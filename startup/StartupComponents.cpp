/*
 * Puts the component types of the start-up screens into the template registry through one entry
 * point, RegisterStartupComponents. That function runs the home registration first, then the title
 * and downloading groups, then links the types it names itself. Nothing is kept here; the effect
 * lies wholly in the registry.
 */
#include "startup/StartupComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "home/HomeComponents.h"

namespace Title {
void RegisterTitleComponents() {
  PITCH_LINK_COMPONENT(ConfirmEndCacheDel);
}
}  // namespace Title

namespace Downloading {
// The macro gets bare names, which resolve from the enclosing namespace. DownloadingManager is
// Downloading::DownloadingManager, so it has to be linked inside this namespace and not in the
// global function below.
void RegisterDownloadingComponents() {
  PITCH_LINK_COMPONENT(DownLoadingNumUnit);
  PITCH_LINK_COMPONENT(DownLoadingNextBallSymbol);
  PITCH_LINK_COMPONENT(DownLoadingNextBallMark);
  PITCH_LINK_COMPONENT(DownLoadingHitObject);
  PITCH_LINK_COMPONENT(DownloadingKickBall);
  PITCH_LINK_COMPONENT(DownLoadingPanelEnemy);
  PITCH_LINK_COMPONENT(DownloadingManager);
  PITCH_LINK_COMPONENT(DownloadingPlayer);
}
}  // namespace Downloading

void RegisterStartupComponents() {
  RegisterHomeComponents();
  Title::RegisterTitleComponents();
  Downloading::RegisterDownloadingComponents();
  PITCH_LINK_COMPONENT(ConfirmConstitution);
  PITCH_LINK_COMPONENT(TitlePackageSprite);
  PITCH_LINK_COMPONENT(LightSettingManager);
  PITCH_LINK_COMPONENT(DialogLightSettingWindow);
  PITCH_LINK_COMPONENT(DialogSettingChangeWindow);
  PITCH_LINK_COMPONENT(DownLoadingBtn);
  PITCH_LINK_COMPONENT(DownLoadProgressManager);
  PITCH_LINK_COMPONENT(TutorialMain);
  PITCH_LINK_COMPONENT(TutorialNormalPlane);
  PITCH_LINK_COMPONENT(TutorialFocusPlane);
  PITCH_LINK_COMPONENT(TutorialPlaneColliderBehaviour);
  PITCH_LINK_COMPONENT(TutorialNavi);
  PITCH_LINK_COMPONENT(NaviFace);
  PITCH_LINK_COMPONENT(TutorialScenarioResult);
  PITCH_LINK_COMPONENT(TutorialSceneManager);
  PITCH_LINK_COMPONENT(TutorialNaviOneSide);
  PITCH_LINK_COMPONENT(TutorialArrow);
  PITCH_LINK_COMPONENT(TutorialArrowFinger);
  PITCH_LINK_COMPONENT(StandaloneSplash);
}
