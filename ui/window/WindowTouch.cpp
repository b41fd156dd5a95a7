/*
 * Gives an open window the taps over its drawn area in two steps. PlaceArea fits the tap area's
 * collider to the window's shown sprites, then Front moves the window along z before the colliders
 * it covers. The order matters because Front measures all the window's colliders, the tap area
 * among them. A smaller z counts as nearer throughout.
 */
#include "ui/window/WindowTouch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/draw/components/Camera.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// Only a direct child of the window counts; a tap area deeper down, under a nested window, is
// treated as one of the window's own colliders.
bool IsArea(const engine::Collider2D* c, const engine::SceneObject* window) {
  const engine::SceneObject* obj = c->gameObject();
  return obj->parent() == window && obj->name() == WindowTouch::kAreaName;
}

// The window's own colliders, its tap area left out.
std::vector<engine::Collider2D*> OwnColliders(engine::SceneObject* window) {
  std::vector<engine::Collider2D*> own = window->GetComponentsInChildren<engine::Collider2D>(true);
  std::erase_if(own, [window](const engine::Collider2D* c) { return IsArea(c, window); });
  return own;
}

// The view of the first camera that draws the layer, in world units.
std::optional<engine::Rect> View(int layer) {
  for (const engine::Camera* camera : engine::Camera::AllCameras()) {
    if (!camera->SeesLayer(layer)) continue;
    const engine::Vec3 eye = camera->gameObject()->position();
    const engine::Vec2 half = camera->viewHalfSize();
    return engine::Rect{eye.x - half.x, eye.y - half.y, half.x * 2, half.y * 2};
  }
  return std::nullopt;
}

// The shown pictures of the window within the view, in the window's own units.
std::optional<engine::Rect> DrawnArea(engine::SceneObject* window) {
  const std::optional<engine::Rect> view = View(window->layer());
  // The bounds start inverted, so when no sprite contributes, x0 >= x1 holds at the end and the
  // result is empty.
  float x0 = kInf, y0 = kInf, x1 = -kInf, y1 = -kInf;
  for (const engine::SpriteRenderer* sprite :
       window->GetComponentsInChildren<engine::SpriteRenderer>()) {
    if (!sprite->isActiveAndEnabled() || sprite->color().a <= 0.0f) continue;
    const engine::Bounds b = sprite->bounds();
    engine::Vec3 lo = b.min();
    engine::Vec3 hi = b.max();
    if (view) {
      lo.x = std::max(lo.x, view->xMin());
      lo.y = std::max(lo.y, view->yMin());
      hi.x = std::min(hi.x, view->xMax());
      hi.y = std::min(hi.y, view->yMax());
    }
    // Clipping inverts a sprite that lies wholly outside the view: x 6..8 in a view ending at 5
    // becomes lo 6, hi 5, and is skipped.
    if (lo.x >= hi.x || lo.y >= hi.y) continue;
    // Both corners go through min and max because a mirrored window swaps them in local units.
    for (const engine::Vec3 corner : {lo, hi}) {
      const engine::Vec3 local = window->InverseTransformPoint(corner);
      x0 = std::min(x0, local.x);
      y0 = std::min(y0, local.y);
      x1 = std::max(x1, local.x);
      y1 = std::max(y1, local.y);
    }
  }
  if (x0 >= x1 || y0 >= y1) return std::nullopt;
  return engine::Rect{x0, y0, x1 - x0, y1 - y0};
}

// The area's collider, behind the window's own ones (by half the gap, in world z).
void PlaceArea(engine::SceneObject* window, const std::vector<engine::Collider2D*>& own) {
  const std::optional<engine::Rect> area = DrawnArea(window);
  engine::SceneObject* obj = window->Find(WindowTouch::kAreaName);
  if (!area) {
    // With no picture showing, an area left from an earlier call is switched off so that it takes
    // no taps.
    if (obj) obj->SetActive(false);
    return;
  }
  if (!obj) obj = engine::CreateObject(WindowTouch::kAreaName, window);
  obj->SetActive(true);
  obj->SetLayer(window->layer());
  // Starting from the window's own z gives the area a place even when the window has no colliders
  // of its own.
  float far = window->position().z;
  for (const engine::Collider2D* c : own) far = std::max(far, c->gameObject()->position().z);
  // With the farthest own collider at z 2, the area lands at 2.005, so the window's buttons are
  // still hit before it.
  const engine::Vec3 local = window->InverseTransformPoint(
      {window->position().x, window->position().y, far + WindowTouch::kGap * 0.5f});
  obj->SetLocalPosition({area->center().x, area->center().y, local.z});
  auto* box = obj->GetComponent<engine::BoxCollider2D>();
  if (!box) box = obj->AddComponent<engine::BoxCollider2D>();
  box->SetSize({area->w, area->h});
}

// Moves the window in front of the colliders of its layers that it covers.
void Front(engine::SceneObject* window) {
  engine::World* world = engine::CurrentWorld();
  // Inactive colliders are included so that they set the depth range and layers too, and end up in
  // front when shown later. Only active ones decide what is covered.
  const std::vector<engine::Collider2D*> own =
      window->GetComponentsInChildren<engine::Collider2D>(true);
  if (!world || own.empty()) return;
  float own_far = -kInf;
  float own_near = kInf;
  uint32_t layers = 0;
  for (const engine::Collider2D* c : own) {
    const float z = c->gameObject()->position().z;
    own_far = std::max(own_far, z);
    own_near = std::min(own_near, z);
    layers |= 1u << c->gameObject()->layer();
  }
  float covered_near = kInf;
  for (const engine::Collider2D* other : world->colliders()) {
    if (!other->hittable() || other->gameObject()->IsChildOf(window)) continue;
    if (!((layers >> other->gameObject()->layer()) & 1u)) continue;
    const engine::Rect area = other->bounds();
    const bool covered = std::any_of(own.begin(), own.end(), [&area](const engine::Collider2D* c) {
      return c->gameObject()->activeInHierarchy() && Overlap(c->bounds(), area);
    });
    if (covered) covered_near = std::min(covered_near, other->gameObject()->position().z);
  }
  // Nothing covered, or every collider of the window already nearer: the window keeps its place,
  // so repeated calls do not creep forward.
  if (covered_near == kInf || own_far < covered_near) return;

  // With the nearest covered collider at z 1.0 and the window's farthest at 1.5, the shift is
  // -0.51 and that farthest one ends at 0.99.
  float shift = covered_near - WindowTouch::kGap - own_far;
  // Nothing of the window may leave the view of a camera that draws it.
  for (const engine::Camera* camera : engine::Camera::AllCameras()) {
    if (!(camera->cullingMask() & layers)) continue;
    const float limit =
        camera->gameObject()->position().z + camera->nearClipPlane() + WindowTouch::kGap;
    // Negative shifts move nearer, so taking the larger one shortens the move. For a camera at z
    // -10 with near plane 0.3 the limit is -9.69; a nearest collider at -9.5 then allows at most
    // -0.19.
    shift = std::max(shift, limit - own_near);
  }
  if (shift >= 0.0f) {
    engine::LogWarning("WindowTouch: no room in front of the screen for the window '" +
                       window->name() + "'");
    return;
  }
  engine::Vec3 at = window->position();
  at.z += shift;
  window->SetWorldPosition(at);
}

}  // namespace

void WindowTouch::Take(engine::SceneObject* window) {
  if (!window) return;
  PlaceArea(window, OwnColliders(window));
  Front(window);
}
