// The scroll bar's thumb geometry, sizing from its list and dragging.
#include "ui/list/ScrollControlListBar.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "ui/list/ListMath.h"
#include "ui/list/ScrollControlList.h"

namespace {

// An unset mark or part reads as the origin instead of failing, so a bar without marks has a
// travel of zero length and a full scale of 1.
engine::Vec3 LocalOf(const engine::ObjRef<engine::SceneObject>& obj) {
  return obj ? obj->localPosition() : engine::Vec3{};
}

}  // namespace

PITCH_REGISTER_COMPONENT(ScrollControlListBar)

void ScrollControlListBar::ReadProperties(const engine::PropertyReader& reader) {
  ButtonAction::ReadProperties(reader);
  reader.Bind("list", _scroll_list);
  reader.Bind("top", _obj_top);
  reader.Bind("middle", _obj_middle);
  reader.Bind("bottom", _obj_bottom);
  reader.Bind("min", _obj_min);
  reader.Bind("max", _obj_max);
}

void ScrollControlListBar::Awake() {
  ButtonAction::Awake();
  // The list learns of its bar here; SetScrollControlList only stores the reference, so a list set
  // after Awake is not told by this class.
  if (ScrollControlList* list = _scroll_list.get()) list->SetBar(this);
}

void ScrollControlListBar::Start() {
  ButtonAction::Start();
  // The scale is still 1 unless something set it earlier, so the gap is 0 and the thumb starts
  // exactly on the `_obj_min` mark.
  SetPos_fromRate(0.0f);
  SetPlaySe("se_0001");
  // A list filled while the bar still slept (a window opened later) found no bar to size.
  if (ScrollControlList* list = _scroll_list.get(); list && list->GetNum() > 0) SetScale();
}

void ScrollControlListBar::OnPointerDown(const engine::PointerEvent& event) {
  ButtonAction::OnPointerDown(event);
  DragStart();
}

void ScrollControlListBar::OnPointerDrag(const engine::PointerEvent& /*event*/) {
  Drag();
}

void ScrollControlListBar::OnPointerUp(const engine::PointerEvent& event) {
  ButtonAction::OnPointerUp(event);
  DragRelease();
}

// Deliberately does nothing, not even the base handling: DragAt works only in SELECT, so a state
// change on leaving the thumb would stop the drag.
void ScrollControlListBar::OnPointerExit(const engine::PointerEvent& /*event*/) {}

void ScrollControlListBar::SetScrollControlList(ScrollControlList* scrollControlList) {
  _scroll_list = scrollControlList;
}

void ScrollControlListBar::SetParts(engine::SceneObject* a_top, engine::SceneObject* a_middle,
                                    engine::SceneObject* a_bottom) {
  _obj_top = a_top;
  _obj_middle = a_middle;
  _obj_bottom = a_bottom;
}

void ScrollControlListBar::SetMarks(engine::SceneObject* a_min, engine::SceneObject* a_max) {
  _obj_min = a_min;
  _obj_max = a_max;
}

// Local y falls from top to bottom, so the gap is taken off the upper mark and added to the lower
// one. With marks at 2 and -2 and a scale of 10.25 the gap is 9.25 * 0.05 = 0.4625, and the centre
// travels from 1.5375 to -1.5375.
float ScrollControlListBar::TopY() const {
  return LocalOf(_obj_min).y - GetGap(0.0f);
}
float ScrollControlListBar::BottomY() const {
  return LocalOf(_obj_max).y + GetGap(0.0f);
}

// Inverse of GetGap: at this scale the gap is half the distance between the marks, so TopY and
// BottomY meet. Marks at 2 and -2 give 4 * 10 + 1 = 41, whose gap is 40 * 0.05 = 2. The factor 10
// must stay in step with UNIT_RATE.
float ScrollControlListBar::GetMaxScale() const {
  return std::abs(LocalOf(_obj_max).y - LocalOf(_obj_min).y) * 10.0f + 1.0f;
}

void ScrollControlListBar::SetPos_fromRate(float a_rate) {
  const engine::Vec3 lo = LocalOf(_obj_min);
  const engine::Vec3 hi = LocalOf(_obj_max);
  gameObject()->SetLocalPosition({listmath::Lerp(lo.x, hi.x, a_rate),
                                  listmath::Lerp(TopY(), BottomY(), a_rate),
                                  listmath::Lerp(lo.z, hi.z, a_rate)});
}

float ScrollControlListBar::GetRate() const {
  return listmath::InverseLerp(TopY(), BottomY(), gameObject()->localPosition().y);
}

// Only y allows for the thumb's length; x is measured between the bare marks, as SetPos_fromRate
// places it.
engine::Vec2 ScrollControlListBar::GetRate(engine::Vec3 a_pos) const {
  return {listmath::InverseLerp(LocalOf(_obj_min).x, LocalOf(_obj_max).x, a_pos.x),
          listmath::InverseLerp(TopY(), BottomY(), a_pos.y)};
}

engine::Vec2 ScrollControlListBar::GetPos() const {
  const engine::Vec3 p = gameObject()->localPosition();
  return {p.x, p.y};
}

// A y outside the travel snaps to the end, which also takes x and z from that mark; inside it, x
// is used as given and z is kept.
void ScrollControlListBar::SetPos(engine::Vec2 a_pos) {
  if (a_pos.y < BottomY()) {
    SetPos_fromRate(1.0f);
  } else if (a_pos.y > TopY()) {
    SetPos_fromRate(0.0f);
  } else {
    gameObject()->SetLocalPosition({a_pos.x, a_pos.y, gameObject()->localPosition().z});
  }
}

// Length of the centre's travel, not of the thumb: the distance between the marks less one gap at
// each end. It is measured from world positions, because DragStartAt combines it with pointer
// movement.
float ScrollControlListBar::GetLength() const {
  const float max_y = _obj_max ? _obj_max->position().y : 0.0f;
  const float min_y = _obj_min ? _obj_min->position().y : 0.0f;
  return std::abs((max_y + GetGap(0.0f)) - (min_y - GetGap(0.0f)));
}

// Switches the parent rather than the thumb, so whatever else hangs under that parent is shown or
// hidden along with it.
void ScrollControlListBar::SetBarActive(bool a_active) {
  if (engine::SceneObject* parent = gameObject()->parent()) parent->SetActive(a_active);
}

void ScrollControlListBar::SetScale() {
  ScrollControlList* list = _scroll_list.get();
  if (!list) return;
  const float max_scale = GetMaxScale();
  // Full scale stands for "everything fits" and remains when neither branch below finds more
  // content than the view holds.
  float scale = max_scale;
  if (list->new_scroll_flg()) {
    const float limit_y = list->GetScrollLimit().y;
    const float height = list->GetScrollCamearaHight();
    // Content height over view height, so a limit of 6 with a view of 2 gives 4, and a full scale
    // of 41 shrinks to 10.25. The lower bound of 1 keeps the result within what SetScale(float)
    // accepts.
    if (limit_y != 0.0f && height > 0.0f)
      scale = std::max(1.0f, max_scale / ((limit_y + height) / height));
  } else {
    const float share =
        static_cast<float>(list->GetNum()) / static_cast<float>(list->GetCols() * list->GetRows());
    // Here the share counts items against the cells of one page: 30 items on 2 columns by 5 rows
    // give 3, so the thumb takes a third of full scale. Exactly one page gives 1 and leaves the
    // scale full.
    if (share >= 1.0f) scale = std::max(1.0f, max_scale / share);
  }
  // The exact comparison works because a list that fits leaves `scale` as an untouched copy of
  // `max_scale`. A hidden bar keeps its former `_bar_scale`.
  SetBarActive(scale != max_scale);
  if (scale != max_scale) SetScale(scale);
}

void ScrollControlListBar::SetScale(float a_scale) {
  // A scale out of range is ignored, not clamped, so the previous thumb stays.
  if (a_scale < 1.0f || a_scale > GetMaxScale()) return;
  _bar_scale = a_scale;
  const float cap = GetGap(UNIT_BASE);
  if (_obj_top) {
    const engine::Vec3 p = _obj_top->localPosition();
    _obj_top->SetLocalPosition({p.x, cap, p.z});
  }
  if (_obj_bottom) {
    const engine::Vec3 p = _obj_bottom->localPosition();
    _obj_bottom->SetLocalPosition({p.x, -cap, p.z});
  }
  if (_obj_middle) _obj_middle->SetLocalScale({1.0f, a_scale, 1.0f});
  // `_bar_scale` has already changed, so the rate is read against the new travel: a thumb inside
  // it keeps its height, and its rate may differ from before.
  SetPos_fromRate(GetRate(gameObject()->localPosition()).y);
}

void ScrollControlListBar::DragStart() {
  DragStartAt(Common::GetMousePosition(nullptr));
}
void ScrollControlListBar::Drag() {
  DragAt(Common::GetMousePosition(nullptr));
}

void ScrollControlListBar::DragStartAt(engine::Vec3 a_pointer) {
  _start_pos = a_pointer;
  _end_pos = a_pointer;
  // The thumb's height above the middle of its travel. With a length of 3.075 and a rate of 0.25
  // this is 0.76875. DragAt uses it as a local y, which needs the marks to lie evenly about the
  // parent's y 0 and local units to match world units.
  _offset.y = GetLength() * (0.5f - GetRate());
}

void ScrollControlListBar::DragAt(engine::Vec3 a_pointer) {
  if (GetState() != State::SELECT) return;
  _end_pos = a_pointer;
  // Measured from the press, not from the last frame, so the thumb keeps its distance to the
  // finger. Continuing the example in DragStartAt, a pointer moved down by 0.76875 gives y 0, the
  // middle, and a rate of 0.5.
  const float y = a_pointer.y - _start_pos.y + _offset.y;
  const float rate = GetRate(engine::Vec3{0.0f, y, 0.0f}).y;
  SetPos_fromRate(rate);
  if (_scroll_list) _scroll_list->SetPosY_fromRate(rate, false, true);
}

void ScrollControlListBar::DragRelease() {
  // Leaving SELECT is what ends the drag, since DragAt then returns at once.
  SetState(State::NONE, false);
}
