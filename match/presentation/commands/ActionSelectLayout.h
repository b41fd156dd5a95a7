#pragma once

// The action-select root of the match screen in placeholder art: both halves with every
// button panel, the pass map and the skill list, named as the panels look them up. The match
// scene builds it once; tests build it to press the buttons.

namespace engine {
class SceneObject;
}

namespace LeagueGame2 {

// Builds "ActionSelectUI" under the parent (a root object without one).
engine::SceneObject* BuildActionSelectUI(engine::SceneObject* parent = nullptr);

}  // namespace LeagueGame2
