/*
 * Makes the debug tools known to the engine in two separate steps: component types, which layouts
 * refer to, and scenes, which are built from those layouts. The component step also calls the
 * register functions of the other debug modules. The scene step stores a builder per scene name,
 * and nothing is instantiated until the engine runs that builder.
 */
#include "debug/DebugComponents.h"

#include <string>

#include "debug/check/CheckActionManager.h"
#include "debug/check/DebugCharaCheckManager.h"
#include "debug/scene/DebugCommandManager.h"
#include "debug/viewer/DebugCharaManager.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"

namespace LeagueGame2 {
// Kept inside the namespace because both types belong to LeagueGame2; RegisterDebugComponents
// calls it first, so callers need only that one function.
void RegisterDebugMatchComponents() {
  PITCH_LINK_COMPONENT(DebugSubPassiveSkillView);
  PITCH_LINK_COMPONENT(DebugSubPassiveRowGrid);
}
}  // namespace LeagueGame2

void RegisterDebugComponents() {
  LeagueGame2::RegisterDebugMatchComponents();
  PITCH_LINK_COMPONENT(DebugInputButton);
  PITCH_LINK_COMPONENT(DebugPinchInterface);
  PITCH_LINK_COMPONENT(TestIcon);
  PITCH_LINK_COMPONENT(DebugPage);
  PITCH_LINK_COMPONENT(DebugPage11);
  PITCH_LINK_COMPONENT(DebugPage12);
  PITCH_LINK_COMPONENT(DebugInputOneParam);
  PITCH_LINK_COMPONENT(DebugInputOneParam2);
  PITCH_LINK_COMPONENT(DebugUpdateRanking);
  PITCH_LINK_COMPONENT(DebugInputOneParam_JumpScene);
  PITCH_LINK_COMPONENT(DebugInputSETest);
  PITCH_LINK_COMPONENT(DebugInputDummy);
  PITCH_LINK_COMPONENT(DebugInputOneParam_post);
  PITCH_LINK_COMPONENT(DebugInputOneParam_post_menu);
  PITCH_LINK_COMPONENT(DebugInputTwoParam);
  PITCH_LINK_COMPONENT(DebugFncBaseButton);
  PITCH_LINK_COMPONENT(DebugFirstScout);
  PITCH_LINK_COMPONENT(DebugVoteRankingUpdate);
  PITCH_LINK_COMPONENT(DebugInputUserDelButton);
  PITCH_LINK_COMPONENT(DebugNotification);
  PITCH_LINK_COMPONENT(DebugSceneTutorial);
  PITCH_LINK_COMPONENT(DebugServerConnectChange);
  PITCH_LINK_COMPONENT(DebugUserOverRide);
  PITCH_LINK_COMPONENT(DebugInputFixedUserId);
  PITCH_LINK_COMPONENT(DebugScenarioButton);
  PITCH_LINK_COMPONENT(DebugRentalPoint);
  PITCH_LINK_COMPONENT(DebugPresent);
  PITCH_LINK_COMPONENT(DebugLeague);
  PITCH_LINK_COMPONENT(DebugMenuManager);
  PITCH_LINK_COMPONENT(DebugDialog);
  PITCH_LINK_COMPONENT(DebugScenarioContent);
  PITCH_LINK_COMPONENT(DebugScenarioContentList);
  PITCH_LINK_COMPONENT(InitializeAdvUserData);
  PITCH_LINK_COMPONENT(InitializeMotivation);
  // These modules link their own types, so a new component there is added in its module and not in
  // the list above.
  DebugCom::RegisterDebugComComponents();
  RegisterDebugCharaCheckComponents();
  RegisterCheckActionComponents();
  RegisterDebugCharaComponents();
}

namespace {

// A scene made from its layout, the manager added when the layout lacks it.
template <class Manager>
void RegisterLayoutScene(const char* scene, const char* layout) {
  // The builder runs later and captures the two bare pointers, not copies of the text, so both
  // strings must live as long as the registration. The constants passed below do.
  engine::RegisterScene(scene, [scene, layout] {
    engine::SceneObject* root = engine::Instantiate(layout);
    // A missing layout is logged and replaced by an empty object, so the scene still gets its
    // manager, though with none of the references a layout would bind.
    if (!root) {
      engine::LogError(std::string(scene) + " scene: its layout could not be made");
      root = engine::CreateObject("CommonManager");
    }
    root->SetName("CommonManager");
    // The check avoids a second manager on a root whose layout already carries one; a manager
    // added here keeps its member defaults, since no template properties were given for it.
    if (!root->GetComponent<Manager>()) root->AddComponent<Manager>();
  });
}

}  // namespace

void RegisterDebugScenes() {
  RegisterLayoutScene<DebugCom::DebugCommandManager>(
      DebugCom::DebugCommandManager::kSceneName, DebugCom::DebugCommandManager::kLayoutTemplate);
  RegisterLayoutScene<DebugCharaManager>(DebugCharaManager::kSceneName,
                                         DebugCharaManager::kLayoutTemplate);
  RegisterLayoutScene<DebugCharaCheckManager>(DebugCharaCheckManager::kSceneName,
                                              DebugCharaCheckManager::kLayoutTemplate);
  RegisterLayoutScene<CheckActionManager>(CheckActionManager::kSceneName,
                                          CheckActionManager::kLayoutTemplate);
}
