// The event point bonus button and its detail window.
#include "team/screen/panels/EventSpPointManager.h"

#include <string>

#include "engine/Engine.h"
#include "engine/draw/components/Camera.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Physics2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace Team {

namespace {

// Shows a deck's point bonus as a number on a button and, on a press, as a window with one text
// per line. SetPointNum stores the values, and SetDetailWindow, the button's action, writes them
// into the texts. While the window is open, each Update looks for a press on the mask and closes
// it. Parts that are not bound are skipped.
void SetLine(const engine::ObjRef<TextUnit>& text, const std::string& line) {
  if (text) text->SetText(line);
}

}  // namespace

void EventSpPointManager::Start() {
  // The base starts first, and the action is set at the end, once the window and mask are hidden.
  ButtonAction::Start();
  if (_specialPointNumObj) _specialPointNumObj->Startup();
  if (_specialPointWindow) _specialPointWindow->SetActive(false);
  if (_windowMask) {
    _windowMask->SetActive(false);
    _windowMask->SetWorldPosition({0.0f, 0.0f, -5.0f});
  }
  SetActionFunction([this] { SetDetailWindow(); });
}

void EventSpPointManager::SetPointNum(int32_t total, int32_t fw, int32_t mf, int32_t df,
                                      int32_t gk) {
  // The values are stored before the check for the number object, because the window reads them
  // even when the button has no number.
  _point_total = total;
  _point_fw = fw;
  _point_mf = mf;
  _point_df = df;
  _point_gk = gk;
  if (!_specialPointNumObj) return;
  // The sign is looked up below the number on each call, and the result is passed on even when
  // null.
  engine::SceneObject* sign = _specialPointNumObj->gameObject()->FindDeep(kSignName);
  _specialPointNumObj->SetNum(total, sign);
}

void EventSpPointManager::SetDetailWindow() {
  if (_specialPointWindow) {
    _specialPointWindow->SetActive(true);
    if (engine::SceneObject* inner = _specialPointWindow->Find("skill_detail_window"))
      inner->SetActive(true);
  }
  if (_windowMask) _windowMask->SetActive(true);
  // The window keeps the values of the moment it opened.
  SetLine(_textTotalPoint, "Total +" + std::to_string(_point_total) + "%");
  SetLine(_textPoint_FW, "+" + std::to_string(_point_fw) + "%");
  SetLine(_textPoint_MF, "+" + std::to_string(_point_mf) + "%");
  SetLine(_textPoint_DF, "+" + std::to_string(_point_df) + "%");
  SetLine(_textPoint_GK, "+" + std::to_string(_point_gk) + "%");
}

void EventSpPointManager::CloseDetailWindow() {
  if (_specialPointWindow) _specialPointWindow->SetActive(false);
  if (_windowMask) _windowMask->SetActive(false);
}

bool EventSpPointManager::IsWindowOpen() const {
  // Reads the window's own flag, so it still counts as open while a parent is hidden.
  return _specialPointWindow && _specialPointWindow->activeSelf();
}

void EventSpPointManager::Update() {
  // The button's own input is handled before the mask check, which this override adds.
  ButtonAction::Update();
  CloseOnMaskTouch();
}

void EventSpPointManager::CloseOnMaskTouch() {
  if (!IsWindowOpen()) return;
  // While this object is showing, a press on the mask leaves the window open.
  if (_webViewConfirmObj && _webViewConfirmObj->activeInHierarchy()) return;
  engine::Engine* e = engine::Engine::Current();
  engine::Camera* camera = engine::Camera::main();
  if (!e || !camera || !e->input().GetMouseButtonDown(0)) return;
  const engine::Vec2 screen = e->input().mousePosition();
  // The collider query works in world space, so the mouse position is converted through the main
  // camera first.
  const engine::Vec3 world = camera->ScreenToWorld({screen.x, screen.y, 0.0f});
  engine::Collider2D* hit = engine::Physics2D::OverlapPoint(world.xy());
  // The hit is matched by object name, so renaming the mask object in the template would stop the
  // window from closing. A press that hits another collider, or none, changes nothing.
  if (hit && hit->gameObject()->name() == "Mask") CloseDetailWindow();
}

void EventSpPointManager::ReadProperties(const engine::PropertyReader& reader) {
  ButtonAction::ReadProperties(reader);
  // Member names double as the template's field names, so renaming a member here means changing
  // the template as well.
  PITCH_BIND_PARTS(reader, _specialPointNumObj, _specialPointWindow, _windowMask,
                   _webViewConfirmObj, _textTotalPoint, _textPoint_FW, _textPoint_MF, _textPoint_DF,
                   _textPoint_GK);
}

PITCH_REGISTER_COMPONENT(EventSpPointManager)

}  // namespace Team
