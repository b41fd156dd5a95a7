/*
 * Runs a tutorial page that points at one control of the scene and waits for it to be used. Setup
 * fixes the page's values, then SetupHole looks for the control under the focus point, hooks its
 * button, and fits the touch area, pointer and message to the resulting hole. Update repeats
 * SetupHole, so each step there has to cope with what an earlier run left behind. The page ends
 * when _isEnd is set, either by the hooked button or by a tap on the page, and OnDestroy unhooks
 * the buttons. The overlay camera is shared by all pages and has to be set before Setup.
 */
#include "startup/tutorial/TutorialFocusPlane.h"

#include <algorithm>

#include "engine/draw/components/Camera.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Physics2D.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"
#include "startup/tutorial/OutSideCollider.h"
#include "startup/tutorial/TutorialArrow.h"
#include "startup/tutorial/TutorialNavi.h"
#include "ui/control/ButtonAction.h"
#include "ui/control/ButtonAction2.h"
#include "ui/fit/BoxCollider2DFitStretch.h"
#include "ui/window/YesNoWindow.h"

PITCH_REGISTER_COMPONENT(TutorialFocusPlane)

namespace {

constexpr const char* kEndMethod = "TutorialFocusPlane";

engine::ObjRef<engine::Camera>& PlaneCameraSlot() {
  static engine::ObjRef<engine::Camera> camera;
  return camera;
}

// The root itself counts as below itself.
bool IsBelow(const engine::SceneObject* obj, const engine::SceneObject* root) {
  for (; obj; obj = obj->parent())
    if (obj == root) return true;
  return false;
}

template <class Button>
void DropEndActions(std::vector<engine::ObjRef<Button>>& buttons, const void* page) {
  for (const engine::ObjRef<Button>& button : buttons) {
    if (!button) continue;
    // Matching both target and method leaves the button's other actions, including those of other
    // pages, in place.
    std::erase_if(button->_actionList,
                  [page](const auto& d) { return d.target == page && d.method == kEndMethod; });
  }
  buttons.clear();
}

template <class Button>
void Remember(std::vector<engine::ObjRef<Button>>& buttons, Button* button) {
  // SetupHole meets the same button again on its repeated runs, so a button already held is not
  // stored twice.
  for (const engine::ObjRef<Button>& held : buttons)
    if (held.get() == button) return;
  buttons.emplace_back(button);
}

}  // namespace

engine::Camera* TutorialFocusPlane::PlaneCamera() {
  return PlaneCameraSlot().get();
}

void TutorialFocusPlane::SetPlaneCamera(engine::Camera* camera) {
  PlaneCameraSlot() = camera;
}

// Types other than 0 keep a position's distance to one screen edge when the visible height differs
// from the design height. If the visible area is 2 units higher, type 1 moves the position down by
// 1, following the bottom edge, and the remaining types move it up by 1, following the top edge.
engine::Vec2 TutorialFocusPlane::GetCalcFitScreenPosition(int menu_pos_type, engine::Vec2 pos,
                                                          float visible_height) {
  if (menu_pos_type == 0) return pos;
  const float half_design = OutSideCollider::VIRTUAL_SCREEN_H / 2;
  if (menu_pos_type == 1) return {pos.x, pos.y + half_design - visible_height / 2};
  return {pos.x, pos.y - half_design + visible_height / 2};
}

void TutorialFocusPlane::Awake() {
  if (engine::SceneObject* arrow = engine::Instantiate(kArrowTemplate, gameObject()))
    _arrowObj = arrow->GetComponent<TutorialArrow>();
  if (engine::SceneObject* finger = engine::Instantiate(kFingerTemplate, gameObject()))
    _arrowObj2 = finger->GetComponent<TutorialArrowFinger>();
  if (engine::SceneObject* holder = engine::Instantiate(kNaviTemplate, gameObject()))
    _naviMsgObj = holder->GetComponent<TutorialNavi>();
  engine::SceneObject* block = engine::CreateObject("block", gameObject());
  block->SetLayer(engine::Layers::NameToLayer("TutorialSprite"));
  block->SetWorldPosition({0.0f, 0.0f, -9.9f});
  _block_collider = block->AddComponent<engine::BoxCollider2D>();
  _block_collider->SetSize({OutSideCollider::VIRTUAL_SCREEN_W, OutSideCollider::VIRTUAL_SCREEN_H});
  block->AddComponent<BoxCollider2DFitStretch>();
  _block_collider->SetEnabled(false);
  // The countdown starts here, not in Setup, so Setup has to follow creation directly. Setup turns
  // the collider on and this routine turns it off again.
  StartRoutine(ReleaseBlock(), "ReleaseBlock");
}

engine::Routine TutorialFocusPlane::ReleaseBlock() {
  for (int i = 0; i < kBlockFrames; ++i) co_await engine::NextFrame{};
  if (_block_collider) _block_collider->SetEnabled(false);
}

void TutorialFocusPlane::Setup(const TutorialFocusValues& values) {
  _values = values;
  // The shift is applied once, to the stored copy. SetupHole reads that copy on every run and must
  // not shift it again, or the hole would drift.
  _values.focus_pos = GetCalcFitScreenPosition(values.menu_pos_type, values.focus_pos,
                                               OutSideCollider::GetViriualScreenH());
  _isEnd = false;
  SetupHole();
  if (_block_collider) _block_collider->SetEnabled(true);
}

// Camera depth decides first and distance only breaks ties: a hit at depth 3 and distance 50 beats
// one at depth 1 and distance 2. The output point is written only when something is hit, so
// callers must test the returned object before using it.
engine::SceneObject* TutorialFocusPlane::GetColliderInRect2D(engine::Vec2 screen,
                                                             engine::Vec3* found) const {
  engine::Camera* plane = PlaneCamera();
  engine::SceneObject* best = nullptr;
  float best_depth = -999.0f;
  float best_distance = 999.9f;
  for (engine::Camera* camera : engine::Camera::AllCameras()) {
    if (camera == plane) continue;
    for (const engine::ScreenHit& hit : engine::Physics2D::RaycastCamera(*camera, screen)) {
      engine::SceneObject* obj = hit.collider->gameObject();
      // Skips to the camera's next hit, so the page's own colliders do not hide the control behind
      // them.
      if (IsBelow(obj, gameObject())) continue;  // the page's own parts
      const bool better = camera->depth() > best_depth ||
                          (camera->depth() == best_depth && hit.distance < best_distance);
      if (better) {
        best = obj;
        best_depth = camera->depth();
        best_distance = hit.distance;
        Common::Log("hit Collider:" + obj->name());
        // The control and the overlay may be seen by different cameras, so the position goes
        // through screen space to land where the overlay draws the same spot.
        const engine::Vec3 on_screen = camera->WorldToScreen(obj->position());
        *found = plane ? plane->ScreenToWorld(on_screen) : obj->position();
      }
      break;  // the nearest of this camera
    }
  }
  return best;
}

void TutorialFocusPlane::EndOnPress(engine::SceneObject& control) {
  // The button can outlive the page, so the action holds a reference it can test instead of using
  // a bare pointer.
  const engine::ObjRef<TutorialFocusPlane> self = this;
  auto end = [self] {
    if (self) self->_isEnd = true;
  };
  if (auto* button = control.GetComponent<ButtonAction>()) {
    button->AddActionFunction(ButtonAction::DelegateFunc(this, kEndMethod, end));
    Remember(_pressed_buttons, button);
  } else if (auto* button2 = control.GetComponent<ButtonAction2>()) {
    button2->AddActionFunction(ButtonAction2::DelegateFunc(this, kEndMethod, end));
    Remember(_pressed_buttons2, button2);
  }
}

void TutorialFocusPlane::SetupHole() {
  const engine::Vec2 size = _values.size;
  // The guard keeps the repeated runs from creating another hole object.
  if (!_obj) {
    _obj = engine::Instantiate(_values.circle ? kCircleTemplate : kRectTemplate, gameObject());
    if (_obj) {
      _obj->SetLocalScale({size.x, size.y, 1.0f});
      _obj->SetLocalPosition({_values.focus_pos.x, _values.focus_pos.y, _obj->localPosition().z});
    }
  }
  engine::Camera* plane = PlaneCamera();
  const engine::Vec3 screen =
      plane ? plane->WorldToScreen({_values.focus_pos.x, _values.focus_pos.y, 0.0f})
            : engine::Vec3{};
  engine::Vec3 found;
  engine::SceneObject* control = GetColliderInRect2D(screen.xy(), &found);
  if (control) {
    EndOnPress(*control);
    const engine::Collider2D* collider = control->GetComponent<engine::Collider2D>();
    const engine::Rect b = collider ? collider->bounds() : engine::Rect{};
    // The hole takes the collider's size, centred on the control: a point of (1, 2) with bounds
    // 0.8 by 0.4 gives the corner (0.6, 1.8).
    _hole = engine::Rect{found.x - b.w / 2, found.y - b.h / 2, b.w, b.h};
  } else {
    // With no control found, the page's own size stands in: focus (0, 1) and size 2 by 1 give the
    // corner (-1, 0.5).
    _hole = engine::Rect{_values.focus_pos.x - size.x / 2, _values.focus_pos.y - size.y / 2, size.x,
                         size.y};
  }
  if (engine::SceneObject* touch = gameObject()->Find("CollisionObject")) {
    if (auto* behaviour = touch->GetComponent<TutorialPlaneColliderBehaviour>())
      behaviour->Setup(this);
    // For a tap page the collider spans the visible screen. Otherwise OutSideCollider is refitted
    // to the current hole, and both components are reused on later runs.
    if (_values.screen_tap) {
      if (!_tap_collider) _tap_collider = touch->AddComponent<engine::BoxCollider2D>();
      _tap_collider->SetSize(
          {OutSideCollider::GetViriualScreenW(), OutSideCollider::GetViriualScreenH()});
    } else {
      auto* outside = touch->GetComponent<OutSideCollider>();
      if (!outside) outside = touch->AddComponent<OutSideCollider>();
      outside->SetupWithRect(_hole);
    }
  } else {
    engine::LogError("TutorialFocusPlane: the page has no \"CollisionObject\"");
  }
  // Both pointers start hidden (templates); another type leaves them as they are.
  if (!_values.show_arrow || _values.arrow_type == -1) {
    if (_arrowObj) _arrowObj->gameObject()->SetActive(false);
    if (_arrowObj2) _arrowObj2->gameObject()->SetActive(false);
  } else if (_values.arrow_type == 1 && _arrowObj2) {
    _arrowObj2->gameObject()->SetActive(true);
    _arrowObj2->SetupWithRect(_hole);
  } else if (_values.arrow_type == 0 && _arrowObj) {
    _arrowObj->gameObject()->SetActive(true);
    _arrowObj->SetupWithRect(_hole);
  }
  if (_naviMsgObj) {
    _naviMsgObj->gameObject()->SetActive(_values.navi.show);
    if (_values.navi.show)
      _naviMsgObj->Setup(_values.navi.pos.x, _values.navi.pos.y, _values.navi.right,
                         _values.navi.is_long, _values.navi.message, _values.navi.id);
    _naviMsgObj->SetPage(this);
  }
}

void TutorialFocusPlane::Update() {
  if (WindowBackToTitle::IsVisibleWindow() || WindowCloseApplication::IsVisibleWindow()) return;
  // _cnt runs from 0 to 4 and the work falls on 4, so the first repeat comes on the fifth update.
  // An open window returns before the count, which pauses it without resetting it.
  if (_cnt == kRepeatFrames - 1) SetupHole();
  _cnt = (_cnt + 1) % kRepeatFrames;
}

void TutorialFocusPlane::OnMouseDownCallback() {
  Common::Log("OnMouseDownCallback");
  // On a page that is not ended by a tap, the touch is taken and has no further effect.
  if (_values.screen_tap) _isEnd = true;
}

void TutorialFocusPlane::OnDestroy() {
  // The buttons belong to the scene, not the page, so the end actions added to them are taken off
  // here.
  DropEndActions(_pressed_buttons, this);
  DropEndActions(_pressed_buttons2, this);
}
