// The scroll list behind the list screens: grid layout of entries in a content object,
// scroll limits and rates, row visibility, and recycled rows rebound to the visible entries.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "ui/list/ScrollControlListObject.h"

namespace engine {
class Drawable;
}  // namespace engine

class ScrollControlListBar;
class ScrollControlListCamera;

// Lays entries out on a grid under the content object (`_obj_parent`) and scrolls by moving
// that object in front of its list camera. Entry i sits in column i mod cols, row i div cols;
// x grows to the right and y downward by the spacing. The scroll offset is the content's
// local position minus `_default_pos`: vertically 0..limit.y, horizontally 0..-limit.x.
//
// Two modes: one row object per entry (SetObjectParam + AddNum), or a pool of recycled rows
// (SetUseBaseObject, CreateBaseObject, SetBaseObjectList) rebound whenever the first visible
// grid row changes, so that the pool, not the entry count, bounds the rows alive.
// The moving operations (SetNum(0), SetPosY, SetPosY_fromRate, UpdatePos) need the camera.
class ScrollControlList : public engine::Component {
 public:
  enum class DIRECTION { NONE = 0, VERTICAL = 1, HORIZONTAL = 2 };
  // Fractions of the camera's viewport; absolute values are used.
  struct Margin {
    float _up = 0.0f;
    float _down = 0.0f;
    float _left = 0.0f;
    float _right = 0.0f;
  };
  using Data = ScrollControlListObject::Data;
  using DelegateFunc = ScrollControlListObject::DelegateFunc;

  // Template fields: "grid" [cols, rows], "interval" [x, y], "direction" ("Vertical",
  // "Horizontal"), "camera" (the path of its list camera, which is pointed at it). The list's
  // own object is its content, resting where the template puts it.
  void ReadProperties(const engine::PropertyReader& reader) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  // --- scene data -------------------------------------------------------------------------
  void SetInterval(engine::Vec2 a_interval) { _interval = a_interval; }
  // Both at least 1.
  void SetGrid(int a_cols, int a_rows);
  void SetParent(engine::SceneObject* a_content) { _obj_parent = a_content; }
  void SetOutRange(bool a_disable, Margin a_margin) {
    _out_range_disable = a_disable;
    _out_range_margin = a_margin;
  }
  void SetNewScrollFlg(bool a_flg) { _new_scroll_flg = a_flg; }
  bool new_scroll_flg() const { return _new_scroll_flg; }

  // --- entries ----------------------------------------------------------------------------
  void SetNum(int a_num);
  int GetNum() const { return _num; }
  // -1 for a spacing keeps the list's own.
  void AddNum(engine::SceneObject* a_obj, float a_x = -1.0f, float a_y = -1.0f);
  void AddNumObject(Data a_obj, float a_x = -1.0f, float a_y = -1.0f);
  // Child of the content, on its layer; placed at entry a_index unless that is -1.
  void SetObjectParam(engine::SceneObject* a_obj, int a_index);
  void SetObjectParam(engine::SceneObject* a_obj, int a_index, engine::Vec3 a_offset_value);
  // -1: where the next new entry goes.
  engine::Vec3 GetListPos(int a_index) const;
  const std::vector<engine::ObjRef<engine::SceneObject>>& GetObjectList();
  void ClearObjectList();
  void RemoveObjectList();
  const std::vector<engine::ObjRef<engine::Drawable>>& GetRendererList();
  void ClearRendererList() { _renderer_list.reset(); }
  void ClearIntervalList() { _interval_list.clear(); }
  void SetDisable();
  engine::SceneObject* obj_list_none() const { return _obj_list_none.get(); }
  void SetObjListNone(engine::SceneObject* a_obj);
  void SetListNoneActive(bool a_active);

  // --- configuration ----------------------------------------------------------------------
  engine::Vec2 GetInterval() const { return _interval; }
  int GetCols() const { return _cols; }
  int GetRows() const { return _rows; }
  engine::SceneObject* GetParent() const { return _obj_parent.get(); }
  void SetBar(ScrollControlListBar* a_bar);
  ScrollControlListBar* GetBar() const;
  // Moves the bar's thumb to a vertical rate, when there is a bar.
  void MoveBar(float a_rate);
  void SetCamera(ScrollControlListCamera* a_camera);
  ScrollControlListCamera* GetCamera() const;
  void SetScrollDirection(DIRECTION a_direction) { _direction = a_direction; }
  DIRECTION GetScrollDirection() const { return _direction; }
  void SetScrollVertical() { _direction = DIRECTION::VERTICAL; }
  void SetScrollHorizontal() { _direction = DIRECTION::HORIZONTAL; }
  bool GetScrollVertical() const { return _direction == DIRECTION::VERTICAL; }
  bool GetScrollHorizontal() const { return _direction == DIRECTION::HORIZONTAL; }
  void SetFocusFlg(bool a_flg) { _focus_flg = a_flg; }
  bool GetFocusFlg() const { return _focus_flg; }

  // --- scroll limit -----------------------------------------------------------------------
  void SetScrollLimit(float a_x, float a_y);
  void ResetScrollLimit() { _scroll_limit_flg = false; }
  void SetScrollOffset(float a_x, float a_y) { _scroll_limit_offset = {a_x, a_y}; }
  void ResetScrollOffset() { _scroll_limit_offset = {}; }
  void SetScrollOffsetValue(float a_x, float a_y) { _scroll_limit_offset_value = {a_x, a_y}; }
  void ResetScrollOffsetValue() { _scroll_limit_offset_value = {}; }
  engine::Vec2 GetScrollLimit();
  // The list camera's view height in world units.
  float GetScrollCamearaHight() const;

  // --- position ---------------------------------------------------------------------------
  void ResetDefaultPos();
  void ResetDefaultPosX();
  void ResetDefaultPosY();
  void ResetDefaultPosZ();
  void SetDefaultPosY(float posY) { _default_pos.y = posY; }
  engine::Vec3 GetDefaultPos() const { return _default_pos; }
  engine::Vec3 GetScrollPos() const;
  engine::Vec2 GetPos() const;
  void SetScrollPos(engine::Vec3 a_pos);
  void SetParentOffset(engine::Vec3 a_offset);
  engine::Vec3 GetParentOffset() const { return _parent_offset; }
  void SetPosY_fromRate(float a_rate, bool a_bar, bool a_update);
  void SetPosY(float a_pos_y, bool a_bar, bool a_update);
  engine::Vec2 GetRate(engine::Vec3 a_pos);
  engine::Vec2 GetRate();
  void UpdatePos();
  void UpdateObject();
  // Last vertical move: 1 toward the first entry, -1 toward the last, 0 before any.
  int GetDirY() const { return _dir_y; }

  // --- physics steps driven by the list camera ---------------------------------------------
  // One inertia step; a_speed decays in place. False when the slide ends.
  bool UpdatePosSlide(engine::Vec2& a_speed, engine::Vec2 a_margin, float a_deceleration,
                      float a_allowance);
  // One spring-back step toward a_pos. False when it arrived.
  bool UpdatePosFocus(engine::Vec2 a_pos, engine::Vec2 a_speed);

  // --- recycled rows ----------------------------------------------------------------------
  void SetUseBaseObject(bool a_use) { _use_base_object = a_use; }
  void SetReverseOffset(int a_offset) { _reverse_offset = a_offset; }
  void CreateBaseObject(engine::SceneObject* a_obj, int a_num, const DelegateFunc& a_init_callback,
                        const DelegateFunc& a_update_callback);
  void AddBaseObject(engine::SceneObject* a_obj, const DelegateFunc& a_init_callback,
                     const DelegateFunc& a_update_callback);
  void SetBaseObjectList(const std::vector<Data>& a_object_list);
  void RemoveBaseObject(const Data& a_target);
  void UpdateBaseObject(bool a_init, bool a_force);
  void UpdateFocus(bool a_force);
  const std::vector<engine::ObjRef<ScrollControlListObject>>& GetBaseObjectList() const {
    return _list_objcet;
  }

 private:
  void AppendInterval(float a_x, float a_y);
  void AfterEntryAdded();
  void UpdateBarTouchState();
  engine::Vec3 ScrollOffset() const;
  void MoveContent(engine::Vec3 a_offset);
  void StopCameraSlide();
  engine::Camera* ViewCamera() const;

  bool _focus_flg = false;
  engine::ObjRef<ScrollControlListCamera> _camera;
  bool _from_template = false;
  engine::Vec3 _default_pos;
  int _num = 0;
  std::optional<std::vector<engine::ObjRef<engine::SceneObject>>> _obj_list;
  std::optional<std::vector<Data>> _object_list;
  std::optional<std::vector<engine::ObjRef<engine::Drawable>>> _renderer_list;
  std::vector<engine::Vec2> _interval_list;
  bool _interval_flg = false;
  engine::Vec3 _parent_offset;
  bool _enable = true;
  engine::Vec2 _interval{1.0f, 1.0f};
  int _cols = 1;
  int _rows = 1;
  engine::ObjRef<ScrollControlListBar> _bar;
  engine::ObjRef<engine::SceneObject> _obj_parent;
  DIRECTION _direction = DIRECTION::VERTICAL;
  bool _scroll_limit_flg = false;
  engine::Vec2 _scroll_limit;
  engine::Vec2 _scroll_limit_offset;
  engine::Vec2 _scroll_limit_offset_value;
  bool _out_range_disable = false;
  Margin _out_range_margin;
  bool _new_scroll_flg = false;
  engine::ObjRef<engine::SceneObject> _obj_list_none;
  bool _scroll_offset_flg = false;
  engine::Vec2 _scroll_offset;
  bool _use_base_object = false;
  std::vector<engine::ObjRef<ScrollControlListObject>> _list_objcet;
  int _dir_y = 0;
  int _focus_pos = 0;
  bool _force_update_flag = false;
  int _reverse_offset = 0;
};
