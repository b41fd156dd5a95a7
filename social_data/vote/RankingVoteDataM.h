// The vote period rows of "db/ranking_vote_data_m.dat".
#pragma once

// One row per vote period (preliminaries and a final run one after another); the home menu
// asks them whether a vote is running. Periods include both ends. Rows are read on demand,
// never cached.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/record/Value.h"
#include "foundation/time/DateTime.h"
#include "net/codec/ReadStatus.h"

class RankingVoteDataM {
 public:
  static constexpr const char* FILE_PATH = "db/ranking_vote_data_m.dat";

  bool IsInPeriod(DateTime t) const { return _start_time <= t && _end_time >= t; }
  bool IsStart(DateTime t) const { return _start_time <= t; }
  bool IsEnd(DateTime t) const { return _end_time < t; }

  // Every key but "limit_disp_num" is required; integers are decimal texts or numbers, times
  // the 14 digits "yyyyMMddHHmmss". None (status failed) when a key is missing or unreadable.
  static std::optional<RankingVoteDataM> FromRow(const Dict& row, ReadStatus& status);
  // The rows in file order, the file read anew: a missing or unreadable file gives none, and a
  // row that does not read ends the list there (rows before it stay). Nothing is reported.
  static std::vector<RankingVoteDataM> GetDataMList();

  int32_t _ranking_id = 0;
  int32_t _round_id = 0;
  int32_t _limit_disp_num = 0;
  int32_t _date_vote_max = 0;
  std::string _html_img;
  DateTime _announce_time;
  DateTime _start_time;
  DateTime _end_time;
};
