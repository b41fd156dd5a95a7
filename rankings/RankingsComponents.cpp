#include "rankings/RankingsComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "rankings/lists/RankingEvent.h"
#include "rankings/lists/RankingSelectManager.h"

void RegisterRankingsComponents() {
  PITCH_LINK_COMPONENT(RankingCharaCrown);
  PITCH_LINK_COMPONENT(RankingCharaRank);
  PITCH_LINK_COMPONENT(RankingPrefabChange);
  PITCH_LINK_COMPONENT(RankingChangeEventBtn);
  PITCH_LINK_COMPONENT(RankingChangeTeamBtlBtn);
  PITCH_LINK_COMPONENT(RankingSelectManager);
  PITCH_LINK_COMPONENT(RankingEventRow);
  PITCH_LINK_COMPONENT(RankingWinpointRow);
  PITCH_LINK_COMPONENT(RankingEvent);
  PITCH_LINK_COMPONENT(RankingWinpoint);
  PITCH_LINK_COMPONENT(RankingEventManager);
  PITCH_LINK_COMPONENT(RankingWinpointManager);
  Ranking::RegisterRankingSelectScene();
  Ranking::RegisterRankingListScenes();
}
