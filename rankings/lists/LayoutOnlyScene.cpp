/*
 * Registers a scene builder that instantiates a layout template and names its root; when no object
 * comes back it logs and stops.
 */
#include "rankings/lists/LayoutOnlyScene.h"

#include <string>

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"

namespace Ranking {

void RegisterLayoutOnlyScene(const char* scene, const char* layout, const char* root_name) {
  // Copied into strings because the builder may run after the caller's pointers are gone.
  const std::string layout_path = layout;
  const std::string name = root_name;
  engine::RegisterScene(scene, [layout_path, name] {
    engine::SceneObject* root = engine::Instantiate(layout_path);
    if (!root) {
      engine::LogError(name + ": no layout " + layout_path);
      return;
    }
    root->SetName(name);
  });
}

}  // namespace Ranking
