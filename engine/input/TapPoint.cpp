/*
 * Turns a scene object, or a path to one, into the screen position where a tap should land.
 * TapPointAt walks the tree for active objects at the path, picks one and passes it to TapPointOf,
 * which projects points of the collider through a camera and, on request, checks them with
 * Physics2D::HitTestScreen. Failures come back as nullopt with a phrase in *why, which is written
 * unchecked and so must not be null.
 */
#include "engine/input/TapPoint.h"

#include <vector>

#include "engine/draw/components/Camera.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Physics2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

std::optional<Vec2> TapPointOf(const SceneObject& object, std::string* why, bool uncovered) {
  auto* collider = object.GetComponent<Collider2D>();
  if (!collider) {
    *why = "has no collider";
    return std::nullopt;
  }
  const std::vector<Camera*> cameras = Camera::AllCameras();
  const Camera* camera = nullptr;
  // Searched from the back, the same order the screen hit tests use, so the projection goes
  // through the front-most camera showing the layer.
  for (auto it = cameras.rbegin(); it != cameras.rend() && !camera; ++it)
    if ((*it)->SeesLayer(object.layer())) camera = *it;
  if (!camera) {
    *why = "is shown by no camera";
    return std::nullopt;
  }
  const Rect bounds = collider->bounds();
  auto screen_of = [&](Vec2 world) {
    return camera->WorldToScreen(Vec3(world, object.position().z)).xy();
  };
  if (!uncovered) return screen_of(bounds.center());
  // The centre first, then a 5 x 5 grid over the bounds: the first a tap would reach.
  std::vector<Vec2> candidates{bounds.center()};
  // The points sit at 10, 30, 50, 70 and 90 percent of each side, which keeps them off the edges:
  // x 0 and width 100 give 10, 30, 50, 70 and 90.
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 5; ++col)
      candidates.push_back({bounds.x + bounds.w * (0.1f + 0.2f * static_cast<float>(col)),
                            bounds.y + bounds.h * (0.1f + 0.2f * static_cast<float>(row))});
  const Collider2D* over_centre = nullptr;
  for (const Vec2& world : candidates) {
    if (!collider->OverlapPoint(world)) continue;
    const Vec2 screen = screen_of(world);
    const Collider2D* top = Physics2D::HitTestScreen(screen);
    if (top && top->gameObject()->IsChildOf(&object)) return screen;
    // Keeps the first collider found in the way, from the centre or, if nothing was hit there,
    // from a later grid point.
    if (!over_centre) over_centre = top;
  }
  *why = over_centre ? "covered by " + over_centre->gameObject()->Path()
                     : std::string("is reached by no tap");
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
                               const SceneObject** object, bool uncovered) {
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
  // Set only once something was found; after the early return above the caller's pointer keeps its
  // old value.
  if (object) *object = chosen;
  return TapPointOf(*chosen, why, uncovered);
}

}  // namespace engine
