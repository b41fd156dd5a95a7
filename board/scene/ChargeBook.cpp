/*
 * Collects charges per board and node until they are written into the heroine's board records.
 * Amounts are added up by AddNodeCharge, read back singly or merged with an earlier table, and
 * turned into text by makeChargeStr. ClearChargeData empties the book, so that text must be made
 * before it.
 */
#include "board/scene/ChargeBook.h"

namespace LumenBoard {

void ChargeBook::AddNodeCharge(int32_t board_number, int32_t node_id, int32_t charge) {
  _chargeDic[board_number][node_id] += charge;
}

int32_t ChargeBook::GetCharge(int32_t board_number, int32_t node_id) const {
  const auto board = _chargeDic.find(board_number);
  if (board == _chargeDic.end()) return 0;
  const auto node = board->second.find(node_id);
  return node == board->second.end() ? 0 : node->second;
}

ChargeTable ChargeBook::GetNodeChargeDic(int32_t board_number, const ChargeTable& prev) const {
  ChargeTable table;
  if (const auto board = _chargeDic.find(board_number); board != _chargeDic.end()) {
    table = board->second;
  }
  // Shared nodes are summed: 2:5 in the book and 2:3 in `prev` give 2:8, and a node found in only
  // one table keeps its amount.
  for (const auto& [node, charge] : prev) table[node] += charge;
  return table;
}

// Heroine 5 with board 1 and node 10 charged by 30 gives "|5,1,10:30|"; each further board adds
// its own block between bars.
std::string ChargeBook::makeChargeStr(int32_t chara_id, int32_t skip_board,
                                      int32_t skip_node) const {
  std::string text;
  for (const auto& [board, nodes] : _chargeDic) {
    std::string entries;
    for (const auto& [node, charge] : nodes) {
      if (board == skip_board && node == skip_node) continue;
      entries += "," + std::to_string(node) + ":" + std::to_string(charge);
    }
    // A board whose only node is the skipped one leaves no block.
    if (entries.empty()) continue;
    text += "|" + std::to_string(chara_id) + "," + std::to_string(board) + entries + "|";
  }
  return text;
}

void ChargeBook::ClearChargeData(int32_t chara_id, LMBCharaDataHolder& holder) {
  for (const auto& [board, nodes] : _chargeDic) {
    const auto record = holder.GetData(chara_id, board);
    if (!record) continue;
    for (const auto& [node, charge] : nodes) (*record->_chargeDic)[node] += charge;
  }
  _chargeDic.clear();
}

}  // namespace LumenBoard
