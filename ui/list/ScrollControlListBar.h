// The vertical scroll bar of a scroll list: a draggable thumb whose length shows the visible
// share of the list and whose place shows the scroll rate.
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/ObjRef.h"
#include "ui/control/ButtonAction.h"

class ScrollControlList;

// The component sits on the thumb, a touch button. The thumb's centre travels between the
// marks `_obj_min` (rate 0, top) and `_obj_max` (rate 1), widened by the gap its length adds
// so its ends stay on the track; positions are local to the thumb's parent. Leaving the
// thumb while dragging does not cancel, so the drag goes on when the finger slides off it.
class ScrollControlListBar : public ButtonAction {
 public:
  static constexpr float MIN_RATE = 1.0f;
  static constexpr float UNIT_BASE = 0.1f;
  static constexpr float UNIT_RATE = 0.05f;

  void Awake() override;
  void Start() override;
  // "list" (the list it scrolls, which takes it as its bar), "top", "middle", "bottom" (the
  // thumb's parts), "min", "max" (the track's end marks); the button's own beside them.
  void ReadProperties(const engine::PropertyReader& reader) override;
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerDrag(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;

  void SetScrollControlList(ScrollControlList* scrollControlList);
  // Scene data of the thumb's parts and the track's end marks.
  void SetParts(engine::SceneObject* a_top, engine::SceneObject* a_middle,
                engine::SceneObject* a_bottom);
  void SetMarks(engine::SceneObject* a_min, engine::SceneObject* a_max);

  float GetGap(float a_base) const { return (_bar_scale - MIN_RATE) * UNIT_RATE + a_base; }
  float GetBarScale() const { return _bar_scale; }
  // The scale at which the thumb fills the track.
  float GetMaxScale() const;
  void SetPos_fromRate(float a_rate);
  float GetRate() const;
  engine::Vec2 GetRate(engine::Vec3 a_pos) const;
  engine::Vec2 GetPos() const;
  void SetPos(engine::Vec2 a_pos);
  float GetLength() const;
  void SetBarActive(bool a_active);
  void SetScale();
  void SetScale(float a_scale);

  void DragStart();
  void Drag();
  void DragRelease();
  void DragStartAt(engine::Vec3 a_pointer);
  void DragAt(engine::Vec3 a_pointer);

 private:
  float TopY() const;     // thumb centre at rate 0
  float BottomY() const;  // thumb centre at rate 1

  engine::ObjRef<ScrollControlList> _scroll_list;
  engine::ObjRef<engine::SceneObject> _obj_top;
  engine::ObjRef<engine::SceneObject> _obj_middle;
  engine::ObjRef<engine::SceneObject> _obj_bottom;
  engine::ObjRef<engine::SceneObject> _obj_min;
  engine::ObjRef<engine::SceneObject> _obj_max;
  engine::Vec3 _start_pos;
  engine::Vec3 _end_pos;
  engine::Vec3 _offset;
  float _bar_scale = 1.0f;
};
