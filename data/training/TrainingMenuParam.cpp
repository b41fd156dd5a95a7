/*
 * Reads the training menu master into a table by menu id and serves its rows. ReadData decrypts
 * and parses the file, then hands the records to SetData, which builds one TrainingMenuParam per
 * row and puts the finished table in place of the old one. The rows are shared as const, so one
 * obtained from GetData outlives ReleaseData.
 */
#include "data/training/TrainingMenuParam.h"

#include <string>

#include "data/master/MasterRowRead.h"
#include "data/master/MasterTableRead.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "net/codec/KstFile.h"

namespace GameLib::TrainingData {

namespace {
// The position is the gain index that the header's accessors use: "technic" stands at 3, which
// _technic() reads through Gain(3).
constexpr const char* kGainKeys[] = {"shoot", "dribble", "pass", "technic", "stamina", "recovery"};
}

TrainingMenuParam::TrainingMenuParam(const Dict& row, ReadStatus& status) {
  using MasterRowRead::ParsedInt;
  using MasterRowRead::Text;
  // The zeros come before the "menu" test so that a row without that key still holds all six
  // entries.
  for (int32_t key = 0; key < 6; ++key) _param[key] = 0;
  if (!row.Contains("menu")) return;
  _menu = ParsedInt(row, "menu", std::nullopt, status);
  _type = ParsedInt(row, "type", std::nullopt, status);
  _menu_name = Text(row, "menu_name", std::nullopt, status);
  _menu_text = Text(row, "menu_text", std::nullopt, status);
  for (int32_t key = 0; key < 6; ++key)
    _param[key] = ParsedInt(row, kGainKeys[key], std::nullopt, status);
  _league_game_num = ParsedInt(row, "league_game_num", std::nullopt, status);
  _ssp_name = Text(row, "ssp_name", std::nullopt, status);
  _sale_price = ParsedInt(row, "sale_price", -1, status);
  _sort_lv = ParsedInt(row, "sort_lv", std::nullopt, status);
  _sort_type = ParsedInt(row, "sort_type", std::nullopt, status);
}

int32_t TrainingMenuParam::Gain(int32_t key) const {
  auto it = _param.find(key);
  return it == _param.end() ? 0 : it->second;
}

}  // namespace GameLib::TrainingData

namespace GameLib {

ReadStatus TrainingMenuParamHolder::ReadData() {
  // An empty table, not an unset one, is put in first, so IsRead() is true after a failed load too
  // and GetData then logs each id as missing.
  _trainingMenuParamList = Table();
  int error = 0;
  std::string reason;
  std::optional<Dict> rows = KstFile::LoadLocalDBFile_toDicionary(
      Common::GetLocalInstallFilePath("db/training_menu_data_m.dat"),
      Common::RESPONSE_ENCRYPT_STR(), error, &reason);
  ReadStatus status;
  if (!rows) {
    status.Fail("training menu master unreadable: " + reason);
    engine::LogError("TrainingMenuParamHolder: " + status.error());
    return status;
  }
  return SetData(*rows);
}

ReadStatus TrainingMenuParamHolder::SetData(const Dict& rows) {
  Table table;
  ReadStatus status = ForEachMasterRow(rows, [&](const Dict& row, ReadStatus& row_status) {
    auto param = std::make_shared<TrainingData::TrainingMenuParam>(row, row_status);
    // std::move is only a cast here, so param still holds the row while its menu id is read as the
    // index.
    if (row_status) table[param->_menu] = std::move(param);
  });
  if (!status) {
    engine::LogError("TrainingMenuParamHolder: " + status.error());
    table.clear();
  }
  // The table is built aside and moved in whole, so rows read before a failure are never visible.
  _trainingMenuParamList = std::move(table);
  return status;
}

std::shared_ptr<const TrainingData::TrainingMenuParam> TrainingMenuParamHolder::GetData(
    int32_t menu) const {
  if (_trainingMenuParamList) {
    auto it = _trainingMenuParamList->find(menu);
    if (it != _trainingMenuParamList->end()) return it->second;
  }
  engine::LogError("TrainingMenuParamHolder.GetData: no training menu " + std::to_string(menu));
  return nullptr;
}

}  // namespace GameLib
