// Links Pauser, Anim2DPos, MemoryCheck and TimeUpdate into the component registry.

#include "foundation/component/FoundationComponents.h"

#include "engine/scene/ComponentRegistry.h"

void RegisterFoundationComponents() {
  PITCH_LINK_COMPONENT(Pauser);
  PITCH_LINK_COMPONENT(Anim2DPos);
  PITCH_LINK_COMPONENT(MemoryCheck);
  PITCH_LINK_COMPONENT(TimeUpdate);
}
