// Registers the empty routine-holder component.
#include "ui/scene/NullSceneBehaviour.h"

#include "engine/scene/ComponentRegistry.h"

PITCH_REGISTER_COMPONENT(NullSceneBehaviour)
