#include "missions/MissionsComponents.h"

#include "display/DisplayComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "missions/challenge/ChallengeSceneManager.h"
#include "missions/owners_choice/MyStaMemScene.h"
#include "ui/UIComponents.h"

namespace Challenge {

static void LinkChallengeComponents() {
  PITCH_LINK_COMPONENT(ChallengeSceneManager);
  PITCH_LINK_COMPONENT(ChallengeRow);
  PITCH_LINK_COMPONENT(ChallengeDaily);
  PITCH_LINK_COMPONENT(ChallengeTotal);
  PITCH_LINK_COMPONENT(ChallengeNova);
  PITCH_LINK_COMPONENT(ChallengeDetail);
  PITCH_LINK_COMPONENT(ChallengeRecieveReward);
  PITCH_LINK_COMPONENT(ChallengeRecieveDialog);
  PITCH_LINK_COMPONENT(ChallengeIconNumber);
}

}  // namespace Challenge

namespace MyStaMem {

static void LinkMyStaMemComponents() {
  PITCH_LINK_COMPONENT(MyStaMemSceneManager);
}

}  // namespace MyStaMem

void RegisterMissionsComponents() {
  RegisterUIComponents();
  RegisterDisplayComponents();
  PITCH_LINK_COMPONENT(ChallengeProgress);
  Challenge::LinkChallengeComponents();
  MyStaMem::LinkMyStaMemComponents();
}

void RegisterMissionsScenes() {
  Challenge::RegisterChallengeScene();
  MyStaMem::RegisterMyStaMemScene();
}
