// The scroll list's entries, grid layout, limits, rates and row visibility.
#include "ui/list/ScrollControlList.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/components/Camera.h"
#include "engine/draw/components/Drawable.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"
#include "ui/list/ListMath.h"
#include "ui/list/ScrollControlListBar.h"
#include "ui/list/ScrollControlListCamera.h"

// Holds the entry count, grid and spacing of a scroll list and derives entry positions, the scroll
// limit and the scroll rate from them. Adding entries or SetNum changes `_num`, which the bar
// state, the empty-list object and GetScrollLimit all read. The position setters stop the camera's
// slide, move the content through SetScrollPos and, when asked, switch rows on or off in
// UpdateObject at once and leave a flag that makes the next Update force UpdateFocus. Offsets and
// rates are measured from `_default_pos`, so the rest position has to be recorded before they mean
// anything.
PITCH_REGISTER_COMPONENT(ScrollControlList)

void ScrollControlList::ReadProperties(const engine::PropertyReader& reader) {
  // Awake does nothing unless this is set, so a list built in code must be given its content, rest
  // position and camera by its creator.
  _from_template = true;
  SetParent(gameObject());
  if (reader.Has("grid")) {
    const engine::Vec2 grid = reader.GetVec2("grid", {1, 1});
    // One bad value rejects the pair: [2.5, 3] reports an error and leaves both the columns and
    // the rows as they were.
    if (grid.x < 1 || grid.y < 1 || grid.x != std::floor(grid.x) || grid.y != std::floor(grid.y))
      reader.Error("\"grid\" must be [cols, rows], whole numbers from 1");
    else
      SetGrid(static_cast<int>(grid.x), static_cast<int>(grid.y));
  }
  _interval = reader.GetVec2("interval", _interval);
  const std::string direction = reader.GetString("direction", "");
  if (direction == "Vertical")
    SetScrollVertical();
  else if (direction == "Horizontal")
    SetScrollHorizontal();
  else if (!direction.empty())
    reader.Error("\"direction\" must be \"Vertical\" or \"Horizontal\"");
  reader.Bind("camera", _camera);
}

void ScrollControlList::Awake() {
  if (!_from_template) return;
  ResetDefaultPos();
  if (ScrollControlListCamera* camera = _camera.get()) camera->SetTarget(this);
}

void ScrollControlList::Start() {
  SetListNoneActive(_num == 0);
}

void ScrollControlList::Update() {
  if (!_enable) return;
  if (!_obj_list) GetObjectList();
  UpdateFocus(_force_update_flag);
  _force_update_flag = false;
}

// GetListPos and GetScrollLimit divide by these counts, so neither may reach zero.
void ScrollControlList::SetGrid(int a_cols, int a_rows) {
  _cols = std::max(1, a_cols);
  _rows = std::max(1, a_rows);
}

// --- entries ---------------------------------------------------------------------------------

void ScrollControlList::SetNum(int a_num) {
  _num = std::max(0, a_num);
  // Both caches go, since they may no longer match the count; the next GetObjectList reads the
  // content's children again. The spacings in `_interval_list` stay until ClearIntervalList.
  _obj_list.reset();
  _object_list.reset();
  if (_num == 0) SetPosY_fromRate(0.0f, true, false);
  _focus_pos = 0;
  UpdateBarTouchState();
  SetListNoneActive(_num == 0);
}

// Records one spacing per added entry, so that index i here is entry i. A single explicit value
// switches the whole list to summed spacings; entries added without one keep the `_interval` in
// force when they were added.
void ScrollControlList::AppendInterval(float a_x, float a_y) {
  engine::Vec2 spacing = _interval;
  if (a_x != -1.0f) {
    spacing.x = a_x;
    _interval_flg = true;
  }
  if (a_y != -1.0f) {
    spacing.y = a_y;
    _interval_flg = true;
  }
  _interval_list.push_back(spacing);
}

void ScrollControlList::AfterEntryAdded() {
  UpdateBarTouchState();
  SetListNoneActive(_num == 0);
}

// A bar over a list that fits in the view ignores touches and rests at the top.
void ScrollControlList::UpdateBarTouchState() {
  ScrollControlListBar* bar = _bar.get();
  if (!bar) return;
  // A 2 by 3 grid shows six entries: six still fit, a seventh makes the bar live. The branches
  // below act only on a change, so a bar already at rest isn't moved again.
  const bool fits = _cols * _rows >= _num;
  if (!bar->_invalid_flg && fits) {
    bar->_invalid_flg = true;
    bar->SetPos_fromRate(0.0f);
  } else if (bar->_invalid_flg && !fits) {
    bar->_invalid_flg = false;
  }
}

void ScrollControlList::AddNum(engine::SceneObject* a_obj, float a_x, float a_y) {
  // The count is the size of this list, not an increment: with no cached list, the first add sets
  // `_num` to 1 whatever it was before.
  if (!_obj_list) _obj_list.emplace();
  _obj_list->emplace_back(a_obj);
  _num = static_cast<int>(_obj_list->size());
  AppendInterval(a_x, a_y);
  AfterEntryAdded();
}

void ScrollControlList::AddNumObject(Data a_obj, float a_x, float a_y) {
  if (!_object_list) _object_list.emplace();
  _object_list->push_back(std::move(a_obj));
  _num = static_cast<int>(_object_list->size());
  AppendInterval(a_x, a_y);
  AfterEntryAdded();
}

// Here -1 means "leave the position alone", while GetListPos takes it as the slot after the last
// entry.
void ScrollControlList::SetObjectParam(engine::SceneObject* a_obj, int a_index) {
  if (!a_obj || !_obj_parent) return;
  a_obj->SetParent(_obj_parent.get(), false);
  Common::SetLayer(a_obj, _obj_parent.get());
  if (a_index != -1) a_obj->SetLocalPosition(GetListPos(a_index));
}

void ScrollControlList::SetObjectParam(engine::SceneObject* a_obj, int a_index,
                                       engine::Vec3 a_offset_value) {
  if (!a_obj || !_obj_parent) return;
  // The -1 limits this call to parenting and layer; the position is then set once, with the offset
  // subtracted.
  SetObjectParam(a_obj, -1);
  a_obj->SetLocalPosition(GetListPos(a_index) - a_offset_value);
}

// With 3 columns and a uniform spacing of (2, 1.5), entry 7 is in column 1, row 2, at (2, -3).
// Negative indexes other than -1 count as entry 0.
engine::Vec3 ScrollControlList::GetListPos(int a_index) const {
  const int index = a_index == -1 ? _num : std::max(0, a_index);
  const int col = index % _cols;
  const int row = index / _cols;
  if (!_interval_flg)
    return {static_cast<float>(col) * _interval.x, -(static_cast<float>(row) * _interval.y), 0.0f};
  const int known = static_cast<int>(_interval_list.size());
  float x = 0.0f;
  // Adds the widths of the entries to the left in the same row, then the heights of those above in
  // the same column. With 2 columns, entry 5 takes x from entry 4 and y from entries 1 and 3.
  // Entries without a recorded spacing add nothing.
  for (int j = row * _cols; j < index && j < known; ++j) x += _interval_list[j].x;
  float y = 0.0f;
  for (int j = col; j < index && j < known; j += _cols) y += _interval_list[j].y;
  return {x, -y, 0.0f};
}

// The children are read once and cached, so rows parented later are not in the list until the
// cache is dropped.
const std::vector<engine::ObjRef<engine::SceneObject>>& ScrollControlList::GetObjectList() {
  if (!_obj_list) {
    _obj_list.emplace();
    if (_obj_parent)
      for (engine::SceneObject* child : _obj_parent->children()) _obj_list->emplace_back(child);
  }
  return *_obj_list;
}

void ScrollControlList::ClearObjectList() {
  _obj_list.reset();
  _object_list.reset();
}

// Destroys the cached rows only and leaves `_num` unchanged; with no cache, nothing is destroyed.
void ScrollControlList::RemoveObjectList() {
  if (_obj_list)
    for (const auto& row : *_obj_list) engine::Destroy(row.get());
  ClearObjectList();
  SetListNoneActive(true);
}

const std::vector<engine::ObjRef<engine::Drawable>>& ScrollControlList::GetRendererList() {
  if (!_renderer_list) {
    _renderer_list.emplace();
    if (_obj_parent)
      for (engine::Drawable* d : _obj_parent->GetComponentsInChildren<engine::Drawable>(true))
        _renderer_list->emplace_back(d);
  }
  return *_renderer_list;
}

void ScrollControlList::SetDisable() {
  _enable = false;
  SetNum(0);
}

void ScrollControlList::SetObjListNone(engine::SceneObject* a_obj) {
  _obj_list_none = a_obj;
  SetListNoneActive(false);
}

void ScrollControlList::SetListNoneActive(bool a_active) {
  if (_obj_list_none) _obj_list_none->SetActive(a_active);
}

void ScrollControlList::SetBar(ScrollControlListBar* a_bar) {
  _bar = a_bar;
}
ScrollControlListBar* ScrollControlList::GetBar() const {
  return _bar.get();
}

void ScrollControlList::MoveBar(float a_rate) {
  if (_bar) _bar->SetPos_fromRate(a_rate);
}

void ScrollControlList::SetCamera(ScrollControlListCamera* a_camera) {
  _camera = a_camera;
}
ScrollControlListCamera* ScrollControlList::GetCamera() const {
  return _camera.get();
}

engine::Camera* ScrollControlList::ViewCamera() const {
  return _camera ? _camera->ViewCamera() : nullptr;
}

// --- limit -----------------------------------------------------------------------------------

void ScrollControlList::SetScrollLimit(float a_x, float a_y) {
  _scroll_limit = {a_x, a_y};
  _scroll_limit_flg = true;
}

engine::Vec2 ScrollControlList::GetScrollLimit() {
  // A fixed limit replaces the computed size, but both offsets are still added to it.
  if (_scroll_limit_flg) return _scroll_limit + _scroll_limit_offset + _scroll_limit_offset_value;
  const engine::Vec2 offsets = _scroll_limit_offset + _scroll_limit_offset_value;
  if (_interval_flg) {
    const float x = GetListPos(_cols).x;
    const float row_start_y = GetListPos(_cols * (_num / _cols)).y;
    const float last_spacing = _interval_list.empty() ? 0.0f : _interval_list.back().y;
    return engine::Vec2{x, -(row_start_y - last_spacing + 2.61f)} + offsets;
  }
  if (_new_scroll_flg) {
    // Rounds up so that a partly filled last row counts. Ten entries in 2 columns make 5 rows; at
    // a spacing of 2 and a view height of 6.4 the limit is 10 - 6.4 = 3.6. Content shorter than
    // the view gives 0.
    const float rows = std::ceil(static_cast<float>(_num) / static_cast<float>(_cols));
    return {std::max(0.0f, offsets.x + static_cast<float>(std::min(_cols, _num)) * _interval.x),
            std::max(0.0f, offsets.y + rows * _interval.y - GetScrollCamearaHight())};
  }
  engine::Vec2 offset = _scroll_limit_offset;
  // `_scroll_limit_offset` counts only when the entries overflow the grid;
  // `_scroll_limit_offset_value` is added either way.
  if (_cols * _rows >= _num) {
    offset = {};
  } else {
    _scroll_offset_flg = true;
  }
  // Travel is counted in whole grid steps. Ten entries in 2 columns with 3 visible rows fill 5
  // rows, so travel_y is 9 / 2 - 3 + 1 = 2. The lower bound of 0 covers empty and short lists.
  const int travel_x = std::max(0, (_num - 1) / _rows - _cols + 1);
  const int travel_y = std::max(0, (_num - 1) / _cols - _rows + 1);
  return {_scroll_limit_offset_value.x + offset.x + _interval.x * static_cast<float>(travel_x),
          _scroll_limit_offset_value.y + offset.y + _scroll_offset.y +
              _interval.y * static_cast<float>(travel_y)};
}

float ScrollControlList::GetScrollCamearaHight() const {
  const engine::Camera* camera = ViewCamera();
  if (!camera) return 0.0f;
  // Works out to twice the orthographic size: 3.2 gives 6.4.
  return camera->orthographicSize() / 3.2f * 640.0f / 100.0f;
}

// --- position --------------------------------------------------------------------------------

void ScrollControlList::ResetDefaultPos() {
  // Whatever position the object has now becomes offset zero, so calling this while scrolled
  // shifts every later offset and rate.
  _default_pos = gameObject()->localPosition();
}
void ScrollControlList::ResetDefaultPosX() {
  _default_pos.x = gameObject()->localPosition().x;
}
void ScrollControlList::ResetDefaultPosY() {
  _default_pos.y = gameObject()->localPosition().y;
}
void ScrollControlList::ResetDefaultPosZ() {
  _default_pos.z = gameObject()->localPosition().z;
}

engine::Vec3 ScrollControlList::GetScrollPos() const {
  return _obj_parent ? _obj_parent->localPosition() : engine::Vec3{};
}

engine::Vec2 ScrollControlList::GetPos() const {
  const engine::Vec3 p = GetScrollPos();
  return {p.x, p.y};
}

engine::Vec3 ScrollControlList::ScrollOffset() const {
  return GetScrollPos() - _default_pos;
}

void ScrollControlList::SetScrollPos(engine::Vec3 a_pos) {
  if (!_obj_parent) return;
  const float y = _obj_parent->localPosition().y;
  // A falling y brings earlier entries back into view, hence 1. A purely horizontal move keeps the
  // last direction.
  if (a_pos.y != y) _dir_y = a_pos.y < y ? 1 : -1;
  _obj_parent->SetLocalPosition(a_pos);
}

void ScrollControlList::MoveContent(engine::Vec3 a_offset) {
  SetScrollPos(_default_pos + a_offset);
}

void ScrollControlList::SetParentOffset(engine::Vec3 a_offset) {
  _parent_offset = a_offset;
  SetScrollPos(a_offset);
}

void ScrollControlList::StopCameraSlide() {
  if (_camera) _camera->ResetSlideParam();
}

void ScrollControlList::SetPosY_fromRate(float a_rate, bool a_bar, bool a_update) {
  StopCameraSlide();
  engine::Vec3 offset = ScrollOffset();
  // Only y is replaced, so a horizontal scroll survives. Rate 0.25 of a limit of 8 puts the
  // content 2 above its rest position.
  offset.y = GetScrollLimit().y * a_rate;
  MoveContent(offset);
  if (a_update) {
    UpdateObject();
    _force_update_flag = true;
  }
  if (a_bar) MoveBar(a_rate);
}

void ScrollControlList::SetPosY(float a_pos_y, bool a_bar, bool a_update) {
  StopCameraSlide();
  const engine::Vec2 limit = GetScrollLimit();
  const float x = limit.x < 0.0f ? limit.x : 0.0f;
  // Unlike the rate setter, this writes the local position itself, not an offset from
  // `_default_pos`. The inner max keeps the upper bound from falling below 0, which std::clamp
  // does not allow.
  SetScrollPos({x, std::clamp(a_pos_y, 0.0f, std::max(0.0f, limit.y)), 0.0f});
  if (a_update) {
    UpdateObject();
    _force_update_flag = true;
  }
  if (a_bar) MoveBar(GetRate().y);
}

// Takes an offset from rest, not a local position. Content moves left to scroll right, so x runs
// towards -limit.x: an offset of -1 with a limit of 4 is a rate of 0.25.
engine::Vec2 ScrollControlList::GetRate(engine::Vec3 a_pos) {
  const engine::Vec2 limit = GetScrollLimit();
  return {listmath::InverseLerp(0.0f, -limit.x, a_pos.x),
          listmath::InverseLerp(0.0f, limit.y, a_pos.y)};
}

engine::Vec2 ScrollControlList::GetRate() {
  return GetRate(ScrollOffset());
}

void ScrollControlList::UpdatePos() {
  const float rate = GetRate().y;
  // The bar is left out here because it is rescaled first below and then placed from the same
  // rate.
  SetPosY_fromRate(rate, false, true);
  if (_bar) {
    _bar->SetScale();
    _bar->SetPos_fromRate(rate);
  }
}

void ScrollControlList::UpdateObject() {
  if (!_out_range_disable) return;
  engine::Camera* camera = ViewCamera();
  if (!camera) return;
  const Margin& m = _out_range_margin;
  // Hidden rows stay in the cached list, which is how they are found and shown again once back in
  // range.
  for (const auto& ref : GetObjectList()) {
    engine::SceneObject* row = ref.get();
    if (!row) continue;
    const bool out = Common::IsOutOfScreen(row, camera, std::abs(m._up), std::abs(m._down),
                                           std::abs(m._left), std::abs(m._right));
    if (row->activeSelf() && out) {
      row->SetActive(false);
    } else if (!row->activeSelf() && !out) {
      row->SetActive(true);
    }
  }
}
