/*
 * Parses one board's user record and caches such records by heroine and board number for the
 * length of a visit. Parse builds a LumenBoardUserData from the response text, SetData files it
 * and GetData hands out the same shared object, so a change made through one holder of it is seen
 * by the others. The row constructors for scenario read states and board headers report problems
 * through a status and still leave an object behind, so their callers must check that status.
 */
#include "board/data/LumenBoardUserData.h"

#include "data/board/BoardRecordText.h"
#include "foundation/common/Common.h"
#include "net/codec/CastMethod.h"
#include "net/codec/ResStrParser.h"

namespace LumenBoard {

namespace {

// A missing key fails the status but still returns a value, so the constructor runs on and the
// status carries the failure.
int32_t RequiredInt(const Dict& row, std::string_view key, ReadStatus& status) {
  if (!row.Find(key)) status.Fail(std::string(key) + ": missing");
  return CastMethod::GetInt(row, key, 0, status);
}

std::vector<std::string> Pieces(const Dict& row, std::string_view key) {
  const Value* v = row.Find(key);
  return v ? Common::SplitText(v->ToText(), ",") : std::vector<std::string>{};
}

std::unique_ptr<LMBCharaDataHolder>& CharaSlot() {
  static std::unique_ptr<LMBCharaDataHolder> holder;
  return holder;
}

}  // namespace

UserAdvData::UserAdvData(const Dict& row, ReadStatus& status) {
  // Checked here and not through RequiredInt because the scenario id is 64 bits wide.
  if (!row.Find("adv_id")) status.Fail("adv_id: missing");
  _advId = CastMethod::GetLong(row, "adv_id", 0, status);
  _readFlg = RequiredInt(row, "read_flg", status) != 0;
}

std::shared_ptr<LumenBoardUserData> LumenBoardUserData::Parse(std::string_view text,
                                                              ReadStatus& status) {
  ResStrParser parser;
  parser.ImportString(text);
  parser.GetValInc<int32_t>();
  const std::string flags = parser.GetValInc<std::string>();
  const int32_t items = parser.GetValInc<int32_t>();
  const std::string advs = parser.GetValInc<std::string>();
  const std::string charges = parser.GetValInc<std::string>();
  // One check after the last read covers all the fields, before any value is used.
  if (!parser.status()) {
    status.Fail("board_data: " + parser.status().error());
    return nullptr;
  }
  auto data = std::make_shared<LumenBoardUserData>();
  int32_t key = 0;
  // Blocks carry no index of their own here; position gives the key, so the first is 0 and the
  // second 1.
  for (std::string_view block : Flag::SplitPieces(flags, ',')) {
    if (!Flag::IsValidBlock(block)) {
      status.Fail("board_data: node flags \"" + std::string(block) + "\" are malformed");
      return nullptr;
    }
    data->_charaBoardNodeFlagDic[key++] = std::string(block);
  }
  data->_userBoardData._itemNum = items;
  for (const auto& piece : BoardRecordText::IntPieces(advs, 2, status)) {
    data->_userAdvData[piece[0]] = UserAdvData(piece[0], piece[1] != 0);
  }
  for (const auto& piece : BoardRecordText::IntPieces(charges, 2, status)) {
    (*data->_chargeDic)[static_cast<int32_t>(piece[0])] = static_cast<int32_t>(piece[1]);
  }
  // Catches bad pieces from both lists above. A status that had already failed before the call
  // gives null as well.
  if (!status) return nullptr;
  return data;
}

LMBCharaDataHolder* LMBCharaDataHolder::GetInstance() {
  if (!CharaSlot()) CharaSlot() = std::make_unique<LMBCharaDataHolder>();
  return CharaSlot().get();
}

// Drops the cache's hold only; a scene that still has a record's shared_ptr keeps it alive.
void LMBCharaDataHolder::ReleaseInstance() {
  CharaSlot().reset();
}

void LMBCharaDataHolder::SetData(int32_t chara_id, int32_t board_number,
                                 std::shared_ptr<LumenBoardUserData> data) {
  // A null record stays in the map as a null entry, which GetData returns just like an absent one.
  _flagData[chara_id][board_number] = std::move(data);
}

std::shared_ptr<LumenBoardUserData> LMBCharaDataHolder::GetData(int32_t chara_id,
                                                                int32_t board_number) const {
  const auto chara = _flagData.find(chara_id);
  if (chara == _flagData.end()) return nullptr;
  const auto board = chara->second.find(board_number);
  return board == chara->second.end() ? nullptr : board->second;
}

LMBoardHeaderData::LMBoardHeaderData(const Dict& entry, ReadStatus& status) {
  _chara_id = RequiredInt(entry, "chara_id", status);
  _board_number = RequiredInt(entry, "board_number", status);
  PITCH_CAST_FIELDS(GetInt, entry, status, _item_num, _node_num);
  // The default of -1 keeps an absent "node_now" apart from a received 0.
  _node_now = CastMethod::GetInt(entry, "node_now", -1, status);
  if (!entry.Find("scenario_ids")) status.Fail("scenario_ids: missing");
  _scenario_ids = Pieces(entry, "scenario_ids");
  // Nothing reads the icon list; the secretary's key stands in when it is absent.
  _chara_ids =
      entry.Find("chara_ids") ? Pieces(entry, "chara_ids") : std::vector<std::string>{"00010000"};
}

}  // namespace LumenBoard
