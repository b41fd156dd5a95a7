// Which header rows the board list shows, and what each row carries.
#include <gtest/gtest.h>

#include "board/list/LumenBoardListRows.h"
#include "foundation/time/TimeManager.h"

namespace {

using namespace LumenBoardList;
using LumenBoard::LMBMasterData;

// Builds board masters in memory and checks what BuildListRows makes of them at one fixed moment.
// The first test looks at which rows appear, judged by start and end time and, for boards of type
// 1, by an unlock flag. The second passes a server list text and a card lookup into the same call
// and checks the values that land on the rows. The times are plain strings, so the result does not
// depend on the clock.
std::shared_ptr<const LMBMasterData> Master(int32_t chara, int32_t board, const char* start,
                                            const char* end_list, int32_t type = 0) {
  auto row = std::make_shared<LMBMasterData>();
  row->_charaId = chara;
  row->_boardNumber = board;
  row->_startTime = TimeManager::String2DateTime(start);
  row->_endDrawListTime = TimeManager::String2DateTime(end_list);
  row->_boardType = type;
  return row;
}

TEST(BoardListRows, ListingWindowAndEventBoards) {
  const DateTime now = TimeManager::String2DateTime("2026-03-01 12:00:00");
  const std::vector<std::shared_ptr<const LMBMasterData>> masters = {
      Master(3001, 1, "2026-01-01 00:00:00", "2026-12-31 00:00:00"),
      Master(3001, 2, "2026-03-01 12:00:00", "2026-12-31 00:00:00"),  // starts now
      Master(3001, 3, "2026-03-01 12:00:01", "2026-12-31 00:00:00"),  // not yet
      Master(3002, 1, "2026-01-01 00:00:00", "2026-03-01 11:59:59"),  // ended
      Master(3002, 2, "2026-01-01 00:00:00", "2026-03-01 12:00:00"),  // ends now
      Master(92345, 1, "2026-01-01 00:00:00", "2026-12-31 00:00:00", 1),
      Master(92345, 2, "2026-01-01 00:00:00", "2026-12-31 00:00:00", 1),
  };
  LumenBoard::LumenBoardData unlock;
  // The flag number is the board number plus ten times the chara: 2 + 10 * 92345 = 923452. Board 1
  // of the same chara would need 923451, so it stays unlisted.
  Flag::SetFlag(unlock._boardUnlockFlagsDict, 2 + 10 * 92345, true);
  const ListRows rows = BuildListRows(masters, &unlock, nullptr, {}, now);
  std::vector<std::pair<int32_t, int32_t>> chara, event;
  for (const Row& r : rows._chara_rows)
    chara.emplace_back(r._master_data->_charaId, r._master_data->_boardNumber);
  for (const Row& r : rows._event_rows)
    event.emplace_back(r._master_data->_charaId, r._master_data->_boardNumber);
  // Both ends of the window count as inside: 3001/2 starts exactly at noon and 3002/2 ends exactly
  // then. One second off drops a row, as for 3001/3 and 3002/1.
  EXPECT_EQ(chara, (std::vector<std::pair<int32_t, int32_t>>{{3001, 1}, {3001, 2}, {3002, 2}}));
  EXPECT_EQ(event, (std::vector<std::pair<int32_t, int32_t>>{{92345, 2}}))
      << "an event board is listed only once its flag is set";
  EXPECT_TRUE(BuildListRows(masters, nullptr, nullptr, {}, now)._event_rows.empty());
}

TEST(BoardListRows, ProgressAndCardValues) {
  const DateTime now = TimeManager::String2DateTime("2026-03-01 12:00:00");
  const std::vector<std::shared_ptr<const LMBMasterData>> masters = {
      Master(3001, 1, "2026-01-01 00:00:00", "2026-12-31 00:00:00"),
      Master(3002, 1, "2026-01-01 00:00:00", "2026-12-31 00:00:00"),
  };
  LumenBoard::LumenBoardListData list;
  ReadStatus status;
  // The last tab field is the board's row: chara 3001, board 1, new flag 0, 2 items taken, 7 nodes
  // released, as the checks below read it back.
  list.SetResponseStr("1\t999999999\t3001,1,0,2,7", status);
  ASSERT_TRUE(status) << status.error();
  const CardLookup cards = [](int32_t chara) -> std::optional<CharaData> {
    if (chara != 3001) return std::nullopt;
    return CharaData{40, 1, 5, false};
  };
  const ListRows rows = BuildListRows(masters, nullptr, &list, cards, now);
  ASSERT_EQ(rows._chara_rows.size(), 2u);
  const Row& owned = rows._chara_rows[0];
  EXPECT_EQ(owned._userData->_nodeReleaseNum, 7);
  EXPECT_EQ(owned._userData->_getItemNum, 2);
  EXPECT_EQ(owned._userData->_newFlag, 0);
  EXPECT_TRUE(owned._chara_data->_hasCharacter);
  EXPECT_EQ(owned._chara_data->_favor, 40);
  EXPECT_EQ(owned._chara_data->_rarity, 5);
  const Row& fresh = rows._chara_rows[1];
  EXPECT_EQ(fresh._userData->_newFlag, 1) << "a board without a list row is new and untouched";
  EXPECT_EQ(fresh._userData->_nodeReleaseNum, 0);
  EXPECT_FALSE(fresh._chara_data->_hasCharacter);
  // A chara without a card gets rarity -1, so 0 must not be used to test for a missing card.
  EXPECT_EQ(fresh._chara_data->_rarity, -1);
}

}  // namespace
