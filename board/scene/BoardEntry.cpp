/*
 * Opens the board scenes by a fade and cleans up when they are left. The board and its focus node
 * are handed to SceneManager before the load is requested, since the load call itself carries only
 * the scene name. ReleaseHoldersLeavingBoards looks at the fade's next scene, so it has to run
 * once that scene is set.
 */
#include "board/scene/BoardEntry.h"

#include "board/data/LMBMasterDataHolder.h"
#include "board/data/LumenBoardUserData.h"
#include "board/scene/LumenBoardManager.h"
#include "core/scene/SceneManager.h"
#include "ui/scene/FadeManager.h"

namespace LumenBoard {

void OpenCharaBoard(int32_t chara_id, int32_t board_number, int32_t focus_node) {
  SceneManager::GetInstance()->SetCharaLumenBoardId(chara_id, board_number);
  SceneManager::GetInstance()->SetLumenBoardFocusNode(focus_node);
  FadeManager::GetInstance()->LoadLevel(LumenBoardManager::SCENE_NAME, 0.2f, -0.2f, false);
}

void OpenEventBoard(int32_t event_id, int32_t board_number) {
  SceneManager::GetInstance()->SetEventLumenBoardId(event_id, board_number);
  SceneManager::GetInstance()->SetLumenBoardFocusNode(-1);
  FadeManager::GetInstance()->LoadLevel(LumenBoardManager::SCENE_NAME, 0.2f, -0.2f, false);
}

void OpenBoardList() {
  FadeManager::GetInstance()->LoadLevel(LumenBoardManager::LIST_SCENE_NAME, 0.2f, -0.2f, false);
}

void ReleaseHoldersLeavingBoards() {
  FadeManager* fade = FadeManager::InstanceIfAny();
  // Without a fade manager the name is empty, matches neither board scene, and both holders are
  // released.
  const std::string next =
      fade ? FadeManager::GetParseSceneParam(fade->getSceneNext()).front() : std::string();
  if (next == LumenBoardManager::SCENE_NAME || next == LumenBoardManager::LIST_SCENE_NAME) return;
  LMBMasterDataHolder::ReleaseInstance();
  LMBCharaDataHolder::ReleaseInstance();
}

}  // namespace LumenBoard
