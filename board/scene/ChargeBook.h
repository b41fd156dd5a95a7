#pragma once

// The charges a board scene made and has not sent yet: board number -> node id -> points, in
// the order of the first charge. Each board request carries them once as "charge_info" and
// then moves them into the held board records, where they count until the server's answer
// replaces the record.

#include <cstdint>
#include <string>

#include <tsl/ordered_map.h>

#include "board/data/LumenBoardUserData.h"

namespace LumenBoard {

class ChargeBook {
 public:
  void AddNodeCharge(int32_t board_number, int32_t node_id, int32_t charge);
  // This scene's charge on the node.
  int32_t GetCharge(int32_t board_number, int32_t node_id) const;
  // A copy of the board's charges with the server's held ones added.
  ChargeTable GetNodeChargeDic(int32_t board_number, const ChargeTable& prev) const;
  // "|chara,board,node:charge,node:charge|" per board with charges; the pair
  // (skip_board, skip_node) is left out (-1, -1 leaves nothing out).
  std::string makeChargeStr(int32_t chara_id, int32_t skip_board, int32_t skip_node) const;
  // Adds every charge into the held record of (chara, board), when there is one, and empties
  // the book.
  void ClearChargeData(int32_t chara_id, LMBCharaDataHolder& holder);
  bool IsEmpty() const { return _chargeDic.empty(); }

 private:
  tsl::ordered_map<int32_t, ChargeTable> _chargeDic;
};

}  // namespace LumenBoard
