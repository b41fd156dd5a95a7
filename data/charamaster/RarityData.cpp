/*
 * Reads the installed growth table into shared, read-only rows, one for each entry of the
 * dictionary. Loading is all or nothing: a single bad row discards the list, so a caller gets
 * either the full table or none. The entry's key serves only the error text; the rarity comes from
 * the entry's own fields.
 */
#include "data/charamaster/RarityData.h"

#include <array>
#include <string_view>

#include "data/chara/ParamKeys.h"
#include "data/master/MasterRowRead.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "net/codec/KstFile.h"
#include "net/device/CrashReport.h"

namespace GameLib {

namespace {

namespace Read = MasterRowRead;

using StdChara::kAddParamKeys;

}  // namespace

// A key missing from the row keeps the field's present value, because each read passes that value
// as its fallback. The gains are cleared and rebuilt instead, so a second call leaves none from an
// earlier row.
void RarityData::InitMetaData(const Value& data, ReadStatus& status) {
  const Dict* row = data.TryGetDict();
  if (!row) return;
  const auto integer = [&](std::string_view key, int32_t current) {
    return Read::TypedInt(*row, key, current, status);
  };
  _rarity = integer("rarity", _rarity);
  _rank = integer("rank", _rank);
  _exp = integer("exp", _exp);
  _exp_max = integer("exp_max", _exp_max);
  _add_exp = integer("add_exp", _add_exp);
  _add_param.clear();
  for (std::size_t k = 0; k < kAddParamKeys.size(); ++k) {
    if (row->Contains(kAddParamKeys[k]))
      _add_param[static_cast<int32_t>(k)] = integer(kAddParamKeys[k], 0);
  }
  _max_lv = integer("max_lv", _max_lv);
  _max_param = integer("max_param", _max_param);
}

}  // namespace GameLib

std::optional<CharaGrowRarityDataM::List> CharaGrowRarityDataM::ListFromTable(const Dict& table) {
  List rows;
  rows.reserve(table.size());
  for (const auto& [key, value] : table) {
    // A fresh status for each row ties the error to that row's key. An entry that is not a
    // dictionary does not fail it and becomes a row of zeros.
    ReadStatus status;
    auto row = std::make_shared<CharaGrowRarityDataM>(value, status);
    if (!status) {
      const std::string why = "row " + key + ": " + status.error();
      CrashReport::AddTyousaMsg("chara_grow_rarity_data_m.dat");
      CrashReport::ReportLocalLogicalError("growth row error", why);
      engine::LogError("chara_grow_rarity_data_m.dat " + why);
      return std::nullopt;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::optional<CharaGrowRarityDataM::List>
CharaGrowRarityDataM::LoadGetCharaGrowRarityDataMList_fromFile() {
  const std::string path = Common::GetLocalInstallFilePath(FILE_PATH);
  int error = 0;
  std::string reason;
  const std::optional<Dict> table =
      KstFile::LoadLocalDBFile_toDicionary(path, Common::RESPONSE_ENCRYPT_STR(), error, &reason);
  // Either sign of failure is enough: a table that arrives with a nonzero error code is dropped
  // too.
  if (!table || error != 0) {
    engine::LogError(std::string(FILE_PATH) + " not loaded (" + std::to_string(error) +
                     "): " + reason);
    return std::nullopt;
  }
  return ListFromTable(*table);
}
