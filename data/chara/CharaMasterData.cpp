/*
 * Turns heroine master records into a table of read-only rows, then serves lookups by id and event
 * bonuses from it. SetCharaMasterData runs each record through the constructor and builds the
 * table under kTableName; the static getters read that same entry of the master store, so until
 * the load has run they find no rows. The bonus methods combine a row's heroine id with the event
 * data at the time of the call.
 */
#include "data/chara/CharaMasterData.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "data/chara/ParamKeys.h"
#include "data/master/MasterRowRead.h"
#include "data/master/MasterTableRead.h"

namespace GameLib {

namespace {

namespace Read = MasterRowRead;

using StdChara::kMaxParamKeys;
using StdChara::kParamKeys;

// A missing key and an explicit null both give none; a value of another type is turned into its
// text.
std::optional<std::string> OptionalText(const Dict& row, std::string_view key) {
  const Value* value = row.Find(key);
  if (!value || value->IsNull()) return std::nullopt;
  return value->ToText();
}

template <std::size_t N>
void ReadParams(const Dict& row, const std::array<std::string_view, N>& keys,
                std::map<int32_t, int32_t>& out, ReadStatus& status) {
  for (std::size_t i = 0; i < N; ++i) {
    // An absent key adds no entry, so a reader can tell it from a stored 0. The position in `keys`
    // becomes the parameter index, so the order of the key arrays must not change.
    if (!row.Find(keys[i])) continue;
    out[static_cast<int32_t>(i)] = Read::TypedInt(row, keys[i], 0, status);
  }
}

}  // namespace

// Reading goes on after a bad value, leaving a partly filled object; the caller has to test
// `status` before using it. A missing "rotate_flg" gives 1, unlike the other numbers, which fall
// back to 0.
CharaMasterData::CharaMasterData(const Dict& row, ReadStatus& status) {
  _chara_id = Read::TypedInt(row, "chara_id", 0, status);
  _name = OptionalText(row, "name");
  _furigana = OptionalText(row, "furigana");
  _ruby = OptionalText(row, "ruby");
  _rarity = Read::TypedInt(row, "rarity", 0, status);
  _rank = Read::TypedInt(row, "rank", 0, status);
  _type = Read::TypedInt(row, "type", 0, status);
  ReadParams(row, kParamKeys, _param, status);
  ReadParams(row, kMaxParamKeys, _max_param, status);
  _good_item = OptionalText(row, "good_item");
  _hate_item = OptionalText(row, "hate_item");
  _job_id = Read::TypedInt(row, "job_id", 0, status);
  _release_date = OptionalText(row, "release_date");
  _nova_skill_id = Read::ParsedInt(row, "nova_skill_id", 0, status);
  _rotate_flg = Read::ParsedInt(row, "rotate_flg", 1, status);
}

ReadStatus CharaMasterData::SetCharaMasterData(const Dict& rows) {
  return BuildMasterTable<Table>(kTableName, rows, MasterBuild::Replace,
                                 [](Table& table, const Dict& row, ReadStatus& status) {
                                   auto master =
                                       std::make_shared<const CharaMasterData>(row, status);
                                   // The id is copied out first, so the map key does not depend on
                                   // the pointer that is then moved into the table.
                                   const int32_t chara_id = master->_chara_id;
                                   if (status) table.insert_or_assign(chara_id, std::move(master));
                                 });
}

// The local `table` keeps the map alive during the search. The row returned shares ownership, so
// it stays valid after the table is gone.
std::shared_ptr<const CharaMasterData> CharaMasterData::GetCharaMasterData(int32_t chara_id) {
  const auto table = GetCharaMasterDataArray();
  const auto it = table->find(chara_id);
  return it == table->end() ? nullptr : it->second;
}

// Never returns null: before the load each call makes a fresh empty table, so callers can search
// it directly.
std::shared_ptr<const CharaMasterData::Table> CharaMasterData::GetCharaMasterDataArray() {
  auto table = MasterTables::Instance().Built<Table>(kTableName);
  return table ? table : std::make_shared<const Table>();
}

// Pose and costume choose the event rows; the two filters and the rarity are then applied by
// Collect.
SpecialValues CharaMasterData::GetSpecialParam(int32_t rarity, const IdFilter& event_ids,
                                               const IdFilter& types, int32_t pose,
                                               int32_t costume) const {
  const EventCharaRows rows =
      EventCharaDataMgr::GetInstance()->GetEventCharaDataAry(_chara_id, pose, costume, false);
  return EventSpecialValues::Collect(rows, event_ids, types, rarity);
}

// Despite the name this is not a sum: one joined event supplies the value. A value of 150 gives a
// bonus of 50, and 1200 gives 999 because 1100 exceeds the limit.
int32_t CharaMasterData::GetSpecialTotalParam(int32_t rarity, const IdFilter& event_ids,
                                              const IdFilter& types, int32_t pose,
                                              int32_t costume) const {
  const auto first = EventSpecialValues::FirstJoinedEventPointValue(
      GetSpecialParam(rarity, event_ids, types, pose, costume));
  if (!first) return 0;
  return std::min(EventSpecialValues::AboveBase(first->value),
                  EventSpecialValues::MAX_EVENT_POINT_BONUS);
}

}  // namespace GameLib
