// The GUI text field over a collider and its hiding behind nearer colliders.
#include "ui/input/InputTextField.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/draw/components/Camera.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Physics2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "ui/gui/KstGUIText.h"

// Draws an immediate-mode text field exactly over a box collider. Start takes the collider and
// scales the font; each OnGUI pass then skips the field while IsNearHitCollider finds something in
// front, and otherwise converts the collider's corners to a GUI rectangle and stores the edited
// text. The corners and the overlap test go through the main camera, so without one nothing is
// measured.
engine::Vec3 InputTextField::GetLeftTopWorldPos() const {
  const engine::BoxCollider2D* c = _collider.get();
  if (!c) return gameObject()->position();
  const engine::Vec3 p = gameObject()->position();
  return {p.x - c->size().x * 0.5f + c->offset().x, p.y + c->size().y * 0.5f + c->offset().y, p.z};
}

// World y grows upwards, so the height is subtracted. Without a collider both corners are the
// object's position.
engine::Vec3 InputTextField::GetRightBottomWorldPos() const {
  const engine::Vec3 lt = GetLeftTopWorldPos();
  const engine::BoxCollider2D* c = _collider.get();
  if (!c) return lt;
  return {lt.x + c->size().x, lt.y - c->size().y, lt.z};
}

engine::Vec2 InputTextField::GetScreenColliderPos(const engine::Camera& cam) const {
  const engine::BoxCollider2D* c = _collider.get();
  const engine::Vec3 p = gameObject()->position();
  const engine::Vec2 off = c ? c->offset() : engine::Vec2{};
  return cam.WorldToScreen({p.x + off.x, p.y + off.y, p.z}).xy();
}

// Projects the object's position and a point one scaled collider size away. Only their distance
// counts, so the collider's offset plays no part.
engine::Vec2 InputTextField::GetScreenColliderSize(const engine::Camera& cam) const {
  const engine::BoxCollider2D* c = _collider.get();
  if (!c) return {};
  const engine::Vec3 s = gameObject()->lossyScale();
  const engine::Vec3 p = gameObject()->position();
  const engine::Vec3 a = cam.WorldToScreen(p);
  const engine::Vec3 b = cam.WorldToScreen({p.x + c->size().x * s.x, p.y + c->size().y * s.y, p.z});
  return {std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

bool InputTextField::IsNearHitCollider() const {
  const engine::BoxCollider2D* own = _collider.get();
  const engine::Camera* main = engine::Camera::main();
  if (!own || !main) return false;
  const engine::Vec2 centre_px = GetScreenColliderPos(*main);
  const engine::Vec2 size_px = GetScreenColliderSize(*main);
  // The size back in world units through the main camera.
  const engine::Vec3 w0 = main->ScreenToWorld({0.0f, 0.0f, 0.0f});
  // Turns pixels into a world extent by subtracting the projected screen origin, which removes the
  // camera's position.
  const engine::Vec3 w1 = main->ScreenToWorld({size_px.x, size_px.y, 0.0f});
  const engine::Vec2 size{std::fabs(w1.x - w0.x), std::fabs(w1.y - w0.y)};
  const float own_depth = main->WorldToScreen(own->gameObject()->position()).z;
  // Each camera is asked with its own culling mask, and the field's centre is mapped through that
  // camera, since the same pixel can lie at different world points for different cameras.
  for (const engine::Camera* cam : engine::Camera::AllCameras()) {
    const engine::Vec2 centre = cam->ScreenToWorld({centre_px.x, centre_px.y, 0.0f}).xy();
    for (engine::Collider2D* other :
         engine::Physics2D::OverlapBoxAll(centre, size, cam->cullingMask())) {
      if (other == own) continue;
      // All depths are measured through the main camera to be comparable, whichever camera found
      // the collider. A collider at equal depth does not hide the field.
      if (main->WorldToScreen(other->gameObject()->position()).z < own_depth) return true;
    }
  }
  return false;
}

engine::Rect InputTextField::GuiRect() const {
  const engine::Camera* main = engine::Camera::main();
  const engine::Engine* e = engine::Engine::Current();
  if (!main || !e) return {};
  const float H = static_cast<float>(e->screenHeight());
  const engine::Vec3 lt = main->WorldToScreen(GetLeftTopWorldPos());
  const engine::Vec3 rb = main->WorldToScreen(GetRightBottomWorldPos());
  // Screen y counts from the bottom and GUI y from the top, hence H - y. With H = 640, lt.y = 500
  // and rb.y = 440, the box starts at 140 and is 60 high.
  return {lt.x, H - lt.y, rb.x - lt.x, (H - rb.y) - (H - lt.y)};
}

void InputTextField::Start() {
  _collider = gameObject()->GetComponent<engine::BoxCollider2D>();
  _scaler = GuiScaler(1138.0f, 640.0f, false);
  // The font size is in design pixels and the cast drops the fraction: 25 at a scale of 1.5
  // becomes 37.
  _font_style.fontSize = static_cast<int>(static_cast<float>(_font_size) * _scaler.GetScaleRate());
  _font_style.textColor = _font_color;
  _font_style.alignment = _font_alignment;
  _font_style.font = kFont;
}

void InputTextField::OnGUI() {
  _scaler = GuiScaler(1138.0f, 640.0f, false);
  // Returning here leaves _text as it is, so hiding the field does not lose what was typed.
  if (!_collider || IsNearHitCollider()) return;
  const engine::Rect box = GuiRect();
  // Lengths below 1 are passed as 0, the value the KstGUIText overloads without a length use.
  _text = KstGUIText::TextField(box, _text, _max_len >= 1 ? _max_len : 0, _font_style);
  // The hint is drawn after the field, over it, and only while the text is empty and the box has
  // an area.
  if (!_text.empty() || _placeholder.empty() || box.w <= 0.0f || box.h <= 0.0f) return;
  engine::GuiStyle hint = _font_style;
  hint.textColor = _placeholder_color;
  engine::Gui::Label(box, _placeholder, hint);
}

void InputTextField::ReadProperties(const engine::PropertyReader& reader) {
  _text = reader.GetString("text", _text);
  _font_size = reader.GetInt("fontSize", _font_size);
  _font_color = reader.GetColor("fontColor", _font_color);
  // Checked as a plain number before the cast, so a value outside 0..8 is reported and the
  // previous alignment stays.
  const int a = reader.GetInt("alignment", static_cast<int>(_font_alignment));
  if (a < 0 || a > 8)
    reader.Error("alignment must be 0..8");
  else
    _font_alignment = static_cast<engine::TextAnchor>(a);
  _max_len = reader.GetInt("maxLength", _max_len);
  _placeholder = reader.GetString("placeholder", _placeholder);
  _placeholder_color = reader.GetColor("placeholderColor", _placeholder_color);
}

PITCH_REGISTER_COMPONENT(InputTextField)
