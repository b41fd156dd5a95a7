#pragma once

// One friendly match of the day between a first and a second side, as the history answer
// sends it; the score texts are "<first>-<second>".

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

class FriendMatchResultData {
 public:
  // Absent keys keep the defaults; a number that does not read fails `status`.
  void SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status);

  int32_t GetUserId() const { return _user_id; }
  int32_t GetTargetId() const { return _target_id; }
  const std::string& GetScore() const { return _score; }
  const std::string& GetPKScore() const { return _pk_score; }
  // 0 when the first side won, 1 when the second did (a level shoot-out counts for the
  // second); none when the score does not read.
  std::optional<int32_t> GetResult() const;

  // The two numbers of a score text; none unless it is two decimal numbers around one "-".
  static std::optional<std::pair<int32_t, int32_t>> ParseScore(const std::string& text);

  int32_t _user_id = 0;
  int32_t _target_id = 0;
  std::string _match_date;
  std::string _score;
  std::string _pk_score;
  std::string _match_time;
  int32_t _target_lv = 0;
};
