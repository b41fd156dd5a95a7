// What the frame draws at a screen point, in drawing order: the driver of the window tests asks
// whether a button it cannot reach lies under a window (something drawn over it there) or
// under something that draws nothing (a tap area left behind).
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/math/Math.h"

namespace engine {
class Camera;
class Drawable;
class SceneObject;
}  // namespace engine

namespace app {

// One drawable seen at a point, with the key the renderer orders it by: the camera's place
// among the cameras, then sorting layer, order, nearer z and creation.
struct DrawnPicture {
  const engine::Drawable* drawable = nullptr;
  std::tuple<int, int, int, float, uint64_t> key;
};

// The shown drawables of the current world, gathered once for many points. Pictures and labels
// nearly transparent do not count, nor drawables that draw nothing.
class DrawnScene {
 public:
  DrawnScene();

  // Every drawable covering the screen point (px, origin lower left) through the front-most
  // camera that sees its layer and holds the point, drawn first first.
  std::vector<DrawnPicture> At(engine::Vec2 screen) const;
  // As At, but a drawable is there once for every camera that draws it: two cameras seeing one
  // layer draw a dimmer on it twice.
  std::vector<DrawnPicture> EveryDrawAt(engine::Vec2 screen) const;
  // Every shown drawable, wherever it is.
  std::vector<const engine::Drawable*> All() const;

 private:
  struct Entry {
    const engine::Drawable* drawable;
    int layer_order;
  };
  std::vector<DrawnPicture> Collect(engine::Vec2 screen, bool every_camera) const;

  std::vector<Entry> _entries;
  std::vector<engine::Camera*> _cameras;
};

// Whether the object's tree (or the picture its parent carries) draws anything in `drawn`.
bool DrawsIn(const std::vector<DrawnPicture>& drawn, const engine::SceneObject& object);
// Whether something outside that is drawn over the last of the object's own drawables there.
bool DrawnOver(const std::vector<DrawnPicture>& drawn, const engine::SceneObject& object);
// The objects of the drawables drawn over the last of the object's own there, drawn first
// first, leaving out the object's ancestors (a panel's frame).
std::vector<const engine::SceneObject*> DrawnOverAll(const std::vector<DrawnPicture>& drawn,
                                                     const engine::SceneObject& object);
// The last of DrawnOverAll; null when none is.
const engine::SceneObject* DrawnOverBy(const std::vector<DrawnPicture>& drawn,
                                       const engine::SceneObject& object);

}  // namespace app
