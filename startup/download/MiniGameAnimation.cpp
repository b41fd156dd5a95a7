/*
 * Instantiates a named template, loads it into the caller's unit, puts its sprites on one sorting
 * layer and order, and starts the playback.
 */
#include "startup/download/MiniGameAnimation.h"

#include <string>

#include "display/anim/SSPUnit.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"

namespace Downloading {

bool PlayMiniGameAnimation(SSPUnit& unit, std::string_view name, engine::SceneObject* view,
                           int order, int times) {
  const std::string path = kMiniGameAnimationFolder + std::string(name);
  engine::SceneObject* prototype = engine::Instantiate(path);
  if (!prototype) {
    engine::LogError("mini game: no animation " + path);
    return false;
  }
  unit.LoadFile_fromResourceObj(prototype, false, view);
  // The instance is only the source for the load. Destroying it before the result is checked keeps
  // a failed load from leaving it behind.
  engine::Destroy(prototype);
  // This failure returns false without a log line here.
  if (!unit._obj) return false;
  if (unit._obj_ssp) unit._obj_ssp->SetLocalScale({0.01f, 0.01f, 0.01f});
  for (auto* renderer : unit._obj->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    renderer->SetSortingLayerName("front");
    renderer->SetSortingOrder(order);
  }
  unit.AnimationPlay(0, times, -1, 0.0f);
  return true;
}

}  // namespace Downloading
