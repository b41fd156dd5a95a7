#pragma once

#include "engine/EngineFwd.h"

// The action-select root of the match screen: both halves "left" and "right" with every button
// panel ("League/ActionSelectHalf"), the pass map "FieldPlayers" and the skill list
// "SkillSelect", named as the panels look them up. The match scene makes it once; tests make it
// to press the buttons.

namespace LeagueGame2 {

inline constexpr const char* ACTION_SELECT_UI_TEMPLATE = "League/ActionSelectUI";

// "ActionSelectUI" from ACTION_SELECT_UI_TEMPLATE under the parent (a root object without
// one); an empty object (logged) when the template does not load.
engine::SceneObject* BuildActionSelectUI(engine::SceneObject* parent = nullptr);

}  // namespace LeagueGame2
