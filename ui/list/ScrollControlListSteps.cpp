// The scroll list's movement steps that its list camera drives each frame: inertia and
// spring-back.
#include <cmath>

#include "engine/scene/SceneObject.h"

#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListCamera.h"

bool ScrollControlList::UpdatePosSlide(engine::Vec2& a_speed, engine::Vec2 a_margin,
                                       float a_deceleration, float a_allowance) {
  UpdateObject();
  engine::Vec3 p = ScrollOffset();
  bool goes_on = true;
  // One axis: decay, move, stop at the allowance or at a clamped end.
  auto step = [&](float& speed, float& pos, auto&& check_limit) {
    speed *= a_deceleration;
    if (std::abs(speed) < a_allowance) {
      speed = 0.0f;
      goes_on = false;
    }
    pos += speed;
    if (check_limit(pos)) {
      speed = 0.0f;
      goes_on = false;
    }
  };
  ScrollControlListCamera* camera = GetCamera();
  if (GetScrollVertical()) {
    step(a_speed.y, p.y, [&](float& y) { return camera && camera->CheckLimitY(y, a_margin); });
    MoveBar(GetRate(p).y);
  } else if (GetScrollHorizontal()) {
    step(a_speed.x, p.x, [&](float& x) { return camera && camera->CheckLimitX(x, a_margin); });
  }
  MoveContent(p);
  return goes_on;
}

bool ScrollControlList::UpdatePosFocus(engine::Vec2 a_pos, engine::Vec2 a_speed) {
  UpdateObject();
  engine::Vec3 p = ScrollOffset();
  // Moves pos toward target by speed; false once it is there.
  auto approach = [](float& pos, float target, float speed) {
    if (target > pos) {
      pos += speed;
      if (pos >= target) pos = target;
    } else if (target < pos) {
      pos -= speed;
      if (pos <= target) pos = target;
    }
    return pos != target;
  };
  bool goes_on = true;
  if (GetScrollVertical()) {
    goes_on = approach(p.y, a_pos.y, a_speed.y);
  } else if (GetScrollHorizontal()) {
    goes_on = approach(p.x, a_pos.x, a_speed.x);
  }
  MoveContent(p);
  return goes_on;
}
