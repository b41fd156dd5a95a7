// Registers the build time stamp component with the templates.
#include "display/widget/SaveTimeStamp.h"

#include "engine/scene/ComponentRegistry.h"

PITCH_REGISTER_COMPONENT(SaveTimeStamp)
