/*
 * Builds the root object of each draw scene and registers a builder under each scene name. All the
 * Create functions go through CreateScene, which instantiates the layout, names the root and adds
 * the manager as a component. The registered lambdas call the same functions and drop the returned
 * pointer, so a scene opened by name and one created directly are built alike.
 */
#include "scout/draw/ScoutDrawScenes.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "scout/draw/aokawa/ScoutAokawaManager.h"
#include "scout/draw/box/ScoutLumenTown.h"
#include "scout/draw/box/ScoutLuneManager.h"
#include "scout/draw/first/ScoutFirstProduction.h"
#include "scout/draw/production/ScoutProduction_1.h"
#include "scout/draw/result/ScoutResultManager.h"

namespace Scout {

namespace {

// The manager is added in code to the layout's root, and the returned pointer is the component on
// that root, not a separately owned object.
template <class Manager>
Manager* CreateScene(const char* layout, const char* name) {
  engine::SceneObject* root = engine::Instantiate(layout);
  // With no layout the manager still gets a root to live on, so callers receive a manager and its
  // lookups of child parts have to cope with finding nothing.
  if (!root) root = engine::CreateObject("CommonManager");
  root->SetName(name);
  return root->AddComponent<Manager>();
}

}  // namespace

ScoutProduction_1* CreateScoutProductionScene() {
  return CreateScene<ScoutProduction_1>(ScoutProduction_1::kLayoutTemplate, "ScoutProduction_1");
}

ScoutResult::ScoutResultManager* CreateScoutResultScene() {
  return CreateScene<ScoutResult::ScoutResultManager>(
      ScoutResult::ScoutResultManager::kLayoutTemplate, "ScoutResultManager");
}

ScoutFirstProduction* CreateScoutFirstScene() {
  return CreateScene<ScoutFirstProduction>(ScoutFirstProduction::kLayoutTemplate,
                                           "ScoutFirstProduction");
}

ScoutLuneManager* CreateScoutLuneScene() {
  return CreateScene<ScoutLuneManager>(ScoutLuneManager::kLayoutTemplate, "ScoutLuneManager");
}

ScoutLumenTown* CreateScoutLumenTownScene() {
  return CreateScene<ScoutLumenTown>(ScoutLumenTown::kLayoutTemplate, "ScoutLumenTown");
}

Gacha::ScoutAokawaManager* CreateScoutAokawaScene() {
  return CreateScene<Gacha::ScoutAokawaManager>(Gacha::ScoutAokawaManager::kLayoutTemplate,
                                                "ScoutAokawaManager");
}

// Must run before a scene is loaded by name; LeaveForResult, for one, loads the result by its
// name.
void RegisterScoutDrawScenes() {
  engine::RegisterScene(ScoutProduction_1::kSceneName, [] { CreateScoutProductionScene(); });
  engine::RegisterScene(ScoutResult::ScoutResultManager::kSceneName,
                        [] { CreateScoutResultScene(); });
  engine::RegisterScene(ScoutFirstProduction::kSceneName, [] { CreateScoutFirstScene(); });
  engine::RegisterScene(ScoutLuneManager::kSceneName, [] { CreateScoutLuneScene(); });
  engine::RegisterScene(ScoutLumenTown::kSceneName, [] { CreateScoutLumenTownScene(); });
  engine::RegisterScene(Gacha::ScoutAokawaManager::kSceneName, [] { CreateScoutAokawaScene(); });
}

}  // namespace Scout
