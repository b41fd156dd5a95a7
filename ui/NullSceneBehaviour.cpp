/*
 * Enters NullSceneBehaviour in the component registry, so templates can name it.
 */
#include "ui/NullSceneBehaviour.h"

#include "engine/ComponentRegistry.h"

PITCH_REGISTER_COMPONENT(NullSceneBehaviour)
