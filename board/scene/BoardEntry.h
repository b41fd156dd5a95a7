#pragma once

// How other screens open the board scene (the heroine hub, the home menu's team window, the
// league select's event screens): the board goes to SceneManager, then "lumenboard" loads.

#include <cstdint>

namespace LumenBoard {

// A heroine's board; `focus_node` -1 opens it without a node window.
void OpenCharaBoard(int32_t chara_id, int32_t board_number, int32_t focus_node = -1);
// An event's board (stored under its board heroine).
void OpenEventBoard(int32_t event_id, int32_t board_number);
// The board list.
void OpenBoardList();
// On leaving a board scene: drops the header master and the board records of the visit unless
// the next scene is a board scene too.
void ReleaseHoldersLeavingBoards();

}  // namespace LumenBoard
