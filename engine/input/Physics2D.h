// Point hit queries against the 2D colliders, through the screen and cameras or at a world
// point, topmost first.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Layers.h"

namespace engine {

class Collider2D;
class Camera;

struct ScreenHit {
  Collider2D* collider = nullptr;
  Camera* camera = nullptr;
  Vec3 world;             // the screen point in world space (at the collider's z)
  float distance = 0.0f;  // along +z from the camera to the collider's object
  explicit operator bool() const { return collider != nullptr; }
};

// Point queries against the 2D colliders of the current Engine. Topmost is decided by
// camera depth (highest first; only cameras whose pixel rect holds the point and whose culling
// mask has the collider's layer), then by the nearest z, then by the sort key hook (higher
// on top) when installed, then by the later-created collider. The "Ignore Raycast" layer is
// never hit through the screen.
class Physics2D {
 public:
  static Collider2D* HitTestScreen(Vec2 screen);
  static ScreenHit RaycastScreen(Vec2 screen);
  // Every hit, topmost first.
  static std::vector<ScreenHit> RaycastScreenAll(Vec2 screen);
  // Hits through one camera only, topmost first.
  static std::vector<ScreenHit> RaycastCamera(const Camera& camera, Vec2 screen);
  // Topmost collider at a world point on the mask's layers, with its object's world z in
  // [minZ, maxZ].
  static Collider2D* OverlapPoint(Vec2 world, uint32_t layerMask = kAllLayers,
                                  float minZ = -std::numeric_limits<float>::infinity(),
                                  float maxZ = std::numeric_limits<float>::infinity());
  static std::vector<Collider2D*> OverlapPointAll(Vec2 world, uint32_t layerMask = kAllLayers);
  // Every collider on the mask's layers whose box touches the box of `size` centred on
  // `center` (world units; edges count), topmost first.
  static std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size,
                                                uint32_t layerMask = kAllLayers);

  // Draw-order key of a collider's object (the drawing code installs one: sorting layer and
  // order of its renderer). Higher is on top. Empty: no key.
  using SortKey = std::function<int64_t(const Collider2D&)>;
  static void SetSortKey(SortKey key);
};

}  // namespace engine
