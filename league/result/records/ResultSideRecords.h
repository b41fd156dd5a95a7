#pragma once

// The records beside the match result in the result answer, each from its own key: the dragon
// league's result, the event point conversion rows and rewards reached, the rental point state
// with its reward chain rows, and the friend counts. Readers report a bad value through
// `status` and keep what they read before it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/league/reward/RewardNode.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

class DragonLeague2ResultData {
 public:
  void SetData_fromMetaObj(const Dict& a_dragon_league_result_data, ReadStatus& status);

  int32_t GetPeriod() const { return _period; }
  int32_t GetStage() const { return _stage; }
  const std::optional<std::vector<int32_t>>& GetMax() const { return _max; }
  const std::optional<std::vector<int32_t>>& GetNow() const { return _now; }
  int32_t GetMaxTotalPoint() const;
  int32_t GetNowTotalPoint() const;
  // Element 0 of the latest games first; 0 for none.
  int32_t GetLatestPoint() const;
  // The plain points of the latest game (win, shoot-out win or lose) and the points above a
  // plain win.
  int32_t GetLatestPointBase() const;
  int32_t GetLatestPointUp() const;
  bool IsBestRecord() const { return _is_best_record == 1; }
  bool IsValid() const { return _period != -1 && _stage != -1; }

  int32_t _period = -1;
  int32_t _stage = -1;
  std::optional<std::vector<int32_t>> _max;
  std::optional<std::vector<int32_t>> _now;
  int32_t _is_best_record = -1;
};

// Action points from `_min` to `_max` give `_point` event points; a negative bound is open.
class EventPointCnvDataM {
 public:
  void SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status);
  int32_t _data_id = 0;
  int32_t _event_id = 0;
  int32_t _min = 0;
  int32_t _max = 0;
  int32_t _point = 0;
};

class EventPointRewardData {
 public:
  void SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status);
  int32_t _event_id = 0;
  int32_t _reward_id = 0;
  int32_t _point = 0;
  std::string _item_data;
  std::vector<RewardNode> _item_data_list;
};

class RentalPointData {
 public:
  void SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status);
  int32_t GetUserId() const { return _user_id; }
  int32_t GetRentalPoint() const { return _rental_point; }
  int32_t GetBeforeRentalPoint() const { return _before_rental_point; }
  int32_t GetAfterRentalPoint() const { return _after_rental_point; }
  int32_t GetRewardLastId() const { return _reward_last_id; }
  const std::string& GetRewardLastTime() const { return _reward_last_time; }
  bool GetRewardGetFlg() const { return _reward_get_flg != 0; }
  bool GetMultiGetFlg() const { return _multi_get_flg != 0; }

  int32_t _user_id = 0;
  int32_t _rental_point = 0;
  int32_t _before_rental_point = 0;
  int32_t _after_rental_point = 0;
  int32_t _reward_last_id = 0;
  std::string _reward_last_time;
  int32_t _reward_get_flg = 0;
  int32_t _multi_get_flg = 0;
};

// One row of the rental reward chain: reaching `_max_rental_point` gives the row's rewards
// and leads to `_reward_next_id`.
class RentalRewardDataM {
 public:
  void SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status);
  int32_t GetRewardId() const { return _reward_id; }
  int32_t GetRewardNextId() const { return _reward_next_id; }
  const std::string& GetRewardList() const { return _reward_list; }
  int32_t GetMaxRentalPoint() const { return _max_rental_point; }

  int32_t _reward_id = 0;
  int32_t _reward_next_id = 0;
  std::string _reward_list;
  int32_t _max_rental_point = 0;
  std::vector<RewardNode> _reward_node_list;
};

class ResultFrindData {
 public:
  void SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status);
  int32_t GetFriendNum() const { return _friend_num; }
  int32_t GetFriendMax() const { return _friend_max; }
  bool GetIsFriend() const { return _is_friend != 0; }

  int32_t _friend_num = 0;
  int32_t _friend_max = 0;
  int32_t _is_friend = 0;
};
