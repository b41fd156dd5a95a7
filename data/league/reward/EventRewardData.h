#pragma once

// The reward thresholds of event leagues ("db/event2_reward_data_m.dat", read by the event top
// window into its own bank) and the user's progress through them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/league/reward/RewardNode.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

// One threshold of one event.
class EventRewardDataM {
 public:
  static constexpr const char* FILE_PATH = "db/event2_reward_data_m.dat";

  // The four keys, then the reward list.
  void SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status);
  // Rebuilds the reward list from its text (an empty or malformed text: empty).
  void pause();
  void Setup() { pause(); }

  int32_t GetEventId() const { return _event_id; }
  int32_t GetRewardId() const { return _reward_id; }
  int64_t GetPoint() const { return _point; }
  const std::string& GetItemDataStr() const { return _item_data_str; }
  const std::vector<RewardNode>& GetItemDataList() const { return _item_data_list; }
  // Null when the list is empty.
  const RewardNode* GetItemDataFirstNode() const;

  int32_t _event_id = 0;
  int32_t _reward_id = 0;
  int64_t _point = 0;
  std::string _item_data_str;
  std::vector<RewardNode> _item_data_list;
};

// The rows of one load in file order.
class EventRewardDataM_Bank {
 public:
  void Clear() { _data_list.clear(); }
  // Reads the enciphered master file, keeping the rows of `filter_event_id` (every row for a
  // negative filter). A file the reader refuses, or a row that does not read, leaves the bank
  // empty and fails the result.
  ReadStatus Load_KSTFile(const std::string& kst_file_path, int32_t filter_event_id);
  // The same from the file's rows (the master reader's table).
  ReadStatus Load_fromRows(const Dict& rows, int32_t filter_event_id);

  // The first row with both ids, or null.
  const EventRewardDataM* GetData(int32_t event_id, int32_t reward_id) const;
  // The row the user works towards: the same look-up with the user's now reward id.
  const EventRewardDataM* GetData_NextReward(int32_t event_id, int32_t now_reward_id) const {
    return GetData(event_id, now_reward_id);
  }
  const std::vector<EventRewardDataM>& GetDataList() const { return _data_list; }

 private:
  std::vector<EventRewardDataM> _data_list;
};

// The user's progress in one event: "AJ" followed by an unused value, the event id and the
// reward id worked towards (numbers or their decimal texts).
class EventRewardDataI {
 public:
  // A text that is not "AJ" and three values fails `status` and changes nothing.
  void SetData_fromStr(std::string_view str, ReadStatus& status);
  void Setup() {}
  int32_t GetEventId() const { return _event_id; }
  int32_t GetNowRewardId() const { return _now_reward_id; }

  int32_t _user_id = 0;
  int32_t _event_id = 0;
  int32_t _now_reward_id = 0;
};
