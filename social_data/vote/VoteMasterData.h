// The running vote as the vote scene received it, and the user's standing in the scene.
#pragma once

// Both live as long as the vote scene's manager. Ticket rows and past winners keep the first
// record received for an id for the life of the scene.

#include <cstdint>
#include <optional>
#include <string>

#include <tsl/ordered_map.h>

namespace RankingVote {

class VoteMasterData {
 public:
  struct RankingData {
    int32_t ranking_id = 0;
    int32_t round_id = 0;
    int32_t date_vote_max = 0;
    std::string end_date;  // as the server wrote it
  };
  struct TicketData {
    int32_t use_fan = 0;   // fan points for one ticket
    int32_t vote_num = 0;  // votes one ticket casts
  };
  struct TopRankCharaData {
    int32_t ranking_id = 0;  // the vote she won a place in
    int32_t chara_id = 0;
    int32_t rank = 0;
  };
  using TopRankTable = tsl::ordered_map<int32_t, TopRankCharaData>;

  // Replaced whole.
  void SetRankingData(int32_t ranking_id, int32_t round_id, int32_t date_vote_max,
                      std::string end_date);
  // Only when the id is not held yet.
  void SetTicketData(int32_t id, int32_t use_fan, int32_t vote_num);
  // Only when the heroine is not held yet.
  void SetTopRankCharaData(int32_t ranking_id, int32_t chara_id, int32_t rank);

  const RankingData& GetRankingData() const { return _ranking_data; }
  const TicketData* GetTicketData(int32_t id) const;
  const TopRankCharaData* GetTopRankCharaData(int32_t chara_id) const;
  const TopRankTable& GetTopRankCharaData() const { return _top_rank_chara_data; }

 private:
  RankingData _ranking_data;
  tsl::ordered_map<int32_t, TicketData> _ticket_data;
  TopRankTable _top_rank_chara_data;
};

class VoteUserData {
 public:
  void SetTicket(int32_t id, int32_t num) { ticket_data[id] = num; }
  int32_t GetTicketNum(int32_t id) const;

  tsl::ordered_map<int32_t, int32_t> ticket_data;  // ticket id -> count held
  int32_t fan_point = 0;
  int32_t today_vote_num = 0;  // tickets spent today
  std::string last_vote_time;  // stored, never shown
};

}  // namespace RankingVote
