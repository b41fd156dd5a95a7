#include "display/SaveTimeStamp.h"

#include "engine/ComponentRegistry.h"

PITCH_REGISTER_COMPONENT(SaveTimeStamp)
