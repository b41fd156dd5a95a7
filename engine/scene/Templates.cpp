// Building objects from template JSON: nested templates with parameters and overrides,
// repeated children, layouts and anchors, parts bound by path, copying live trees and the
// template cache.
#include "engine/scene/Templates.h"

#include <simdjson.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateReader.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using simdjson::dom::array;
using simdjson::dom::element;
using simdjson::dom::element_type;
using simdjson::dom::object;
using templates::BuildContext;
using templates::Found;
using templates::JsonReader;
using templates::Scope;

// The top template is built at depth 0 and each "template" entry adds one, so depth 16 still
// builds and 17 is refused. Plain children keep their parent's depth. The limit is what ends a
// template that names itself.
constexpr int kMaxNesting = 16;
constexpr int kMaxRepeat = 1000;
// The layout in world units: the rectangle of an object with no sized ancestor.
constexpr Vec2 kLayoutSize{11.38f, 6.4f};

std::string Quote(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}

// A point of a rectangle by name, as a share of its size from its centre.
std::optional<Vec2> AnchorPoint(std::string_view name) {
  // Y points up, and a point is a share of the full size: TopLeft of a 2 x 1 rectangle is (-1,
  // 0.5) from its centre.
  static const std::pair<std::string_view, Vec2> kPoints[] = {
      {"TopLeft", {-0.5f, 0.5f}},     {"Top", {0, 0.5f}},     {"TopRight", {0.5f, 0.5f}},
      {"Left", {-0.5f, 0}},           {"Center", {0, 0}},     {"Right", {0.5f, 0}},
      {"BottomLeft", {-0.5f, -0.5f}}, {"Bottom", {0, -0.5f}}, {"BottomRight", {0.5f, -0.5f}}};
  for (const auto& [n, point] : kPoints)
    if (n == name) return point;
  return std::nullopt;
}

// The fields of an object entry; those of an entry that instantiates a template.
const std::vector<std::string_view> kObjectKeys = {"components", "children", "repeat"};
// These keys are taken from the raw entry or by another reader, so the node's own reader does not
// see them as read and CheckUnread must be told to let them pass. "params" is allowed just here
// and on instance entries.
const std::vector<std::string_view> kTopKeys = {"components", "children", "repeat", "params"};
// "components" is left out on purpose of the check: an entry that names a template does not build
// components, so the key is reported there as unread.
const std::vector<std::string_view> kInstanceKeys = {"template", "params", "repeat", "children"};

// Builds one instance and is then dropped. The Build methods create the tree from the root down
// and collect errors and pending binds in _ctx; BindParts must come after them, when each object a
// path may name exists.
class Builder {
 public:
  explicit Builder(World& world) : _world(world) {}

  // Root of the instance of a template path, or nullptr (reported). `instance` is the entry
  // that names the template in another one: its parameters and its overrides.
  SceneObject* BuildPath(std::string_view path, SceneObject* parent, int depth,
                         const JsonReader* instance) {
    // Load has logged the reason itself, so only the flag is set. Without it a nested template
    // that fails would just leave a gap in a tree returned as good.
    const ParsedTemplate* loaded = Engine::Current()->templates().Load(path);
    if (!loaded) {
      _ctx.failed = true;
      return nullptr;
    }
    return BuildParsed(path, *loaded, parent, depth, instance);
  }

  // The same for a parsed template in hand.
  SceneObject* BuildParsed(std::string_view path, const ParsedTemplate& loaded, SceneObject* parent,
                           int depth, const JsonReader* instance) {
    const std::string& file = loaded.file;
    // Checked before any object of this level is created.
    if (depth > kMaxNesting) {
      LogError("Template " + file + ": object " + Quote(path) + ": templates nested deeper than " +
               std::to_string(kMaxNesting));
      _ctx.failed = true;
      return nullptr;
    }
    // A malformed file stays in the cache with its error, so each build that uses it gets the
    // message again, with the path that asked for it.
    if (!loaded.error.empty()) {
      LogError("Template " + file + ": object " + Quote(path) + ": " + loaded.error);
      _ctx.failed = true;
      return nullptr;
    }
    const element doc = loaded.root;
    // Parameters and readers point at this local scope, so it must outlive the building of the
    // node. Pending binds hold their paths as plain strings and can be resolved after it is gone.
    Scope scope;
    DeclareParams(object(doc), file, scope, instance);
    SceneObject* obj = BuildNode(object(doc), file, parent, depth, scope, true);
    // The entry's own fields go on last and so win over the template's. The template's children
    // and components were already built with the template's "size"; the entry's own children are
    // built later and anchor to the overriding one.
    if (obj && instance) ApplyNode(*instance, obj);
    return obj;
  }

  // Binds the parts the components named, now that the whole tree stands.
  void BindParts() {
    for (const templates::PendingBind& b : _ctx.binds) {
      // The reference is empty if the owner was destroyed since its component was read; there is
      // nothing left to bind then.
      SceneObject* owner = b.owner.get();
      if (!owner) continue;
      // The component remembers the field so that RemapBoundFields can point it at the copied part
      // when the live tree is copied.
      if (Component* component = b.component.get()) component->NoteBoundField(b.field);
      for (size_t i = 0; i < b.paths.size(); ++i) {
        const std::string& path = b.paths[i];
        // A leading '/' searches from outside the instance; any other path starts at the
        // component's own object. An empty path means the owner itself.
        SceneObject* target =
            !path.empty() && path.front() == '/' ? FindObject(path) : Below(owner, path);
        std::string problem;
        if (!target)
          problem = "no object " + Quote(path);
        else if (!b.bind(i, target))
          problem = Quote(path) + " has no " + b.what;
        // A bad path does not end the loop, so one run logs each part that could not be bound.
        if (problem.empty()) continue;
        _ctx.failed = true;
        LogError("Template " + b.context + ": " + Quote(b.key) + ": " + problem);
      }
    }
  }

  bool failed() const { return _ctx.failed; }

 private:
  // The object at a path below `from`; each leading "../" starts one parent higher.
  static SceneObject* Below(SceneObject* from, std::string_view path) {
    // For "../../icon" this climbs two parents and leaves "icon" for Find. It can climb out of the
    // instance into the parent the caller gave, and ends with null above a root.
    while (from && path.substr(0, 3) == "../") {
      from = from->parent();
      path.remove_prefix(3);
    }
    // A path of nothing but "../" steps names the object it climbed to.
    if (!from || path.empty()) return from;
    return from->Find(path);
  }

  // The file's own parameters with their defaults, then the values the instance gives.
  void DeclareParams(object top, const std::string& file, Scope& scope,
                     const JsonReader* instance) {
    JsonReader reader(top, file, "?", _ctx, &scope);
    // Defaults are declared first because the values given below may only replace a parameter that
    // exists.
    if (auto declared = top.at_key("params"); !declared.error()) {
      if (declared.value_unsafe().type() != element_type::OBJECT) {
        reader.Error("\"params\" must be an object of parameters and their defaults");
      } else {
        for (auto [name, value] : object(declared.value_unsafe()))
          scope.params[std::string(name)] = templates::Param{value, &scope};
      }
    }
    Found given;
    // A top-level build has no instance entry and runs on the defaults alone.
    if (!instance || !instance->Lookup("params", given)) return;
    if (given.value.type() != element_type::OBJECT) {
      instance->Error("\"params\" must be an object");
      return;
    }
    for (auto [name, value] : object(given.value)) {
      auto slot = scope.params.find(name);
      // An unknown name is reported and skipped, and the rest are still checked.
      if (slot == scope.params.end()) {
        instance->Error("\"params\": " + file + " has no parameter " + Quote(name));
        continue;
      }
      // The value keeps the scope of the entry that gave it: "$caption" written there means the
      // caller's parameter, even if this file declares one of the same name.
      slot->second = templates::Param{value, given.scope};
    }
  }

  SceneObject* BuildNode(object node, const std::string& file, SceneObject* parent, int depth,
                         const Scope& scope, bool top = false) {
    // A throwaway reader gets the name first, so that errors from the reader below can say which
    // object they concern.
    const std::string name =
        JsonReader(node, file, "?", _ctx, &scope).GetString("name", "GameObject");
    JsonReader named(node, file, name, _ctx, &scope);
    if (named.Has("template")) {
      const std::string path = named.GetString("template", "");
      SceneObject* obj = BuildPath(path, parent, depth + 1, &named);
      // The entry's children go below the instance's root, after those the template made. They
      // belong to the entry's file, so they keep its depth and scope.
      if (obj) BuildChildren(named, obj, depth);
      FinishNode(named, obj);
      // Reads are what mark a key, so this check has to follow every step that may read one.
      named.CheckUnread(kInstanceKeys);
      return obj;
    }
    SceneObject* obj = _world.Create(name, parent);
    // Must come before the children are built: it records the size that their anchors look up.
    ApplyNode(named, obj);
    Found size;
    // The element is kept together with its scope, so a component reading it later resolves
    // parameters the same way as the object did.
    const bool sized = named.Lookup("size", size);
    BuildComponents(named, obj, sized ? &size : nullptr);
    BuildChildren(named, obj, depth);
    FinishNode(named, obj);
    if (top)
      named.CheckUnread(kTopKeys);
    else
      named.CheckUnread(kObjectKeys);
    return obj;
  }

  void BuildChildren(const JsonReader& named, SceneObject* obj, int depth) {
    // Taken straight from the entry without resolving parameters, so the list must be written out;
    // a "$name" here is a string and is reported.
    auto entry = named.entry().at_key("children");
    if (entry.error()) return;
    element children = entry.value_unsafe();
    if (children.type() != element_type::ARRAY) {
      named.Error("\"children\" must be a list of objects");
      return;
    }
    // One slot per built entry in order, repeats included; a child that failed stays in it as
    // null.
    std::vector<SceneObject*> built;
    for (element child : array(children)) {
      if (child.type() != element_type::OBJECT) {
        named.Error("\"children\" must be a list of objects");
        return;
      }
      std::vector<std::string> items;
      // Without "repeat" the child is built once, in the scope of the entry around it.
      if (!RepeatItems(object(child), named, items)) {
        built.push_back(BuildNode(object(child), named.file(), obj, depth, *named.scope()));
        continue;
      }
      for (size_t i = 0; i < items.size(); ++i) {
        // The new scope hangs under the surrounding one, so the file's parameters and outer repeat
        // variables stay in reach.
        Scope each{named.scope(), {}, {}};
        // For the list ["red", "blue"] the second copy gets n = 2, i = 1, item = blue. For a
        // count, item is the same text as n.
        each.vars = {{"n", std::to_string(i + 1)}, {"i", std::to_string(i)}, {"item", items[i]}};
        built.push_back(BuildNode(object(child), named.file(), obj, depth, each));
      }
    }
    // Runs once all children have their own positions, since the grid offset is added to those.
    Arrange(named, built);
  }

  // "layerRecursive": the object's layer goes to its whole subtree, once it is built.
  void FinishNode(const JsonReader& named, SceneObject* obj) {
    // The key is read before obj is tested, so it counts as read even when the build gave no
    // object.
    if (named.GetBool("layerRecursive", false) && obj) obj->SetLayerRecursively(obj->layer());
  }

  // The names of a repeated entry ("repeat": a count, names "1".."N", or a list of names);
  // false when the entry is not repeated.
  bool RepeatItems(object child, const JsonReader& named, std::vector<std::string>& items) {
    if (child.at_key("repeat").error()) return false;
    std::string_view name = "?";
    // The name is used as written, with "{n}" still in it, because the repeat variables have no
    // values until the items are known.
    if (auto raw = child.at_key("name"); !raw.error() && raw.value_unsafe().is_string())
      name = std::string_view(raw.value_unsafe());
    JsonReader reader(child, named.file(), std::string(name), _ctx, named.scope());
    Found f;
    reader.Lookup("repeat", f);
    if (f.value.type() == element_type::ARRAY) {
      items = reader.GetStringList("repeat");
    } else {
      const int count = reader.GetInt("repeat", 0);
      if (count < 0 || count > kMaxRepeat)
        reader.Error("\"repeat\" must be a count from 0 to " + std::to_string(kMaxRepeat) +
                     " or a list of names");
      // The second condition keeps a count that is too large from building anything; a negative
      // one never enters the loop.
      for (int i = 1; i <= count && count <= kMaxRepeat; ++i) items.push_back(std::to_string(i));
    }
    // Still true for an empty list, so a count of 0 builds no child rather than one.
    return true;
  }

  // "layout": {"start": [x, y], "spacing": [x, y], "columns": n, "scale": s} places the
  // children in order in a grid (columns 0: one row), each offset by its own position. The
  // spacing is multiplied by "scale" (1): a sheet of text cells gives its spacing per font
  // pixel and its font size as the scale, so the cells stay one character apart at any size.
  void Arrange(const JsonReader& named, const std::vector<SceneObject*>& children) {
    Found f;
    if (!named.Lookup("layout", f)) return;
    if (f.value.type() != element_type::OBJECT) {
      named.Error("\"layout\" must be an object");
      return;
    }
    // Read in the scope "layout" was found in, which differs from the node's when the value came
    // from a parameter.
    JsonReader layout(object(f.value), named.file(), named.objectName(), _ctx, f.scope);
    const Vec2 start = layout.GetVec2("start", {});
    // "start" is not scaled: spacing (0.5, 0) with scale 2 puts children 1 unit apart from an
    // unchanged start.
    const Vec2 spacing = layout.GetVec2("spacing", {}) * layout.GetFloat("scale", 1.0f);
    const int columns = layout.GetInt("columns", 0);
    layout.CheckUnread({});
    // Has to be ruled out before the cast to size_t below, which would turn a negative number into
    // a huge one.
    if (columns < 0) {
      named.Error("\"layout\": \"columns\" must not be negative");
      return;
    }
    for (size_t k = 0; k < children.size(); ++k) {
      // A null child is skipped but keeps its cell, so the others do not move up.
      if (!children[k]) continue;
      // With 3 columns, child 4 lands in column 1, row 1; with 0 columns it lands in column 4, row
      // 0. Rows run downwards when spacing.y is negative.
      const size_t col = columns ? k % static_cast<size_t>(columns) : k;
      const size_t row = columns ? k / static_cast<size_t>(columns) : 0;
      children[k]->SetLocalPosition(children[k]->localPosition() +
                                    Vec3{start.x + spacing.x * static_cast<float>(col),
                                         start.y + spacing.y * static_cast<float>(row), 0});
    }
  }

  // The rectangle anchors of the object's children refer to.
  Vec2 SizeOf(const SceneObject* obj) const {
    // Starts with the object itself. Only sizes read by this builder are known, so a root's anchor
    // refers to the whole layout even when the caller gave a parent.
    for (; obj; obj = obj->parent())
      if (auto it = _sizes.find(obj); it != _sizes.end()) return it->second;
    return kLayoutSize;
  }

  // The object's own fields (also the overrides of a nested template).
  void ApplyNode(const JsonReader& r, SceneObject* obj) {
    // Keys that are absent leave the object as it is, which lets the same method set up a new
    // object and override a finished instance.
    if (r.Has("name")) obj->SetName(r.GetString("name", obj->name()));
    if (r.Has("tag")) obj->SetTag(r.GetString("tag", obj->tag()));
    if (r.Has("active")) obj->SetActive(r.GetBool("active", true));
    // Stored before the anchor is worked out, which needs the object's own size.
    if (r.Has("size")) {
      const Vec2 size = r.GetVec2("size", {});
      if (size.x < 0 || size.y < 0)
        r.Error("\"size\" must not be negative");
      else
        _sizes[obj] = size;
    }
    Vec3 pos = r.GetVec3("position", obj->localPosition());
    if (r.Has("anchor")) {
      const std::string anchor_name = r.GetString("anchor", "");
      const auto anchor = AnchorPoint(anchor_name);
      // With no "pivot" the same point is used on both rectangles, so a TopLeft anchor puts corner
      // on corner.
      const auto pivot = AnchorPoint(r.GetString("pivot", anchor_name));
      if (!anchor || !pivot) {
        r.Error(
            "\"anchor\" and \"pivot\" must be TopLeft, Top, TopRight, Left, Center, Right, "
            "BottomLeft, Bottom or BottomRight");
      } else {
        const Vec2 outer = SizeOf(obj->parent());
        const auto own = _sizes.find(obj);
        // An object without a size counts as a point, so its pivot has no effect.
        const Vec2 inner = own == _sizes.end() ? Vec2{} : own->second;
        // Without a "position" on this entry, pos holds the object's current place, perhaps set by
        // the template. Its x and y are dropped so the anchor alone decides them; z is kept.
        const Vec3 offset = r.Has("position") ? pos : Vec3{0, 0, pos.z};
        // A 2 x 1 object at TopLeft of the 11.38 x 6.4 layout gets x = -5.69 + 1 = -4.69 and y =
        // 3.2 - 0.5 = 2.7, the place of its centre.
        pos = Vec3{anchor->x * outer.x - pivot->x * inner.x + offset.x,
                   anchor->y * outer.y - pivot->y * inner.y + offset.y, offset.z};
      }
    } else if (r.Has("pivot")) {
      r.Error("\"pivot\" needs an \"anchor\"");
    }
    obj->SetLocalPosition(pos);
    // The current scale and rotation are the fallbacks, so an override that omits them keeps the
    // template's.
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

  // `size`: the object's "size", which components that read a "size" take unless they give one.
  void BuildComponents(const JsonReader& named, SceneObject* obj, const Found* size) {
    auto entry = named.entry().at_key("components");
    if (entry.error()) return;
    element list = entry.value_unsafe();
    if (list.type() != element_type::ARRAY) {
      named.Error("\"components\" must be a list of objects");
      return;
    }
    for (element item : array(list)) {
      if (item.type() != element_type::OBJECT) {
        named.Error("\"components\" must be a list of objects");
        return;
      }
      // Given the object as owner, this reader can defer binds, which the readers of the object's
      // own fields cannot.
      JsonReader props(object(item), named.file(), obj->name(), _ctx, named.scope(), obj);
      // The style is set before "type" and "enabled" are read, so it may supply these as well.
      if (props.Has("style")) {
        if (auto style = templates::FindStyle(props, props.GetString("style", "")))
          props.SetFallback(*style);
      }
      // Ranks last: a "size" of the component or of its style is taken first.
      if (size) props.SetDefault("size", *size);
      std::string type = props.GetString("type", "");
      // A component that cannot be made is skipped, and the ones after it are still checked.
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
      // Must precede ReadProperties, so that the binds it defers know which component's field they
      // fill.
      props.SetComponent(c);
      c->ReadProperties(props);
      // Nothing needs to be excepted: "style", "type" and "enabled" were read through this same
      // reader above.
      props.CheckUnread({});
    }
  }

  World& _world;
  // Each reader holds a reference to this one context, so nested templates share its failure flag
  // and bind list.
  BuildContext _ctx;
  // Holds just the objects whose entry gave a valid "size"; SizeOf climbs past the others.
  std::map<const SceneObject*, Vec2> _sizes;
};

// Originals and their copies of one Instantiate(object).
class TreeCopies final : public CopyMap {
 public:
  void Add(const Tracked* original, Tracked* copy) { _copies.emplace(original, copy); }
  // Null means the object lies outside the copied tree, which leaves a bound field pointing at the
  // original.
  Tracked* CopyOf(const Tracked* original) const override {
    const auto it = _copies.find(original);
    return it == _copies.end() ? nullptr : it->second;
  }

 private:
  std::unordered_map<const Tracked*, Tracked*> _copies;
};

// Copies an object before its children and enters both objects and components in `copies`. Fields
// are not remapped here, as a part may sit in a branch not copied yet; the caller does it from
// `made`.
SceneObject* CloneTree(const SceneObject& src, SceneObject* parent, World& world,
                       TreeCopies& copies, std::vector<Component*>& made) {
  SceneObject* copy = world.Create(src.name(), parent);
  copies.Add(&src, copy);
  copy->SetTag(src.tag());
  // The object's own flag is copied, not the state it inherits from its parents.
  copy->SetActive(src.activeSelf());
  copy->SetLayer(src.layer());
  copy->SetLocalPosition(src.localPosition());
  copy->SetLocalScale(src.localScale());
  copy->SetLocalEulerZ(src.localEulerZ());
  for (int i = 0; i < src.componentCount(); ++i) {
    const Component* original = src.GetComponentAt(i);
    if (Component* made_copy = copy->AddComponentCopy(*original)) {
      copies.Add(original, made_copy);
      made.push_back(made_copy);
    }
  }
  for (SceneObject* child : src.children()) CloneTree(*child, copy, world, copies, made);
  return copy;
}

}  // namespace

// Defined here, where ParsedTemplate is complete: the header only declares it, and the unique_ptr
// members need the full type to delete it.
TemplateCache::TemplateCache() = default;
TemplateCache::~TemplateCache() = default;

namespace {

// The file's text, or nullopt (logged as `what`) when it cannot be read.
std::optional<std::string> ReadFile(const std::string& file, std::string_view what) {
  // Binary mode keeps the bytes as they are, with no newline translation.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    LogError("Template " + file + ": " + std::string(what));
    return std::nullopt;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

}  // namespace

const ParsedTemplate* TemplateCache::Load(std::string_view path) {
  // The pointer handed out stays valid as more templates are loaded, until Clear.
  if (auto it = _parsed.find(path); it != _parsed.end()) return it->second.get();
  std::string file = Resources::TemplateFile(path);
  if (file.empty()) return nullptr;  // refused, and logged
  const auto text = ReadFile(file, "object " + Quote(path) + ": no such template");
  // A missing file is not cached, so a later call looks for it again.
  if (!text) return nullptr;
  auto parsed = templates::ParseTemplate(std::move(file), *text);
  return _parsed.emplace(std::string(path), std::move(parsed)).first->second.get();
}

const ParsedTemplate& TemplateCache::Styles() {
  // Unlike in Load, a failure is kept too: a missing or malformed styles file is logged once, and
  // callers then find the reason in `error` until Clear.
  if (!_styles) {
    const std::string file = Resources::TemplateFile("Styles");
    if (const auto text = ReadFile(file, "no styles file")) {
      _styles = templates::ParseTemplate(file, *text);
      if (!_styles->error.empty()) LogError("Template " + file + ": " + _styles->error);
    } else {
      _styles = std::make_unique<ParsedTemplate>();
      _styles->error = "no styles file";
    }
  }
  return *_styles;
}

// Ends the life of each document handed out, and JSON elements point into their document, so it
// must not run while an instance is being built.
void TemplateCache::Clear() {
  _parsed.clear();
  _styles.reset();
}

namespace {

// Builds one instance with `build` (the builder, the parent), names and binds it, or drops
// the whole tree when any part failed.
template <class Build>
SceneObject* BuildInstance(const char* who, SceneObject* parent, Build build) {
  World* w = RequireWorld(who);
  if (!w) return nullptr;
  // Held until the whole tree is built and bound, so no component awakes with parts still unset.
  // Each path from here on must reach ReleaseLifecycle.
  w->HoldLifecycle();
  Builder builder(*w);
  SceneObject* root = build(builder, parent);
  // Done once per call, so nested instances get no suffix. It comes before the binding, so path
  // lookups already meet the new name.
  if (root) root->SetName(root->name() + "(Clone)");
  // Skipped after a failed build, where absent objects would only cause further errors.
  if (root && !builder.failed()) builder.BindParts();
  // Tested again because BindParts can fail as well.
  if (root && builder.failed()) {
    w->DestroyImmediate(root);  // nothing has been awoken yet
    root = nullptr;
  }
  // Called with null after a failure too, to balance the hold.
  w->ReleaseLifecycle(root);
  return root;
}

}  // namespace

SceneObject* Instantiate(std::string_view path, SceneObject* parent) {
  return BuildInstance("Instantiate", parent, [path](Builder& builder, SceneObject* at) {
    return builder.BuildPath(path, at, 0, nullptr);
  });
}

SceneObject* InstantiateFromText(std::string_view label, std::string_view text,
                                 SceneObject* parent) {
  // Not put in the cache. This local owns the document the elements point into and lives until
  // BuildInstance has built and bound the tree.
  const auto parsed = templates::ParseTemplate(std::string(label), text);
  return BuildInstance("InstantiateFromText", parent, [&](Builder& builder, SceneObject* at) {
    return builder.BuildParsed(label, *parsed, at, 0, nullptr);
  });
}

SceneObject* Instantiate(const SceneObject* original, SceneObject* parent) {
  World* w = RequireWorld("Instantiate");
  if (!w) return nullptr;
  if (!original) {
    LogError("Instantiate: null original");
    return nullptr;
  }
  // The inner call passes no parent, so it cannot come back to this branch.
  if (parent && parent->IsChildOf(original)) {
    // Copy first, then attach, so the copy does not contain itself.
    SceneObject* copy = Instantiate(original, nullptr);
    if (copy) copy->SetParent(parent, false);
    return copy;
  }
  // Keeps the copies from awaking while their bound fields still point into the original tree.
  w->HoldLifecycle();
  TreeCopies copies;
  std::vector<Component*> made;
  SceneObject* root = CloneTree(*original, parent, *w, copies, made);
  // Parts bound inside the copied tree become the copy's own; those outside stay shared.
  for (Component* component : made) component->RemapBoundFields(copies);
  root->SetName(root->name() + "(Clone)");
  w->ReleaseLifecycle(root);
  return root;
}

bool TemplateExists(std::string_view path) {
  const std::string file = Resources::TemplateFile(path);
  std::error_code ec;
  // Only the file's presence counts, so a malformed template still gives true. The error_code
  // overload reports a failure as false instead of throwing.
  return !file.empty() && std::filesystem::is_regular_file(file, ec);
}

std::shared_ptr<InstantiateOperation> InstantiateAsync(std::string_view path, SceneObject* parent) {
  auto op = std::make_shared<InstantiateOperation>();
  ObjRef<SceneObject> parent_ref(parent);
  // Tells "no parent asked for" from "parent destroyed", as the reference is empty in both cases
  // when the posted call runs.
  bool had_parent = parent != nullptr;
  // The path is copied because the caller's text may be gone by then, and sharing `op` keeps it
  // alive even if the caller drops it.
  Engine::Post([op, p = std::string(path), parent_ref, had_parent] {
    if (had_parent && !parent_ref) {
      LogError("InstantiateAsync \"" + p + "\": the parent was destroyed before it was built");
    } else {
      op->_result = Instantiate(p, parent_ref.get());
    }
    // Set on failure as well, with an empty result, so that a caller polling isDone always comes
    // to an end once this has run.
    op->_done = true;
  });
  return op;
}

}  // namespace engine
