// Drawing settings a drawable carries: a shader name and named float values, loaded from the
// shipped material files.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Texture;

// Drawing settings a drawable may carry: a shader name and named float values (the buttons'
// press flash sets "_AddWhiteVal", 0..1). The draw pass applies "_AddWhiteVal" (the picture
// moves toward white by that share after its tint); other values are kept and read back. Shipped
// materials are JSON files "materials/<path>.json" under the resources root:
//   {"shader": "Sprites/Default", "floats": {"_AddWhiteVal": 0}}
class Material {
 public:
  explicit Material(std::string name, std::string shader = "");

  // The shipped material at that path ("Shader/ButtonMaterial"); null (logged, naming the
  // file) when it is missing or malformed. Every call reads a new material: share one by
  // handing the pointer around.
  static std::shared_ptr<Material> Load(std::string_view path);
  // A copy with its own values, named "<name> (Instance)".
  std::shared_ptr<Material> Instantiate() const;

  const std::string& name() const { return _name; }
  const std::string& shaderName() const { return _shader; }
  bool HasProperty(std::string_view property) const;
  // `fallback` when the material has no such value.
  float GetFloat(std::string_view property, float fallback = 0.0f) const;
  void SetFloat(std::string_view property, float value);
  // The picture a particle renderer draws each particle with; null for plain squares.
  const std::shared_ptr<Texture>& mainTexture() const { return _main_texture; }
  void SetMainTexture(std::shared_ptr<Texture> texture) { _main_texture = std::move(texture); }

 private:
  std::string _name;
  std::string _shader;
  std::map<std::string, float, std::less<>> _floats;
  std::shared_ptr<Texture> _main_texture;
};

}  // namespace engine
