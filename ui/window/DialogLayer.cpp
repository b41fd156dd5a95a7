// Moving an opening pop-up onto the dialog layer and finding or making the camera above the
// screen that draws it.
#include "ui/window/DialogLayer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/draw/components/Camera.h"
#include "engine/io/Log.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "ui/window/WindowTouch.h"

namespace {

constexpr const char* kDialogCameraName = "Dialog Camera";

uint32_t Bit(int layer) {
  return layer >= 0 && layer < 32 ? 1u << layer : 0u;
}

int DialogLayerNumber() {
  return engine::Layers::NameToLayer("Dialog");
}

// What the window's own cameras draw: pieces on those layers stay where they are.
uint32_t OwnCameraLayers(const engine::SceneObject* window) {
  uint32_t mask = 0;
  for (const engine::Camera* c : window->GetComponentsInChildren<engine::Camera>(true))
    mask |= c->cullingMask();
  return mask;
}

// The layers a window's pieces leave for the dialog layer: the screen's plain layers and the
// pop-up layer its icons are given.
uint32_t MovedLayers(const engine::SceneObject* window, int from) {
  const uint32_t plain = Bit(engine::Layers::NameToLayer("Default")) |
                         Bit(engine::Layers::NameToLayer("Confirm")) | Bit(from);
  return plain & ~OwnCameraLayers(window) & ~Bit(DialogLayerNumber());
}

void MoveLayers(engine::SceneObject* obj, uint32_t moved, int to) {
  if (Bit(obj->layer()) & moved) obj->SetLayer(to);
  for (engine::SceneObject* child : obj->children()) MoveLayers(child, moved, to);
}

bool Shows(const engine::Camera& camera, engine::Vec3 world) {
  const engine::Vec3 eye = camera.gameObject()->position();
  const engine::Vec2 half = camera.viewHalfSize();
  return std::fabs(world.x - eye.x) <= half.x && std::fabs(world.y - eye.y) <= half.y;
}

void CopyView(const engine::Camera& from, engine::Camera& to) {
  to.gameObject()->SetWorldPosition(from.gameObject()->position());
  to.SetOrthographicSize(from.orthographicSize());
  if (from.screenSpaceViewport())
    to.SetScreenRect(from.rect());
  else
    to.SetRect(from.rect());
  to.SetClipPlanes(from.nearClipPlane(), from.farClipPlane());
}

bool SameView(const engine::Camera& a, const engine::Camera& b) {
  const engine::Vec3 pa = a.gameObject()->position();
  const engine::Vec3 pb = b.gameObject()->position();
  return std::fabs(pa.x - pb.x) < 0.01f && std::fabs(pa.y - pb.y) < 0.01f &&
         std::fabs(a.orthographicSize() - b.orthographicSize()) < 0.01f;
}

engine::Camera* MakeDialogCamera(engine::Camera* base, uint32_t dialog_bit) {
  engine::SceneObject* obj = engine::CreateObject(kDialogCameraName, base->gameObject()->parent());
  auto* camera = obj->AddComponent<engine::Camera>();
  camera->SetClearFlags(engine::CameraClearFlags::Depth);
  camera->SetCullingMask(dialog_bit);
  camera->SetDepth(DialogLayer::kDepth);
  obj->AddComponent<DialogCamera>()->Follow(base);
  return camera;
}

void RaiseLayer(engine::SceneObject* window) {
  const int dialog = DialogLayerNumber();
  const uint32_t dialog_bit = Bit(dialog);
  const int from =
      window->layer() == dialog ? engine::Layers::NameToLayer("Default") : window->layer();
  if (OwnCameraLayers(window) & Bit(from)) return;

  const std::vector<engine::Camera*> cameras = engine::Camera::AllCameras();
  auto outside = [window](const engine::Camera* c) { return !c->gameObject()->IsChildOf(window); };
  // The camera the window shows through: the last one (by depth) that draws it.
  engine::Camera* base = nullptr;
  for (engine::Camera* c : cameras)
    if (outside(c) && c->SeesLayer(from) && Shows(*c, window->position())) base = c;
  if (!base) {
    engine::LogWarning("DialogLayer: no camera draws the window '" + window->name() + "'");
    return;
  }
  engine::Camera* above = nullptr;
  for (engine::Camera* c : cameras)
    if (outside(c) && c->SeesLayer(dialog) && !c->SeesLayer(from) && SameView(*c, *base) &&
        (!above || c->depth() >= above->depth()))
      above = c;
  // A window some panel's camera already draws above the dialogs (the shared loading and error
  // panels) stays there.
  if (base->depth() >= (above ? above->depth() : DialogLayer::kDepth)) return;
  if (!above) above = MakeDialogCamera(base, dialog_bit);
  base->SetCullingMask(base->cullingMask() & ~dialog_bit);

  for (engine::Camera* own : window->GetComponentsInChildren<engine::Camera>(true))
    if (own->depth() <= above->depth())
      own->SetDepth(above->depth() + 1.0f + std::max(own->depth(), 0.0f));
  MoveLayers(window, MovedLayers(window, from), dialog);
  window->GetOrAddComponent<DialogLayerKeep>()->SetEnabled(true);
}

}  // namespace

void DialogLayer::Raise(engine::SceneObject* window) {
  if (!window) return;
  // Opened inside a hidden parent, no camera shows the window yet: it is raised in the first
  // frame it shows, once the parent has been shown and placed.
  if (!window->activeInHierarchy()) {
    window->GetOrAddComponent<DialogLayerPending>()->SetEnabled(true);
    return;
  }
  RaiseLayer(window);
  WindowTouch::Take(window);
}

void DialogLayer::Lower(engine::SceneObject* window, int layer) {
  if (!window) return;
  if (auto* pending = window->GetComponent<DialogLayerPending>()) pending->SetEnabled(false);
  if (auto* keep = window->GetComponent<DialogLayerKeep>()) keep->SetEnabled(false);
  if (engine::SceneObject* area = window->Find(WindowTouch::kAreaName)) area->SetActive(false);
  MoveLayers(window, Bit(DialogLayerNumber()), layer);
}

void DialogLayer::Keep(engine::SceneObject* window) {
  if (!window || window->layer() != DialogLayerNumber()) return;
  MoveLayers(window, MovedLayers(window, -1), DialogLayerNumber());
}

void DialogLayerPending::LateUpdate() {
  SetEnabled(false);
  DialogLayer::Raise(gameObject());
}

void DialogLayerKeep::LateUpdate() {
  DialogLayer::Keep(gameObject());
}

void DialogCamera::Follow(engine::Camera* base) {
  _base = base;
  if (auto* self = gameObject()->GetComponent<engine::Camera>(); self && base)
    CopyView(*base, *self);
}

void DialogCamera::LateUpdate() {
  engine::Camera* base = _base.get();
  engine::Camera* self = gameObject()->GetComponent<engine::Camera>();
  if (base && self) CopyView(*base, *self);
}
