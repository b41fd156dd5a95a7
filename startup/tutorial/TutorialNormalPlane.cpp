/*
 * Runs a tutorial page that ends either by a touch or by a frame count, never both: screen_tap
 * decides which of the two callbacks may set _isEnd. Setup applies the values to the "plane"
 * child, resets the end state and prepares the navigator.
 */
#include "startup/tutorial/TutorialNormalPlane.h"

#include "engine/draw/components/Drawable.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "startup/tutorial/TutorialNavi.h"

PITCH_REGISTER_COMPONENT(TutorialNormalPlane)

void TutorialNormalPlane::Setup(const TutorialNormalValues& values) {
  _values = values;
  if (engine::SceneObject* plane = gameObject()->Find("plane")) {
    if (auto* collider = plane->GetComponent<engine::Collider2D>())
      collider->SetEnabled(values.screen_tap);
    if (auto* veil = plane->GetComponent<engine::Drawable>()) veil->SetEnabled(values.dark);
    if (auto* touch = plane->GetComponent<TutorialPlaneColliderBehaviour>()) touch->Setup(this);
  } else {
    engine::LogError("TutorialNormalPlane: the page has no \"plane\"");
  }
  _isEnd = false;
  _frameCounter = 0;
  // The holder is made once and reused by later Setup calls.
  if (!_naviMsgObj) {
    if (engine::SceneObject* holder = engine::Instantiate(kNaviTemplate, gameObject()))
      _naviMsgObj = holder->GetComponent<TutorialNavi>();
  }
  if (!_naviMsgObj) return;
  _naviMsgObj->gameObject()->SetActive(values.navi.show);
  if (values.navi.show)
    _naviMsgObj->Setup(values.navi.pos.x, values.navi.pos.y, values.navi.right, values.navi.is_long,
                       values.navi.message, values.navi.id);
  // This must follow the navigator's Setup, which creates the balloon whose touch areas are bound
  // here.
  _naviMsgObj->SetPage(this);
}

void TutorialNormalPlane::UpdateTutorial() {
  if (_values.screen_tap) return;
  // The test precedes the increment: with wait_frame 3 the fourth call ends the page, with 0 the
  // first.
  if (_frameCounter >= _values.wait_frame) _isEnd = true;
  ++_frameCounter;
}

void TutorialNormalPlane::OnMouseDownCallback() {
  if (_values.screen_tap) _isEnd = true;
}
