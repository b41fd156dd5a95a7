// The team-edit screen's placeholder layout, built in code until the shipped layout exists:
// camera, pitch with the board and deck switcher, bench row, detail panel, the right-hand
// panel roots, the deck-copy rows, the undo and redo buttons and the position-change pair.
#pragma once

#include "team/edit/scene/TeamSelectManager.h"

namespace engine {
class SceneObject;
}

namespace Team::TeamSelectLayout {

// Builds the layout under `root`; the returned panels are its children. The board
// (TeamSelectEdit under "team_selector/board") makes its starter units with MakeCharaUnit.
TeamSelectManager::Panels Build(engine::SceneObject* root);
// One line-up unit of the placeholder layout (icon box, caption, cursor, swap marker,
// position marks) under `parent`.
engine::SceneObject* MakeCharaUnit(engine::SceneObject* parent);

}  // namespace Team::TeamSelectLayout
