// Input polling, event queueing and the frame's apply step: pointer down, up, click and hover
// delivered to the handlers on colliders.
#include "engine/input/Input.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/input/BoxCollider2D.h"
#include "engine/input/Physics2D.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Queues raw input events and applies them once per frame, turning them into polled state and
// handler calls. The entry points such as PointerDown and KeyDown only append to the queue;
// BeginFrame clears the one-frame flags, applies the queue in order and then delivers hover and
// scroll. Presses and releases reach handlers while the queue is being applied, so each is tested
// at its own event's position. The hovered and pressed colliders are remembered between frames to
// pair Enter with Exit and Down with Up. Finger 0 doubles as the mouse pointer.
constexpr size_t kKeyCount = static_cast<size_t>(Key::Count);

size_t KeyIndex(Key key) {
  size_t i = static_cast<size_t>(key);
  // Keys out of range share slot 0 instead of reading past the arrays; a negative value becomes a
  // huge unsigned one and lands there too.
  return i < kKeyCount ? i : 0;
}

// Calls one pointer virtual on every enabled handler of the collider's object.
template <class F>
void Deliver(Collider2D* collider, const PointerEvent& ev, F&& call) {
  if (!collider) return;
  SceneObject* obj = collider->gameObject();
  // References are collected first because a handler may add, remove or disable components while
  // the list is walked. Each one is checked again just before its call, and a standard exception
  // from one handler does not keep the rest from running.
  std::vector<ObjRef<Component>> comps;
  for (int i = 0; i < obj->componentCount(); ++i) comps.emplace_back(obj->GetComponentAt(i));
  for (auto& ref : comps) {
    Component* c = ref.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    auto* h = dynamic_cast<PointerHandler*>(c);
    if (!h) continue;
    try {
      call(*h, ev);
    } catch (const std::exception& e) {
      LogError("Pointer handler on \"" + obj->Path() + "\" threw: " + e.what());
    }
  }
}

// The collider is passed apart from the hit because they can differ: Exit and Up go to a collider
// the pointer may already have left, while the world position and camera describe what is under it
// now.
PointerEvent EventFor(const ScreenHit& hit, Vec2 screen, Collider2D* collider) {
  PointerEvent ev;
  ev.screenPosition = screen;
  ev.worldPosition = hit.world;
  ev.collider = collider;
  ev.camera = hit.camera;
  return ev;
}

// Exit on the collider left, Enter on the one now under the pointer.
void ChangeHover(ObjRef<Collider2D>& hover, const ScreenHit& hit, Vec2 screen) {
  if (hit.collider == hover.get()) return;
  Collider2D* old = hover.get();
  // Updated before the calls, so a handler that throws or changes the scene cannot cause the same
  // change to be delivered twice.
  hover = hit.collider;
  Deliver(old, EventFor(hit, screen, old),
          [](PointerHandler& h, const PointerEvent& ev) { h.OnPointerExit(ev); });
  Deliver(hit.collider, EventFor(hit, screen, hit.collider),
          [](PointerHandler& h, const PointerEvent& ev) { h.OnPointerEnter(ev); });
}

}  // namespace

Input::Input() : _key_held(kKeyCount, 0), _key_down(kKeyCount, 0), _key_up(kKeyCount, 0) {}
Input::~Input() = default;

bool Input::GetMouseButtonDown(int button) const {
  return button == 0 && _pointer_down;
}
bool Input::GetMouseButton(int button) const {
  return button == 0 && _pointer_held;
}
bool Input::GetMouseButtonUp(int button) const {
  return button == 0 && _pointer_up;
}

Touch Input::GetTouch(int index) const {
  if (index < 0 || index >= touchCount()) {
    LogError("Input::GetTouch: index " + std::to_string(index) + " out of range");
    return {};
  }
  return _touches[static_cast<size_t>(index)];
}

bool Input::GetKeyDown(Key key) const {
  return _key_down[KeyIndex(key)] != 0;
}
bool Input::GetKey(Key key) const {
  return _key_held[KeyIndex(key)] != 0;
}
bool Input::GetKeyUp(Key key) const {
  return _key_up[KeyIndex(key)] != 0;
}

void Input::PointerDown(Vec2 screen, int fingerId) {
  _queue.push_back({Event::Kind::Down, screen, fingerId, Key::Unknown, {}});
}
void Input::PointerMove(Vec2 screen, int fingerId) {
  _queue.push_back({Event::Kind::Move, screen, fingerId, Key::Unknown, {}});
}
void Input::PointerUp(Vec2 screen, int fingerId) {
  _queue.push_back({Event::Kind::Up, screen, fingerId, Key::Unknown, {}});
}
void Input::KeyDown(Key key) {
  _queue.push_back({Event::Kind::KeyDown, {}, 0, key, {}});
}
void Input::TextInput(std::string_view utf8) {
  // Text is cleaned on entry, so what is added to the frame's input string has already been
  // through SanitizeUtf8.
  _queue.push_back({Event::Kind::Text, {}, 0, Key::Unknown, SanitizeUtf8(utf8)});
}
void Input::Scroll(Vec2 delta) {
  // The delta travels in the event's position field, and Apply reads it from there.
  _queue.push_back({Event::Kind::Scroll, delta, 0, Key::Unknown, {}});
}
void Input::KeyUp(Key key) {
  _queue.push_back({Event::Kind::KeyUp, {}, 0, key, {}});
}

void Input::ReleaseAll() {
  // Pending events are dropped, then a release is queued for every live touch and held key. They
  // take effect at the next BeginFrame like ordinary releases, so handlers still get their Up and
  // polling code sees the up flags.
  _queue.clear();
  for (const Touch& t : _touches)
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
      _queue.push_back({Event::Kind::Up, t.position, t.fingerId, Key::Unknown, {}});
  for (size_t i = 0; i < kKeyCount; ++i)
    if (_key_held[i]) _queue.push_back({Event::Kind::KeyUp, {}, 0, static_cast<Key>(i), {}});
}

void Input::BeginFrame() {
  std::fill(_key_down.begin(), _key_down.end(), 0);
  std::fill(_key_up.begin(), _key_up.end(), 0);
  _pointer_down = _pointer_up = false;
  _input_string.clear();
  _scroll_delta = {};
  // Ended touches stay readable for the one frame in which they ended. They must go before the
  // phases are reset below, or they would come back as stationary ones.
  std::erase_if(_touches, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : _touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  while (!_queue.empty()) {
    Event e = _queue.front();
    // Removed before it is applied, so an event queued by a handler during Apply joins the end of
    // the queue and is handled in this same frame.
    _queue.pop_front();
    Apply(e);
  }
  // Hover waits for the whole queue, so it uses the frame's final pointer position.
  DeliverHover();
  DeliverScroll();
}

void Input::Apply(const Event& e) {
  switch (e.kind) {
    case Event::Kind::Text:
      _input_string += e.text;
      return;
    case Event::Kind::Scroll:
      _scroll_delta += e.position;
      return;
    case Event::Kind::KeyDown: {
      size_t k = KeyIndex(e.key);
      // Repeated downs of a held key do not raise the down flag again. A key pressed and released
      // within one frame has both the down and up flags set but is no longer held.
      if (!_key_held[k]) _key_down[k] = 1;
      _key_held[k] = 1;
      return;
    }
    case Event::Kind::KeyUp: {
      size_t k = KeyIndex(e.key);
      if (_key_held[k]) _key_up[k] = 1;
      _key_held[k] = 0;
      return;
    }
    default:
      break;
  }
  // Ended touches are not matched, so a finger that lifts and lands again within one frame gets a
  // second entry instead of reviving the first.
  Touch* touch = nullptr;
  for (Touch& t : _touches)
    if (t.fingerId == e.finger && t.phase != TouchPhase::Ended) touch = &t;
  bool primary = e.finger == 0;
  if (e.kind == Event::Kind::Down) {
    if (touch) return;  // already down
    _touches.push_back({e.finger, e.position, {}, TouchPhase::Began});
    if (!primary) return;
    // Pointer state is set before delivery, so a handler that polls the input sees the press it is
    // being told about.
    _pointer_position = e.position;
    _pointer_known = true;
    _pointer_held = _pointer_down = true;
    DeliverPress(e.position);
  } else if (e.kind == Event::Kind::Move) {
    if (touch) {
      // Deltas add up over the frame: two moves of 3 and 4 units report 7. A touch that began this
      // frame keeps the Began phase even if it moves.
      touch->deltaPosition += e.position - touch->position;
      touch->position = e.position;
      if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
    }
    // A move with no touch down still counts for finger 0, which is how a hovering mouse is
    // followed.
    if (primary) {
      _pointer_position = e.position;
      _pointer_known = true;
    }
  } else {
    if (!touch) return;  // not down
    touch->deltaPosition += e.position - touch->position;
    touch->position = e.position;
    touch->phase = TouchPhase::Ended;
    if (!primary) return;
    _pointer_position = e.position;
    _pointer_held = false;
    _pointer_up = true;
    DeliverRelease(e.position);
  }
}

void Input::DeliverPress(Vec2 screen) {
  ScreenHit hit = Physics2D::RaycastScreen(screen);
  // Remembered until the release, so that drag and up events go to the collider pressed first,
  // wherever the pointer is by then. Hover changes before the press is delivered, so Enter comes
  // before Down.
  _pressed = hit.collider;
  ChangeHover(_hover, hit, screen);
  Deliver(hit.collider, EventFor(hit, screen, hit.collider),
          [](PointerHandler& h, const PointerEvent& ev) { h.OnPointerDown(ev); });
}

void Input::DeliverRelease(Vec2 screen) {
  Collider2D* pressed = _pressed.get();
  // Cleared before any handler runs, so the press is already over for code that asks during
  // OnPointerUp.
  _pressed.reset();
  if (!pressed) return;
  ScreenHit hit = Physics2D::RaycastScreen(screen);
  Deliver(pressed, EventFor(hit, screen, pressed),
          [](PointerHandler& h, const PointerEvent& ev) { h.OnPointerUp(ev); });
  // A click needs the release to fall on the collider that was pressed. The alive check covers an
  // OnPointerUp handler that destroyed it.
  if (hit.collider == pressed && pressed->alive())
    Deliver(pressed, EventFor(hit, screen, pressed),
            [](PointerHandler& h, const PointerEvent& ev) { h.OnPointerUpAsButton(ev); });
}

void Input::DeliverHover() {
  if (!_pointer_known) return;
  Vec2 screen = _pointer_position;
  // Cast every frame even for a still pointer, since colliders may move, appear or vanish under
  // it.
  ScreenHit hit = Physics2D::RaycastScreen(screen);
  ChangeHover(_hover, hit, screen);
  if (Collider2D* over = _hover.get())
    Deliver(over, EventFor(hit, screen, over),
            [](PointerHandler& h, const PointerEvent& ev) { h.OnPointerOver(ev); });
  // Drag starts the frame after the press and is then sent each frame while held, whether or not
  // the pointer moved.
  if (_pointer_held && !_pointer_down)
    if (Collider2D* pressed = _pressed.get())
      Deliver(pressed, EventFor(hit, screen, pressed),
              [](PointerHandler& h, const PointerEvent& ev) { h.OnPointerDrag(ev); });
}

void Input::DeliverScroll() {
  if (_scroll_delta == Vec2{} || !_pointer_known) return;
  const ScreenHit hit = Physics2D::RaycastScreen(_pointer_position);
  if (!hit.collider) return;
  const PointerEvent ev = EventFor(hit, _pointer_position, hit.collider);
  // The scroll climbs from the hit collider to the nearest object with an enabled scroll handler.
  // Every such handler on that object gets it and the climb ends there, so with nested scroll
  // views only the inner one moves.
  for (SceneObject* obj = hit.collider->gameObject(); obj; obj = obj->parent()) {
    std::vector<ObjRef<Component>> handlers;
    for (int i = 0; i < obj->componentCount(); ++i) {
      Component* c = obj->GetComponentAt(i);
      if (c->isActiveAndEnabled() && dynamic_cast<ScrollHandler*>(c)) handlers.emplace_back(c);
    }
    if (handlers.empty()) continue;
    for (auto& ref : handlers) {
      Component* c = ref.get();
      if (!c || !c->isActiveAndEnabled()) continue;
      try {
        dynamic_cast<ScrollHandler*>(c)->OnScroll(ev, _scroll_delta);
      } catch (const std::exception& e) {
        LogError("Scroll handler on \"" + obj->Path() + "\" threw: " + e.what());
      }
    }
    return;
  }
}

}  // namespace engine
