// Reading a shipped material's JSON file, making per-drawable copies, and its float values.
#include "engine/draw/pictures/Material.h"

#include <simdjson.h>

#include "engine/io/Log.h"
#include "engine/io/Resources.h"

namespace engine {

// Turns a JSON file into a shader name and a map of floats that callers query and change by name.
// Loading is all or nothing: one malformed entry gives null instead of a half-filled material.
// Holders of one pointer see each other's SetFloat, so a drawable needing its own values calls
// Instantiate first.
Material::Material(std::string name, std::string shader)
    : _name(std::move(name)), _shader(std::move(shader)) {}

std::shared_ptr<Material> Material::Load(std::string_view path) {
  const std::string relative = "materials/" + std::string(path) + ".json";
  if (!Resources::Exists(relative)) {
    LogError("Material: no material \"" + std::string(path) + "\" (" + relative + ")");
    return nullptr;
  }
  auto text = Resources::LoadText(relative);
  if (!text) return nullptr;
  // The parser owns the parsed document; root, shader and the keys are views into it, so it must
  // outlive them, and names are copied into strings.
  simdjson::dom::parser parser;
  simdjson::dom::object root;
  if (parser.parse(*text).get(root)) {
    LogError("Material: " + relative + " is not a JSON object");
    return nullptr;
  }
  std::string_view shader;
  // A missing "shader" is accepted and leaves the name empty; only a wrong type is refused.
  if (auto field = root["shader"]; !field.error() && field.get(shader)) {
    LogError("Material: " + relative + ": \"shader\" is not a text");
    return nullptr;
  }
  auto material = std::make_shared<Material>(std::string(path), std::string(shader));
  simdjson::dom::object floats;
  if (auto field = root["floats"]; !field.error()) {
    if (field.get(floats)) {
      LogError("Material: " + relative + ": \"floats\" is not an object");
      return nullptr;
    }
    for (auto [key, value] : floats) {
      double number = 0;
      // Whole numbers such as 0 are read as doubles too. A repeated key keeps its last value,
      // since SetFloat overwrites.
      if (value.get(number)) {
        LogError("Material: " + relative + ": \"" + std::string(key) + "\" is not a number");
        return nullptr;
      }
      material->SetFloat(key, static_cast<float>(number));
    }
  }
  return material;
}

std::shared_ptr<Material> Material::Instantiate() const {
  // The floats are copied, but the main texture stays shared through its pointer.
  auto copy = std::make_shared<Material>(*this);
  copy->_name = _name + " (Instance)";
  return copy;
}

bool Material::HasProperty(std::string_view property) const {
  return _floats.find(property) != _floats.end();
}

float Material::GetFloat(std::string_view property, float fallback) const {
  auto it = _floats.find(property);
  return it == _floats.end() ? fallback : it->second;
}

void Material::SetFloat(std::string_view property, float value) {
  // The map's transparent std::less<> finds a string_view directly, so a string is built only for
  // a new name.
  auto it = _floats.find(property);
  if (it == _floats.end())
    _floats.emplace(std::string(property), value);
  else
    it->second = value;
}

}  // namespace engine
