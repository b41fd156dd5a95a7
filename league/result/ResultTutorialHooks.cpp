/*
 * Supplies the default overlay hook: a logged warning and null, on which StartSceneTutorial
 * returns before starting its frame routine.
 */
#include "league/result/ResultTutorialHooks.h"

#include "engine/io/Log.h"

namespace League2Result {

engine::SceneObject* ResultTutorialHooks::StartOverlay(std::string_view /*text*/) {
  engine::LogWarning("League2Result: no tutorial overlay installed");
  return nullptr;
}

}  // namespace League2Result
