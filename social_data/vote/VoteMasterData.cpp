/*
 * Stores the rows of the running vote and looks them up by id, answering null for a row that is
 * not held and 0 for a ticket that is not held.
 */
#include "social_data/vote/VoteMasterData.h"

#include <utility>

namespace RankingVote {

void VoteMasterData::SetRankingData(int32_t ranking_id, int32_t round_id, int32_t date_vote_max,
                                    std::string end_date) {
  _ranking_data = RankingData{ranking_id, round_id, date_vote_max, std::move(end_date)};
}

void VoteMasterData::SetTicketData(int32_t id, int32_t use_fan, int32_t vote_num) {
  // try_emplace ignores an id that is already present, so a later answer can change the round
  // through SetRankingData while a known ticket keeps its price.
  _ticket_data.try_emplace(id, TicketData{use_fan, vote_num});
}

void VoteMasterData::SetTopRankCharaData(int32_t ranking_id, int32_t chara_id, int32_t rank) {
  _top_rank_chara_data.try_emplace(chara_id, TopRankCharaData{ranking_id, chara_id, rank});
}

const VoteMasterData::TicketData* VoteMasterData::GetTicketData(int32_t id) const {
  const auto it = _ticket_data.find(id);
  // Points into the table itself, so the result must not be used after this object is gone.
  return it == _ticket_data.end() ? nullptr : &it->second;
}

const VoteMasterData::TopRankCharaData* VoteMasterData::GetTopRankCharaData(
    int32_t chara_id) const {
  const auto it = _top_rank_chara_data.find(chara_id);
  return it == _top_rank_chara_data.end() ? nullptr : &it->second;
}

int32_t VoteUserData::GetTicketNum(int32_t id) const {
  const auto it = ticket_data.find(id);
  return it == ticket_data.end() ? 0 : it->second;
}

}  // namespace RankingVote
