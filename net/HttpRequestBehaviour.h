#pragma once

#include "engine/Component.h"

// Empty host of the request routines: the request queue and the runner attach one to a system
// object of their own and hand it to HttpSimple.
class HttpRequestBehaviour : public engine::Component {};
