#pragma once

// The selection scene's store of the user's scenario states: records keyed by category key
// (the first four characters of the id), then by id, the ids the server hides, the unlock
// prices and the unread count per heroine, worked out once per visit.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/story/AdvSelectRecords.h"

namespace Scenario2 {

class AdvMasterDataHolder;

class AdvUserStore {
 public:
  static constexpr int32_t DEFAULT_COST = 20;
  static constexpr int32_t DEFAULT_LIMIT = 1000000;
  using CategoryRecords = std::map<std::string, AdvUserData>;

  // "hide_adv_ids": ids joined by ",".
  void SetHideIds(const std::string& joined);
  // "adv_user_data": records split at "|", fields at ","; empty records and hidden ids are
  // skipped. A repeated id replaces the record held (the unlock answer re-lists scenarios).
  void UncmpAndAddUserAdvInfo(const std::string& text);

  AdvUserData* GetAdvUserData(const std::string& advId);
  const CategoryRecords* GetAdvUserDataFromEailierId(const std::string& advId) const;
  // Unlocked, unread and readable scenarios of the heroine's category; cached per heroine for
  // the visit. Marks a record not readable when its premise is unread or elsewhere.
  int32_t GetUnreadScenarioNum(int32_t charaId);
  // The category's master ids without a record, in master order.
  std::vector<std::string> GetUnlockEventScenarioIds(const AdvMasterDataHolder& masters,
                                                     int32_t mainCategory) const;
  int32_t CalcUnlockCategoryCost(const AdvMasterDataHolder& masters, int32_t mainCategory) const;

  int32_t _advCost = DEFAULT_COST;
  int32_t _advCostLimit = DEFAULT_LIMIT;
  std::vector<std::string> _hideIdList;

 private:
  std::map<std::string, CategoryRecords> _advUserDict;
  std::map<int32_t, int32_t> _numUnreadScenarioDict;
};

// The category key of a scenario id; the id itself when it is shorter.
std::string CategoryKey(const std::string& advId);

}  // namespace Scenario2
