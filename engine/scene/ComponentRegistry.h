// Component types by name for templates, the typed reader of their properties, and the
// registration macros.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/ObjRef.h"
#include "engine/text/Strings.h"

namespace engine {

class Component;
class SceneObject;

// Typed view of one JSON object of a template (a component entry or a nested value). A missing
// key gives the default; a value of the wrong type is reported through Error (naming the
// template file and object) and gives the default.
class PropertyReader {
 public:
  virtual ~PropertyReader() = default;

  virtual bool Has(std::string_view key) const = 0;
  virtual bool GetBool(std::string_view key, bool fallback) const = 0;
  virtual int GetInt(std::string_view key, int fallback) const = 0;
  virtual float GetFloat(std::string_view key, float fallback) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback) const = 0;
  // [x, y] arrays.
  virtual Vec2 GetVec2(std::string_view key, Vec2 fallback) const = 0;
  // [x, y] or [x, y, z] arrays (z defaults to fallback.z).
  virtual Vec3 GetVec3(std::string_view key, Vec3 fallback) const = 0;
  // [r, g, b] / [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
  virtual Color GetColor(std::string_view key, Color fallback) const = 0;
  // [x, y, w, h].
  virtual Rect GetRect(std::string_view key, Rect fallback) const = 0;
  virtual std::vector<std::string> GetStringList(std::string_view key) const = 0;
  virtual std::vector<float> GetFloatList(std::string_view key) const = 0;
  // Nested object; nullptr when missing (or reported when not an object).
  virtual std::unique_ptr<PropertyReader> GetObject(std::string_view key) const = 0;
  virtual std::vector<std::unique_ptr<PropertyReader>> GetObjectList(
      std::string_view key) const = 0;

  // Logs "<file>: object "<name>": <message>" and marks the instantiation as failed.
  virtual void Error(std::string_view message) const = 0;
  // "<file>: object "<name>"", for the component's own logs.
  virtual std::string Context() const = 0;

  // A part of the component named by a path: below the component's object ("" is the object
  // itself, each leading "../" one parent up), or from the top of the scene when it starts
  // with "/". Bound once the whole
  // instance is built, before any Awake; a path that names no object, or an object without a
  // T, fails the instantiation naming the file, the object and the key. A missing key leaves
  // `ref` as it is.
  template <class T>
  void Bind(std::string_view key, ObjRef<T>& ref) const {
    DeferBind(
        key, TypeName<T>(), 1, false,
        [&ref](size_t, SceneObject* target) { return Take(ref, target); },
        RefField{&ref, [](void* field, const CopyMap& copies) {
                   static_cast<ObjRef<T>*>(field)->RemapTo(copies);
                 }});
  }
  // A list of paths, bound in order into `refs` (which it replaces).
  template <class T>
  void BindList(std::string_view key, std::vector<ObjRef<T>>& refs) const {
    DeferBind(
        key, TypeName<T>(), kAnyCount, true,
        [&refs](size_t index, SceneObject* target) {
          if (refs.size() <= index) refs.resize(index + 1);
          return Take(refs[index], target);
        },
        RefField{&refs, [](void* field, const CopyMap& copies) {
                   for (ObjRef<T>& ref : *static_cast<std::vector<ObjRef<T>>*>(field))
                     ref.RemapTo(copies);
                 }});
  }
  // At most N paths into the first places of `refs`.
  template <class T, size_t N>
  void BindList(std::string_view key, std::array<ObjRef<T>, N>& refs) const {
    DeferBind(
        key, TypeName<T>(), N, true,
        [&refs](size_t index, SceneObject* target) { return Take(refs[index], target); },
        RefField{&refs, [](void* field, const CopyMap& copies) {
                   for (ObjRef<T>& ref : *static_cast<std::array<ObjRef<T>, N>*>(field))
                     ref.RemapTo(copies);
                 }});
  }

 protected:
  static constexpr size_t kAnyCount = static_cast<size_t>(-1);
  // Hands the object at each path (in order) to `bind`, which answers false when the object
  // lacks the part; `what` names the part for the error; `field` is the bound field, for
  // copies of the object.
  using Binder = std::function<bool(size_t index, SceneObject* target)>;
  virtual void DeferBind(std::string_view key, std::string what, size_t max_count, bool list,
                         Binder bind, RefField field) const = 0;

 private:
  template <class T>
  static std::string TypeName();
  template <class T>
  static bool Take(ObjRef<T>& ref, SceneObject* target);
};

// Binds each part field under its own name (see PITCH_BIND_PARTS); a vector or array of ObjRef
// binds as a list.
template <class T>
void BindPart(const PropertyReader& reader, std::string_view key, ObjRef<T>& ref) {
  reader.Bind(key, ref);
}
template <class T>
void BindPart(const PropertyReader& reader, std::string_view key, std::vector<ObjRef<T>>& refs) {
  reader.BindList(key, refs);
}
template <class T, size_t N>
void BindPart(const PropertyReader& reader, std::string_view key,
              std::array<ObjRef<T>, N>& refs) {
  reader.BindList(key, refs);
}
template <class... Fields>
void BindPartsByName(const PropertyReader& reader, std::string_view names, Fields&... fields) {
  (BindPart(reader, TakeListedName(names), fields), ...);
}

// The readable name of a type ("ButtonAction", "engine::SceneObject").
std::string DemangledTypeName(const std::type_info& type);

// Component types by name, as templates refer to them ("type": "TextLabel").
class ComponentRegistry {
 public:
  using Factory = std::function<Component*(SceneObject&)>;

  // Same name twice: the later factory wins.
  static bool Register(std::string name, Factory factory);
  template <class T>
  static bool Register(std::string name);
  // nullptr when unknown.
  static const Factory* Find(std::string_view name);
  static std::vector<std::string> Names();
};

// Engine component types (Camera, BoxCollider2D, CircleCollider2D, the drawing ones). The
// Engine calls it; calling it again does nothing.
void RegisterBuiltinComponents();

}  // namespace engine

#include <type_traits>

#include "engine/scene/SceneObject.h"

template <class T>
std::string engine::PropertyReader::TypeName() {
  return DemangledTypeName(typeid(T));
}

template <class T>
bool engine::PropertyReader::Take(ObjRef<T>& ref, SceneObject* target) {
  if constexpr (std::is_same_v<T, SceneObject>) {
    ref = target;
    return true;
  } else {
    T* part = target->GetComponent<T>();
    ref = part;
    return part != nullptr;
  }
}

template <class T>
bool engine::ComponentRegistry::Register(std::string name) {
  return Register(std::move(name),
                  [](SceneObject& o) -> Component* { return o.AddComponent<T>(); });
}

// In the component's own .cpp, at namespace scope of its type:
//   PITCH_REGISTER_COMPONENT(TextLabel)
// registers it under its type name and defines PitchLinkComponent_TextLabel(), which the
// subsystem's Register<Subsystem>Components() calls through PITCH_LINK_COMPONENT so that the
// object file (and so the registration) is never dropped from the static library.
#define PITCH_REGISTER_COMPONENT(Type) PITCH_REGISTER_COMPONENT_AS(Type, Type)
#define PITCH_REGISTER_COMPONENT_AS(Type, Name)                                  \
  void PitchLinkComponent_##Name() {                                             \
    static const bool done = ::engine::ComponentRegistry::Register<Type>(#Name); \
    (void)done;                                                                  \
  }                                                                              \
  static const bool pitch_component_registered_##Name = (PitchLinkComponent_##Name(), true);

// In a component's ReadProperties, for parts whose template key is the field's own name:
//   PITCH_BIND_PARTS(reader, _ok, _cancel);
// binds "_ok" into _ok and "_cancel" into _cancel, so a key can never drift from its field.
#define PITCH_BIND_PARTS(reader, ...) \
  ::engine::BindPartsByName((reader), #__VA_ARGS__, __VA_ARGS__)

// In Register<Subsystem>Components(), at namespace scope of the type's namespace or with a
// declaration in scope: declares and calls the link function of a registered type.
#define PITCH_LINK_COMPONENT(Name)    \
  do {                                \
    void PitchLinkComponent_##Name(); \
    PitchLinkComponent_##Name();      \
  } while (false)
