/*
 * Stores which board to open next, for a character or for an event's character.
 */
#include "core/scene/SceneManager.h"

#include "data/board/LMBMasterData.h"

// The focus node is left as it was.
void SceneManager::SetCharaLumenBoardId(int32_t charaId, int32_t boardNumber) {
  _lmb_chara_id = charaId;
  _lmb_board_number = boardNumber;
}

void SceneManager::SetEventLumenBoardId(int32_t eventId, int32_t boardNumber) {
  SetCharaLumenBoardId(LumenBoard::LMBMasterData::GetEventCharaId(eventId), boardNumber);
}
