/*
 * Puts one animation of the pack on a view and starts it, handing the caller's end callback to the
 * player. On false that callback was never installed, so the caller must move on by itself.
 */
#include "league/select/settings/SkipAnimation.h"

#include <string>
#include <utility>

#include "assets/load/GameAssetMgr.h"
#include "display/anim/SSPUnit.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"

namespace League {

bool SkipAnimation::Play(SSPUnit& unit, engine::SceneObject* parent, engine::SceneObject* view,
                         const char* name, engine::SpriteAnimation::PlayEndCallback end) {
  const engine::SceneObject* animation =
      GameLib::GameAssetMgr::GetInstance()->Load2_ssp(SSP_ID, name);
  if (!animation) {
    engine::LogWarning(std::string("SkipAnimation: the pack has no animation ") + name);
    return false;
  }
  unit.LoadFile_fromResourceObj(animation, false, view);
  if (!unit._ssspr) return false;
  unit.SetLayer(parent);
  // Comes after the load, since the plate arrives with the animation and could not be found
  // earlier.
  HideNamePlate(parent);
  unit.AnimationPlay(0, 1, -1, 0.0f);
  unit._ssspr->SetPlayEndCallback(std::move(end));
  return true;
}

void SkipAnimation::HideNamePlate(engine::SceneObject* parent) {
  if (engine::SceneObject* plate = parent ? parent->FindDeep(NAME_PLATE) : nullptr) {
    plate->SetActive(false);
  }
}

}  // namespace League
