// Common's screen helpers: the letterbox markers, camera lookups, visible size, pointer
// position and the off-screen tests with margins.

#include "foundation/common/CommonScreen.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/components/Drawable.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr float kLayoutRatio = 1.778125f;

// The list is created on first use and shared by the add, remove and lookup functions. An entry
// may no longer refer to a live component, so each reader tests it before use.
std::vector<engine::ObjRef<engine::Component>>& Markers() {
  static std::vector<engine::ObjRef<engine::Component>> markers;
  return markers;
}

bool CarriesMarker(const engine::SceneObject* obj) {
  return std::any_of(Markers().begin(), Markers().end(),
                     [&](const auto& marker) { return marker && marker->gameObject() == obj; });
}

}  // namespace

// Strictly less, so 1138 x 640 itself gives false. 1920 x 1080 is about 1.7778, just under the
// limit, and gives true. A height of 0 or less returns false before the division.
bool CommonScreen::IsVerticalPadding() {
  const int h = engine::Screen::height();
  if (h <= 0) return false;
  return static_cast<float>(engine::Screen::width()) / static_cast<float>(h) < kLayoutRatio;
}

bool CommonScreen::IsScreenPadding() {
  return IsVerticalPadding();
}

engine::Camera* CommonScreen::GetFindCameraPaddingSpaceCamera() {
  for (engine::Camera* camera : engine::Camera::AllCameras()) {
    if (CarriesMarker(camera->gameObject())) return camera;
  }
  return nullptr;
}

void CommonScreen::AddPaddingSpaceMarker(engine::Component* marker) {
  // Drops dead entries on each registration so the list does not grow over time. Adding the same
  // marker twice is not prevented, but removal erases every entry for it.
  std::erase_if(Markers(), [](const auto& m) { return !m; });
  Markers().emplace_back(marker);
}

void CommonScreen::RemovePaddingSpaceMarker(engine::Component* marker) {
  std::erase_if(Markers(), [&](const auto& m) { return !m || m.get() == marker; });
}

engine::Vec2 CommonScreen::GetCalcCameraScreenSize() {
  engine::Camera* camera = GetFindCameraPaddingSpaceCamera();
  if (!camera) camera = engine::Camera::main();
  if (!camera) {
    engine::LogError("GetCalcCameraScreenSize: no letterbox camera and no main camera");
    return {};
  }
  // Without bars the width is fixed at the layout's 1138 and only the height follows the camera:
  // an orthographic size of 3.2 gives 2 * 3.2 * 100 = 640.
  if (!IsScreenPadding()) return {1138.0f, 2.0f * camera->orthographicSize() * 100.0f};
  // With bars, the world position of the screen's far corner is doubled to get the full extent,
  // which relies on the camera being centred on the world origin. A corner at (5.69, 4.27) gives
  // 1138 x 854.
  const engine::Vec3 corner =
      camera->ScreenToWorld(engine::Vec3(static_cast<float>(engine::Screen::width()),
                                         static_cast<float>(engine::Screen::height()), 0.0f));
  return {corner.x * 100.0f * 2.0f, corner.y * 100.0f * 2.0f};
}

engine::Camera* CommonScreen::GetFindCamera_fromViewLayer(int layer_index) {
  // C++ keeps the sign of the dividend in %, so the added 32 brings negative input into 0..31: -1
  // gives 31, and 33 gives 1.
  const int layer = ((layer_index % 32) + 32) % 32;
  for (engine::Camera* camera : engine::Camera::AllCameras()) {
    if (camera->SeesLayer(layer)) return camera;
  }
  return nullptr;
}

engine::Vec3 CommonScreen::GetMousePosition(engine::Camera* a_camera) {
  engine::Camera* main = engine::Camera::main();
  engine::Engine* current = engine::Engine::Current();
  // The main camera is required even when a_camera is given; without it, or without a running
  // engine, the result is zero.
  if (!main || !current) return {};
  const engine::Vec2 pointer = current->input().mousePosition();
  return (a_camera ? a_camera : main)->ScreenToWorld(engine::Vec3(pointer.x, pointer.y, 0.0f));
}

bool CommonScreen::IsOutOfScreen(const engine::Drawable& renderer, const engine::Camera& camera) {
  const engine::Bounds b = renderer.bounds();
  const engine::Vec3 left_top = camera.WorldToViewport(engine::Vec3(b.min().x, b.max().y, 0));
  const engine::Vec3 right_bottom = camera.WorldToViewport(engine::Vec3(b.max().x, b.min().y, 0));
  // Viewport coordinates run from 0 to 1. A box that merely touches an edge still counts as
  // overlapping, so it is not out.
  const bool overlaps =
      right_bottom.x >= 0 && left_top.x <= 1 && left_top.y >= 0 && right_bottom.y <= 1;
  return !overlaps;
}

bool CommonScreen::IsOutOfScreen(const engine::SceneObject* a_obj, const engine::Camera* a_camera,
                                 float a_margin_up, float a_margin_down, float a_margin_left,
                                 float a_margin_right) {
  if (!a_obj || !a_camera) {
    engine::LogError("IsOutOfScreen: no object or no camera");
    // Missing input counts as still on screen, so callers that remove objects once they are out
    // will keep this one.
    return false;
  }
  const engine::Vec3 v = a_camera->WorldToViewport(a_obj->position());
  // Margins are fractions of the view: 0.1 left and right puts the limits at x = -0.1 and x = 1.1.
  // Only the position counts, not the size of what is drawn.
  return v.x <= -std::fabs(a_margin_left) || v.x >= 1 + std::fabs(a_margin_right) ||
         v.y <= -std::fabs(a_margin_up) || v.y >= 1 + std::fabs(a_margin_down);
}
