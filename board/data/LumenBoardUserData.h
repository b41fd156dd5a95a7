#pragma once

// The board scene's user record of one board, read from the responses' "board_data", and the
// per-visit cache of those records.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <tsl/ordered_map.h>

#include "data/flags/Flag.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

namespace LumenBoard {

// The read state of one board scenario.
struct UserAdvData {
  UserAdvData() = default;
  UserAdvData(int64_t adv_id, bool read) : _advId(adv_id), _readFlg(read) {}
  // "adv_id" and "read_flg" (nonzero = read); a value that does not read fails `status`.
  UserAdvData(const Dict& row, ReadStatus& status);

  int64_t _advId = 0;
  bool _readFlg = false;
};

// Node id -> points; shared between the cached record and the scene that shows its board.
using ChargeTable = tsl::ordered_map<int32_t, int32_t>;

struct LMBUserBoardData {
  int32_t _itemNum = 0;
};

struct LumenBoardUserData {
  // "version<TAB>node flags (joined by ",")<TAB>items got<TAB>adv,read|...<TAB>node,charge|...".
  // Every field is required; a missing one or a bad piece fails `status` and gives none.
  static std::shared_ptr<LumenBoardUserData> Parse(std::string_view text, ReadStatus& status);

  // The node flag strings, keyed 0, 1, 2 ... in the order received: one flag set.
  FlagSet _charaBoardNodeFlagDic;
  std::shared_ptr<ChargeTable> _chargeDic = std::make_shared<ChargeTable>();
  tsl::ordered_map<int64_t, UserAdvData> _userAdvData;
  LMBUserBoardData _userBoardData;
};

// The board records of this visit: heroine id -> board number -> record.
class LMBCharaDataHolder {
 public:
  static LMBCharaDataHolder* GetInstance();
  static void ReleaseInstance();

  // Null drops the record.
  void SetData(int32_t chara_id, int32_t board_number, std::shared_ptr<LumenBoardUserData> data);
  std::shared_ptr<LumenBoardUserData> GetData(int32_t chara_id, int32_t board_number) const;

 private:
  tsl::ordered_map<int32_t, tsl::ordered_map<int32_t, std::shared_ptr<LumenBoardUserData>>>
      _flagData;
};

// A board header as the heroine's scenario tab receives it ("board_header_data").
struct LMBoardHeaderData {
  // "chara_id", "board_number" and "scenario_ids" are required.
  LMBoardHeaderData(const Dict& entry, ReadStatus& status);

  int32_t _chara_id = 0;
  int32_t _board_number = 0;
  int32_t _item_num = 0;
  int32_t _node_num = 0;
  int32_t _node_now = -1;
  std::vector<std::string> _scenario_ids;
  std::vector<std::string> _chara_ids;
};

}  // namespace LumenBoard
