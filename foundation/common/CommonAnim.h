// Animation members of Common: playing and switching the animation-state player of an object.
#pragma once

#include <string_view>

#include "engine/EngineFwd.h"

struct CommonAnim {
  // Switches the object's animator on when it is off, then plays the state: with is_replay
  // from its start, without it a state already playing goes on. `speed` is not applied. An
  // object without an animator, or an animator without the state, is logged.
  static void PlayAnim(engine::SceneObject* target_obj, std::string_view anim_name,
                       bool is_replay = true, float speed = 1.0f);
  // PlayAnim on the object reached by the child path; nothing when the path does not resolve.
  static void PlayAnim_fromObjPath(engine::SceneObject* obj, std::string_view target_obj_pth,
                                   std::string_view anim_name, bool is_replay = true,
                                   float speed = 1.0f);
  // Switches the object's animator on or off (an off animator does not advance).
  static void EnableAnim(engine::SceneObject* target_obj, bool enable);
};
