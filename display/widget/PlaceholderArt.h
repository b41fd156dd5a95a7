#pragma once

// Flat placeholder art built in code while a screen's own art is not shipped: named child
// objects, flat coloured boxes, centred text labels and pressable boxes with a caption. The
// screens that use it pick their sorting layer.

#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace engine {
class SceneObject;
class TextLabel;
}  // namespace engine

namespace PlaceholderArt {

// An empty child at a local position.
engine::SceneObject* Node(engine::SceneObject* parent, const std::string& name,
                          engine::Vec3 pos = {});
// A child drawn as a flat box of `size` world units.
engine::SceneObject* Box(engine::SceneObject* parent, const std::string& name, engine::Vec3 pos,
                         engine::Vec2 size, engine::Color color, int order,
                         std::string_view layer = "middle");
// A child with a centred text label of `px` pixels.
engine::TextLabel* Label(engine::SceneObject* parent, const std::string& name,
                         const std::string& text, engine::Vec3 pos, int px, int order,
                         std::string_view layer = "middle",
                         engine::Color color = engine::Color::White());
// A box with a collider of its size and the caption "label" just in front of it, drawn
// `caption_above` orders above the box.
engine::SceneObject* PressBox(engine::SceneObject* parent, const std::string& name,
                              const std::string& caption, engine::Vec3 pos, engine::Vec2 size,
                              engine::Color color, int order, std::string_view layer = "middle",
                              int caption_above = 1);

}  // namespace PlaceholderArt
