// Playing named animation states through Common.
#include "foundation/common/CommonAnim.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/CommonScene.h"

namespace {

engine::Animator* AnimatorOf(engine::SceneObject* obj, const char* call) {
  engine::Animator* animator = obj ? obj->GetComponent<engine::Animator>() : nullptr;
  if (!animator)
    engine::LogError(std::string("Common.") + call + ": no animator on " +
                     (obj ? obj->name() : std::string("(none)")));
  return animator;
}

}  // namespace

void CommonAnim::PlayAnim(engine::SceneObject* target_obj, std::string_view anim_name,
                          bool is_replay, float /*speed*/) {
  engine::Animator* animator = AnimatorOf(target_obj, "PlayAnim");
  if (!animator) return;
  if (!animator->enabled()) animator->SetEnabled(true);
  if (!is_replay && animator->IsInState(anim_name) && animator->isPlaying()) return;
  animator->Play(anim_name, 0.0f);
}

void CommonAnim::PlayAnim_fromObjPath(engine::SceneObject* obj, std::string_view target_obj_pth,
                                      std::string_view anim_name, bool is_replay, float speed) {
  engine::SceneObject* target = CommonScene::GetFindGameObj_formPath(obj, target_obj_pth);
  if (target) PlayAnim(target, anim_name, is_replay, speed);
}

void CommonAnim::EnableAnim(engine::SceneObject* target_obj, bool enable) {
  if (engine::Animator* animator = AnimatorOf(target_obj, "EnableAnim"))
    animator->SetEnabled(enable);
}
