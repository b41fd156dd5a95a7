/*
 * Fills a board header from one table row, column by column. The small readers share one status: a
 * missing or null required column fails it and yields zero, an empty text or a default date, and
 * the constructor goes on to the next column. The caller must therefore check the status before
 * relying on the object.
 */
#include "data/board/LMBMasterData.h"

#include <charconv>

#include "foundation/common/Common.h"
#include "foundation/time/TimeManager.h"

namespace LumenBoard {

namespace {

const Value* Required(const Dict& row, std::string_view key, ReadStatus& status) {
  const Value* v = row.Find(key);
  if (!v || v->IsNull()) {
    status.Fail(std::string(key) + ": missing");
    return nullptr;
  }
  return v;
}

bool ParseInt(std::string_view text, int32_t& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // The whole text must be used. For "12a" the parse stops at the letter and this returns false,
  // although out already holds 12.
  return ec == std::errc() && ptr == end && !text.empty();
}

int32_t Int(const Dict& row, std::string_view key, ReadStatus& status) {
  const Value* v = Required(row, key, status);
  if (!v) return 0;
  int32_t out = 0;
  if (!ParseInt(v->ToText(), out)) status.Fail(std::string(key) + ": not an integer");
  return out;
}

DateTime Date(const Dict& row, std::string_view key, ReadStatus& status) {
  const Value* v = Required(row, key, status);
  if (!v) return DateTime();
  const auto time = TimeManager::TryString2DateTime(v->ToText());
  if (!time) status.Fail(std::string(key) + ": not a date-time");
  return time.value_or(DateTime());
}

// Only absence or null fails; an empty text is accepted.
std::string Text(const Dict& row, std::string_view key, ReadStatus& status) {
  const Value* v = Required(row, key, status);
  return v ? v->ToText() : std::string();
}

std::vector<std::string> Pieces(const std::string& text) {
  // Answered before splitting, so an empty column means no entries and no empty piece reaches the
  // integer parse.
  if (text.empty()) return {};
  return Common::SplitText(text, ",");
}

}  // namespace

LMBMasterData::LMBMasterData(const Dict& row, ReadStatus& status) {
  _charaId = Int(row, "chara_id", status);
  _boardNumber = Int(row, "board_number", status);
  _pose = Int(row, "pose", status);
  _costume = Int(row, "costume", status);
  _title = Text(row, "title", status);
  // Optional: an absent or null column leaves the member without a value and does not fail the
  // row.
  if (const Value* lecture = row.Find("lecture"); lecture && !lecture->IsNull()) {
    _lecture = lecture->ToText();
  }
  _startTime = Date(row, "start_date", status);
  _endTime = Date(row, "end_date", status);
  // Needs the end date read just above. An end in 2030 sets the limit; one in 2031 does not.
  _isLimit = _endTime.Year() < UNLIMITED_YEAR;
  _endDrawListTime = Date(row, "end_draw_list_date", status);
  _specialItemId = Int(row, "special_item_id", status);
  // Only an absent column keeps the default item; one that is present but null goes through Int
  // and fails.
  if (row.Find("special_item_id_2")) _specialItemId_2 = Int(row, "special_item_id_2", status);
  _bgId = Int(row, "bg_id", status);
  _boardType = Int(row, "board_type", status);
  _pointId = Int(row, "point_id", status);
  _scenarioIdList = Pieces(Text(row, "scenario_ids", status));
  for (const std::string& piece : Pieces(Text(row, "chara_ids", status))) {
    int32_t id = 0;
    if (!ParseInt(piece, id)) status.Fail("chara_ids: \"" + piece + "\" is not an integer");
    // Added even when the parse failed, so the list keeps one entry for each piece.
    _charaIconIds.push_back(id);
  }
  _specialItemNum = Int(row, "item_num", status);
  _nodeNum = Int(row, "node_num", status);
}

}  // namespace LumenBoard
