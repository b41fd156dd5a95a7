// Building objects from template JSON: the property reader, nested templates with overrides,
// copying live trees and the template cache.
#include "engine/scene/Templates.h"

#include <simdjson.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/scene/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using simdjson::dom::array;
using simdjson::dom::element;
using simdjson::dom::element_type;
using simdjson::dom::object;

constexpr int kMaxNesting = 16;

// Shared by every reader of one instantiation.
struct BuildContext {
  bool failed = false;
};

std::string Quote(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}

bool IsNumber(const element& e) {
  auto t = e.type();
  return t == element_type::INT64 || t == element_type::UINT64 || t == element_type::DOUBLE;
}

double NumberOf(const element& e) {
  switch (e.type()) {
    case element_type::INT64:
      return static_cast<double>(int64_t(e));
    case element_type::UINT64:
      return static_cast<double>(uint64_t(e));
    default:
      return double(e);
  }
}

class JsonReader final : public PropertyReader {
 public:
  JsonReader(object obj, std::string file, std::string objectName, BuildContext& ctx)
      : _obj(obj), _file(std::move(file)), _object(std::move(objectName)), _ctx(ctx) {}

  bool Has(std::string_view key) const override { return !_obj.at_key(key).error(); }

  bool GetBool(std::string_view key, bool fallback) const override {
    element e;
    if (!Lookup(key, e)) return fallback;
    if (e.type() != element_type::BOOL) return Bad(key, "a boolean", fallback);
    return bool(e);
  }
  int GetInt(std::string_view key, int fallback) const override {
    element e;
    if (!Lookup(key, e)) return fallback;
    if (!IsNumber(e)) return Bad(key, "an integer", fallback);
    double v = NumberOf(e);
    if (v != static_cast<double>(static_cast<int64_t>(v)) || v < -2147483648.0 || v > 2147483647.0)
      return Bad(key, "a 32-bit integer", fallback);
    return static_cast<int>(v);
  }
  float GetFloat(std::string_view key, float fallback) const override {
    element e;
    if (!Lookup(key, e)) return fallback;
    if (!IsNumber(e)) return Bad(key, "a number", fallback);
    return static_cast<float>(NumberOf(e));
  }
  std::string GetString(std::string_view key, std::string_view fallback) const override {
    element e;
    if (!Lookup(key, e)) return std::string(fallback);
    if (e.type() != element_type::STRING) return Bad(key, "a string", std::string(fallback));
    return std::string(std::string_view(e));
  }
  Vec2 GetVec2(std::string_view key, Vec2 fallback) const override {
    std::vector<float> v;
    if (!Numbers(key, v)) return fallback;
    if (v.size() != 2) return Bad(key, "[x, y]", fallback);
    return {v[0], v[1]};
  }
  Vec3 GetVec3(std::string_view key, Vec3 fallback) const override {
    std::vector<float> v;
    if (!Numbers(key, v)) return fallback;
    if (v.size() != 2 && v.size() != 3) return Bad(key, "[x, y] or [x, y, z]", fallback);
    return {v[0], v[1], v.size() == 3 ? v[2] : fallback.z};
  }
  Color GetColor(std::string_view key, Color fallback) const override {
    element e;
    if (!Lookup(key, e)) return fallback;
    if (e.type() == element_type::STRING) {
      std::string_view s(e);
      unsigned r = 0, g = 0, b = 0, a = 255;
      bool ok = s.size() == 7 || s.size() == 9;
      ok = ok && s[0] == '#';
      std::string hex(s.substr(ok ? 1 : 0));
      for (char ch : hex) ok = ok && std::isxdigit(static_cast<unsigned char>(ch));
      if (ok) {
        std::sscanf(hex.c_str(), "%2x%2x%2x", &r, &g, &b);
        if (hex.size() == 8) std::sscanf(hex.c_str() + 6, "%2x", &a);
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
      }
      return Bad(key, "\"#RRGGBB\" or \"#RRGGBBAA\"", fallback);
    }
    std::vector<float> v;
    if (!Numbers(key, v)) return fallback;
    if (v.size() != 3 && v.size() != 4) return Bad(key, "[r, g, b] or [r, g, b, a]", fallback);
    return {v[0], v[1], v[2], v.size() == 4 ? v[3] : 1.0f};
  }
  Rect GetRect(std::string_view key, Rect fallback) const override {
    std::vector<float> v;
    if (!Numbers(key, v)) return fallback;
    if (v.size() != 4) return Bad(key, "[x, y, w, h]", fallback);
    return {v[0], v[1], v[2], v[3]};
  }
  std::vector<std::string> GetStringList(std::string_view key) const override {
    std::vector<std::string> out;
    element e;
    if (!Lookup(key, e)) return out;
    if (e.type() != element_type::ARRAY) return Bad(key, "a list of strings", out);
    for (element item : array(e)) {
      if (item.type() != element_type::STRING)
        return Bad(key, "a list of strings", std::vector<std::string>{});
      out.emplace_back(std::string_view(item));
    }
    return out;
  }
  std::vector<float> GetFloatList(std::string_view key) const override {
    std::vector<float> out;
    Numbers(key, out);
    return out;
  }
  std::unique_ptr<PropertyReader> GetObject(std::string_view key) const override {
    element e;
    if (!Lookup(key, e)) return nullptr;
    if (e.type() != element_type::OBJECT)
      return Bad(key, "an object", std::unique_ptr<PropertyReader>());
    return std::make_unique<JsonReader>(object(e), _file, _object, _ctx);
  }
  std::vector<std::unique_ptr<PropertyReader>> GetObjectList(std::string_view key) const override {
    std::vector<std::unique_ptr<PropertyReader>> out;
    element e;
    if (!Lookup(key, e)) return out;
    if (e.type() != element_type::ARRAY) {
      Error("\"" + std::string(key) + "\" must be a list of objects");
      return out;
    }
    for (element item : array(e)) {
      if (item.type() != element_type::OBJECT) {
        Error("\"" + std::string(key) + "\" must be a list of objects");
        return {};
      }
      out.push_back(std::make_unique<JsonReader>(object(item), _file, _object, _ctx));
    }
    return out;
  }

  void Error(std::string_view message) const override {
    _ctx.failed = true;
    LogError("Template " + Context() + ": " + std::string(message));
  }
  std::string Context() const override { return _file + ": object " + Quote(_object); }

 private:
  bool Lookup(std::string_view key, element& out) const {
    auto r = _obj.at_key(key);
    if (r.error()) return false;
    out = r.value_unsafe();
    return true;
  }
  // A list of numbers; false when missing or not one (reported).
  bool Numbers(std::string_view key, std::vector<float>& out) const {
    element e;
    if (!Lookup(key, e)) return false;
    if (e.type() != element_type::ARRAY) return Bad(key, "a list of numbers", false);
    for (element item : array(e)) {
      if (!IsNumber(item)) return Bad(key, "a list of numbers", false);
      out.push_back(static_cast<float>(NumberOf(item)));
    }
    return true;
  }
  template <class T>
  T Bad(std::string_view key, const char* expected, T fallback) const {
    Error(Quote(key) + " must be " + expected);
    return fallback;
  }

  object _obj;
  std::string _file;
  std::string _object;
  BuildContext& _ctx;
};

class Builder {
 public:
  explicit Builder(World& world) : _world(world) {}

  // Root of the instance of a template path, or nullptr (reported).
  SceneObject* BuildPath(std::string_view path, SceneObject* parent, int depth,
                         const JsonReader* overrides) {
    const TemplateText* loaded = Engine::Current()->templates().Load(path);
    if (!loaded) {
      _ctx.failed = true;
      return nullptr;
    }
    const std::string& file = loaded->file;
    if (depth > kMaxNesting) {
      LogError("Template " + file + ": object " + Quote(path) + ": templates nested deeper than " +
               std::to_string(kMaxNesting));
      _ctx.failed = true;
      return nullptr;
    }
    // Each nesting level keeps its own document alive while its tree is built.
    auto parser = std::make_unique<simdjson::dom::parser>();
    element doc;
    if (auto err = parser->parse(loaded->text).get(doc)) {
      LogError("Template " + file + ": object " + Quote(std::string(path)) + ": malformed JSON (" +
               simdjson::error_message(err) + ")");
      _ctx.failed = true;
      return nullptr;
    }
    if (doc.type() != element_type::OBJECT) {
      LogError("Template " + file + ": object " + Quote(std::string(path)) +
               ": the top level must be an object");
      _ctx.failed = true;
      return nullptr;
    }
    SceneObject* obj = BuildNode(object(doc), file, parent, depth);
    if (obj && overrides) ApplyNode(*overrides, obj);
    return obj;
  }

  bool failed() const { return _ctx.failed; }

 private:
  SceneObject* BuildNode(object node, const std::string& file, SceneObject* parent, int depth) {
    JsonReader reader(node, file, "?", _ctx);
    std::string name = reader.GetString("name", "GameObject");
    JsonReader named(node, file, name, _ctx);
    if (named.Has("template")) {
      std::string path = named.GetString("template", "");
      return BuildPath(path, parent, depth + 1, &named);
    }
    SceneObject* obj = _world.Create(name, parent);
    ApplyNode(named, obj);
    BuildComponents(node, file, obj);
    element children;
    if (auto r = node.at_key("children"); !r.error()) {
      children = r.value_unsafe();
      if (children.type() != element_type::ARRAY) {
        named.Error("\"children\" must be a list of objects");
        return obj;
      }
      for (element child : array(children)) {
        if (child.type() != element_type::OBJECT) {
          named.Error("\"children\" must be a list of objects");
          return obj;
        }
        BuildNode(object(child), file, obj, depth);
      }
    }
    return obj;
  }

  // The object's own fields (also the overrides of a nested template).
  void ApplyNode(const JsonReader& r, SceneObject* obj) {
    if (r.Has("name")) obj->SetName(r.GetString("name", obj->name()));
    if (r.Has("tag")) obj->SetTag(r.GetString("tag", obj->tag()));
    if (r.Has("active")) obj->SetActive(r.GetBool("active", true));
    obj->SetLocalPosition(r.GetVec3("position", obj->localPosition()));
    obj->SetLocalScale(r.GetVec3("scale", obj->localScale()));
    obj->SetLocalEulerZ(r.GetFloat("rotation", obj->localEulerZ()));
    if (r.Has("layer")) {
      std::string layer_name = r.GetString("layer", "");
      int layer = Layers::NameToLayer(layer_name);
      if (layer < 0)
        r.Error("unknown layer " + Quote(layer_name));
      else
        obj->SetLayer(layer);
    }
  }

  void BuildComponents(object node, const std::string& file, SceneObject* obj) {
    auto r = node.at_key("components");
    if (r.error()) return;
    JsonReader named(node, file, obj->name(), _ctx);
    element list = r.value_unsafe();
    if (list.type() != element_type::ARRAY) {
      named.Error("\"components\" must be a list of objects");
      return;
    }
    for (element entry : array(list)) {
      if (entry.type() != element_type::OBJECT) {
        named.Error("\"components\" must be a list of objects");
        return;
      }
      JsonReader props(object(entry), file, obj->name(), _ctx);
      std::string type = props.GetString("type", "");
      if (type.empty()) {
        props.Error("a component without \"type\"");
        continue;
      }
      const ComponentRegistry::Factory* factory = ComponentRegistry::Find(type);
      if (!factory) {
        props.Error("unknown component type " + Quote(type));
        continue;
      }
      Component* c = (*factory)(*obj);
      if (!c) {
        props.Error("the factory of " + Quote(type) + " made nothing");
        continue;
      }
      c->SetEnabled(props.GetBool("enabled", true));
      c->ReadProperties(props);
    }
  }

  World& _world;
  BuildContext _ctx;
};

World* RequireWorld(const char* what) {
  World* w = CurrentWorld();
  if (!w) LogError(std::string(what) + ": no Engine");
  return w;
}

SceneObject* CloneTree(const SceneObject& src, SceneObject* parent, World& world) {
  SceneObject* copy = world.Create(src.name(), parent);
  copy->SetTag(src.tag());
  copy->SetActive(src.activeSelf());
  copy->SetLayer(src.layer());
  copy->SetLocalPosition(src.localPosition());
  copy->SetLocalScale(src.localScale());
  copy->SetLocalEulerZ(src.localEulerZ());
  for (int i = 0; i < src.componentCount(); ++i) copy->AddComponentCopy(*src.GetComponentAt(i));
  for (SceneObject* child : src.children()) CloneTree(*child, copy, world);
  return copy;
}

}  // namespace

const TemplateText* TemplateCache::Load(std::string_view path) {
  if (auto it = _texts.find(path); it != _texts.end()) return &it->second;
  std::string file = Resources::TemplateFile(path);
  if (file.empty()) return nullptr;  // refused, and logged
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    LogError("Template " + file + ": object " + Quote(path) + ": no such template");
    return nullptr;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  TemplateText loaded{std::move(file), bytes.str()};
  return &_texts.emplace(std::string(path), std::move(loaded)).first->second;
}

SceneObject* Instantiate(std::string_view path, SceneObject* parent) {
  World* w = RequireWorld("Instantiate");
  if (!w) return nullptr;
  w->HoldLifecycle();
  Builder builder(*w);
  SceneObject* root = builder.BuildPath(path, parent, 0, nullptr);
  if (root && builder.failed()) {
    w->DestroyImmediate(root);  // nothing has been awoken yet
    root = nullptr;
  }
  if (root) root->SetName(root->name() + "(Clone)");
  w->ReleaseLifecycle(root);
  return root;
}

SceneObject* Instantiate(const SceneObject* original, SceneObject* parent) {
  World* w = RequireWorld("Instantiate");
  if (!w) return nullptr;
  if (!original) {
    LogError("Instantiate: null original");
    return nullptr;
  }
  if (parent && parent->IsChildOf(original)) {
    // Copy first, then attach, so the copy does not contain itself.
    SceneObject* copy = Instantiate(original, nullptr);
    if (copy) copy->SetParent(parent, false);
    return copy;
  }
  w->HoldLifecycle();
  SceneObject* root = CloneTree(*original, parent, *w);
  root->SetName(root->name() + "(Clone)");
  w->ReleaseLifecycle(root);
  return root;
}

bool TemplateExists(std::string_view path) {
  const std::string file = Resources::TemplateFile(path);
  std::error_code ec;
  return !file.empty() && std::filesystem::is_regular_file(file, ec);
}

std::shared_ptr<InstantiateOperation> InstantiateAsync(std::string_view path, SceneObject* parent) {
  auto op = std::make_shared<InstantiateOperation>();
  ObjRef<SceneObject> parent_ref(parent);
  bool had_parent = parent != nullptr;
  Engine::Post([op, p = std::string(path), parent_ref, had_parent] {
    if (had_parent && !parent_ref) {
      LogError("InstantiateAsync \"" + p + "\": the parent was destroyed before it was built");
    } else {
      op->_result = Instantiate(p, parent_ref.get());
    }
    op->_done = true;
  });
  return op;
}

}  // namespace engine
