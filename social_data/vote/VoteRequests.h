// The three vote requests and the reading of their answers.
#pragma once

// Each goes through a caller's HttpLoader, one request per run, under its key, in normal mode
// with the token check. Every answer value is read through its text. The readers fail their
// status on a missing key of what they read; the scene decides what to show then.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"
#include "social_data/vote/VoteLists.h"
#include "social_data/vote/VoteMasterData.h"

class HttpLoader;

namespace RankingVote {

// The only ticket the client spends or buys.
inline constexpr int32_t USE_TICKET_ID = 1;

struct VoteRequests {
  static constexpr const char* GET_KEY = "get_ranking_vote";
  static constexpr const char* GET_PATH = "web/ranking_vote/get_ranking_vote.php";
  static constexpr const char* VOTE_KEY = "exe_ranking_vote";
  static constexpr const char* VOTE_PATH = "web/ranking_vote/exe_ranking_vote.php";
  static constexpr const char* BUY_KEY = "exe_buy_vote_ticket";
  static constexpr const char* BUY_PATH = "web/ranking_vote/exe_buy_vote_ticket.php";

  // The menu's due data sets ride along (GameMgr::RequestMenuResponse); no fields of its own.
  static void StartGet(HttpLoader& loader);
  // "vote_chara_data_list", "ranking_id", "round_id".
  static void StartVote(HttpLoader& loader, const MultiVoteCharaData& votes,
                        const VoteMasterData::RankingData& ranking);
  // "ticket_data", "ranking_id", "round_id".
  static void StartBuy(HttpLoader& loader, const MultiBuyTicketData& tickets,
                       const VoteMasterData::RankingData& ranking);
};

struct CharaVoteNum {
  int32_t chara_id = 0;
  int32_t vote_num = 0;
};
using TicketCounts = std::vector<std::pair<int32_t, int32_t>>;  // ticket id, count held

// The answer to the get request.
struct GetVoteAnswer {
  int32_t ranking_id = 0;  // below 1: no vote running
  int32_t round_id = 0;
  std::string end_time;                       // empty while no vote runs
  int32_t date_vote_max = 0;                  // 0 while no vote runs
  std::vector<CharaVoteNum> user_vote_chara;  // the user's votes per heroine
  std::vector<CharaVoteNum> other_chara;      // the other candidates
  int32_t fan_point = 0;
  int32_t today_vote_num = 0;
  std::string last_vote_time;
  TicketCounts user_tickets;
  std::vector<std::pair<int32_t, VoteMasterData::TicketData>> tickets;  // by ticket id
  std::vector<VoteMasterData::TopRankCharaData> top_chara;
  bool is_main = false;  // the running vote is the final
  // A vote that has ended and whose notice the scene shows: ranking id and its "is_main".
  std::optional<std::pair<int32_t, int32_t>> announce;

  bool IsRunning() const { return ranking_id >= 1; }
  static std::optional<GetVoteAnswer> Read(const Dict& response, ReadStatus& status);
  // Into the scene's records (first ticket rows and winners stay) and today's count into the
  // data cache's vote block, made empty first when none is held.
  void Apply(VoteMasterData& master, VoteUserData& user) const;
};

// The answer to a vote.
struct VoteAnswer {
  bool is_success = false;
  int32_t today_vote_num = 0;
  std::string last_vote_time;
  TicketCounts user_tickets;
  std::vector<CharaVoteNum> vote_chara;  // the user's new count per heroine voted for
  std::string error_title;               // when refused, as the server wrote them
  std::string error_message;

  static std::optional<VoteAnswer> Read(const Dict& response, ReadStatus& status);
  // A success into the user's standing and into the vote block when one is held.
  void Apply(VoteUserData& user) const;
};

// The answer to a ticket purchase.
struct BuyTicketAnswer {
  int32_t fan_point = 0;  // the balance after the purchase
  TicketCounts user_tickets;

  static std::optional<BuyTicketAnswer> Read(const Dict& response, ReadStatus& status);
  void Apply(VoteUserData& user) const;
};

// What the counts allow: tickets spendable in one vote (ticket 1 held, at most the day's
// rest), tickets buyable with the fan points (0 without a price), votes cast by spending.
int32_t SpendableTickets(const VoteUserData& user, const VoteMasterData& master);
int32_t BuyableTickets(const VoteUserData& user, const VoteMasterData& master);
int32_t VotesCast(const VoteMasterData& master, int32_t ticket_id, int32_t tickets);

}  // namespace RankingVote
