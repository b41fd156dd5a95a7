#pragma once

namespace LumenBoard {

// The board folder's template component types (with the UI and display kits' ones its
// templates use); app/SystemWiring.cpp calls it.
void RegisterBoardComponents();

}  // namespace LumenBoard
