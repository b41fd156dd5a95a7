// The snapping list camera of the help pages: vertical scrolling over rows of fixed height,
// a fling of at most 61 frames, an overshoot of 0.8 at either end and a snap to a whole row.
#pragma once

#include <algorithm>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class ScrollListBar;

// States: 0 idle (a fling may run), 1 pressed, 2 dragging, 3 snapping or stopped at an end.
// The camera's planned position is held here (`GetTransPos`) and tweened under "Move"; the
// object follows it every frame. Rows run downward, so `_length` is negative and the scroll
// y runs from 0 (first row) down to GetMaxIndex() * _length.
class ScrollListCamera : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr float kOvershoot = 0.8f;
  static constexpr float kFlingFrames = 60.0f;
  static constexpr float kReleaseSnapSeconds = 0.1f;
  static constexpr float kFlingSnapSeconds = 0.4f;

  void Awake() override;
  void Update() override;
  // "bar", "mainCamera" (paths, below the object or from the scene's top with a leading
  // "/"), "length", "rows", "cols", "num" (as SetRows), "baseFlg".
  void ReadProperties(const engine::PropertyReader& reader) override;
  void OnPointerDown(const engine::PointerEvent& /*event*/) override { UpdateDown(); }
  void OnPointerDrag(const engine::PointerEvent& /*event*/) override { UpdateDrag(); }
  void OnPointerUp(const engine::PointerEvent& /*event*/) override { UpdateUp(); }

  // Press, drag and release; the rows of the help pages forward theirs here.
  void UpdateDown();
  void UpdateDrag();
  void UpdateUp();
  void MoveComp();

  int GetMaxIndex() const;
  int SetListIndex(int index, float pos, float dir, int min, int max) const;
  // Cuts y in place to the ends plus `extra`; true when y lay beyond an end.
  bool CheckPosY(float& y, float extra) const;
  void SetPos(float rate);
  float GetRateY() const;
  float GetRateX() const;
  engine::Vec2 GetSlide() const { return _slide_pos - _click_pos; }
  bool IsButtonOutY(float range) const;

  // --- scene data -------------------------------------------------------------------------
  void SetRows(float a_length, int a_rows, int a_cols, int a_num);
  // Lists built row by row raise the item count as they go.
  void AddNum(int a_num) { _num = std::max(_num + a_num, 0); }
  int GetNum() const { return _num; }
  void SetBar(ScrollListBar* a_bar);
  ScrollListBar* GetBar() const { return _bar.get(); }
  void SetMainCamera(engine::Camera* a_camera);
  engine::Camera* GetMainCamera() const;
  void SetBaseFlg(bool a_flg) { _base_flg = a_flg; }
  void SetLockFlg(bool a_flg) { _lock_flg = a_flg; }
  void SetFreeMoveFlg(bool a_flg) { _free_move_flg = a_flg; }

  int GetState() const { return _state; }
  int GetListIndex() const { return _list_index; }
  engine::Vec2 GetTransPos() const { return _trans_pos; }
  bool IsMoving() const;

 private:
  engine::Vec2 Pointer() const;
  void SnapTo(float seconds);
  void MoveBar();

  engine::ObjRef<ScrollListBar> _bar;
  float _length = -1.0f;
  int _rows = 1;
  int _cols = 1;
  int _num = 0;
  bool _free_move_flg = false;
  engine::ObjRef<engine::Camera> _main_camera;
  int _list_index = 0;
  bool _scroll_flg = false;
  int _state = 0;
  engine::Vec2 _click_pos;
  engine::Vec2 _slide_pos;
  engine::Vec2 _camare_base_pos;
  engine::Vec2 _speed;
  bool _speed_scroll_flg = false;
  float _speed_count = 0.0f;
  bool _base_flg = false;
  engine::Vec3 _base_pos;
  bool _lock_flg = false;
  engine::Vec2 _trans_pos;
  std::string _bar_path, _main_camera_path;
};
