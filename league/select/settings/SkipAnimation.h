#pragma once

// The production of a match skipped with a ticket, played by the skip scene and by the result
// scene's skip window: the pack's pass, then its shot, each drawn on a view in the layer of a
// parent, with the pack's name plate hidden.

#include "engine/EngineFwd.h"
#include "engine/anim/SpriteAnimation.h"

class SSPUnit;

namespace League {

struct SkipAnimation {
  static constexpr const char* SSP_ID = "ssp_kst7203_tokkun_anim01";
  static constexpr const char* PASS_NAME = "kst7203_tokkun_pass";
  static constexpr const char* SHOOT_NAME = "kst7203_tokkun_shoot";
  // The production's name plate, never shown.
  static constexpr const char* NAME_PLATE = "tokkun_name_bese";

  // Loads the pack's animation `name` into `unit` on `view`, puts it in the layer of `parent`,
  // hides the name plate and plays it once with `end` after it. False when nothing plays
  // (logged when the pack lacks the animation).
  static bool Play(SSPUnit& unit, engine::SceneObject* parent, engine::SceneObject* view,
                   const char* name, engine::SpriteAnimation::PlayEndCallback end);
  // Hides the name plate a played animation brings under `parent`.
  static void HideNamePlate(engine::SceneObject* parent);
};

}  // namespace League
