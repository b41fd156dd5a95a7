#pragma once

// The match screen's placeholder art (over display/widget/PlaceholderArt.h) until the scene
// layouts are loaded: plain nodes, text lines, flat boxes and pressable boxes, all in the
// "middle" sorting layer.

#include <string>

#include "engine/math/Math.h"

namespace engine {
class SceneObject;
class TextLabel;
}  // namespace engine

namespace LeagueGame2::placeholder {

engine::SceneObject* Node(engine::SceneObject* parent, const std::string& name, engine::Vec3 pos);
// A centred text line of `px` pixels.
engine::TextLabel* Text(engine::SceneObject* parent, const std::string& name, engine::Vec3 pos,
                        int px, engine::Color color, int order);
// A flat box of the size; a pressable one has a collider of that size too.
engine::SceneObject* Box(engine::SceneObject* parent, const std::string& name, engine::Vec3 pos,
                         engine::Vec2 size, engine::Color color, int order,
                         bool is_pressable = false);

}  // namespace LeagueGame2::placeholder
