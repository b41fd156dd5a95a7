#include "rankings/RankingsComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "rankings/lists/RankingEvent.h"
#include "rankings/lists/RankingSelectManager.h"
#include "rankings/record/GameRecordManager.h"
#include "rankings/vote/VoteAnnounceManager.h"
#include "rankings/vote/VoteManager.h"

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
  PITCH_LINK_COMPONENT(RankingTeamBtlRow);
  PITCH_LINK_COMPONENT(RankingTeamBtl);
  PITCH_LINK_COMPONENT(RankingTeamBtlManager);
  PITCH_LINK_COMPONENT(VoteUnit);
  PITCH_LINK_COMPONENT(VotePage);
  PITCH_LINK_COMPONENT(DialogVote);
  PITCH_LINK_COMPONENT(DialogChangeVote);
  PITCH_LINK_COMPONENT(DialogNarrow);
  PITCH_LINK_COMPONENT(ConfirmVoteError);
  PITCH_LINK_COMPONENT(VoteManager);
  PITCH_LINK_COMPONENT(GameRecordUserInfo);
  PITCH_LINK_COMPONENT(GameRecordLeagueInfo);
  PITCH_LINK_COMPONENT(GameRecordItemInfo);
  PITCH_LINK_COMPONENT(GameRecordSkillInfo);
  PITCH_LINK_COMPONENT(GameRecordInfoList);
  PITCH_LINK_COMPONENT(GameRecordManager);
  PITCH_LINK_COMPONENT(AnnounceRecordData);
  PITCH_LINK_COMPONENT(VoteAnnounceManager);
  Ranking::RegisterRankingSelectScene();
  Ranking::RegisterRankingListScenes();
  RankingVote::RegisterVoteScene();
  RankingVote::RegisterVoteAnnounceScene();
  GameRecord::RegisterGameRecordScene();
}
