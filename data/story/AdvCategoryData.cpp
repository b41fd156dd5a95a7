/*
 * Turns one category row into a record, reading each cell by key. Absent or null dates and texts
 * stay unset, while the required numbers report a missing cell as a failure. Reading continues
 * after a failure, so the caller must check the status before using the record.
 */
#include "data/story/AdvCategoryData.h"

#include "foundation/common/Common.h"
#include "foundation/time/TimeManager.h"
#include "net/codec/CastMethod.h"

namespace Scenario2 {

namespace {

// A date-time cell in either of its two forms; none when absent or null, a failure when it
// does not read.
std::optional<DateTime> DateCell(const Dict& row, std::string_view key, ReadStatus& status) {
  const Value* v = row.Find(key);
  if (!v || v->IsNull()) return std::nullopt;
  const auto time = TimeManager::TryString2DateTime2(v->ToText());
  if (!time) status.Fail(std::string(key) + ": \"" + v->ToText() + "\" is not a date-time");
  return time;
}

std::optional<std::string> TextCell(const Dict& row, std::string_view key) {
  const Value* v = row.Find(key);
  if (!v || v->IsNull()) return std::nullopt;
  return v->ToText();
}

// A returned 0 can be a real value or a failure; only the status tells them apart.
int32_t RequiredInt(const Dict& row, std::string_view key, ReadStatus& status) {
  const Value* v = row.Find(key);
  if (!v || v->IsNull()) {
    status.Fail(std::string(key) + ": missing");
    return 0;
  }
  return CastMethod::GetInt(row, key, 0, status);
}

}  // namespace

AdvCategoryData::AdvCategoryData(const Dict& row, DateTime now, ReadStatus& status) {
  _releaseTime = DateCell(row, "release_time", status);
  const auto sell = DateCell(row, "sell_time", status);
  // Fixed at construction, unlike IsReleased, which takes the clock on each call. Without a sell
  // time it is false; at exactly the sell time it is true.
  _isSell = sell && now >= *sell;
  _mainCategory = RequiredInt(row, "category_main", status);
  _subCategory = RequiredInt(row, "category_sub", status);
  _categoryName = TextCell(row, "category_name");
  _description = TextCell(row, "description");
  _imgNumber = CastMethod::GetInt(row, "imgFile", 0, status);
  if (const auto cast = TextCell(row, "chara_ids")) {
    _charaPoseCustumeIdAry = Common::SplitText(*cast, ",");
  }
  // The number is not range-checked, so the field can hold a value with no named kind.
  _adv_type = static_cast<AdvType>(CastMethod::GetInt(row, "adv_type", 0, status));
  _sort = RequiredInt(row, "sort", status);
}

}  // namespace Scenario2
