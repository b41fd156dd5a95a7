/*
 * Makes the overlay available to the component registry under its own name.
 */
#include "data/debug/DebugMemory.h"

#include "engine/scene/ComponentRegistry.h"

PITCH_REGISTER_COMPONENT(DebugMemory)
