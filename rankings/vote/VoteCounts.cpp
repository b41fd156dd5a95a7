/*
 * Works out how far the steppers of the vote and exchange windows may go and sorts the candidate
 * heroines into pages.
 */
#include "rankings/vote/VoteCounts.h"

#include <algorithm>

#include "rankings/vote/VotePaging.h"

namespace RankingVote {

int32_t DialogTicketData::StepperMax() const {
  // With 12 tickets held, a daily maximum of 10 and 3 spent, this is min(12, 7) = 7.
  return std::max(0, std::min(ticket_num, date_vote_max - today_vote_num));
}

int32_t ExchangeCounts::StepperMax() const {
  return use_fan > 0 ? std::max(0, fan_point / use_fan) : 0;
}

CandidatePages BuildCandidatePages(const std::vector<std::pair<int32_t, int32_t>>& voted,
                                   const std::vector<std::pair<int32_t, int32_t>>& others,
                                   int32_t rarity) {
  std::vector<int32_t> ids;
  for (const auto* list : {&voted, &others}) {
    for (const auto& [id, chara_rarity] : *list) {
      // A rarity below 1 filters nothing.
      if (rarity >= 1 && chara_rarity != rarity) continue;
      ids.push_back(id);
    }
  }
  CandidatePages result;
  result.placed = static_cast<int32_t>(ids.size());
  result.pages = SplitPages(ids);
  return result;
}

}  // namespace RankingVote
