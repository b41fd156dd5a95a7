#include "rankings/RankingsComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "rankings/lists/RankingSelectManager.h"

void RegisterRankingsComponents() {
  PITCH_LINK_COMPONENT(RankingCharaCrown);
  PITCH_LINK_COMPONENT(RankingCharaRank);
  PITCH_LINK_COMPONENT(RankingPrefabChange);
  PITCH_LINK_COMPONENT(RankingChangeEventBtn);
  PITCH_LINK_COMPONENT(RankingChangeTeamBtlBtn);
  PITCH_LINK_COMPONENT(RankingSelectManager);
  Ranking::RegisterRankingSelectScene();
}
