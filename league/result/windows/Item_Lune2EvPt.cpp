/*
 * Builds a vertical list of point conversion rows and scrolls it until the row that holds a given
 * value lies on a fixed line. Row i stands at i * LINE_HEI, and the view height uses the same
 * scale, so moving the view to a row's height brings that row into place. Startup creates the rows
 * and must come before StartAnimCoroutine, which finds the target row, climbs towards it and then
 * waits for a tap.
 */
#include "league/result/windows/Item_Lune2EvPt.h"

#include <string>

#include "data/league/division/League2DivisionDataM.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "league/result/Main_League2Result.h"
#include "league/result/windows/ResultBackKey.h"
#include "league/result/windows/ResultText.h"
#include "ui/control/ButtonAction.h"

namespace League2Result {

void Item_Lune2EvPt::NODE::Startup(const EventPointCnvDataM& data, engine::SceneObject* game_obj) {
  _data = data;
  _game_obj = game_obj;
}

void Item_Lune2EvPt::NODE::UpdateParam() {
  SetTextAt(_game_obj, "item_text_prts/pt_text", std::to_string(_data._point));
  SetTextAt(_game_obj, "item_text_prts/min_text", std::to_string(_data._min));
  // A negative maximum means the range is open at the top, so its text is left blank.
  SetTextAt(_game_obj, "item_text_prts/max_text", _data._max < 0 ? "" : std::to_string(_data._max));
}

// Returns the first row whose range holds the value, both ends included. A negative bound is open:
// with rows 0 to 9, 10 to 19 and 20 to -1, 15 gives index 1 and 25 gives 2. A value that fits
// nowhere, or an empty list, gives 0.
int32_t Item_Lune2EvPt::FindLineIndex(const std::vector<EventPointCnvDataM>& rows, int32_t value) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const EventPointCnvDataM& row = rows[i];
    const bool holds =
        row._min >= 0 ? (row._max >= 0 ? row._min <= value && value <= row._max : value >= row._min)
                      : value <= row._max;
    if (holds) return static_cast<int32_t>(i);
  }
  return 0;
}

void Item_Lune2EvPt::Startup(Main_League2Result& root) {
  _root = &root;
  _base_obj = gameObject()->Find("PointList/base_pos");
  _src_node_obj = gameObject()->Find("PointList/base_pos/item_text");
  _list_camera = gameObject()->Find("ListCamera");
  _active_line_obj = gameObject()->Find("line");
  // Removes the rows of an earlier call, so that starting again does not stack a second set on the
  // first.
  for (NODE& node : _node_list) {
    if (node._game_obj) engine::Destroy(node._game_obj);
  }
  _node_list.clear();
  if (!_src_node_obj || !_base_obj) return;
  // The template stays hidden and serves only as a source for copies; AddNode activates each copy
  // itself.
  _src_node_obj->SetActive(false);
  for (const EventPointCnvDataM& row : root.GetEventPointCnvMList()) {
    NODE node;
    node.Startup(row, engine::Instantiate(_src_node_obj, _base_obj));
    AddNode(std::move(node));
  }
}

void Item_Lune2EvPt::AddNode(NODE node) {
  node.UpdateParam();
  engine::SceneObject* obj = node._game_obj;
  obj->SetActive(true);
  engine::Vec3 pos = _src_node_obj->localPosition();
  // The size is read before the row is added, so the first row lands at 0 and the third at 2 *
  // LINE_HEI. Adding it earlier would shift the list by one line against SetActiveLine.
  pos.y = static_cast<float>(_node_list.size()) * LINE_HEI;
  obj->SetLocalPosition(pos);
  _node_list.push_back(std::move(node));
}

float Item_Lune2EvPt::GetViewHeight() const {
  return _list_camera ? _list_camera->localPosition().y : 0.0f;
}

void Item_Lune2EvPt::SetViewHeight(float y) {
  if (!_list_camera) return;
  engine::Vec3 pos = _list_camera->localPosition();
  pos.y = y;
  _list_camera->SetLocalPosition(pos);
  // No camera of its own draws the list: the rows move down as the view climbs, so the row
  // in view sits on the line.
  if (_base_obj) {
    engine::Vec3 base = _base_obj->localPosition();
    // With the view at 3 * LINE_HEI the parent sits at -3 * LINE_HEI, which cancels the offset of
    // row 3.
    base.y = -y;
    _base_obj->SetLocalPosition(base);
  }
}

void Item_Lune2EvPt::ResetActiveLine() {
  SetViewHeight(0.0f);
}

void Item_Lune2EvPt::SetActiveLine(int32_t index) {
  // Only stores the height to reach; the view itself is moved by StartAnimCoroutine.
  _target_active_line_pos_y = static_cast<float>(index) * LINE_HEI;
}

void Item_Lune2EvPt::SetActiveLine_forActionPoint(int32_t action_point) {
  std::vector<EventPointCnvDataM> rows;
  rows.reserve(_node_list.size());
  // Copied in list order, so the index found is also the row's place on screen.
  for (const NODE& node : _node_list) rows.push_back(node._data);
  SetActiveLine(FindLineIndex(rows, action_point));
}

engine::Routine Item_Lune2EvPt::StartAnimCoroutine(int32_t action_point) {
  const auto& division = _root ? _root->GetDivisionDataM() : nullptr;
  if (!division || !division->getEventData()) co_return;
  EnableBackKey(false);
  _is_end_anim = false;
  engine::SceneObject* mask = gameObject()->Find("touch_mask");
  if (mask) mask->SetActive(true);
  // The view goes back to the first row before the target is set, so each run climbs from the
  // bottom of the list.
  ResetActiveLine();
  SetActiveLine_forActionPoint(action_point);
  co_await engine::WaitSeconds{0.4f};
  // Cleared before the mask gets its action, so that a stop from an earlier run cannot end this
  // scroll at once.
  _is_scroll_stopped = false;
  if (mask) {
    mask->GetOrAddComponent<ButtonAction>()->SetActionFunction(
        [this] { _is_scroll_stopped = true; });
  }
  // The distance is tested after each step, so the step that comes within one step of the
  // row ends on the row in the same frame.
  while (!_is_scroll_stopped) {
    SetViewHeight(GetViewHeight() + SCROLL_STEP);
    // With a target ten steps up, the loop leaves after the ninth. For row 0 the first step
    // already overshoots, the difference is negative and the loop ends without waiting a frame.
    if (_target_active_line_pos_y - GetViewHeight() <= SCROLL_STEP) break;
    co_await engine::NextFrame{};
  }
  // Puts the view exactly on the row, both after the last partial step and when a tap cut the
  // scroll short.
  SetViewHeight(_target_active_line_pos_y);
  EnableBackKey(true);
  // The same mask first skips the scroll and then closes, so a user who taps during the climb has
  // to tap again to finish.
  engine::Routine wait = tmp_wait_click(mask);
  co_await wait;
  _is_end_anim = true;
}

engine::Routine Item_Lune2EvPt::tmp_wait_click(engine::SceneObject* mask) {
  // Raised before the click is armed, since OnMaskClick is expected to lower it and the loop below
  // polls it each frame.
  _isMaskClickWait = true;
  const std::string path = mask ? "touch_mask" : "";
  ArmClose(gameObject(), path, this, "Item_Lune2EvPt", [this] { OnMaskClick(); });
  while (_isMaskClickWait) co_await engine::NextFrame{};
}

}  // namespace League2Result
