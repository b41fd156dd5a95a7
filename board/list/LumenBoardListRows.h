#pragma once

// The rows of the board list: the header rows listed now (started, not past their listing end,
// event boards only once unlocked), each with the user's progress (a fresh board without a list
// row counts as new and untouched) and the standing of the user's card of the heroine.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <tsl/ordered_map.h>

#include "board/data/LMBMasterDataHolder.h"
#include "board/data/LumenBoardData.h"
#include "data/board/LumenBoardListData.h"

namespace LumenBoardList {

using Row = CreateListUnitData;
using RowTable = tsl::ordered_map<int32_t, tsl::ordered_map<int32_t, Row>>;
using CharaData = LumenBoard::LumenBoardListData::LMBoardOneBoardCharaData;

struct ListRows {
  RowTable _create_list_unit_data_all_dic;
  // In table order: heroine boards (to sort) and event boards.
  std::vector<Row> _chara_rows;
  std::vector<Row> _event_rows;
};

// The card values of the user's first card of a heroine, or none without a card.
using CardLookup = std::function<std::optional<CharaData>(int32_t chara_id)>;

ListRows BuildListRows(const std::vector<std::shared_ptr<const LumenBoard::LMBMasterData>>& masters,
                       const LumenBoard::LumenBoardData* unlock,
                       const LumenBoard::LumenBoardListData* list, const CardLookup& cards,
                       DateTime now);

}  // namespace LumenBoardList
