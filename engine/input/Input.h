// Key codes, touches and pointer events, and the per-Engine input state that queues events and
// applies them at the start of a frame.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/ObjRef.h"

namespace engine {

class Collider2D;
class Camera;

enum class Key : int {
  Unknown = 0,
  Escape,  // the device back key on the desktop
  Return,
  Space,
  Backspace,
  Tab,
  Delete,
  Left,
  Right,
  Up,
  Down,
  LeftControl,
  RightControl,
  LeftShift,
  RightShift,
  LeftAlt,
  RightAlt,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Num0,
  Num1,
  Num2,
  Num3,
  Num4,
  Num5,
  Num6,
  Num7,
  Num8,
  Num9,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;  // screen px, y up, origin bottom-left
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

// What a pointer handler receives.
struct PointerEvent {
  Vec2 screenPosition;
  Vec3 worldPosition;  // through the camera that hit the collider
  Collider2D* collider = nullptr;
  Camera* camera = nullptr;
};

// Implemented by components that want the pointer events of the 2D collider on their object
// (the primary pointer only). Up goes to the object the press began on, wherever it ends;
// UpAsButton only when it ends over the same collider.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerUpAsButton(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerOver(const PointerEvent&) {}  // every frame while over it
  virtual void OnPointerDrag(const PointerEvent&) {}  // every frame while held after a press on it
};

// Implemented by components that want the scroll wheel while the pointer is over their
// object or something below it: the nearest object up from the collider under the pointer
// with an enabled handler gets the frame's wheel steps.
class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(const PointerEvent& event, Vec2 delta) = 0;
};

// Touches (the mouse in the desktop build), keys and pointer events for one Engine. Events
// are queued (by the window's event pump or by tests) and applied at the start of the next
// frame, in order; the per-frame flags (down/up this frame) hold for that frame.
class Input {
 public:
  Input();
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // --- polling ------------------------------------------------------------------------------
  // Primary pointer (button 0 = the first touch or the left mouse button).
  bool GetMouseButtonDown(int button = 0) const;
  bool GetMouseButton(int button = 0) const;
  bool GetMouseButtonUp(int button = 0) const;
  Vec2 mousePosition() const { return _pointer_position; }
  int touchCount() const { return static_cast<int>(_touches.size()); }
  Touch GetTouch(int index) const;  // a default Touch (logged) when out of range
  bool GetKeyDown(Key key) const;
  bool GetKey(Key key) const;
  bool GetKeyUp(Key key) const;
  // A touch or the primary pointer ended during this frame.
  bool anyTouchEnded() const { return _pointer_up; }
  // The text typed during this frame (UTF-8, in order), for text fields.
  const std::string& inputString() const { return _input_string; }
  // Scroll-wheel movement during this frame in wheel steps (y up = away from the user).
  Vec2 mouseScrollDelta() const { return _scroll_delta; }

  // --- event injection (window pump, tests) -------------------------------------------------
  void PointerDown(Vec2 screen, int fingerId = 0);
  void PointerMove(Vec2 screen, int fingerId = 0);
  void PointerUp(Vec2 screen, int fingerId = 0);
  void KeyDown(Key key);
  void KeyUp(Key key);
  // Text typed (the window's text-input events); invalid UTF-8 is replaced.
  void TextInput(std::string_view utf8);
  // Scroll-wheel steps (the window's wheel events); they add up within a frame.
  void Scroll(Vec2 delta);
  // Drops every held touch and key (focus lost).
  void ReleaseAll();

  // --- engine side --------------------------------------------------------------------------
  // Applies the queued events and delivers the pointer events to colliders.
  void BeginFrame();
  // The collider the primary pointer pressed, if it still exists.
  Collider2D* pressedCollider() const { return _pressed.get(); }

 private:
  struct Event {
    enum class Kind { Down, Move, Up, KeyDown, KeyUp, Text, Scroll } kind;
    Vec2 position;
    int finger = 0;
    Key key = Key::Unknown;
    std::string text;
  };
  void Apply(const Event& e);
  void DeliverPress(Vec2 screen);
  void DeliverRelease(Vec2 screen);
  void DeliverHover();
  void DeliverScroll();

  std::deque<Event> _queue;
  std::vector<Touch> _touches;
  Vec2 _pointer_position;
  bool _pointer_held = false;
  bool _pointer_down = false;
  bool _pointer_up = false;
  bool _pointer_known = false;
  std::string _input_string;
  Vec2 _scroll_delta;
  std::vector<uint8_t> _key_held;
  std::vector<uint8_t> _key_down;
  std::vector<uint8_t> _key_up;
  ObjRef<Collider2D> _pressed;
  ObjRef<Collider2D> _hover;
};

}  // namespace engine
