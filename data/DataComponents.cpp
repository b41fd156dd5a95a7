/*
 * Registers the foundation components first, then links the two overlay components.
 */
#include "data/DataComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "foundation/component/FoundationComponents.h"

void RegisterDataComponents() {
  RegisterFoundationComponents();
  PITCH_LINK_COMPONENT(DebugStatus);
  PITCH_LINK_COMPONENT(DebugMemory);
}
