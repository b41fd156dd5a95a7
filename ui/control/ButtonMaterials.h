// The shared looks of the touch buttons: the plain and the pressed materials, loaded once.
#pragma once

#include <memory>

namespace engine {
class Material;
}

namespace ButtonMaterials {

// Loads "Shader/Sprites-Default", a copy of "Shader/ButtonMaterial" (sprites) and a copy of
// "Shader/Button2Material" (screen-space images) when not loaded yet.
void Setup();
const std::shared_ptr<engine::Material>& Normal();
const std::shared_ptr<engine::Material>& Action();
// Screen-space images: their plain look is no material at all.
const std::shared_ptr<engine::Material>& Action2();

}  // namespace ButtonMaterials
