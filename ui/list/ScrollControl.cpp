// The page carousel's set-up, drag, flick and arrow moves, page layout and visibility.
#include "ui/list/ScrollControl.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/draw/components/Camera.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Tween.h"
#include "foundation/common/Common.h"
#include "foundation/component/Pauser.h"
#include "ui/control/TabControl.h"
#include "ui/list/HeldTween.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListCamera.h"
#include "ui/scene/FadeManager.h"
#include "ui/touch/ChildRef.h"

namespace {

// Moves a view across a set of pages by changing a held position, `_trans_pos`, which the
// carousel's own object follows. Drags, flicks, arrows and jump buttons lead to ListMove, which
// picks the page and hands it to Move; MoveComplete then brings the controls back and calls
// Refresh. Refresh returns the view to the origin and lays the selected page at `_position_base`,
// so coordinates do not grow with paging. Pages have to be added before Init, which measures them
// and gathers their parts by page index.
constexpr const char* kMoveTween = "Move";
constexpr const char* kSlideInTween = "ScrollIn";
constexpr float kSlideInFrom = 12.0f;

// One loader serves all carousels, created on first use. While it is empty, UpdatePosIcon leaves
// the dots' sprites alone.
ScrollControl::SpriteLoader& Loader() {
  static ScrollControl::SpriteLoader loader;
  return loader;
}

// Searches depth first, starting with the object itself, so the first match in child order wins. A
// null object gives null.
template <class T>
T* FindInDescendants(engine::SceneObject* obj) {
  if (!obj) return nullptr;
  if (T* found = obj->GetComponent<T>()) return found;
  for (engine::SceneObject* child : obj->children())
    if (T* found = FindInDescendants<T>(child)) return found;
  return nullptr;
}

}  // namespace

void ScrollControl::SetSpriteLoader(SpriteLoader a_loader) {
  Loader() = std::move(a_loader);
}

// Turns the paths stored by ReadProperties into references, so the properties have to be read
// before this runs. The held view position starts at the object's own place.
void ScrollControl::Awake() {
  Flick::Awake();
  const engine::SceneObject* self = gameObject();
  ChildRef::ResolveList(_list, self, _paths.list);
  ChildRef::ResolveList(_button, self, _paths.button);
  ChildRef::Resolve(_list_camera, self, _paths.list_camera);
  ChildRef::Resolve(_list_camera_fix, self, _paths.list_camera_fix);
  ChildRef::Resolve(_list_list_fix, self, _paths.list_list_fix);
  ChildRef::Resolve(_tab_list, self, _paths.tab_list);
  ChildRef::Resolve(_trans_interface, self, _paths.trans_interface);
  ChildRef::Resolve(_trans_scroll, self, _paths.trans_scroll);
  ChildRef::Resolve(_pos_parent, self, _paths.pos_parent);
  if (gameObject()) {
    const engine::Vec3 p = gameObject()->position();
    _trans_pos = {p.x, p.y};
  }
}

// References are kept as paths here and looked up in Awake. Numbers and flags pass their present
// value as the fallback.
void ScrollControl::ReadProperties(const engine::PropertyReader& reader) {
  Flick::ReadProperties(reader);
  _paths.list = reader.GetStringList("list");
  _paths.button = reader.GetStringList("button");
  _paths.list_camera = reader.GetString("listCamera", "");
  _paths.list_camera_fix = reader.GetString("listCameraFix", "");
  _paths.list_list_fix = reader.GetString("listListFix", "");
  _paths.tab_list = reader.GetString("tabList", "");
  _paths.trans_interface = reader.GetString("transInterface", "");
  _paths.trans_scroll = reader.GetString("transScroll", "");
  _paths.pos_parent = reader.GetString("posParent", "");
  _list_loop = reader.GetBool("listLoop", _list_loop);
  _interval = reader.GetVec2("interval", _interval);
  _pos_width = reader.GetFloat("posWidth", _pos_width);
  _button_speed = reader.GetFloat("buttonSpeed", _button_speed);
  _drag_flg = reader.GetBool("dragFlg", _drag_flg);
  _drag_focus_rate = reader.GetFloat("dragFocusRate", _drag_focus_rate);
  _drag_focus_speed = reader.GetFloat("dragFocusSpeed", _drag_focus_speed);
  _flick_flg = reader.GetBool("flickFlg", _flick_flg);
  _flick_speed = reader.GetFloat("flickSpeed", _flick_speed);
}

void ScrollControl::Start() {
  _started = true;
  WireButtons();
}

// Before Start the buttons are just stored, and Start wires them; later calls wire the new buttons
// at once.
void ScrollControl::RegButton(const std::vector<ButtonAction*>& a_button_list) {
  _button.assign(a_button_list.begin(), a_button_list.end());
  if (_started) WireButtons();
}

// The first button steps back and the second steps forward; further entries get no action here,
// though SetButtonActive still shows and hides them.
void ScrollControl::WireButtons() {
  for (std::size_t i = 0; i < _button.size() && i < 2; ++i) {
    ButtonAction* button = _button[i].get();
    if (!button) continue;
    const int step = i == 0 ? -1 : 1;
    button->SetDecisionState(ButtonAction::State::NONE);
    // `_button_speed` is read when the button is pressed, so a change made after wiring still
    // counts.
    button->SetActionFunction([this, step] { ListMove(step, _button_speed); });
    if (button->_play_se_name.empty()) button->SetPlaySe("se_0001");
  }
}

// Null can mean an index out of range or a page that no longer exists, so callers have to test the
// result.
engine::SceneObject* ScrollControl::PageAt(int index) const {
  if (index < 0 || index >= PageCount()) return nullptr;
  return _list[static_cast<std::size_t>(index)].get();
}

std::vector<engine::SceneObject*> ScrollControl::GetList() const {
  std::vector<engine::SceneObject*> out;
  // Missing pages stay in the result as null, which keeps its indexes equal to the page indexes.
  for (const auto& page : _list) out.push_back(page.get());
  return out;
}

ScrollControlList* ScrollControl::GetPageList(int index) const {
  if (index < 0 || index >= static_cast<int>(_list_list.size())) return nullptr;
  return _list_list[static_cast<std::size_t>(index)].get();
}

engine::SceneObject* ScrollControl::GetPosIcon(int index) const {
  if (index < 0 || index >= static_cast<int>(_pos_list.size())) return nullptr;
  return _pos_list[static_cast<std::size_t>(index)].get();
}

engine::Camera* ScrollControl::OwnCamera() const {
  return gameObject() ? gameObject()->GetComponent<engine::Camera>() : nullptr;
}

engine::Vec3 ScrollControl::PointerNow() const {
  return Common::GetMousePosition(OwnCamera());
}

// Judged by the tween alone: a move with zero time is finished within the call and does not count
// as moving.
bool ScrollControl::IsMoving() const {
  return gameObject() && engine::Tween::Count(gameObject(), kMoveTween) > 0;
}

// --- set-up ---------------------------------------------------------------------------------

void ScrollControl::Init(int _init, bool a_list_init) {
  // Selects the page without moving the object. It can be run again after pages change, since the
  // limits and the per-page arrays are rebuilt from the current list.
  _list_index = _init;
  bool first = true;
  for (const auto& ref : _list) {
    engine::SceneObject* page = ref.get();
    if (!page) continue;
    const engine::Vec3 p = page->position();
    if (first) {
      // The first page sets both ends, so limits left from an earlier Init cannot widen the new
      // range.
      _limit = {p.x, p.x, p.y, p.y};
      first = false;
    }
    _limit.x_min = std::min(_limit.x_min, p.x);
    _limit.x_max = std::max(_limit.x_max, p.x);
    _limit.y_min = std::min(_limit.y_min, p.y);
    _limit.y_max = std::max(_limit.y_max, p.y);
  }
  if (engine::SceneObject* selected = GetSelectList()) {
    const engine::Vec3 p = selected->position();
    _trans_pos = {p.x, p.y};
  }
  if (_pos_parent && PageCount() > 1) {
    _pos_list.clear();
    const float count = static_cast<float>(PageCount());
    for (int i = 0; i < PageCount(); ++i) {
      // Dots are looked up by name before one is made, so a second Init reuses them instead of
      // stacking new ones on top.
      engine::SceneObject* dot = _pos_parent->Find("PosIcon" + std::to_string(i));
      if (!dot) dot = engine::CreateObject("PosIcon" + std::to_string(i), _pos_parent.get());
      auto* sprite = dot->GetComponent<engine::SpriteRenderer>();
      if (!sprite) sprite = dot->AddComponent<engine::SpriteRenderer>();
      // Centres the row on its parent: three dots with a width of 0.5 stand at -0.5, 0 and 0.5,
      // and four at -0.75, -0.25, 0.25 and 0.75.
      dot->SetLocalPosition({_pos_width * (static_cast<float>(i) - (count - 1.0f) / 2.0f), 0.0f,
                             dot->localPosition().z});
      dot->SetLayer(_pos_parent->layer());
      sprite->SetSortingLayerName("middle");
      sprite->SetSortingOrder(0);
      _pos_list.emplace_back(dot);
    }
    UpdatePosIcon(_list_index);
  }
  // The three arrays get one entry for each page, null where the page has no such part. This keeps
  // them in step with `_list`, so `_list_index` can be used on them directly.
  _list_interface.clear();
  _list_list.clear();
  _list_list_camera.clear();
  for (const auto& ref : _list) {
    engine::SceneObject* page = ref.get();
    _list_interface.emplace_back(FindInDescendants<ScrollControlInterface>(page));
    // Without `a_list_init` the pages' lists and cameras are recorded as null, while their
    // interface parts are still gathered.
    ScrollControlList* list = a_list_init ? FindInDescendants<ScrollControlList>(page) : nullptr;
    ScrollControlListCamera* camera =
        a_list_init ? FindInDescendants<ScrollControlListCamera>(page) : nullptr;
    _list_list.emplace_back(list);
    _list_list_camera.emplace_back(camera);
    if (!list) continue;
    if (_list_camera) list->SetCamera(_list_camera.get());
    RecordRest(list, true);
  }
  if (_list_camera_fix && _list_list_fix) {
    _list_camera_fix->SetTarget(_list_list_fix.get());
    _list_list_fix->SetCamera(_list_camera_fix.get());
    RecordRest(_list_list_fix.get(), true);
  }
}

// Along its axis (the rest of the scroll) or across it and in depth (the rest of the layout).
void ScrollControl::RecordRest(ScrollControlList* list, bool along_axis) {
  if (!list) return;
  const bool vertical = list->GetScrollVertical();
  if (along_axis) {
    if (vertical) list->ResetDefaultPosY();
    if (list->GetScrollHorizontal()) list->ResetDefaultPosX();
    return;
  }
  // For a list that scrolls vertically this records x and depth and leaves y alone. Refresh takes
  // this branch after each move, so a list scrolled partway keeps the scroll rest recorded by
  // Init.
  if (vertical) list->ResetDefaultPosX();
  if (list->GetScrollHorizontal()) list->ResetDefaultPosY();
  list->ResetDefaultPosZ();
}

void ScrollControl::Add(engine::SceneObject* a_obj, bool a_add_parent, bool a_init) {
  if (!a_obj) return;
  if (a_add_parent && _trans_scroll) {
    a_obj->SetParent(_trans_scroll.get(), false);
    Common::SetLayer(a_obj, _trans_scroll.get(), "List");
  }
  _list.emplace_back(a_obj);
  // Running Init here selects page 0 again and gathers the parts of the pages added so far. When
  // adding several pages, ask for it on the last one.
  if (a_init) Init(0, true);
}

void ScrollControl::AddWithPosition(engine::SceneObject* a_obj, bool a_add_parent, bool a_init,
                                    bool a_list_init) {
  if (!a_obj) return;
  // Init is held back here because it measures page positions, and the new page gets its place
  // just below.
  Add(a_obj, a_add_parent, false);
  if (a_add_parent && _trans_scroll) {
    // The page was appended already, so its own index is the count less one: with an interval of
    // 12 in x, the third page lands at local x 24.
    const float n = static_cast<float>(PageCount() - 1);
    a_obj->SetLocalPosition({_interval.x * n, _interval.y * n, a_obj->localPosition().z});
  }
  if (a_init) Init(0, a_list_init);
}

// Empties the page list alone. The selection, the dots and the per-page arrays stay as they are
// until Init runs for the new pages.
void ScrollControl::ResetList() {
  _list.clear();
}

// Init hands this camera to the pages' lists, so it should be set before Init.
void ScrollControl::SetListCamera(ScrollControlListCamera* a_list_camera) {
  _list_camera = a_list_camera;
}

void ScrollControl::SetListFix(ScrollControlListCamera* a_camera, ScrollControlList* a_list) {
  _list_camera_fix = a_camera;
  _list_list_fix = a_list;
}

void ScrollControl::SetTabList(TabControl* a_tab) {
  _tab_list = a_tab;
}

// The flag gates drags and flicks and decides whether the arrows return after a move. ListMove
// does not test it, so moves made from code still work.
void ScrollControl::SetScrollActive(bool active) {
  _scroll_active = active;
  SetButtonActive(active);
}

// Uses a name of its own, apart from the "ScrollList" and "ScrollInterface" pauses of moves and
// entrances.
void ScrollControl::ScrollPause() {
  Pauser::Pause("Scroll", true);
}

void ScrollControl::ScrollResume() {
  Pauser::Resume("Scroll");
}

// --- entrance and refresh -------------------------------------------------------------------

void ScrollControl::SlideIn(engine::SceneObject* layer, float time, std::function<void()> arrived) {
  // The present local position is taken as the goal, so the layer has to stand at its resting
  // place when this is called. It is then shifted 12 units to the right and tweened back, keeping
  // its depth.
  const engine::Vec3 rest = layer->localPosition();
  const engine::Vec2 from{rest.x + kSlideInFrom, rest.y};
  layer->SetLocalPosition({from.x, from.y, rest.z});
  engine::ObjRef<engine::SceneObject> ref(layer);
  heldtween::EaseOutSine(
      layer, this, kSlideInTween, from, {rest.x, rest.y}, time,
      [ref, z = rest.z](engine::Vec2 v) {
        if (engine::SceneObject* obj = ref.get()) obj->SetLocalPosition({v.x, v.y, z});
      },
      std::move(arrived));
}

void ScrollControl::ScrollIn(float time) {
  // With no time or no interface layer the controls appear at once, and the scroll-end callbacks
  // are not run on this path.
  if (time <= 0.0f || !_trans_interface) {
    SetButtonActive(_scroll_active);
    SetInterfaceActive(true);
    SetListCameraActive(true);
  } else {
    AllOff();
    Pauser::Pause("ScrollInterface", true);
    SlideIn(_trans_interface.get(), time, [this] {
      Pauser::Resume("ScrollInterface");
      SetButtonActive(_scroll_active);
      SetInterfaceActive(true);
      SetListCameraActive(true);
      RunScrollEnd();
    });
    if (_trans_scroll) SlideIn(_trans_scroll.get(), time, [] { Pauser::Resume("ScrollList"); });
  }
  // Runs at once in both cases, so the selected page is already laid out while the layers are
  // still sliding in.
  Refresh();
}

// Page and view shift back together, so the picture stays the same. With the base at 0, a view
// resting at 12 on a page at 12 becomes a view at 0 on a page at 0.
void ScrollControl::Refresh() {
  SetTransPos({0.0f, 0.0f});
  // Moves the object right away, because LateUpdate stops following once the drag or tween is
  // over.
  FollowTrans();
  // -2 matches none of the cases in UpdateObject, so the selected page is shown without a
  // neighbour.
  _dir = -2;
  UpdateObject(_list_index);
  for (const auto& list : _list_list) RecordRest(list.get(), false);
  RecordRest(_list_list_fix.get(), false);
}

// --- layout ---------------------------------------------------------------------------------

void ScrollControl::UpdateObject(int base_index) {
  engine::SceneObject* base = PageAt(base_index);
  engine::SceneObject* neighbour = nullptr;
  // 0 asks for the side to be worked out from the drag. A view moved right or down heads for the
  // next page, left or up for the one before; y is looked at when x has not moved.
  if (_dir == 0) {
    const engine::Vec3 v = _position_base + _start_pos - _end_pos;
    if (v.x < 0.0f || (v.x == 0.0f && v.y > 0.0f)) _dir = 1;
    if (v.x > 0.0f || (v.x == 0.0f && v.y < 0.0f)) _dir = -1;
  }
  if (_dir == 1) neighbour = PageAt(GetNextListIndex(base_index));
  if (_dir == -1) neighbour = PageAt(GetBackListIndex(base_index));
  // At an end without looping, the next or previous index is the page itself. Dropping it keeps
  // the page from being placed again one interval away.
  if (neighbour == base) neighbour = nullptr;
  // Hiding the pages first leaves at most two visible. In a looping carousel of two pages, the
  // other page can then be placed on whichever side the drag goes.
  for (const auto& page : _list)
    if (page) page->SetActive(false);
  const auto place = [&](engine::SceneObject* page, engine::Vec3 at) {
    if (!page) return;
    page->SetActive(true);
    page->SetWorldPosition({at.x, at.y, at.z + page->position().z});
  };
  place(base, _position_base);
  if (neighbour && _dir != 0)
    place(neighbour, _position_base + engine::Vec3{_interval.x * static_cast<float>(_dir),
                                                   _interval.y * static_cast<float>(_dir), 0.0f});
}

// --- dragging -------------------------------------------------------------------------------

void ScrollControl::OnPointerDown(const engine::PointerEvent& event) {
  Flick::OnPointerDown(event);
  DragStart();
}

void ScrollControl::OnPointerDrag(const engine::PointerEvent& /*event*/) {
  Drag();
}

void ScrollControl::OnPointerUp(const engine::PointerEvent& event) {
  // The base class gets the event first, before DragRelease asks IsFlick about the gesture.
  Flick::OnPointerUp(event);
  DragRelease();
}

void ScrollControl::DragStart() {
  // Refusing during a move keeps the tween and the pointer from both writing `_trans_pos`.
  if (!_scroll_active || !_drag_flg || IsMoving() || PageCount() <= 1) return;
  _base_pos = PointerNow();
  _start_pos = {_trans_pos.x, _trans_pos.y, 0.0f};
  _drag = true;
  // Fixes the page the drag started on, from which Drag picks the neighbour.
  _select_index = _list_index;
  AllOff();
  Refresh();
}

void ScrollControl::Drag() {
  if (!_drag) return;
  const engine::Vec3 pointer = PointerNow();
  // Adding the current view position makes up for a camera that moves with the view, so the
  // grabbed point stays under the pointer.
  _end_pos =
      _position_base + engine::Vec3{_trans_pos.x, _trans_pos.y, 0.0f} + (_base_pos - pointer);
  // An axis without paging is held within the span of the pages. For a column of pages at x 0 this
  // removes sideways wobble, which would otherwise decide the direction before y is looked at.
  if (_interval.x == 0.0f) _end_pos.x = std::clamp(_end_pos.x, _limit.x_min, _limit.x_max);
  if (_interval.y == 0.0f) _end_pos.y = std::clamp(_end_pos.y, _limit.y_min, _limit.y_max);
  SetTransPos({_end_pos.x - _position_base.x, _end_pos.y - _position_base.y});
  // The side is worked out anew on each drag event, so pulling back past the start swaps the
  // neighbour.
  _dir = 0;
  UpdateObject(_select_index);
}

void ScrollControl::DragRelease() {
  if (!_drag) return;
  _drag = false;
  // A flick makes no move here, so the same release is not also treated as a slow drag.
  if (_flick_flg && IsFlick()) return;
  ReleaseMove(_start_pos - _end_pos);
}

void ScrollControl::ReleaseMove(engine::Vec3 v) {
  const float s = _drag_focus_speed;
  const bool x_paging = _interval.x != 0.0f;
  const bool y_paging = _interval.y != 0.0f;
  engine::SceneObject* target = nullptr;
  bool on_x = true;
  // A direction counts if its axis pages and there is a page on that side; x is tried before y.
  // With no such page, the view returns to the current one.
  if (x_paging && v.x < 0.0f && GetSelectNextList()) {
    target = GetSelectNextList();
  } else if (y_paging && v.y > 0.0f && GetSelectNextList()) {
    target = GetSelectNextList();
    on_x = false;
  } else if (x_paging && v.x > 0.0f && GetSelectBackList()) {
    target = GetSelectBackList();
  } else if (y_paging && v.y < 0.0f && GetSelectBackList()) {
    target = GetSelectBackList();
    on_x = false;
  }
  engine::SceneObject* selected = GetSelectList();
  if (!target || !selected) {
    ListMove(0, s);
    return;
  }
  const float distance = on_x ? std::fabs(target->position().x - selected->position().x)
                              : std::fabs(target->position().y - selected->position().y);
  // The share of the page distance that was dragged: 3 units out of 12 give 0.25. A zero distance
  // gives 0 instead of a division by zero.
  const float a = distance > 0.0f ? std::fabs(on_x ? v.x : v.y) / distance : 0.0f;
  if (a <= _drag_focus_rate) {
    ListMove(0, a * s);
    return;
  }
  // The time covers the part still to go. With a = 0.25 and s = 0.4, the view goes one page on in
  // 0.3 seconds; at or below the focus rate it goes back in a * s instead.
  ListMove(static_cast<int>(std::ceil(a)) * _dir, (1.0f - a) * s + s * std::floor(a));
}

void ScrollControl::FlickTo(int dir) {
  if (!_scroll_active || !_flick_flg || FadeManager::isFade() || IsMoving()) return;
  _dir = dir;
  // The neighbour has to be placed before ListMove, because Move aims at the page's world position
  // at that moment.
  UpdateObject(_list_index);
  ListMove(_dir, _flick_speed);
}

bool ScrollControl::OnMessage(std::string_view method, const engine::MessageArg& /*arg*/) {
  if (method == "FlickLeft")
    FlickLeft();
  else if (method == "FlickRight")
    FlickRight();
  else if (method == "FlickUp")
    FlickUp();
  else if (method == "FlickDown")
    FlickDown();
  else
    return false;
  return true;
}

// --- moving ---------------------------------------------------------------------------------

int ScrollControl::GetNextListIndex(int index) const {
  const int count = PageCount();
  if (count == 0) return index;
  if (index + 1 < count) return index + 1;
  return _list_loop ? 0 : index;
}

int ScrollControl::GetBackListIndex(int index) const {
  const int count = PageCount();
  if (count == 0) return index;
  if (index - 1 >= 0) return index - 1;
  return _list_loop ? count - 1 : index;
}

engine::SceneObject* ScrollControl::GetNextList(int index) const {
  const int next = GetNextListIndex(index);
  return next == index ? nullptr : PageAt(next);
}

engine::SceneObject* ScrollControl::GetBackList(int index) const {
  const int back = GetBackListIndex(index);
  return back == index ? nullptr : PageAt(back);
}

// A move of 0 brings the view back to the current page, as after a short drag. The index changes
// before the tween starts, so during a move `_list_index` already names the destination.
void ScrollControl::ListMove(int a_move, float a_speed) {
  const int count = PageCount();
  if (count == 0) return;
  int index = _list_index + a_move;
  if (_list_loop) {
    index %= count;
    if (index < 0) index = count - 1;
  } else {
    index = std::clamp(index, 0, count - 1);
  }
  _list_index = index;
  Move(PageAt(index), a_speed);
}

// When looping, the shorter way round is chosen and a tie goes forward. With five pages, going
// from 0 to 4 costs 4 forward or 1 backward, so the answer is -1.
int ScrollControl::GetMoveStep(int a_move_index) const {
  const int count = PageCount();
  if (a_move_index == _list_index) return 0;
  if (!_list_loop) return a_move_index - _list_index;
  const int forward =
      a_move_index >= _list_index ? a_move_index - _list_index : a_move_index + count - _list_index;
  const int backward =
      _list_index >= a_move_index ? _list_index - a_move_index : _list_index + count - a_move_index;
  return forward <= backward ? forward : -backward;
}

void ScrollControl::ListMoveIndex(int a_move_index, float a_speed) {
  // An index out of range is logged and dropped here, whereas ListMove would wrap or clamp it.
  if (a_move_index < 0 || a_move_index >= PageCount()) {
    engine::LogWarning("ScrollControl: no page " + std::to_string(a_move_index));
    return;
  }
  ListMove(GetMoveStep(a_move_index), a_speed);
}

void ScrollControl::Move(engine::SceneObject* obj, float time) {
  if (!obj || !gameObject()) return;
  const engine::Vec3 page = obj->position();
  const engine::Vec2 target{page.x - _position_base.x, page.y - _position_base.y};
  const bool away = _trans_pos.x != page.x || _trans_pos.y != page.y;
  // With nothing to travel the move completes within the call, so the tab and the callbacks still
  // hear of it.
  if (PageCount() <= 1 || !away) {
    SetListCameraActive(false);
    MoveComplete();
    return;
  }
  // Paired with the resume in MoveComplete, which both the instant and the tweened path reach.
  Pauser::Pause("ScrollList");
  AllOff();
  if (time <= 0.0f) {
    SetTransPos(target);
    MoveComplete();
    return;
  }
  // The earlier move is stopped first so that two tweens do not write `_trans_pos`; the new one
  // starts from wherever the view has got to.
  engine::Tween::Stop(gameObject(), kMoveTween);
  heldtween::EaseOutSine(
      gameObject(), this, kMoveTween, _trans_pos, target, time,
      [this](engine::Vec2 v) { SetTransPos(v); }, [this] { MoveComplete(); });
}

// Can run inside the ListMove call itself when no tween is needed. The callbacks run before
// Refresh, so they still see the pages and the view where the move left them.
void ScrollControl::MoveComplete() {
  Pauser::Resume("ScrollList");
  SetButtonActive(_scroll_active);
  SetInterfaceActive(true);
  SetListCameraActive(true);
  UpdatePosIcon(_list_index);
  if (_tab_list) _tab_list->ChangeTab(_list_index);
  RunScrollEnd();
  Refresh();
}

void ScrollControl::RunScrollEnd() {
  if (!_scroll_end_flg) return;
  const std::vector<DelegateFunc> callbacks = _scroll_end;  // a callback may replace the list
  // Empty entries are skipped, since ResetActionFunction leaves one in the list and
  // AddActionFunction appends after it.
  for (const DelegateFunc& f : callbacks)
    if (f) f();
}

void ScrollControl::SetActionFunction(DelegateFunc func) {
  _scroll_end.clear();
  _scroll_end.push_back(std::move(func));
  _scroll_end_flg = true;
}

void ScrollControl::AddActionFunction(DelegateFunc func) {
  _scroll_end.push_back(std::move(func));
  _scroll_end_flg = true;
}

void ScrollControl::ResetActionFunction() {
  _scroll_end.assign(1, DelegateFunc{});
  _scroll_end_flg = false;
}

// Stores the position without touching the object, which catches up in FollowTrans.
void ScrollControl::SetTransPos(engine::Vec2 pos) {
  _trans_pos = pos;
}

void ScrollControl::FollowTrans() {
  if (!gameObject()) return;
  const engine::Vec3 p = gameObject()->position();
  gameObject()->SetWorldPosition({_trans_pos.x, _trans_pos.y, p.z});
}

void ScrollControl::LateUpdate() {
  // Outside drags and moves the object is not written here, so `_trans_pos` can differ from its
  // place, as it may after Init.
  if (_drag || IsMoving()) FollowTrans();
}

// --- visibility -----------------------------------------------------------------------------

void ScrollControl::AllOff() {
  SetButtonActive(false);
  SetInterfaceActive(false);
  SetListCameraActive(false);
}

void ScrollControl::SetButtonActive(bool active) {
  // With fewer than two pages there is nowhere to go, so the arrows stay hidden whatever is asked.
  const bool shown = active && PageCount() >= 2;
  for (const auto& ref : _button)
    if (ButtonAction* b = ref.get(); b && b->gameObject()) b->gameObject()->SetActive(shown);
  if (!shown || _list_loop) return;
  const auto hide = [this](std::size_t i) {
    if (i < _button.size() && _button[i] && _button[i]->gameObject())
      _button[i]->gameObject()->SetActive(false);
  };
  // Without looping, the arrow that leads nowhere is hidden again: on the last of three pages just
  // the back arrow remains.
  if (_list_index == 0) hide(0);
  if (_list_index == PageCount() - 1) hide(1);
}

void ScrollControl::SetInterfaceActive(bool active) {
  for (std::size_t i = 0; i < _list_interface.size(); ++i) {
    ScrollControlInterface* part = _list_interface[i].get();
    if (!part || !part->gameObject()) continue;
    // Switching off reaches the parts of all pages, switching on just the selected one. A change
    // of page therefore needs the off call first, or the old page's part would stay visible.
    if (!active)
      part->gameObject()->SetActive(false);
    else if (static_cast<int>(i) == _list_index)
      part->gameObject()->SetActive(true);
  }
}

void ScrollControl::SetListCameraActive(bool active) {
  ScrollControlList* list = GetPageList(_list_index);
  // A shared camera is pointed at the selected page's list, or released from it while the view
  // moves. Without one, the list is given its own page's camera, and switching off does nothing.
  if (ScrollControlListCamera* shared = _list_camera.get()) {
    if (active) {
      if (list) shared->SetTarget(list);
      shared->ResetCameraRect();
      shared->ResumeFocus();
    } else {
      shared->SetTarget(nullptr);
      shared->SetCameraWidth();
      shared->ResetSlideParam();
      shared->SuspendFocus();
    }
    return;
  }
  if (!active || !list) return;
  const auto index = static_cast<std::size_t>(_list_index);
  if (index < _list_list_camera.size() && _list_list_camera[index])
    list->SetCamera(_list_list_camera[index].get());
}

void ScrollControl::UpdatePosIcon(int active) {
  if (!_pos_parent) return;
  for (std::size_t i = 0; i < _pos_list.size(); ++i) {
    engine::SceneObject* dot = _pos_list[i].get();
    auto* sprite = dot ? dot->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!sprite || !Loader()) continue;
    // Frame 1 marks the selected page and frame 0 the others, so with page 2 selected just the
    // third dot gets frame 1.
    sprite->SetSprite(Loader()(kPosIconSheet, static_cast<int>(i) == active ? 1 : 0));
  }
}

// --- jump buttons ---------------------------------------------------------------------------

void ScrollControlButton::Start() {
  // The sprite shown at this moment becomes the enabled look, so it has to be in place before
  // Start.
  ButtonAction::Start();
  SetDecisionState(State::NONE);
  if (auto* sprite = gameObject()->GetComponent<engine::SpriteRenderer>())
    _sprite_enable = sprite->sprite();
}

void ScrollControlButton::Action() {
  SetDecisionState(State::NONE);
  ButtonAction::Action();
  // A move that needs no tween finishes inside this call, so the carousel's end callbacks can run
  // before the buttons below change state.
  if (ScrollControl* scroll = _scroll.get()) scroll->ListMoveIndex(_move_list_index, _move_speed);
  for (const auto& ref : _button) {
    ScrollControlButton* other = ref.get();
    if (!other) continue;
    // The buttons act as a group: the pressed one is disabled and the others are enabled. The
    // pressed button has to be in its own `_button` list to be disabled here.
    if (other == this)
      other->SetDisable();
    else
      other->SetEnable();
  }
  if (_callback_action) _callback_action();
}

void ScrollControlButton::ShowSprite(const std::shared_ptr<engine::Sprite>& a_sprite) {
  auto* sprite = gameObject() ? gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
  // A null sprite leaves the present one, so a button without a disabled sprite keeps its look
  // when disabled.
  if (sprite && a_sprite && sprite->sprite() != a_sprite) sprite->SetSprite(a_sprite);
}

void ScrollControlButton::SetEnable() {
  SetActive(true);
  ShowSprite(_sprite_enable);
}

void ScrollControlButton::SetDisable() {
  SetActive(false);
  ShowSprite(_sprite_disable);
}

PITCH_REGISTER_COMPONENT(ScrollControl)
PITCH_REGISTER_COMPONENT(ScrollControlInterface)
PITCH_REGISTER_COMPONENT(ScrollControlButton)
