// Loads the buttons' shared materials once per process.
#include "ui/control/ButtonMaterials.h"

#include "engine/draw/pictures/Material.h"

namespace ButtonMaterials {

namespace {
// Keeps one process-wide set of button materials that Setup fills and the getters hand out by
// reference; until Setup has run, the getters give null pointers.
struct Shared {
  std::shared_ptr<engine::Material> normal;
  std::shared_ptr<engine::Material> action;
  std::shared_ptr<engine::Material> action2;
};
Shared& Materials() {
  static Shared shared;
  return shared;
}
// Copies, so that changes to a pressed material leave the loaded one alone; null when the load
// fails.
std::shared_ptr<engine::Material> LoadCopy(const char* path) {
  const auto loaded = engine::Material::Load(path);
  return loaded ? loaded->Instantiate() : nullptr;
}
}  // namespace

void Setup() {
  Shared& m = Materials();
  // `normal` stands for the whole set: if its load fails, the next call loads everything again.
  if (m.normal) return;
  m.normal = engine::Material::Load("Shader/Sprites-Default");
  m.action = LoadCopy("Shader/ButtonMaterial");
  m.action2 = LoadCopy("Shader/Button2Material");
}

const std::shared_ptr<engine::Material>& Normal() {
  return Materials().normal;
}
const std::shared_ptr<engine::Material>& Action() {
  return Materials().action;
}
const std::shared_ptr<engine::Material>& Action2() {
  return Materials().action2;
}

}  // namespace ButtonMaterials
