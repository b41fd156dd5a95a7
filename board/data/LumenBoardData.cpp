/*
 * Turns the user's tab-separated unlock and point records into lookup tables. Each SetResponseStr
 * steps over the leading version, then reads its fields in their fixed order, reporting trouble
 * through the caller's status. IsUnlockEventBoard answers from the second flag set of the unlock
 * record.
 */
#include "board/data/LumenBoardData.h"

#include "data/board/BoardRecordText.h"
#include "data/user/UserDataSetBuild.h"
#include "foundation/record/Value.h"
#include "net/codec/ResStrParser.h"

namespace LumenBoard {

namespace {

// Reads the next field, or fails `status` with the parser's reason.
bool NextText(ResStrParser& parser, std::string& out, ReadStatus& status) {
  out = parser.GetValInc<std::string>();
  if (parser.status()) return true;
  status.Fail(parser.status().error());
  return false;
}

}  // namespace

void LumenBoardData::SetResponseStr(std::string_view text, ReadStatus& status) {
  ResStrParser parser;
  parser.ImportString(text);
  parser.GetValInc<int32_t>();
  std::string field;
  if (!NextText(parser, field, status)) return;
  // The field order decides which set is filled: node conditions come first, event boards second.
  _nodeUnlockFlagsDict = AnalizeFlagsStr(field, status);
  if (!NextText(parser, field, status)) return;
  _boardUnlockFlagsDict = AnalizeFlagsStr(field, status);
}

std::shared_ptr<GameLib::UserDataSet> LumenBoardData::Build(const Value& value) {
  return GameLib::BuildUserDataSet<LumenBoardData>(value, "LumenBoardData");
}

FlagSet LumenBoardData::AnalizeFlagsStr(std::string_view text, ReadStatus& status) {
  FlagSet flags;
  for (std::string_view piece : Flag::SplitPieces(text, '|')) {
    const std::size_t comma = piece.find(',');
    // A piece without a comma yields no index, and the test below then fails before it looks at
    // the block.
    const auto index =
        comma == std::string_view::npos ? std::nullopt : Flag::ParseIndex(piece.substr(0, comma));
    if (!index || !Flag::IsValidBlock(piece.substr(comma + 1))) {
      status.Fail("flag piece \"" + std::string(piece) + "\" is malformed");
      return flags;
    }
    flags[*index] = std::string(piece.substr(comma + 1));
  }
  return flags;
}

bool LumenBoardData::IsUnlockEventBoard(int32_t event_id, int32_t board_id) const {
  // The board number takes the last decimal digit: event 12, board 3 is flag 123. Flags of
  // different events stay apart only while board numbers are 0 to 9. The 64-bit sum keeps a large
  // event id from overflowing before the range test.
  const int64_t flag = int64_t{board_id} + int64_t{event_id} * 10;
  if (flag < 0 || flag > INT32_MAX) return false;
  return Flag::GetFlag(_boardUnlockFlagsDict, static_cast<int32_t>(flag));
}

void LumenBoardPointData::SetResponseStr(std::string_view text, ReadStatus& status) {
  ResStrParser parser;
  parser.ImportString(text);
  parser.GetValInc<int32_t>();
  std::string field;
  if (!NextText(parser, field, status)) return;
  // Whatever pieces come back are stored without a look at the status, so the caller has to check
  // it.
  for (const std::vector<int64_t>& piece : BoardRecordText::IntPieces(field, 2, status)) {
    (*_pointDict)[static_cast<int32_t>(piece[0])] = piece[1];
  }
}

std::shared_ptr<GameLib::UserDataSet> LumenBoardPointData::Build(const Value& value) {
  return GameLib::BuildUserDataSet<LumenBoardPointData>(value, "LumenBoardPointData");
}

}  // namespace LumenBoard
