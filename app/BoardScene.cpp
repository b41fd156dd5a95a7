/*
 * Registers the board scene and the board list scene and, when the config names a board, hands
 * RunOnceAtHome a call that opens it.
 */
#include "app/BoardScene.h"

#include "app/AtHome.h"
#include "board/list/LumenBoardListManager.h"
#include "board/scene/BoardEntry.h"
#include "board/scene/LumenBoardManager.h"

namespace app {

void RegisterBoardScene(const AppConfig& config) {
  LumenBoard::RegisterLumenBoardScene();
  LumenBoardList::RegisterLumenBoardListScene();
  if (!config.board) return;
  RunOnceAtHome([board = *config.board] { LumenBoard::OpenCharaBoard(board.first, board.second); });
}

}  // namespace app
