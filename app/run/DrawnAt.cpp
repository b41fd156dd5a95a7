/*
 * Takes one snapshot of the shown drawables and of the cameras, then tells for a screen point
 * which drawables cover it and in what order. The constructor filters the world's components;
 * Collect sends the point through the cameras, gives each hit a sort key and sorts. The free
 * functions walk such a sorted list to tell an object's own pictures from those drawn after them.
 * The snapshot keeps plain pointers, so it must not outlive the drawables and cameras it gathered,
 * and bounds are read at the time of each query.
 */
#include "app/run/DrawnAt.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/components/Drawable.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/device/Renderer.h"
#include "engine/scene/ComponentKind.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"

namespace app {
namespace {

// Below this opacity a picture shows nothing a player would call a window.
constexpr float kShownAlpha = 0.1f;

bool Shows(const engine::Drawable& drawable) {
  if (!drawable.isActiveAndEnabled()) return false;
  const engine::Vec3 size = drawable.bounds().size();
  // Negated so that a NaN size, which fails both comparisons, also counts as drawing nothing.
  if (!(size.x > 0.0f && size.y > 0.0f)) return false;
  // A sprite renderer without a sprite draws nothing; an image without one is a plain fill.
  if (const auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(&drawable))
    return sprite->sprite() && sprite->color().a >= kShownAlpha;
  if (const auto* picture = dynamic_cast<const engine::PictureDrawable*>(&drawable))
    return picture->color().a >= kShownAlpha;
  if (const auto* label = dynamic_cast<const engine::TextLabel*>(&drawable))
    return !label->text().empty() && label->color().a >= kShownAlpha;
  // Any other kind counts as shown once it is enabled and has an area, whatever its opacity.
  return true;
}

// Edges count as inside, and z is left out of the test.
bool Holds(const engine::Bounds& bounds, engine::Vec3 world) {
  const engine::Vec3 low = bounds.min();
  const engine::Vec3 high = bounds.max();
  return world.x >= low.x && world.x <= high.x && world.y >= low.y && world.y <= high.y;
}

// A tap area often sits inside the picture it belongs to, so the direct parent's picture counts as
// the object's own; a sibling's or a grandparent's does not.
bool OwnPicture(const engine::SceneObject& drawer, const engine::SceneObject& object) {
  return drawer.IsChildOf(&object) || &drawer == object.parent();
}

}  // namespace

// Without a current engine both lists stay empty, and every query then gives an empty result.
DrawnScene::DrawnScene() {
  engine::Engine* engine = engine::Engine::Current();
  if (!engine) return;
  engine::Renderer* renderer = engine->renderer();
  _cameras = engine::Camera::AllCameras();
  for (engine::Component* c : engine->world().components()) {
    if (!c || !engine::IsKindOf<engine::Drawable>(*c)) continue;
    const auto* drawable = static_cast<const engine::Drawable*>(c);
    if (!Shows(*drawable)) continue;
    // Without a renderer all layers get order 0, and the sort falls through to the drawable's own
    // order, z and serial.
    const int layer_order =
        renderer ? renderer->sortingLayers().Order(drawable->sortingLayerName()) : 0;
    _entries.push_back({drawable, layer_order});
  }
}

std::vector<DrawnPicture> DrawnScene::At(engine::Vec2 screen) const {
  return Collect(screen, /*every_camera=*/false);
}

std::vector<DrawnPicture> DrawnScene::EveryDrawAt(engine::Vec2 screen) const {
  return Collect(screen, /*every_camera=*/true);
}

std::vector<DrawnPicture> DrawnScene::Collect(engine::Vec2 screen, bool every_camera) const {
  std::vector<DrawnPicture> out;
  for (const Entry& entry : _entries) {
    const int layer = entry.drawable->gameObject()->layer();
    // Last camera first, so the first hit is the front-most one. The index is signed because an
    // unsigned one would wrap at zero and never end the loop.
    for (int i = static_cast<int>(_cameras.size()) - 1; i >= 0; --i) {
      const engine::Camera& camera = *_cameras[static_cast<size_t>(i)];
      if (!camera.SeesLayer(layer) || !camera.pixelRect().Contains(screen)) continue;
      if (!Holds(entry.drawable->bounds(), camera.ScreenToWorld(engine::Vec3(screen)))) continue;
      // The z is negated so that nearer sorts later: z 5 and z 2 give -5 and -2, so the one at 5
      // comes first and the one at 2 lies over it.
      out.push_back({entry.drawable,
                     {i, entry.layer_order, entry.drawable->sortingOrder(),
                      -entry.drawable->sortingZ(), entry.drawable->serial()}});
      if (!every_camera) break;
    }
  }
  // Tuples compare field by field, so the camera outweighs the rest: layer order 0 through camera
  // 1 still comes after layer order 9 through camera 0.
  std::sort(out.begin(), out.end(),
            [](const DrawnPicture& a, const DrawnPicture& b) { return a.key < b.key; });
  return out;
}

std::vector<const engine::Drawable*> DrawnScene::All() const {
  std::vector<const engine::Drawable*> out;
  out.reserve(_entries.size());
  for (const Entry& entry : _entries) out.push_back(entry.drawable);
  return out;
}

bool DrawsIn(const std::vector<DrawnPicture>& drawn, const engine::SceneObject& object) {
  return std::any_of(drawn.begin(), drawn.end(), [&object](const DrawnPicture& p) {
    return OwnPicture(*p.drawable->gameObject(), object);
  });
}

// Own, other gives true; own, other, own gives false, as the last own picture lies on top again.
// Without an own picture in the list the answer is false.
bool DrawnOver(const std::vector<DrawnPicture>& drawn, const engine::SceneObject& object) {
  // Drawn first first: anything not the object's after its last own picture.
  bool own_seen = false;
  bool over = false;
  for (const DrawnPicture& p : drawn) {
    if (OwnPicture(*p.drawable->gameObject(), object)) {
      own_seen = true;
      over = false;
    } else if (own_seen) {
      over = true;
    }
  }
  return over;
}

std::vector<const engine::SceneObject*> DrawnOverAll(const std::vector<DrawnPicture>& drawn,
                                                     const engine::SceneObject& object) {
  std::vector<const engine::SceneObject*> over;
  bool own_seen = false;
  for (const DrawnPicture& p : drawn) {
    const engine::SceneObject* drawer = p.drawable->gameObject();
    if (OwnPicture(*drawer, object)) {
      own_seen = true;
      // A later own picture covers what was collected so far, so the list starts again from here.
      over.clear();
    } else if (own_seen && !object.IsChildOf(drawer)) {
      over.push_back(drawer);
    }
  }
  return over;
}

const engine::SceneObject* DrawnOverBy(const std::vector<DrawnPicture>& drawn,
                                       const engine::SceneObject& object) {
  const std::vector<const engine::SceneObject*> over = DrawnOverAll(drawn, object);
  return over.empty() ? nullptr : over.back();
}

}  // namespace app
