// Runs the stored finish action on the animation's end event.
#include "display/anim/AnimationCallback.h"

#include "engine/scene/ComponentRegistry.h"

void AnimationCallback::onAnimationFinish() {
  if (_func_animation_finish) _func_animation_finish();
}

bool AnimationCallback::OnMessage(std::string_view method, const engine::MessageArg& /*arg*/) {
  if (method != "onAnimationFinish") return false;
  onAnimationFinish();
  return true;
}

PITCH_REGISTER_COMPONENT(AnimationCallback)
