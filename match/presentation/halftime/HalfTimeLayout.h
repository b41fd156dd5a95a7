// The half-time screen in placeholder art: the formation map with its slot template, the
// score, the buttons, the stamina dialog and banner, named as the scene manager, the map and
// the slots look them up. The scene builds it under its own object.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {
class SceneObject;
class Sprite;
}  // namespace engine

namespace LeagueHalfTime2 {

void BuildHalfTimeLayout(engine::SceneObject* scene);
// A flat player icon of a colour that follows from the seed, until the players' own icons
// are loaded.
std::shared_ptr<engine::Sprite> PlaceholderIcon(int32_t seed);

}  // namespace LeagueHalfTime2
