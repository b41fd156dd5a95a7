/*
 * Registers SaveTimeStamp with the component registry.
 */
#include "display/SaveTimeStamp.h"

#include "engine/scene/ComponentRegistry.h"

PITCH_REGISTER_COMPONENT(SaveTimeStamp)
