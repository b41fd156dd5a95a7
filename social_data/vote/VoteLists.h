// The two outgoing lists of the vote scene and their request texts.
#pragma once

// Each entry is its decimal values joined by "," between two "|" marks; entries are written
// back to back in the order they were first added ("|3001,1,3||3002,1,1|"); an empty list is
// the empty text.

#include <cstdint>
#include <string>

#include <tsl/ordered_map.h>

namespace RankingVote {

struct VoteCharaData {
  int32_t chara_id = 0;
  int32_t ticket_id = 0;
  int32_t ticket_num = 0;
  std::string GetWebData() const;
};

class MultiVoteCharaData {
 public:
  using Table = tsl::ordered_map<int32_t, VoteCharaData>;
  // Creates the heroine's entry when absent; sets its three values.
  void Set(int32_t chara_id, int32_t ticket_id, int32_t ticket_num);
  void Reset() { vote_chara_list.clear(); }
  const Table& GetData() const { return vote_chara_list; }
  std::string GetWebData() const;

  Table vote_chara_list;
};

struct BuyTicketData {
  int32_t ticket_id = 0;
  int32_t ticket_num = 0;
  std::string GetWebData() const;
};

class MultiBuyTicketData {
 public:
  using Table = tsl::ordered_map<int32_t, BuyTicketData>;
  void Set(int32_t ticket_id, int32_t ticket_num);
  void Reset() { buy_ticket_data_list.clear(); }
  const Table& GetData() const { return buy_ticket_data_list; }
  std::string GetWebData() const;

  Table buy_ticket_data_list;
};

}  // namespace RankingVote
