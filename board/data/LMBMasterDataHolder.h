#pragma once

// The board header master, read once per visit of the board scenes: heroine id -> board
// number -> header. Released when the user leaves the board feature.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <tsl/ordered_map.h>

#include "data/board/LMBMasterData.h"

namespace LumenBoard {

class LMBMasterDataHolder {
 public:
  static constexpr const char* LMB_MASTER_DATA = "db/lmboard_header3_data_m.dat";
  using CharaDict = tsl::ordered_map<int32_t, std::shared_ptr<const LMBMasterData>>;
  using MasterDict = tsl::ordered_map<int32_t, CharaDict>;

  static LMBMasterDataHolder* GetInstance();
  static void ReleaseInstance();

  // Reads the file once per holder: a missing file gives an empty table, a bad row ends the
  // read (logged) with the rows before it kept.
  void ReadLumenBoardMasterData();
  // The rows of a table already read (tests, and callers that hold a table of their own).
  void SetMasterData(const Dict& table);

  std::shared_ptr<const LMBMasterData> GetMasterData(int32_t chara_id, int32_t board_id) const;
  const CharaDict* GetMasterDataCharaDict(int32_t chara_id) const;
  const MasterDict& GetMasterDataDict() const;
  std::vector<std::shared_ptr<const LMBMasterData>> GetMasterDataList() const;
  bool IsRead() const { return _masterDataDic.has_value(); }

 private:
  std::optional<MasterDict> _masterDataDic;
};

}  // namespace LumenBoard
