// The wheel sink's template registration.
#include "ui/list/ScrollSensitivity.h"

#include "engine/scene/ComponentRegistry.h"

PITCH_REGISTER_COMPONENT(ScrollSensitivity)
