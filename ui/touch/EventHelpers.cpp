// The event-forwarding helpers.
#include "ui/touch/EventHelpers.h"

#include "engine/draw/components/UIImage.h"
#include "engine/draw/pictures/Material.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

void CallbackSceneBehaviour::Start() {
  // Calling an empty std::function throws, so an unset callback is skipped.
  if (_start_cb) _start_cb();
}

void CallbackSceneBehaviour::Update() {
  if (_update_cb) _update_cb();
}

void CallInAnimaton::CallInAnim() {
  if (_func) _func();
}

bool CallInAnimaton::OnMessage(std::string_view method, const engine::MessageArg&) {
  // False tells the caller that the name was not handled here; true is returned even when no
  // callback is set.
  if (method != "CallInAnim") return false;
  CallInAnim();
  return true;
}

// The scale found now becomes the rest scale, so this must not run while pressed: the enlarged
// scale would be taken as the base. Clearing the list keeps a second call from listing images
// twice.
void MouseEventAction::Startup() {
  const engine::Vec3 s = gameObject()->localScale();
  _backup_scale = {s.x, s.y};
  _img_ary.clear();
  const auto shared = engine::Material::Load("Shader/UIImageAddWhiteMaterial");
  for (engine::UIImage* img : gameObject()->GetComponentsInChildren<engine::UIImage>(true)) {
    // Each image gets an instance of its own to carry the white value. If the material can't be
    // loaded, the images keep theirs and are still listed.
    if (shared) img->SetSharedMaterial(shared->Instantiate());
    _img_ary.emplace_back(img);
  }
}

void MouseEventAction::SetAddWhite(float value) {
  for (const auto& ref : _img_ary)
    if (engine::UIImage* img = ref.get())
      if (engine::Material* m = img->material()) m->SetFloat("_AddWhiteVal", value);
}

void MouseEventAction::OnPointerDown(const engine::PointerEvent&) {
  // Scaled from the saved scale, not the current one, so repeated presses don't add up: a base of
  // 2 gives 2.4 each time. The action runs last and finds the pressed look already set.
  if (_enable_scale_anim)
    gameObject()->SetLocalScale({1.2f * _backup_scale.x, 1.2f * _backup_scale.y, 0.0f});
  if (_enable_color_anim) SetAddWhite(0.75f);
  Run(_mouse_down_action);
}

void MouseEventAction::OnPointerUp(const engine::PointerEvent&) {
  if (_enable_scale_anim) gameObject()->SetLocalScale({_backup_scale.x, _backup_scale.y, 0.0f});
  if (_enable_color_anim) SetAddWhite(0.0f);
  Run(_mouse_up_action);
}

// This and the three handlers below just forward; leaving the object does not undo the pressed
// look, the release does.
void MouseEventAction::OnPointerExit(const engine::PointerEvent&) {
  Run(_mouse_exit_action);
}
void MouseEventAction::OnPointerEnter(const engine::PointerEvent&) {
  Run(_mouse_enter_action);
}
void MouseEventAction::OnPointerOver(const engine::PointerEvent&) {
  Run(_mouse_over_action);
}
void MouseEventAction::OnPointerDrag(const engine::PointerEvent&) {
  Run(_mouse_drag_action);
}

PITCH_REGISTER_COMPONENT(CallbackSceneBehaviour)
PITCH_REGISTER_COMPONENT(CallInAnimaton)
PITCH_REGISTER_COMPONENT(MouseEventAction)
