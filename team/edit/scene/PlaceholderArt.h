// Flat placeholder art for the team-edit screen while its layout art is not shipped: the shared
// flat art (display/widget/PlaceholderArt.h) on the "front" sorting layer, with ButtonAction
// buttons.
#pragma once

#include <string>

#include "engine/math/Math.h"

namespace engine {
class SceneObject;
}
class ButtonAction;

namespace Team::PlaceholderArt {

// An empty child at a local position.
engine::SceneObject* Child(engine::SceneObject* parent, const std::string& name, engine::Vec3 pos);
// A child drawn as a flat box on the "front" sorting layer.
engine::SceneObject* Box(engine::SceneObject* parent, const std::string& name, engine::Vec3 pos,
                         engine::Vec2 size, engine::Color color, int order);
// A centred text label (on the "front" layer).
engine::SceneObject* Label(engine::SceneObject* parent, const std::string& name,
                           const std::string& text, engine::Vec3 pos, int px, int order);
// A box with a collider, a caption and a ButtonAction.
ButtonAction* Button(engine::SceneObject* parent, const std::string& name, const std::string& text,
                     engine::Vec3 pos, engine::Vec2 size, engine::Color color, int order);
// Sets the text of the label on obj (nothing without one).
void SetLabel(engine::SceneObject* obj, const std::string& text);

}  // namespace Team::PlaceholderArt
