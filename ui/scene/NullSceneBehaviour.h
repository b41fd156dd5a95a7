// An empty component, a place for plain code to run its step routines.
#pragma once

#include "engine/scene/Component.h"

// Plain code adds it to an object only to run step routines there.
class NullSceneBehaviour : public engine::Component {};
