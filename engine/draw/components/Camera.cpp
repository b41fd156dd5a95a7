// Camera maths: the letterbox rectangle, pixel rects, point conversions between screen,
// viewport and world, finding the cameras, and reading a camera from a template.
#include "engine/draw/components/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

// Maps points between screen pixels, viewport fractions and world units for an unrotated
// orthographic view, and keeps a per-thread list of live cameras. Conversions between screen and
// world go through the viewport: pixelRect supplies the pixel side and viewHalfSize the world
// side. A camera's rectangle is a fraction of the letterboxed layout area, or of the whole screen
// when _screen_space is set.
PITCH_REGISTER_COMPONENT(Camera)

namespace {

// Live cameras in the order they were made, which is their order in the world. Asked several
// times a frame (drawing, hit tests, hover), so not found by a walk over every component. Per
// thread, as engines are (tests run engines on threads of their own).
std::vector<Camera*>& LiveCameras() {
  thread_local std::vector<Camera*> cameras;
  return cameras;
}

}  // namespace

// Registers on the creating thread's list; the destructor must run on that same thread to find and
// remove the entry.
Camera::Camera() {
  LiveCameras().push_back(this);
}

Camera::~Camera() {
  std::erase(LiveCameras(), this);
}

// The smaller of the two ratios is used so the whole layout fits. With ratios 2 and 1.5 the scale
// is 1.5, the height is filled, and the spare width is split evenly between left and right. A
// screen without area gives an empty rectangle.
Rect Camera::LetterboxRect(int screenWidth, int screenHeight) {
  float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
  if (w <= 0.0f || h <= 0.0f) return {};
  float s = std::min(w / kLayoutWidth, h / kLayoutHeight);
  float cw = kLayoutWidth * s, ch = kLayoutHeight * s;
  return {(w - cw) * 0.5f, (h - ch) * 0.5f, cw, ch};
}

Rect Camera::LetterboxRect() {
  return LetterboxRect(Screen::width(), Screen::height());
}

Rect Camera::pixelRect() const {
  if (_screen_space) {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {_rect.x * w, _rect.y * h, _rect.w * w, _rect.h * h};
  }
  Rect lb = LetterboxRect();
  // For a letterbox starting at x = 100 and 800 wide, a _rect.x of 0.5 gives 100 + 0.5 * 800 =
  // 500.
  return {lb.x + _rect.x * lb.w, lb.y + _rect.y * lb.h, _rect.w * lb.w, _rect.h * lb.h};
}

int Camera::pixelWidth() const {
  return static_cast<int>(std::lround(pixelRect().w));
}
int Camera::pixelHeight() const {
  return static_cast<int>(std::lround(pixelRect().h));
}

// Gives the viewport as fractions of the whole screen, letterbox bars included, so it differs from
// _rect when there are bars. Without a screen size _rect is returned, which avoids dividing by
// zero.
Rect Camera::screenRect() const {
  if (_screen_space) return _rect;
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  if (w <= 0.0f || h <= 0.0f) return _rect;
  const Rect px = pixelRect();
  return {px.x / w, px.y / h, px.w / w, px.h / h};
}

// A screen-space camera follows the real pixel shape and falls back to the layout's proportions
// when that has no area. A viewport of zero height gives 1.
float Camera::aspect() const {
  if (_screen_space) {
    const Rect px = pixelRect();
    if (px.w > 0.0f && px.h > 0.0f) return px.w / px.h;
  }
  // The view keeps the layout's proportions of the viewport, whatever the screen.
  float h = _rect.h * kLayoutHeight;
  return h > 0.0f ? (_rect.w * kLayoutWidth) / h : 1.0f;
}

// _orthographic_size is half the visible height: size 5 with aspect 1.5 shows 15 by 10 units.
Vec2 Camera::viewHalfSize() const {
  return {_orthographic_size * aspect(), _orthographic_size};
}

// Viewport 0.5 is the camera's own position and 0 and 1 are the edges: with the camera at x = 10
// and half width 7.5, v.x = 1 gives 17.5. z is a distance added to the camera's z.
Vec3 Camera::ViewportToWorld(Vec3 v) const {
  Vec3 c = gameObject()->position();
  Vec2 half = viewHalfSize();
  return {c.x + (v.x - 0.5f) * 2.0f * half.x, c.y + (v.y - 0.5f) * 2.0f * half.y, c.z + v.z};
}

// Inverse of ViewportToWorld: 17.5 becomes (17.5 - 10) / 15 + 0.5 = 1. A view without extent maps
// everything to the middle instead of dividing by zero.
Vec3 Camera::WorldToViewport(Vec3 world) const {
  Vec3 c = gameObject()->position();
  Vec2 half = viewHalfSize();
  float vx = half.x != 0.0f ? (world.x - c.x) / (2.0f * half.x) + 0.5f : 0.5f;
  float vy = half.y != 0.0f ? (world.y - c.y) / (2.0f * half.y) + 0.5f : 0.5f;
  return {vx, vy, world.z - c.z};
}

// z passes through unchanged, so in ScreenToWorld it still means the distance from the camera.
Vec3 Camera::ScreenToViewport(Vec3 screen) const {
  Rect pr = pixelRect();
  return {pr.w != 0.0f ? (screen.x - pr.x) / pr.w : 0.0f,
          pr.h != 0.0f ? (screen.y - pr.y) / pr.h : 0.0f, screen.z};
}

Vec3 Camera::ViewportToScreen(Vec3 v) const {
  Rect pr = pixelRect();
  return {pr.x + v.x * pr.w, pr.y + v.y * pr.h, v.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
  return ViewportToWorld(ScreenToViewport(screen));
}
Vec3 Camera::WorldToScreen(Vec3 world) const {
  return ViewportToScreen(WorldToViewport(world));
}

// Lists active, enabled cameras by rising depth. The sort is stable, so cameras of equal depth
// keep the order they were made in. The pointers are not owned and dangle once a camera is
// destroyed.
std::vector<Camera*> Camera::AllCameras() {
  std::vector<Camera*> cams;
  if (!CurrentWorld()) return cams;
  for (Camera* c : LiveCameras())
    if (c->gameObject() && c->gameObject()->activeInHierarchy() && c->enabled()) cams.push_back(c);
  std::stable_sort(cams.begin(), cams.end(),
                   [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
  return cams;
}

// Depth plays no part here: among several usable cameras with the tag, the one made first is
// returned.
Camera* Camera::main() {
  if (!CurrentWorld()) return nullptr;
  for (Camera* c : LiveCameras())
    if (c->gameObject() && c->gameObject()->activeInHierarchy() && c->enabled() &&
        c->gameObject()->tag() == "MainCamera")
      return c;
  return nullptr;
}

void Camera::ReadProperties(const PropertyReader& r) {
  _orthographic_size = r.GetFloat("orthographicSize", _orthographic_size);
  _depth = r.GetFloat("depth", _depth);
  _rect = r.GetRect("rect", _rect);
  _screen_space = r.GetBool("screenViewport", _screen_space);
  _background = r.GetColor("backgroundColor", _background);
  _near = r.GetFloat("near", _near);
  _far = r.GetFloat("far", _far);
  // The mask is replaced as a whole only when the property is present, so an empty list shows no
  // layers. Layers 0 and 3 give 1 + 8 = 9; unknown names are reported and add no bit.
  if (r.Has("cullingMask")) {
    uint32_t mask = 0;
    for (const std::string& name : r.GetStringList("cullingMask")) {
      int layer = Layers::NameToLayer(name);
      if (layer < 0)
        r.Error("unknown layer \"" + name + "\" in \"cullingMask\"");
      else
        mask |= 1u << layer;
    }
    _culling_mask = mask;
  }
  // An absent or unknown value leaves the current clear flags in place; only the unknown one is
  // reported.
  std::string flags = r.GetString("clearFlags", "");
  if (flags == "Skybox")
    _clear_flags = CameraClearFlags::Skybox;
  else if (flags == "SolidColor")
    _clear_flags = CameraClearFlags::SolidColor;
  else if (flags == "Depth")
    _clear_flags = CameraClearFlags::Depth;
  else if (flags == "Nothing")
    _clear_flags = CameraClearFlags::Nothing;
  else if (!flags.empty())
    r.Error("unknown \"clearFlags\" \"" + flags + "\"");
}

}  // namespace engine
