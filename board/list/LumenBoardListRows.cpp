/*
 * Turns the header masters into the rows that the list shows. One pass keeps the listed masters
 * and fills a table keyed by heroine and board; a second pass copies that table into the heroine
 * and event vectors. The copies share their user and card data with the table through pointers.
 */
#include "board/list/LumenBoardListRows.h"

namespace LumenBoardList {

namespace {

bool IsListed(const LumenBoard::LMBMasterData& row, const LumenBoard::LumenBoardData* unlock,
              DateTime now) {
  // Both ends count as inside: a board is still listed at the exact moment of its listing end.
  if (row._endDrawListTime < now || now < row._startTime) return false;
  if (!row.IsEventBoard()) return true;
  return unlock && unlock->IsUnlockEventBoard(row._charaId, row._boardNumber);
}

}  // namespace

ListRows BuildListRows(const std::vector<std::shared_ptr<const LumenBoard::LMBMasterData>>& masters,
                       const LumenBoard::LumenBoardData* unlock,
                       const LumenBoard::LumenBoardListData* list, const CardLookup& cards,
                       DateTime now) {
  ListRows rows;
  for (const auto& master : masters) {
    if (!master || !IsListed(*master, unlock, now)) continue;
    // A repeated heroine and board pair overwrites its row here, so the second pass lists it once.
    Row& row = rows._create_list_unit_data_all_dic[master->_charaId][master->_boardNumber];
    row._master_data = master;
    auto user = list ? list->GetBoardUserData(master->_charaId, master->_boardNumber) : nullptr;
    if (!user) {
      user = std::make_shared<LumenBoard::LumenBoardListData::LMBoardOneBoardUserData>();
      user->_newFlag = 1;
    }
    row._userData = user;
    auto chara = std::make_shared<CharaData>();
    if (const auto card = cards ? cards(master->_charaId) : std::nullopt) {
      *chara = *card;
      chara->_hasCharacter = true;
    }
    row._chara_data = chara;
  }
  // Rows come out grouped by heroine: masters of heroines 5, 3, 5 give both boards of 5, then that
  // of 3.
  for (const auto& [chara, boards] : rows._create_list_unit_data_all_dic) {
    for (const auto& [board, row] : boards) {
      (row._master_data->IsEventBoard() ? rows._event_rows : rows._chara_rows).push_back(row);
    }
  }
  return rows;
}

}  // namespace LumenBoardList
