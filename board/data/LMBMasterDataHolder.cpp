/*
 * Holds the board headers in one shared holder, as a two-level map from heroine to board number.
 * ReadLumenBoardMasterData loads the local file and passes its table to SetMasterData, which turns
 * rows into records for the getters to look up. The optional around the map tells "not read yet"
 * from "read but empty", and the getters give null or an empty result in both cases.
 */
#include "board/data/LMBMasterDataHolder.h"

#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "net/codec/KstFile.h"

namespace LumenBoard {

namespace {

std::unique_ptr<LMBMasterDataHolder>& Slot() {
  static std::unique_ptr<LMBMasterDataHolder> holder;
  return holder;
}

// Gives GetMasterDataDict something to refer to before the table is read.
const LMBMasterDataHolder::MasterDict& EmptyDict() {
  static const LMBMasterDataHolder::MasterDict empty;
  return empty;
}

}  // namespace

LMBMasterDataHolder* LMBMasterDataHolder::GetInstance() {
  if (!Slot()) Slot() = std::make_unique<LMBMasterDataHolder>();
  return Slot().get();
}

// Pointers from GetInstance and GetMasterDataCharaDict end here; a row held through its shared_ptr
// lives on.
void LMBMasterDataHolder::ReleaseInstance() {
  Slot().reset();
}

void LMBMasterDataHolder::ReadLumenBoardMasterData() {
  if (_masterDataDic) return;
  // Set before the load, so a failed load also counts as read: later calls return at once until
  // the holder is released.
  _masterDataDic.emplace();
  int error = 0;
  std::string reason;
  const auto table =
      KstFile::LoadLocalDBFile_toDicionary(Common::GetLocalInstallFilePath(LMB_MASTER_DATA),
                                           Common::RESPONSE_ENCRYPT_STR(), error, &reason);
  if (!table) {
    engine::LogError(std::string("LMBMasterDataHolder: ") + LMB_MASTER_DATA + ": " + reason);
    return;
  }
  SetMasterData(*table);
}

void LMBMasterDataHolder::SetMasterData(const Dict& table) {
  if (!_masterDataDic) _masterDataDic.emplace();
  for (const auto& [key, row] : table) {
    const Dict* cells = row.TryGetDict();
    ReadStatus status;
    auto data = cells ? std::make_shared<const LMBMasterData>(*cells, status) : nullptr;
    if (!data || !status) {
      engine::LogError(std::string("LMBMasterDataHolder: row ") + std::string(key) + ": " +
                       (data ? status.error() : "not a row"));
      return;
    }
    (*_masterDataDic)[data->_charaId][data->_boardNumber] = data;
  }
}

std::shared_ptr<const LMBMasterData> LMBMasterDataHolder::GetMasterData(int32_t chara_id,
                                                                        int32_t board_id) const {
  const CharaDict* boards = GetMasterDataCharaDict(chara_id);
  if (!boards) return nullptr;
  const auto it = boards->find(board_id);
  return it == boards->end() ? nullptr : it->second;
}

// The result points into the holder's own table, so don't keep it across SetMasterData or
// ReleaseInstance.
const LMBMasterDataHolder::CharaDict* LMBMasterDataHolder::GetMasterDataCharaDict(
    int32_t chara_id) const {
  if (!_masterDataDic) return nullptr;
  const auto it = _masterDataDic->find(chara_id);
  return it == _masterDataDic->end() ? nullptr : &it->second;
}

const LMBMasterDataHolder::MasterDict& LMBMasterDataHolder::GetMasterDataDict() const {
  return _masterDataDic ? *_masterDataDic : EmptyDict();
}

std::vector<std::shared_ptr<const LMBMasterData>> LMBMasterDataHolder::GetMasterDataList() const {
  std::vector<std::shared_ptr<const LMBMasterData>> list;
  for (const auto& [chara, boards] : GetMasterDataDict()) {
    for (const auto& [board, row] : boards) list.push_back(row);
  }
  return list;
}

}  // namespace LumenBoard
