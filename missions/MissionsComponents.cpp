/*
 * Gathers the component types and scenes of the challenge, my_stamem and bingo screens behind two
 * entry points. RegisterMissionsComponents first has the shared UI and display components
 * registered, then runs one static link function per namespace. RegisterMissionsScenes hands over
 * to each area's own scene function. No state is kept here.
 */
#include "missions/MissionsComponents.h"

#include "display/DisplayComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "missions/bingo/BingoDialogs.h"
#include "missions/bingo/BingoManager.h"
#include "missions/bingo/BingoViews.h"
#include "missions/challenge/ChallengeSceneManager.h"
#include "missions/challenge/ChallengeWidgets.h"
#include "missions/owners_choice/MyStaMemScene.h"
#include "ui/UIComponents.h"
#include "ui/control/ButtonAction.h"

namespace Challenge {

// A new component of this area needs its line here. The function sits inside the namespace so that
// the macro can take the bare type names.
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
  PITCH_LINK_COMPONENT(ChallengeClearBtn);
  PITCH_LINK_COMPONENT(ChallengeNaviControll);
}

}  // namespace Challenge

namespace MyStaMem {

static void LinkMyStaMemComponents() {
  PITCH_LINK_COMPONENT(MyStaMemSceneManager);
}

}  // namespace MyStaMem

namespace Bingo {

static void LinkBingoComponents() {
  PITCH_LINK_COMPONENT(BingoManager);
  PITCH_LINK_COMPONENT(BingoOne);
  PITCH_LINK_COMPONENT(BingoUnit);
  PITCH_LINK_COMPONENT(BingoDetailDialog);
  PITCH_LINK_COMPONENT(BingoRewardListDialog);
  PITCH_LINK_COMPONENT(BingoReward);
  PITCH_LINK_COMPONENT(BingoRewardReceiveDialog);
  PITCH_LINK_COMPONENT(BingoReceiveReward);
  PITCH_LINK_COMPONENT(BingoThumbnail);
}

}  // namespace Bingo

void RegisterMissionsComponents() {
  RegisterUIComponents();
  RegisterDisplayComponents();
  // Named here and not in LinkChallengeComponents, because the type is looked up from the global
  // namespace.
  PITCH_LINK_COMPONENT(ChallengeProgress);
  Challenge::LinkChallengeComponents();
  MyStaMem::LinkMyStaMemComponents();
  Bingo::LinkBingoComponents();
}

void RegisterMissionsScenes() {
  Challenge::RegisterChallengeScene();
  MyStaMem::RegisterMyStaMemScene();
  Bingo::RegisterBingoScene();
}
