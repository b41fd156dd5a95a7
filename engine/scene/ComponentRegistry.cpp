// The table of component factories by name and the registration of the engine's own
// component types.
#include "engine/scene/ComponentRegistry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>

#include "engine/draw/components/Camera.h"
#include "engine/draw/components/ParticleSystem.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/io/Log.h"

namespace engine {
namespace {

// The table is built on the first call, so registration during static initialisation works
// whatever order the files are initialised in. std::less<> lets Find look up a string_view without
// building a std::string.
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Factories() {
  static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
  return factories;
}

}  // namespace

bool ComponentRegistry::Register(std::string name, Factory factory) {
  if (name.empty() || !factory) {
    LogError("ComponentRegistry::Register: empty name or factory");
    return false;
  }
  // Registering a name again replaces its earlier factory.
  Factories()[std::move(name)] = std::move(factory);
  return true;
}

// Null for an unknown name. Map entries stay in place as others are added, so the pointer remains
// valid, but registering the same name again changes the factory it points to.
const ComponentRegistry::Factory* ComponentRegistry::Find(std::string_view name) {
  auto& f = Factories();
  auto it = f.find(name);
  return it == f.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::Names() {
  std::vector<std::string> names;
  // The map is ordered, so the names come out sorted, not in order of registration.
  for (const auto& [name, factory] : Factories()) names.push_back(name);
  return names;
}

std::string DemangledTypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so it must be released with free, not delete.
  std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  std::string text = status == 0 && name ? std::string(name.get()) : std::string(type.name());
  // Types local to one file read as their own name.
  constexpr std::string_view kLocal = "(anonymous namespace)::";
  // Repeats because the marker can occur more than once, as in template arguments: "a::(anonymous
  // namespace)::B" becomes "a::B". Two local types with the same name in the same enclosing
  // namespace therefore read alike.
  for (size_t at = text.find(kLocal); at != std::string::npos; at = text.find(kLocal))
    text.erase(at, kLocal.size());
  return text;
}

void RegisterBuiltinComponents() {
  PITCH_LINK_COMPONENT(Camera);
  PITCH_LINK_COMPONENT(BoxCollider2D);
  PITCH_LINK_COMPONENT(CircleCollider2D);
  PITCH_LINK_COMPONENT(SpriteRenderer);
  PITCH_LINK_COMPONENT(TextLabel);
  PITCH_LINK_COMPONENT(Canvas);
  PITCH_LINK_COMPONENT(RectTransform);
  PITCH_LINK_COMPONENT(UIImage);
  PITCH_LINK_COMPONENT(ClipMask);
  PITCH_LINK_COMPONENT(ParticleSystem);
  PITCH_LINK_COMPONENT(ParticleSystemRenderer);
  PITCH_LINK_COMPONENT(LineRenderer);
}

}  // namespace engine
