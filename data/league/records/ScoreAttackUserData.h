#pragma once

// The device user's score-attack records: best and latest score per stage of a score-attack
// event league, and the total kept as the record of stage -1.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

class ScoreAttackUserDataICls;

class ScoreAttackUserDataI {
 public:
  // Absent or null keys keep the defaults; a number that does not read fails `status`.
  void SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status);
  // Version, ranking id, stage, best, latest, best flag, update time, create time. A short line
  // or a field that is not a number fails `status`, the record as it was.
  void SetData_fromString(std::string_view str, ReadStatus& status);

  int32_t GetStage() const { return _stage; }
  int64_t GetMaxPoint() const { return _max_point; }
  int64_t GetNowPoint() const { return _now_point; }
  bool IsBestRecord() const { return _is_best_record > 0; }
  // The holder's total; 0 without a holder.
  int64_t GetTotalPoint() const;
  std::shared_ptr<const ScoreAttackUserDataICls> GetScoreAttackUserDataICls() const {
    return _score_attack_user_data_i_cls.lock();
  }
  // The holder keeps its records; a record keeps its holder weakly.
  void SetScoreAttackUserDataICls(std::weak_ptr<const ScoreAttackUserDataICls> val) {
    _score_attack_user_data_i_cls = std::move(val);
  }

  int32_t _user_id = 0;
  int32_t _ranking_id = 0;
  int32_t _stage = 0;
  int64_t _max_point = 0;
  int64_t _now_point = 0;
  int32_t _is_best_record = 0;
  std::string _update_time;
  std::string _create_time;
  std::weak_ptr<const ScoreAttackUserDataICls> _score_attack_user_data_i_cls;
};

class ScoreAttackUserDataICls : public std::enable_shared_from_this<ScoreAttackUserDataICls> {
 public:
  static constexpr int32_t TOTAL_STAGE = -1;

  // Held by a shared pointer: its records link back to it.
  static std::shared_ptr<ScoreAttackUserDataICls> Create();

  // One record per entry in order, each a dictionary; an entry of another kind or a record
  // that does not read fails `status` and adds nothing.
  void SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status);
  // The first record of that stage, or null.
  std::shared_ptr<ScoreAttackUserDataI> GetScoreAttackUserDataI(int32_t stage) const;
  // The latest score of the stage -1 record; 0 without one.
  int64_t GetTotalPoint() const;

  std::vector<std::shared_ptr<ScoreAttackUserDataI>> _data_list;

 private:
  ScoreAttackUserDataICls() = default;
};
