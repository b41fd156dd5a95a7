/*
 * Keeps the user's board progress in a two-level map, by heroine id and then board number.
 * SetResponseStr reads an expiry time and the rows from a response text; the lookups then serve
 * the rows, and IsValid compares the game clock with that time.
 */
#include "data/board/LumenBoardListData.h"

#include "data/board/BoardRecordText.h"
#include "data/user/UserDataSetBuild.h"
#include "foundation/record/Value.h"
#include "foundation/time/TimeManager.h"
#include "net/codec/ResStrParser.h"

namespace LumenBoard {

std::shared_ptr<LumenBoardListData::LMBoardOneBoardUserData>
LumenBoardListData::LMBOneCharaBoardData::Get(int32_t board_number) const {
  const auto it = _oneCharaDict.find(board_number);
  return it == _oneCharaDict.end() ? nullptr : it->second;
}

void LumenBoardListData::LMBOneCharaBoardData::Set(int32_t board_number,
                                                   std::shared_ptr<LMBoardOneBoardUserData> row) {
  _oneCharaDict[board_number] = std::move(row);
}

void LumenBoardListData::SetResponseStr(std::string_view text, ReadStatus& status) {
  ResStrParser parser;
  parser.ImportString(text);
  // The leading integer is read and dropped to reach the date behind it.
  parser.GetValInc<int32_t>();
  const DateTime valid = parser.GetValInc<DateTime>();
  // Checked before anything is stored, so a bad start leaves the old time and rows.
  if (!parser.status()) {
    status.Fail(parser.status().error());
    return;
  }
  _validTime = valid;
  const std::string rows = parser.GetValInc<std::string>();
  if (!parser.status()) {
    status.Fail(parser.status().error());
    return;
  }
  // Asking for 5 integers makes the indexes 0 to 4 valid. The piece "12,3,1,40,7" is heroine 12,
  // board 3, new flag 1, 40 items and 7 released nodes. Rows ahead of a bad piece are still
  // stored.
  for (const std::vector<int64_t>& piece : BoardRecordText::IntPieces(rows, 5, status)) {
    auto row = std::make_shared<LMBoardOneBoardUserData>();
    row->_newFlag = static_cast<int32_t>(piece[2]);
    row->_getItemNum = static_cast<int32_t>(piece[3]);
    row->_nodeReleaseNum = static_cast<int32_t>(piece[4]);
    // Creates the heroine's entry when needed and replaces the row of a known board with a new
    // object. Boards the text does not name stay, since nothing is cleared.
    _boardDataDict[static_cast<int32_t>(piece[0])].Set(static_cast<int32_t>(piece[1]),
                                                       std::move(row));
  }
}

std::shared_ptr<GameLib::UserDataSet> LumenBoardListData::Build(const Value& value) {
  return GameLib::BuildUserDataSet<LumenBoardListData>(value, "LumenBoardListData");
}

std::shared_ptr<LumenBoardListData::LMBoardOneBoardUserData> LumenBoardListData::GetBoardUserData(
    int32_t chara_id, int32_t board_id) const {
  const auto it = _boardDataDict.find(chara_id);
  // An unknown heroine and an unknown board both give null.
  return it == _boardDataDict.end() ? nullptr : it->second.Get(board_id);
}

bool LumenBoardListData::IsValid() const {
  // The exact expiry moment still counts as valid.
  return !(TimeManager::GetNowDateTime() > _validTime);
}

}  // namespace LumenBoard
