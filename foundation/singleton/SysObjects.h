// SysObjects, the one place that makes named system objects kept across scene loads.

#pragma once

// Makes named system objects that survive scene loads. The game manager installs its own
// maker at creation, so that such objects hang under its persistent system object and go
// with it at the boot reset; until then a plain kept root object is made.

#include <functional>
#include <string>

#include "engine/EngineFwd.h"

class SysObjects {
 public:
  using Maker = std::function<engine::SceneObject*(const std::string& name)>;
  static engine::SceneObject* Create(const std::string& name);
  // An empty maker restores the plain one.
  static void SetMaker(Maker maker);
};
