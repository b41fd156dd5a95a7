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
// "active", "layer", "position", "scale" and "rotation" override the template's.
// The whole tree is built and every component has read its properties before any Awake.
// Errors (a path leaving the templates folder, missing file, malformed JSON, unknown component
// type, a bad value) are logged naming the file and the object, and give nullptr.

// The instance's root is named "<name>(Clone)"; its transform is local to parent.
SceneObject* Instantiate(std::string_view path, SceneObject* parent = nullptr);
// Copy of a live object and its subtree (names, activity, transforms, layers, tags and
// components copied through their copy constructors). Component fields that point into the
// original are copied as they are.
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

// A template's file and its text.
struct TemplateText {
  std::string file;
  std::string text;
};

// Per-Engine cache of template texts by path.
class TemplateCache {
 public:
  // nullptr (logged) when the path leaves the templates folder or the file is missing.
  const TemplateText* Load(std::string_view path);
  void Clear() { _texts.clear(); }

 private:
  std::map<std::string, TemplateText, std::less<>> _texts;
};

}  // namespace engine
