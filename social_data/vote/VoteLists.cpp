/*
 * Fills the two id-keyed lists and builds their request text by joining each entry's own text.
 */
#include "social_data/vote/VoteLists.h"

namespace RankingVote {

namespace {

template <class Table>
std::string JoinEntries(const Table& table) {
  std::string text;
  for (const auto& [id, entry] : table) text += entry.GetWebData();
  return text;
}

}  // namespace

std::string VoteCharaData::GetWebData() const {
  return "|" + std::to_string(chara_id) + "," + std::to_string(ticket_id) + "," +
         std::to_string(ticket_num) + "|";
}

void MultiVoteCharaData::Set(int32_t chara_id, int32_t ticket_id, int32_t ticket_num) {
  // Assignment through operator[] replaces the values of an id already held but keeps its first
  // position: setting 3001, then 3002, then 3001 again still sends 3001 first, with the newer
  // values.
  vote_chara_list[chara_id] = VoteCharaData{chara_id, ticket_id, ticket_num};
}

std::string MultiVoteCharaData::GetWebData() const {
  return JoinEntries(vote_chara_list);
}

std::string BuyTicketData::GetWebData() const {
  return "|" + std::to_string(ticket_id) + "," + std::to_string(ticket_num) + "|";
}

void MultiBuyTicketData::Set(int32_t ticket_id, int32_t ticket_num) {
  buy_ticket_data_list[ticket_id] = BuyTicketData{ticket_id, ticket_num};
}

std::string MultiBuyTicketData::GetWebData() const {
  return JoinEntries(buy_ticket_data_list);
}

}  // namespace RankingVote
