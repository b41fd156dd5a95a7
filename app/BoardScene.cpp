#include "app/BoardScene.h"

#include <memory>

#include "app/HomeScene.h"
#include "board/list/LumenBoardListManager.h"
#include "board/scene/BoardEntry.h"
#include "board/scene/LumenBoardManager.h"
#include "core/game/GameMgr.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "ui/scene/FadeManager.h"

namespace app {

void RegisterBoardScene(const AppConfig& config) {
  LumenBoard::RegisterLumenBoardScene();
  LumenBoardList::RegisterLumenBoardListScene();
  if (!config.board) return;
  engine::Engine* engine = engine::Engine::Current();
  if (!engine) return;
  auto started = std::make_shared<bool>(false);
  const auto board = *config.board;
  engine->AddTicker(0, [started, board] {
    if (*started || engine::ActiveSceneName() != kHomeSceneV5 || FadeManager::isFade() ||
        !GameLib::GameMgr::IsCreated() || !GameLib::GameMgr::GetInstance()->IsStartupOK()) {
      return;
    }
    *started = true;
    LumenBoard::OpenCharaBoard(board.first, board.second);
  });
}

}  // namespace app
