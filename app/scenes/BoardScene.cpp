/*
 * Connects the board code to the character screens through hooks, and registers the board scenes.
 * The scenario tab gets its data from two functions here, one parsing a server block into headers
 * by board number, the other reading titles from the master data. With a board in the config, one
 * opening is also queued for the home.
 */
#include "app/scenes/BoardScene.h"

#include <map>
#include <string>

#include "app/run/AtHome.h"
#include "board/data/LMBMasterDataHolder.h"
#include "board/data/LumenBoardUserData.h"
#include "board/list/LumenBoardListManager.h"
#include "board/scene/BoardEntry.h"
#include "board/scene/LumenBoardManager.h"
#include "chara/detail/hub/HubHooks.h"
#include "chara/growth/scenario/ScenarioBoardHooks.h"
#include "engine/io/Log.h"

namespace app {

namespace {

// The block may be a dict or a list of rows. Either way the row's own _board_number is the key: a
// row under dict key "7" with board number 3 lands at 3, and a later row with the same number
// replaces it.
std::map<int32_t, Chara::ScenarioBoardHeader> ReadScenarioBoardHeaders(const Value& block) {
  std::map<int32_t, Chara::ScenarioBoardHeader> headers;
  auto add = [&headers](const Value& entry) {
    const Dict* row = entry.TryGetDict();
    if (!row) return;
    ReadStatus status;
    LumenBoard::LMBoardHeaderData header(*row, status);
    // A row that does not parse is logged and dropped; the others still count.
    if (!status.ok()) {
      engine::LogError("board_header_data: " + status.error());
      return;
    }
    headers[header._board_number] = {header._board_number, header._scenario_ids};
  };
  if (const Dict* entries = block.TryGetDict())
    for (const auto& [key, entry] : *entries) add(entry);
  if (const List* entries = block.TryGetList())
    for (const Value& entry : *entries) add(entry);
  return headers;
}

// Empty for a character without boards.
std::map<int32_t, std::string> ScenarioBoardTitles(int32_t chara_id) {
  LumenBoard::LMBMasterDataHolder* holder = LumenBoard::LMBMasterDataHolder::GetInstance();
  holder->ReadLumenBoardMasterData();
  std::map<int32_t, std::string> titles;
  if (const auto* boards = holder->GetMasterDataCharaDict(chara_id))
    for (const auto& [number, row] : *boards)
      if (row) titles[number] = row->_title;
  return titles;
}

}  // namespace

void RegisterBoardScene(const AppConfig& config) {
  // The heroine's scenario tab lists her boards' released scenes.
  Chara::ScenarioBoardHooks::Get().read_headers = &ReadScenarioBoardHeaders;
  Chara::ScenarioBoardHooks::Get().chara_boards = &ScenarioBoardTitles;
  Chara::HubHooks::Get().release_board_master = &LumenBoard::LMBMasterDataHolder::ReleaseInstance;
  LumenBoard::RegisterLumenBoardScene();
  LumenBoardList::RegisterLumenBoardListScene();
  if (!config.board) return;
  // The pair is copied into the closure, which runs after the reference to config may be gone.
  RunOnceAtHome([board = *config.board] { LumenBoard::OpenCharaBoard(board.first, board.second); });
}

}  // namespace app
