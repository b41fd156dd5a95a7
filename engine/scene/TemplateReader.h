// The property reader over one JSON object of a template, with what every reader of one
// instantiation shares: parameters and repeat variables in scope, the shared styles, the parts
// to bind once the tree is built and the failure flag. Used by the template builder only.
#pragma once

#include <simdjson.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ComponentRegistry.h"

namespace engine {

class SceneObject;

// A template file's document, parsed once; instances are built from its elements.
struct ParsedTemplate {
  std::string file;
  simdjson::dom::document doc;
  simdjson::dom::element root;
  std::string error;  // why the text is no template ("malformed JSON (...)"); empty when parsed
};

namespace templates {

struct Scope;

// A parameter's value and the scope its text was written in (the instance's, or the template's
// own for a default).
struct Param {
  simdjson::dom::element value;
  const Scope* scope = nullptr;
};

// What a string may name: the parameters of the template file ("$name") and the variables of
// the repeats around it ("{n}", "{i}", "{item}"). A repeat's scope reaches its file's through
// `outer`; nothing reaches across files except through parameters.
struct Scope {
  const Scope* outer = nullptr;
  std::map<std::string, Param, std::less<>> params;
  std::map<std::string, std::string, std::less<>> vars;

  const Param* FindParam(std::string_view name) const;
  const std::string* FindVar(std::string_view name) const;
  // `text` with every "{var}" in scope replaced; unknown braces are left as they are.
  std::string Interpolate(std::string_view text) const;
};

// A part to bind once the whole instance is built.
struct PendingBind {
  ObjRef<SceneObject> owner;
  std::string context;  // "<file>: object "<name>""
  std::string key;
  std::string what;
  std::vector<std::string> paths;
  std::function<bool(size_t, SceneObject*)> bind;
  ObjRef<Component> component;  // whose field it is (null outside a component's properties)
  RefField field;
};

// Shared by every reader of one instantiation.
struct BuildContext {
  bool failed = false;
  std::vector<PendingBind> binds;
};

// A value found for a key: the element and the scope its strings are read in.
struct Found {
  simdjson::dom::element value;
  const Scope* scope = nullptr;
};

class JsonReader final : public PropertyReader {
 public:
  // `owner` is the object whose component reads (null for the object's own fields, which
  // bind nothing).
  JsonReader(simdjson::dom::object obj, std::string file, std::string object_name,
             BuildContext& ctx, const Scope* scope, SceneObject* owner = nullptr);

  // The component whose properties it reads (and its nested readers), which keeps the fields
  // it binds for copies.
  void SetComponent(Component* component) { _component = component; }
  // Keys looked up in `fallback` when the object itself lacks them (a style).
  void SetFallback(simdjson::dom::object fallback) { _fallback = fallback; }
  // A value for one key when neither the object nor its style has it (the node's "size").
  void SetDefault(std::string key, Found value);

  bool Has(std::string_view key) const override;
  bool GetBool(std::string_view key, bool fallback) const override;
  int GetInt(std::string_view key, int fallback) const override;
  float GetFloat(std::string_view key, float fallback) const override;
  std::string GetString(std::string_view key, std::string_view fallback) const override;
  Vec2 GetVec2(std::string_view key, Vec2 fallback) const override;
  Vec3 GetVec3(std::string_view key, Vec3 fallback) const override;
  Color GetColor(std::string_view key, Color fallback) const override;
  Rect GetRect(std::string_view key, Rect fallback) const override;
  std::vector<std::string> GetStringList(std::string_view key) const override;
  std::vector<float> GetFloatList(std::string_view key) const override;
  std::unique_ptr<PropertyReader> GetObject(std::string_view key) const override;
  std::vector<std::unique_ptr<PropertyReader>> GetObjectList(std::string_view key) const override;
  void Error(std::string_view message) const override;
  std::string Context() const override;

  // The value of a key with parameters resolved; false when missing (or reported).
  bool Lookup(std::string_view key, Found& out) const;
  // Reports every key of the object that nobody read, except `allowed`.
  void CheckUnread(const std::vector<std::string_view>& allowed) const;
  simdjson::dom::object entry() const { return _obj; }
  const Scope* scope() const { return _scope; }
  const std::string& file() const { return _file; }
  const std::string& objectName() const { return _object; }
  BuildContext& context() const { return _ctx; }

 protected:
  void DeferBind(std::string_view key, std::string what, size_t max_count, bool list, Binder bind,
                 RefField field) const override;

 private:
  bool Resolve(std::string_view key, Found& found) const;
  // The object's own member named `key`, marked read; null when it has none.
  const simdjson::dom::element* Own(std::string_view key) const;
  bool Numbers(std::string_view key, std::vector<float>& out) const;
  template <class T>
  T Bad(std::string_view key, const char* expected, T fallback) const {
    Error("\"" + std::string(key) + "\" must be " + expected);
    return fallback;
  }

  simdjson::dom::object _obj;
  std::optional<simdjson::dom::object> _fallback;
  std::map<std::string, Found, std::less<>> _defaults;
  std::string _file;
  std::string _object;
  BuildContext& _ctx;
  const Scope* _scope;
  SceneObject* _owner;
  Component* _component = nullptr;
  // The object's members in order, each marked once a reader asks for it: a build asks many
  // keys an object lacks, so only its own are kept, without a copy of any key.
  struct Member {
    std::string_view key;
    simdjson::dom::element value;
    bool read = false;
  };
  mutable std::vector<Member> _members;
};

// `text` parsed, named `file` in errors.
std::unique_ptr<ParsedTemplate> ParseTemplate(std::string file, std::string_view text);

// The named style of "templates/Styles.json"; nullopt (reported through `reader`) when the
// file or the style is missing.
std::optional<simdjson::dom::object> FindStyle(const JsonReader& reader, std::string_view name);

}  // namespace templates
}  // namespace engine
