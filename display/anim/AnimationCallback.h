// AnimationCallback: runs the action the program stored when its object's animation ends.
#pragma once

// The animation calls "onAnimationFinish" at its last frame. The action stays stored, so a
// replay runs it again.

#include <functional>

#include "engine/scene/Component.h"

class AnimationCallback : public engine::Component {
 public:
  void SetCallbackAnimationFinish(std::function<void()> action) {
    _func_animation_finish = std::move(action);
  }
  // The animation event.
  void onAnimationFinish();

  bool OnMessage(std::string_view method, const engine::MessageArg& arg) override;

 private:
  std::function<void()> _func_animation_finish;
};
