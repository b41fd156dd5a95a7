#pragma once

// The half-time screen's selected-player panel "selected_player" (`Team::TeamCharaDetail`) and
// detail window "PlayerDetailWindow" (`Team::CharaDetailWindow`), from the shipped templates
// "League/selected_player" and "League/PlayerDetailWindow": made under the scene, their
// components bound to the templates' name, parameter, stamina and button parts by path.

namespace engine {
class SceneObject;
}

namespace LeagueHalfTime2 {

inline constexpr const char* SELECTED_PLAYER_TEMPLATE = "League/selected_player";
inline constexpr const char* PLAYER_DETAIL_WINDOW_TEMPLATE = "League/PlayerDetailWindow";

// A template that does not load is logged and leaves the scene without that part.
void BuildHalfTimeDetailPanels(engine::SceneObject* scene);

}  // namespace LeagueHalfTime2
