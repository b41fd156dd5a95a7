// The empty component that hosts the request routines.
#pragma once

#include <string>

#include "engine/scene/Component.h"

// Empty host of the request routines: the request queue and the runner attach one to a system
// object of their own and hand it to HttpSimple.
class HttpRequestBehaviour : public engine::Component {
 public:
  // A new system object of that name (kept across scene loads) carrying a host.
  static HttpRequestBehaviour* CreateHost(const std::string& name);
};
