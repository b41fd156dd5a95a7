/*
 * Builds one heroine's fan ranking record from a server dictionary, one key after another, on top
 * of the member defaults. The two readers write a field only when its key holds a usable value, so
 * the constructor reports no error and a poor row gives a partly default record.
 */
#include "core/stores/CharaRankingData.h"

#include <limits>

#include "foundation/time/TimeManager.h"

namespace GameLib {

namespace {

void ReadInteger(const Dict& row, std::string_view key, int64_t& field) {
  if (const Value* v = row.Find(key)) field = v->TryGetInteger().value_or(field);
}

void ReadText(const Dict& row, std::string_view key, std::string& field) {
  if (const Value* v = row.Find(key); v && v->IsText()) field = v->AsText();
}

}  // namespace

CharaRankingData::CharaRankingData(const Dict& row) {
  // Read at 64 bits and stored only when it fits 32, so an id of 4294967297 keeps 0 instead of
  // being cut down to 1.
  int64_t chara_id = _chara_id;
  ReadInteger(row, "chara_id", chara_id);
  if (chara_id >= std::numeric_limits<int32_t>::min() &&
      chara_id <= std::numeric_limits<int32_t>::max()) {
    _chara_id = static_cast<int32_t>(chara_id);
  }
  ReadInteger(row, "this_month_fan", _this_month_fan);
  ReadInteger(row, "last_month_fan", _last_month_fan);
  ReadText(row, "this_chara_rank", _this_chara_rank);
  ReadText(row, "last_chara_rank", _last_chara_rank);
  ReadText(row, "contribute_rank", _contribute_rank);
  if (const Value* v = row.Find("get_time"); v && v->IsText()) {
    if (auto time = TimeManager::TryString2DateTime(v->AsText())) _get_time = *time;
  }
}

}  // namespace GameLib
