/*
 * Turns the server's text of scenario records into a two-level map, by category key and then by
 * id, and answers questions about it: one record, a whole category, the unread count of a heroine
 * and the price of unlocking what is missing. The hidden ids must be set before the records are
 * added, because they are filtered only while the text is parsed. The unread count is kept from
 * the first time it is asked, so the records should be in place by then.
 */
#include "story/select/AdvUserStore.h"

#include <algorithm>
#include <cstdio>

#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"
#include "story/info/AdvMasterDataHolder.h"

namespace Scenario2 {

std::string CategoryKey(const std::string& advId) {
  return advId.substr(0, std::min<std::size_t>(4, advId.size()));
}

void AdvUserStore::SetHideIds(const std::string& joined) {
  _hideIdList.clear();
  for (const std::string& id : Common::SplitText(joined, ","))
    if (!id.empty()) _hideIdList.push_back(id);
}

void AdvUserStore::UncmpAndAddUserAdvInfo(const std::string& text) {
  for (const std::string& record : Common::SplitText(text, "|")) {
    if (record.empty()) continue;
    const std::vector<std::string> fields = Common::SplitText(record, ",");
    AdvUserData data;
    data._adv_id = fields[0];
    // A field that is missing or is not a number counts as 0, so a record of an id alone is still
    // taken.
    const auto number = [&](std::size_t i) {
      return i < fields.size() ? NumberText::ParseInt32(fields[i]).value_or(0) : 0;
    };
    data._select_state = number(1);
    data._read_flg = number(2);
    if (fields.size() > 3) data._premise_adv_id = fields[3];
    if (data._adv_id.empty()) {
      engine::LogError("ScenarioSelect: record without an id skipped: " + record);
      continue;
    }
    if (std::find(_hideIdList.begin(), _hideIdList.end(), data._adv_id) != _hideIdList.end())
      continue;
    // The key is a copy of its own, since data is moved into the map in the same call.
    std::string id = data._adv_id;
    _advUserDict[CategoryKey(id)].insert_or_assign(std::move(id), std::move(data));
  }
}

AdvUserData* AdvUserStore::GetAdvUserData(const std::string& advId) {
  const auto category = _advUserDict.find(CategoryKey(advId));
  if (category == _advUserDict.end()) return nullptr;
  const auto it = category->second.find(advId);
  return it == category->second.end() ? nullptr : &it->second;
}

const AdvUserStore::CategoryRecords* AdvUserStore::GetAdvUserDataFromEailierId(
    const std::string& advId) const {
  const auto category = _advUserDict.find(CategoryKey(advId));
  return category == _advUserDict.end() ? nullptr : &category->second;
}

int32_t AdvUserStore::GetUnreadScenarioNum(int32_t charaId) {
  if (const auto cached = _numUnreadScenarioDict.find(charaId);
      cached != _numUnreadScenarioDict.end())
    return cached->second;
  // Padding to four digits makes the key agree with CategoryKey: heroine 20 gives "0020", as does
  // the id "00200001".
  char key[16];
  std::snprintf(key, sizeof key, "%04d", charaId);
  int32_t count = 0;
  if (const auto category = _advUserDict.find(key); category != _advUserDict.end()) {
    CategoryRecords& records = category->second;
    for (auto& [id, record] : records) {
      if (record.IsAlreadyRead()) continue;
      if (record._premise_adv_id.empty()) {
        ++count;
        continue;
      }
      // The premise is looked up in this category only. With 00200001 unread and 00200002 waiting
      // for it, the first counts, the second is marked not readable and the result is 1.
      const auto premise = records.find(record._premise_adv_id);
      if (premise != records.end() && premise->second.IsAlreadyRead())
        ++count;
      else
        record._readable = false;
    }
  }
  _numUnreadScenarioDict[charaId] = count;
  return count;
}

std::vector<std::string> AdvUserStore::GetUnlockEventScenarioIds(const AdvMasterDataHolder& masters,
                                                                 int32_t mainCategory) const {
  std::vector<std::string> ids;
  const std::vector<std::string>* all = masters.GetAdvIdAry(mainCategory);
  if (!all) return ids;
  for (const std::string& id : *all) {
    const CategoryRecords* records = GetAdvUserDataFromEailierId(id);
    if (!records || !records->contains(id)) ids.push_back(id);
  }
  return ids;
}

int32_t AdvUserStore::CalcUnlockCategoryCost(const AdvMasterDataHolder& masters,
                                             int32_t mainCategory) const {
  // Multiplied in 64 bits so that the cap applies before anything can overflow: at the default
  // prices 3 missing ids cost 60, and 60000 cost the limit of 1000000 instead of 1200000.
  const int64_t all = int64_t{_advCost} *
                      static_cast<int64_t>(GetUnlockEventScenarioIds(masters, mainCategory).size());
  return static_cast<int32_t>(std::min<int64_t>(_advCostLimit, all));
}

}  // namespace Scenario2
