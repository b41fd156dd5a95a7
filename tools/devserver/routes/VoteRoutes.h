#pragma once

// The stand-in server's heroine vote: the vote's data ("web/ranking_vote/get_ranking_vote.php":
// the canned vote with the user's kept votes, tickets, the day's count and the account's fan
// points), a ticket purchase ("web/ranking_vote/exe_buy_vote_ticket.php": "ticket_data"
// "|id,count|...", paid in fan points) and a vote ("web/ranking_vote/exe_ranking_vote.php":
// "vote_chara_data_list" "|heroine,ticket,count|...", each ticket casting its "vote_num" votes,
// at most "date_vote_max" tickets a day). A purchase the fan points do not pay gets "res_code" 4;
// a vote beyond the tickets held or the day's limit, or for a heroine not standing, gets
// "is_success" "False" with an "error_message"; neither changes anything.

#include <map>
#include <vector>

#include "tools/devserver/routes/RouteKit.h"

namespace devserver {

class RankingVote {
 public:
  static constexpr const char* DATA_PATH = "/web/ranking_vote/get_ranking_vote.php";
  static constexpr const char* BUY_PATH = "/web/ranking_vote/exe_buy_vote_ticket.php";
  static constexpr const char* VOTE_PATH = "/web/ranking_vote/exe_ranking_vote.php";
  static constexpr const char* DATA_ANSWER = "answers/web/ranking_vote/get_ranking_vote.php.answer";
  static constexpr int32_t SHORT_CODE = 4;
  static constexpr int32_t BAD_REQUEST_CODE = 2;

  // `canned`: the canned vote (the candidates, the user's votes and tickets, the ticket rows).
  RankingVote(const Dict& canned, std::shared_ptr<AccountStore> account);

  Dict Data();
  Dict BuyTickets(const Dict& fields);
  Dict Vote(const Dict& fields);
  void SetClock(Clock clock);

 private:
  struct Ticket {
    int64_t use_fan = 0;
    int64_t vote_num = 0;
  };
  // The day's count starts again at the day's start.
  void StartDay(int64_t now);
  Dict TicketList() const;
  Dict UserVoteData() const;

  Dict _canned;
  std::shared_ptr<AccountStore> _account;
  std::map<int64_t, Ticket> _ticket_rows;
  std::map<int64_t, int64_t> _tickets;
  // The candidates in the canned order, with the user's votes for each.
  std::vector<std::pair<int64_t, int64_t>> _votes;
  int64_t _day_limit = 0;
  int64_t _today = 0;
  int64_t _day = 0;
  std::string _last_vote_time;
  mutable std::mutex _mutex;
  Clock _clock = SystemSeconds;
};

// Seeds the vote from `data_dir` and routes its three paths; none (and `error`) when the canned
// vote does not read. Install before InstallRoutes.
std::shared_ptr<RankingVote> InstallVoteRoutes(const RouteKit& kit);

}  // namespace devserver
