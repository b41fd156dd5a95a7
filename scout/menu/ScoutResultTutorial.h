#pragma once

// Leaving a scout menu for a draw other than the first scout: the result's tutorial counts as
// seen, so the result scene does not stop the draw to explain itself.

#include <cstdint>

#include "core/game/GameMgr.h"
#include "core/scene/SceneID.h"
#include "data/scout/ScoutPlayData.h"

inline void MarkScoutResultTutorialSeen(int32_t first_scout_id) {
  const auto game = GameLib::GameMgr::GetInstance();
  const auto& play = game->ScoutPlayData;
  if (!play || play->_scout_id == first_scout_id) return;
  const int32_t result = GameLib::SceneID::SceneNameToSceneID("scout_result_0505");
  const auto& seen = game->GetTutorialSceneData();
  const auto it = seen.find(result);
  if (it != seen.end() && it->second >= 1) return;
  game->SetTutorialSceneData(result, 1);
  game->SetTutorialSceneData(GameLib::SceneID::SceneNameToSceneID("scout_result_0505_v5"), 1);
}
