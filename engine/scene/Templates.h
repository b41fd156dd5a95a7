// Object templates from JSON files: instantiating them or copying live objects, and the
// per-Engine cache of template texts.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/ObjRef.h"

namespace engine {

class SceneObject;

// Object templates: JSON files "templates/<path>.json" under the resources root:
//   {"name": "ErrorPanel", "active": true, "layer": "Default", "tag": "Untagged",
//    "position": [0, 0, 0], "scale": [1, 1, 1], "rotation": 0,
//    "components": [{"type": "TextLabel", "text": "..."}],
//    "children": [ {...}, {"template": "Prefabs/Common/Icon", "name": "icon", ...} ]}
// A child with "template" instantiates that template in its place; its own "name",
// "active", "layer", "position", "scale", "rotation", "size" and "anchor" override the
// template's, and its "children" are added below the instance.
//
// Layout as data:
// - "params" on a template's top object declares its parameters with their defaults
//   ({"caption": "", "size": [1.2, 0.45]}); any value written "$caption" in that file stands
//   for the parameter ("$$x" is the text "$x"). An entry naming the template gives values:
//   {"template": "Prefabs/Parts/Button", "params": {"caption": "OK"}}; a parameter the
//   template lacks is an error.
// - "repeat" on a child entry builds it once per name: a count N (names "1".."N") or a list of
//   names; inside it "{n}" (1-based), "{i}" (0-based) and "{item}" (the name) are replaced in
//   every text ("name": "copyFormation{n}"), colours written as text among them.
// - "layout": {"start": [x, y], "spacing": [x, y], "columns": n} places the children in order
//   on a grid (no columns: one row), each offset by its own "position".
// - "size": [w, h] is the object's rectangle: components that read a "size" (sprites,
//   colliders, masks) take it unless they give one, and its children's anchors refer to it.
// - "anchor": "TopLeft" (Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)
//   puts the object's "pivot" point (the same names; the anchor's by default) of its own
//   rectangle at that point of its parent's (the nearest sized ancestor's, else the 1138 x 640
//   layout), offset by "position".
// - "layerRecursive": true gives the object's layer to its whole subtree.
// - "style" on a component names an entry of "templates/Styles.json" whose fields the
//   component reads where it gives none of its own (text styles, panel looks).
// - A component field that names a part by path is bound once the whole tree is built
//   (PropertyReader::Bind); there a leading "../" climbs to the parent.
// The whole tree is built and every component has read its properties before any Awake.
// Errors (a path leaving the templates folder, missing file, malformed JSON, unknown component
// type, a field nobody reads, a value of the wrong type, a bad value, a part path naming no
// object or an object without the part) are logged naming the file, the object and the field,
// and give nullptr.

// The instance's root is named "<name>(Clone)"; its transform is local to parent.
SceneObject* Instantiate(std::string_view path, SceneObject* parent = nullptr);
// The same for a template's text that comes from elsewhere (an asset bundle); `label` names it
// in errors. Templates it names by "template" come from the resources as usual.
SceneObject* InstantiateFromText(std::string_view label, std::string_view text,
                                 SceneObject* parent = nullptr);
// Copy of a live object and its subtree (names, activity, transforms, layers, tags and
// components copied through their copy constructors). The parts a template bound to a
// component point at their copies when they lie inside the copied tree, and stay as they are
// outside it; other fields are copied as they are.
SceneObject* Instantiate(const SceneObject* original, SceneObject* parent = nullptr);
bool TemplateExists(std::string_view path);

// Instantiation finished on a later frame (polled like a scene load).
struct InstantiateOperation {
  bool isDone() const { return _done; }
  SceneObject* result() const { return _result.get(); }  // nullptr on failure

  bool _done = false;
  ObjRef<SceneObject> _result;
};
// Builds at the start of the next frame; a parent destroyed meanwhile fails the operation.
std::shared_ptr<InstantiateOperation> InstantiateAsync(std::string_view path,
                                                       SceneObject* parent = nullptr);

// A template's file and its document, parsed once and shared by every instance.
struct ParsedTemplate;

// Per-Engine cache of parsed templates by path, and of the shared styles.
class TemplateCache {
 public:
  TemplateCache();
  ~TemplateCache();
  // nullptr (logged) when the path leaves the templates folder or the file is missing; a
  // malformed file is kept with its error, which every build of it reports.
  const ParsedTemplate* Load(std::string_view path);
  // "templates/Styles.json", read on first use.
  const ParsedTemplate& Styles();
  void Clear();

 private:
  std::map<std::string, std::unique_ptr<ParsedTemplate>, std::less<>> _parsed;
  std::unique_ptr<ParsedTemplate> _styles;
};

}  // namespace engine
