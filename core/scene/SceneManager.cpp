#include "core/scene/SceneManager.h"

void SceneManager::SetCharaLumenBoardId(int32_t charaId, int32_t boardNumber) {
  _lmb_chara_id = charaId;
  _lmb_board_number = boardNumber;
}

void SceneManager::SetEventLumenBoardId(int32_t eventId, int32_t boardNumber) {
  // The board heroine of an event (LMBMasterData.GetEventCharaId).
  SetCharaLumenBoardId(eventId % 10000 + 90000, boardNumber);
}
