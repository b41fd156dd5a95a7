// Collecting the colliders under a point and ordering them topmost first, per camera and
// through the whole screen.
#include "engine/input/Physics2D.h"

#include <algorithm>

#include "engine/draw/components/Camera.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// One hook serves every query in the process. As a function-local static it is built on first use,
// so it can be installed even during another file's static initialisation.
Physics2D::SortKey& SortKeyHook() {
  static Physics2D::SortKey hook;
  return hook;
}

// z and key are read once at collection, so the sort compares fixed values and the hook runs once
// per accepted collider.
struct Candidate {
  Collider2D* collider;
  float z;
  int64_t key;
};

// Nearest z first, then the higher draw-order key, then the later-created collider.
void SortTopmostFirst(std::vector<Candidate>& list) {
  std::sort(list.begin(), list.end(), [](const Candidate& a, const Candidate& b) {
    if (a.z != b.z) return a.z < b.z;
    if (a.key != b.key) return a.key > b.key;
    // The serial settles full ties, because std::sort gives equal elements no fixed order. With (z
    // 0, key 5), (z 0, key 9) and (z -1, key 0) the result is z -1, then key 9, then key 5.
    return a.collider->serial() > b.collider->serial();
  });
}

// Hittable colliders on the mask's layers with z in [minZ, maxZ] that `hit` accepts.
template <class Hit>
std::vector<Candidate> CollectWhere(const Hit& hit, uint32_t mask, float minZ, float maxZ,
                                    bool screen) {
  std::vector<Candidate> out;
  World* w = CurrentWorld();
  if (!w) return out;
  const auto& key = SortKeyHook();
  for (Collider2D* c : w->colliders()) {
    if (!c->hittable()) continue;
    int layer = c->gameObject()->layer();
    // One bit per layer: mask 0b100 lets only layer 2 through.
    if (!((mask >> layer) & 1u)) continue;
    // Applies to screen queries alone; the world-point and box queries can still return colliders
    // on this layer.
    if (screen && layer == Layers::kIgnoreRaycast) continue;
    float z = c->gameObject()->position().z;
    if (z < minZ || z > maxZ) continue;
    if (!hit(*c)) continue;
    // Without a hook each key is 0, so equal z falls through to the serial.
    out.push_back({c, z, key ? key(*c) : 0});
  }
  SortTopmostFirst(out);
  return out;
}

std::vector<Candidate> Collect(Vec2 world, uint32_t mask, float minZ, float maxZ, bool screen) {
  return CollectWhere([world](const Collider2D& c) { return c.OverlapPoint(world); }, mask, minZ,
                      maxZ, screen);
}

}  // namespace

void Physics2D::SetSortKey(SortKey key) {
  SortKeyHook() = std::move(key);
}

std::vector<ScreenHit> Physics2D::RaycastCamera(const Camera& camera, Vec2 screen) {
  std::vector<ScreenHit> hits;
  if (!camera.pixelRect().Contains(screen)) return hits;
  // Unprojected once: the same world x and y are tested against colliders at any depth, and each
  // hit then takes its own collider's z.
  Vec3 world = camera.ScreenToWorld(Vec3(screen));
  float cam_z = camera.gameObject()->position().z;
  for (const Candidate& c : Collect(world.xy(), camera.cullingMask(), -INFINITY, INFINITY, true)) {
    ScreenHit hit;
    hit.collider = c.collider;
    hit.camera = const_cast<Camera*>(&camera);
    hit.world = {world.x, world.y, c.z};
    hit.distance = c.z - cam_z;
    hits.push_back(hit);
  }
  return hits;
}

std::vector<ScreenHit> Physics2D::RaycastScreenAll(Vec2 screen) {
  std::vector<ScreenHit> all;
  std::vector<Camera*> cams = Camera::AllCameras();
  for (auto it = cams.rbegin(); it != cams.rend(); ++it)
    for (const ScreenHit& hit : RaycastCamera(**it, screen)) {
      // Two cameras can show the same collider. The walk starts at the last camera, so the hit
      // that stays is the one through the topmost of them.
      bool seen = std::any_of(all.begin(), all.end(),
                              [&](const ScreenHit& h) { return h.collider == hit.collider; });
      if (!seen) all.push_back(hit);
    }
  return all;
}

// Camera order outranks z: the first camera from the back of the list with a hit decides, even if
// a lower camera shows a collider with a smaller z.
ScreenHit Physics2D::RaycastScreen(Vec2 screen) {
  std::vector<Camera*> cams = Camera::AllCameras();
  for (auto it = cams.rbegin(); it != cams.rend(); ++it) {
    std::vector<ScreenHit> hits = RaycastCamera(**it, screen);
    if (!hits.empty()) return hits.front();
  }
  return {};
}

Collider2D* Physics2D::HitTestScreen(Vec2 screen) {
  return RaycastScreen(screen).collider;
}

Collider2D* Physics2D::OverlapPoint(Vec2 world, uint32_t layerMask, float minZ, float maxZ) {
  std::vector<Candidate> list = Collect(world, layerMask, minZ, maxZ, false);
  return list.empty() ? nullptr : list.front().collider;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 world, uint32_t layerMask) {
  std::vector<Collider2D*> out;
  for (const Candidate& c : Collect(world, layerMask, -INFINITY, INFINITY, false))
    out.push_back(c.collider);
  return out;
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vec2 center, Vec2 size, uint32_t layerMask) {
  // Centre to corner: centre (2, 3) with size (4, 2) gives the corner (0, 2).
  const Rect box{center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
  auto overlaps = [&box](const Collider2D& c) {
    const Rect b = c.bounds();
    return b.x <= box.x + box.w && box.x <= b.x + b.w && b.y <= box.y + box.h && box.y <= b.y + b.h;
  };
  std::vector<Collider2D*> out;
  for (const Candidate& c : CollectWhere(overlaps, layerMask, -INFINITY, INFINITY, false))
    out.push_back(c.collider);
  return out;
}

}  // namespace engine
