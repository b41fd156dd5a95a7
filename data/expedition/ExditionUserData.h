#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/user/UserDataSet.h"
#include "foundation/time/DateTime.h"
#include "net/codec/ReadStatus.h"

class Value;

namespace GameLib::ExpeditionData {

// The player's expedition ("expedition_data", per-user data type EXPEDITION): level, end time,
// members by slot and the end flags the screens change locally.
class ExditionUserData : public UserDataSet {
 public:
  ExditionUserData() = default;
  // The TAB-separated record: level, end in compact seconds (negative: none running), member
  // card ids joined by "," and the end flag. Fewer than four fields, a field that is not a
  // decimal number or an empty member piece fail `status`; the record is then not to be kept.
  ExditionUserData(std::string_view text, ReadStatus& status);

  // The data cache's builder of type EXPEDITION: null (logged) when the text is refused.
  static std::shared_ptr<UserDataSet> Build(const Value& value);

  void UpdateMember(const std::vector<int32_t>& list) { _memberList = list; }
  void StartExpedition(DateTime end_time);
  void ClearExpeditonEndFlag() { _isEndNow = false; }
  bool IsExpeditionMember(int32_t man_id) const;
  // The member's first slot becomes -1, so the others keep their places.
  void RemoveExpeditionMenber(int32_t man_id);
  void SetNeedLoadFlag() { _isNeedLoad = true; }
  bool IsNotificationEnd() const { return _isNotificationEnd; }
  void SetNotificationEndOn() { _isNotificationEnd = true; }
  bool IsNowExpedition() const { return _isNowExpedtion; }

  int32_t _expeditionLv = 0;
  // None while no expedition runs.
  std::optional<DateTime> _endTime;
  std::vector<int32_t> _memberList;
  bool _isEndNow = false;
  bool _isNotificationEnd = false;
  bool _isNowExpedtion = false;
  bool _isNeedLoad = false;
};

}  // namespace GameLib::ExpeditionData
