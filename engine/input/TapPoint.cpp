#include "engine/input/TapPoint.h"

#include <vector>

#include "engine/draw/Camera.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

std::optional<Vec2> TapPointOf(const SceneObject& object, std::string* why) {
  auto* collider = object.GetComponent<Collider2D>();
  if (!collider) {
    *why = "has no collider";
    return std::nullopt;
  }
  const std::vector<Camera*> cameras = Camera::AllCameras();
  for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
    if (!(*it)->SeesLayer(object.layer())) continue;
    const Vec2 centre = collider->bounds().center();
    return (*it)->WorldToScreen(Vec3(centre, object.position().z)).xy();
  }
  *why = "is shown by no camera";
  return std::nullopt;
}

namespace {

// Every active object at the path, siblings of one name all looked through (a list's rows
// share their name), in tree order.
void CollectAt(const ChildList& level, std::string_view path, std::vector<SceneObject*>* out) {
  const size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  for (SceneObject* object : level) {
    if (object->name() != name || !object->activeInHierarchy()) continue;
    if (slash == std::string_view::npos) {
      out->push_back(object);
    } else {
      CollectAt(object->children(), path.substr(slash + 1), out);
    }
  }
}

}  // namespace

std::optional<Vec2> TapPointAt(std::string_view path, std::string* why,
                               const SceneObject** object) {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  std::vector<SceneObject*> found;
  if (World* world = CurrentWorld()) CollectAt(world->roots(), path, &found);
  if (found.empty()) {
    *why = "is no active object";
    return std::nullopt;
  }
  // The first that takes taps; else the first one's reason.
  const SceneObject* chosen = found.front();
  for (const SceneObject* candidate : found) {
    auto* collider = candidate->GetComponent<Collider2D>();
    if (collider && collider->hittable()) {
      chosen = candidate;
      break;
    }
  }
  if (object) *object = chosen;
  return TapPointOf(*chosen, why);
}

}  // namespace engine
