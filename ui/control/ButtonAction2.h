// The touch button of screen-space images: the 2D button's design with its look on a list of
// images, scaling from its own start scale, a long-press callback while held, a hit check
// against the visible part of an enclosing scroll view and an optional cancel on moving.
#pragma once

// The enclosing scroll view is any ancestor (or the object) carrying a ScrollViewport: the
// engine has no screen-space scroll view yet, so lists mark their viewport with it.
// Template properties beside the core's: "scrollViewHitCheck", "objMoveClickCancel".

#include <vector>

#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/ObjRef.h"
#include "ui/control/ButtonActionCore.h"

namespace engine {
class RectTransform;
}  // namespace engine

// Marks the viewport of a screen-space scroll view: its rect transform is the visible part.
class ScrollViewport : public engine::Component {};

class ButtonAction2 : public ButtonActionCore<ButtonAction2> {
 public:
  void SetPressedActionFunction(DelegateFunc2 a_func) { _pressed_action = std::move(a_func); }
  void AddImage(engine::UIImage* a_image);
  void SetAllImageListColor(engine::Color color);
  void SetEnableScrollView(bool enable);
  void UpdateScrollViewTarget_Auto();
  bool IsScrollViewHitCheck() const;
  static bool IsHitRectInPoint(float left, float top, float right, float bottom,
                               engine::Vec2 point);
  void tmp_UpdateScale() { RestScale(); }
  void ResetScale() override;

  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerDrag(const engine::PointerEvent& event) override;
  void Start() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  std::vector<engine::ObjRef<engine::UIImage>> _image_list;
  bool _is_scroll_view_hit_check = true;
  bool _is_obj_move_click_cancel = false;

 protected:
  friend class ButtonActionCore<ButtonAction2>;
  const auto& LookTargets() const { return _image_list; }
  const std::shared_ptr<engine::Material>& PressMaterial() const override;
  const std::shared_ptr<engine::Material>& NormalMaterial() const override;
  engine::Vec3 RestScaleBase() const override { return _start_scale; }
  bool HitAllowed() const override { return IsScrollViewHitCheck(); }
  void OnStateChanged() override { SetIsPressed(false); }
  void OnHeldPastInterval() override;

 private:
  DelegateFunc2 _pressed_action;
  engine::ObjRef<engine::RectTransform> _scroll_rect;
  engine::Vec3 _start_scale{1.0f, 1.0f, 1.0f};
  engine::Vec3 _click_obj_world_pos;
};

extern template class ButtonActionCore<ButtonAction2>;
