// SysObjects: the installed maker, or a plain kept root object when none is set.

#include "foundation/singleton/SysObjects.h"

#include <utility>

#include "engine/scene/World.h"

namespace {

SysObjects::Maker& CurrentMaker() {
  static SysObjects::Maker maker;
  return maker;
}

}  // namespace

engine::SceneObject* SysObjects::Create(const std::string& name) {
  if (const auto& maker = CurrentMaker()) return maker(name);
  engine::SceneObject* obj = engine::CreateObject(name);
  engine::DontDestroyOnLoad(obj);
  return obj;
}

void SysObjects::SetMaker(Maker maker) {
  CurrentMaker() = std::move(maker);
}
