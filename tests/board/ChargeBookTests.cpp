// The scene's charges: the charge text each board request carries and where the charges go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/scene/ChargeBook.h"

namespace {

using namespace LumenBoard;

struct Charge {
  int32_t board, node, points;
};

TEST(ChargeBook, ChargeTextLeavesOutOnePair) {
  struct Case {
    std::vector<Charge> charges;
    int32_t skip_board, skip_node;
    std::string text;
  };
  const Case cases[] = {
      {{}, -1, -1, ""},
      {{{1, 5, 10}, {1, 7, 3}, {2, 3, 4}}, -1, -1, "|12,1,5:10,7:3||12,2,3:4|"},
      // Boards in the order of their first charge; a repeated node adds up.
      {{{2, 3, 4}, {1, 5, 6}, {2, 3, 1}}, -1, -1, "|12,2,3:5||12,1,5:6|"},
      // The node being released is not sent; the others are.
      {{{1, 5, 10}, {1, 7, 3}, {2, 5, 4}}, 1, 5, "|12,1,7:3||12,2,5:4|"},
      // A board left with no entry gives no piece.
      {{{1, 5, 10}, {2, 3, 4}}, 1, 5, "|12,2,3:4|"},
  };
  for (const Case& c : cases) {
    ChargeBook book;
    for (const Charge& ch : c.charges) book.AddNodeCharge(ch.board, ch.node, ch.points);
    EXPECT_EQ(book.makeChargeStr(12, c.skip_board, c.skip_node), c.text) << c.text;
  }
}

TEST(ChargeBook, ChargesMoveIntoTheHeldRecordsOnce) {
  LMBCharaDataHolder holder;
  auto record = std::make_shared<LumenBoardUserData>();
  (*record->_chargeDic)[5] = 2;
  holder.SetData(12, 1, record);
  ChargeBook book;
  book.AddNodeCharge(1, 5, 10);
  book.AddNodeCharge(1, 8, 1);
  book.AddNodeCharge(3, 4, 7);
  const ChargeTable shown = book.GetNodeChargeDic(1, *record->_chargeDic);
  EXPECT_EQ(shown.at(5), 12) << "the scene's charge plus the server's";
  EXPECT_EQ(shown.at(8), 1);
  EXPECT_EQ(book.GetCharge(1, 5), 10);

  book.ClearChargeData(12, holder);
  EXPECT_TRUE(book.IsEmpty());
  EXPECT_EQ(book.makeChargeStr(12, -1, -1), "") << "each charge is sent once";
  EXPECT_EQ(record->_chargeDic->at(5), 12);
  EXPECT_EQ(record->_chargeDic->at(8), 1);
  EXPECT_EQ(holder.GetData(12, 3), nullptr) << "a board without a held record keeps none";
  EXPECT_EQ(book.GetNodeChargeDic(1, *record->_chargeDic).at(5), 12)
      << "moved charges still count for the shown board";
}

}  // namespace
