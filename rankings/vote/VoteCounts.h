// What the vote and exchange windows count: the stepper's limit and the texts around it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace RankingVote {

// Ticket 1 as the vote window holds it.
struct DialogTicketData {
  int32_t vote_num = 0;        // votes one ticket casts
  int32_t ticket_num = 0;      // tickets held
  int32_t today_vote_num = 0;  // tickets spent today
  int32_t date_vote_max = 0;   // daily maximum
  int32_t use_ticket_num = 0;  // tickets chosen

  // Tickets held, at most what is left today; never below 0.
  int32_t StepperMax() const;
  int32_t TodayLeft() const { return date_vote_max - use_ticket_num - today_vote_num; }
  int32_t AfterVote() const { return ticket_num - use_ticket_num; }
};

struct ExchangeCounts {
  int32_t fan_point = 0;
  int32_t ticket_num = 0;
  int32_t use_fan = 0;  // fan points a ticket costs
  int32_t change_num = 0;

  // Tickets the fan points buy; 0 without a price.
  int32_t StepperMax() const;
  int64_t UsedFan() const { return static_cast<int64_t>(use_fan) * change_num; }
  int64_t FanAfter() const { return fan_point - UsedFan(); }
  int64_t TicketsAfter() const { return static_cast<int64_t>(ticket_num) + change_num; }
  std::string BoughtText() const { return "(" + std::to_string(change_num) + " tickets)"; }
};

// The candidate pages: the voted-for heroines first, then the others, each list in the order
// given; with a rarity of 1 or more only heroines of that master rarity. A heroine in both
// lists is placed twice.
struct CandidatePages {
  std::vector<std::vector<int32_t>> pages;
  int32_t placed = 0;
};
CandidatePages BuildCandidatePages(const std::vector<std::pair<int32_t, int32_t>>& voted,
                                   const std::vector<std::pair<int32_t, int32_t>>& others,
                                   int32_t rarity);

}  // namespace RankingVote
