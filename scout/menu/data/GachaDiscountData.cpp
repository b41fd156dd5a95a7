/*
 * Joins two sides of a scout discount: master rows indexed by set id, and the user's use records
 * parsed from a separated string and kept by discount id. CanUseDiscount compares the tries of the
 * two.
 */
#include "scout/menu/data/GachaDiscountData.h"

#include "engine/io/Log.h"
#include "foundation/common/CommonText.h"
#include "foundation/record/NumberText.h"
#include "foundation/time/TimeManager.h"
#include "net/codec/CastMethod.h"

void GachaDiscountDataM::SetData_fromMetaObj(const Dict& row, ReadStatus& status) {
  _setId = CastMethod::GetInt(row, "set_id", 0, status);
  _discountId = CastMethod::GetInt(row, "discount_id", 0, status);
  _itemId = CastMethod::GetInt(row, "item_id", 0, status);
  _itemNum = CastMethod::GetInt(row, "item_num", 0, status);
  _tryNum = CastMethod::GetInt(row, "try_num", 0, status);
}

void GachaDiscountDataMManager::Init() {
  _rows.Reset(Gacha::ReadScoutMasterRows<GachaDiscountDataM>(kFile), &GachaDiscountDataM::SetId);
}

void GachaDiscountDataI::Init(std::string_view str, char separator, ReadStatus& status) {
  // The view is given length 1 because a lone char has no terminating zero.
  const std::vector<std::string> fields =
      CommonText::SplitText(str, std::string_view(&separator, 1));
  if (fields.size() < 3) {
    status.Fail("discount use \"" + std::string(str) + "\" has fewer than 3 fields");
    return;
  }
  // All three fields are parsed before any is stored, so a text that fails leaves the record
  // unchanged. Fields past the third are ignored.
  const std::optional<int32_t> id = NumberText::ParseInt32(fields[0]);
  const std::optional<int32_t> tries = NumberText::ParseInt32(fields[1]);
  const std::optional<DateTime> time = TimeManager::TryString2DateTime2(fields[2]);
  if (!id || !tries || !time) {
    status.Fail("discount use \"" + std::string(str) + "\" does not read");
    return;
  }
  _discountId = *id;
  _tryNum = *tries;
  _updateTime = *time;
}

void GachaDiscountDataIManager::Init(std::string_view res_str, char separator_1, char separator_2) {
  // The new list replaces the old one whole; records handed out earlier live on with their holders
  // but are no longer found here.
  _records.clear();
  for (const std::string& text :
       CommonText::SplitText(res_str, std::string_view(&separator_1, 1))) {
    ReadStatus status;
    auto record = std::make_shared<GachaDiscountDataI>();
    record->Init(text, separator_2, status);
    if (!status) {
      engine::LogError("scout list: " + status.error());
      // A bad entry is logged and skipped, and the rest of the list still loads.
      continue;
    }
    // For a repeated discount id the first record stays, since emplace does not overwrite.
    _records.emplace(record->DiscountId(), record);
  }
}

std::shared_ptr<GachaDiscountDataI> GachaDiscountDataIManager::GetGachaDiscountDataIByDiscountId(
    int32_t discount_id) const {
  const auto it = _records.find(discount_id);
  return it == _records.end() ? nullptr : it->second;
}

std::shared_ptr<GachaDiscountDataI> GachaDiscountDataIManager::GetOrAdd(int32_t discount_id) {
  // Indexing inserts an empty pointer for an unknown id, which is filled at once through the
  // reference, so the map keeps no null. The caller shares the stored record, and its changes show
  // in later lookups.
  std::shared_ptr<GachaDiscountDataI>& record = _records[discount_id];
  if (!record) {
    record = std::make_shared<GachaDiscountDataI>();
    record->_discountId = discount_id;
  }
  return record;
}

bool CanUseDiscount(const GachaDiscountDataM& master, const GachaDiscountDataI* use) {
  // No use record means the discount has not been used yet. With a master limit of 3, a record of
  // 2 tries still passes and one of 3 does not.
  return use == nullptr || use->TryNum() < master.TryNum();
}
