#pragma once

// The screen the start-up scenes show until their own screens exist: the placeholder template,
// with its caption naming the scene.

#include <string>

#include "engine/scene/SceneObject.h"

namespace app {

inline constexpr const char* kPlaceholderTemplate = "Boot/Placeholder";

// Instantiates the placeholder under parent; a missing template is logged and gives null.
engine::SceneObject* ShowPlaceholder(engine::SceneObject* parent);
// The same, with its caption set to label.
engine::SceneObject* ShowPlaceholder(engine::SceneObject* parent, const std::string& label);
// Sets the caption of a placeholder screen shown before (nothing when screen is null).
void SetPlaceholderLabel(engine::SceneObject* screen, const std::string& label);

}  // namespace app
