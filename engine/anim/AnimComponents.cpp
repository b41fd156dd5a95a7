// The template registrations of the animation players.
#include "engine/anim/AnimComponents.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterAnimComponents() {
  PITCH_LINK_COMPONENT(Animator);
  PITCH_LINK_COMPONENT(SpriteAnimation);
}

}  // namespace engine
