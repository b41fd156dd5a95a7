/*
 * Turns the server's state of a user's scout sets into maps of records keyed by set id, one map
 * per kind. Two input forms are read: a dictionary of named blocks, and one text cut at three
 * separators. Each form has its own FileRecords overload, which builds a record with a fresh
 * ReadStatus and stores it only when that status has not failed. The getters hand out shared
 * pointers to the stored records, so a change made through one is seen by the other holders.
 */
#include "scout/menu/data/GachaResponseData.h"

#include <vector>

#include "engine/io/Log.h"
#include "foundation/record/NumberText.h"
#include "foundation/time/TimeManager.h"
#include "net/codec/CastMethod.h"

namespace Gacha {

namespace {

// The pieces of `text` at `sep`, empty ones kept (a field may be empty).
std::vector<std::string_view> Pieces(std::string_view text, char sep) {
  // The views point into the caller's text, which must outlive them. At least one piece comes
  // back: "" gives one empty piece, and "a$$b" at '$' gives "a", "" and "b".
  std::vector<std::string_view> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(sep, start);
    // For the last piece `end` is npos, and substr cuts the oversized length down to what is left.
    out.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return out;
    start = end + 1;
  }
}

// Positional fields of one record text; a missing or non-decimal field fails the status.
class Fields {
 public:
  // A short record fails the status without throwing, so a record constructor reads on and
  // FileRecords drops the result afterwards. Extra fields are accepted.
  Fields(std::string_view record, char sep, std::size_t needed, ReadStatus& status)
      : _fields(Pieces(record, sep)), _status(status) {
    if (_fields.size() < needed) {
      _status.Fail("record \"" + std::string(record) + "\" has " + std::to_string(_fields.size()) +
                   " fields, needs " + std::to_string(needed));
    }
  }
  std::size_t size() const { return _fields.size(); }
  std::string_view Text(std::size_t i) const { return i < _fields.size() ? _fields[i] : ""; }
  int32_t Int(std::size_t i) const {
    // No failure is added here: the constructor has already reported a short record, and a field
    // beyond `needed` is optional, to be tested with size().
    if (i >= _fields.size()) return 0;
    const std::optional<int32_t> value = NumberText::ParseInt32(_fields[i]);
    if (!value)
      _status.Fail("field " + std::to_string(i + 1) + " \"" + std::string(_fields[i]) +
                   "\" is not a number");
    return value.value_or(0);
  }

 private:
  std::vector<std::string_view> _fields;
  // Being a reference, it lets the const Int() report a failure; the status must outlive this
  // object.
  ReadStatus& _status;
};

// The dictionary's own keys play no part: a record is filed under the set id it carries. A missing
// block is logged and leaves `into` as it was, so the other blocks still load.
template <class Record>
void FileRecords(const Value& state, std::string_view key,
                 std::map<int32_t, std::shared_ptr<Record>>& into) {
  const Value* block = state.Find(key);
  const Dict* records = block ? block->TryGetDict() : nullptr;
  if (!records) {
    engine::LogError("scout state: \"" + std::string(key) + "\" missing");
    return;
  }
  for (const auto& [unused, value] : *records) {
    // A new status per record keeps one failure from rejecting the records after it.
    ReadStatus status;
    auto record = std::make_shared<Record>(value, status);
    if (!status) {
      engine::LogError("scout state: \"" + std::string(key) +
                       "\" record skipped: " + status.error());
      continue;
    }
    // emplace does not overwrite, so the first record of a repeated set id stays and the later one
    // is dropped.
    if (!into.emplace(record->_set_id, record).second) {
      engine::LogError("scout state: \"" + std::string(key) + "\" repeats set " +
                       std::to_string(record->_set_id));
    }
  }
}

// The text form of the same filing, with `what` used only in the log. An empty block or a trailing
// separator yields an empty piece, which is passed over without a log.
template <class Record>
void FileRecords(std::string_view block, const char* what, char record_sep, char field_sep,
                 std::map<int32_t, std::shared_ptr<Record>>& into) {
  for (std::string_view text : Pieces(block, record_sep)) {
    if (text.empty()) continue;
    ReadStatus status;
    auto record = std::make_shared<Record>(text, field_sep, status);
    if (!status) {
      engine::LogError(std::string("scout state: ") + what + " record skipped: " + status.error());
      continue;
    }
    if (!into.emplace(record->_set_id, record).second) {
      engine::LogError(std::string("scout state: ") + what + " record repeats set " +
                       std::to_string(record->_set_id));
    }
  }
}

// Null means the user has no record for that set.
template <class Record>
std::shared_ptr<Record> Lookup(const std::map<int32_t, std::shared_ptr<Record>>& dic,
                               int32_t set_id) {
  const auto it = dic.find(set_id);
  return it == dic.end() ? nullptr : it->second;
}

}  // namespace

NormalScoutResponseData::NormalScoutResponseData(const Value& record, ReadStatus& status) {
  const Dict* d = record.TryGetDict();
  if (!d) return;
  _set_id = CastMethod::GetInt(*d, "set_id", 0, status);
  _count = CastMethod::GetInt(*d, "count", 0, status);
  _is_open = CastMethod::GetInt(*d, "is_open", 0, status);
}

NormalScoutResponseData::NormalScoutResponseData(std::string_view record, char field_sep,
                                                 ReadStatus& status) {
  if (record.empty()) return;
  const Fields f(record, field_sep, 3, status);
  _set_id = f.Int(0);
  _count = f.Int(1);
  _is_open = f.Int(2);
  // With '$' as separator, "12$3$1" gives set 12, count 3, open 1 and no time limit, and "12$3$1$"
  // gives the same because its fourth field is empty. A filled fourth field that is not a number
  // fails the status, so the whole record is dropped.
  if (f.size() >= 4 && !f.Text(3).empty()) {
    _end_time = TimeManager::ConvToDatetimeFromSquadSec(f.Int(3));
    _is_use_time_limit = true;
  }
}

AokawaResponseData::AokawaResponseData(const Value& record, ReadStatus& status) {
  const Dict* d = record.TryGetDict();
  if (!d) return;
  _set_id = CastMethod::GetInt(*d, "set_id", 0, status);
  _count = CastMethod::GetInt(*d, "count", 0, status);
  _object_str = CastMethod::GetString(*d, "object_str", "", status);
  _token = CastMethod::GetString(*d, "token", "", status);
  _is_open = CastMethod::GetInt(*d, "is_open", 0, status);
}

AokawaResponseData::AokawaResponseData(std::string_view record, char field_sep,
                                       ReadStatus& status) {
  if (record.empty()) return;
  // is_open comes after object_str here, at index 3, and _token keeps its empty default.
  const Fields f(record, field_sep, 4, status);
  _set_id = f.Int(0);
  _count = f.Int(1);
  _object_str = std::string(f.Text(2));
  _is_open = f.Int(3);
}

BoxResponseData::BoxResponseData(const Value& record, ReadStatus& status) {
  const Dict* d = record.TryGetDict();
  if (!d) return;
  const auto i = [&](std::string_view key) { return CastMethod::GetInt(*d, key, 0, status); };
  _set_id = i("set_id");
  _total_num = i("total_num");
  _left_num = i("left_num");
  _box_token = CastMethod::GetString(*d, "box_token", "", status);
  _reset_flag = CastMethod::GetBoolean(*d, "reset_flag", false, status);
  _reset_num = i("reset_num");
  _step = i("step");
  _next_set_id = i("next_set_id");
  _is_open = i("is_open");
  _is_last_step = i("is_last_step");
}

BoxResponseData::BoxResponseData(std::string_view record, char field_sep, ReadStatus& status) {
  if (record.empty()) return;
  // All nine fields are required. With '$', "9001$100$40$1$2$3$9002$1$0" gives _left_num 40,
  // _reset_flag true, _reset_num 2, _step 3, _next_set_id 9002 and _is_last_step 0.
  const Fields f(record, field_sep, 9, status);
  _set_id = f.Int(0);
  _total_num = f.Int(1);
  _left_num = f.Int(2);
  _reset_flag = f.Int(3) > 0;
  _reset_num = f.Int(4);
  _step = f.Int(5);
  _next_set_id = f.Int(6);
  _is_open = f.Int(7);
  _is_last_step = f.Int(8);
}

GachaResponseData::GachaResponseData(const Value& state) {
  if (state.IsNull()) return;
  FileRecords(state, "normal_scout_ary", _normal_scout_response_data_dic);
  FileRecords(state, "aokawa_scout_ary", _aokawa_response_data_dic);
  FileRecords(state, "box_scout_ary", _box_response_data_dic);
}

GachaResponseData::GachaResponseData(std::string_view state, char block_sep, char record_sep,
                                     char field_sep) {
  if (state.empty()) return;
  // With the separators '\t', '\r' and '$', "12$3$1\r13$0$1\t\t" gives two normal records, sets 12
  // and 13, and empty Aokawa and box blocks.
  const std::vector<std::string_view> blocks = Pieces(state, block_sep);
  // A short state is logged but still read: block() returns "" for an absent block, which files
  // nothing, and the blocks that did come are kept.
  if (blocks.size() < 3) {
    engine::LogError("scout state has " + std::to_string(blocks.size()) + " blocks, needs 3");
  }
  const auto block = [&](std::size_t i) { return i < blocks.size() ? blocks[i] : ""; };
  FileRecords(block(0), "normal", record_sep, field_sep, _normal_scout_response_data_dic);
  FileRecords(block(1), "Aokawa", record_sep, field_sep, _aokawa_response_data_dic);
  FileRecords(block(2), "box", record_sep, field_sep, _box_response_data_dic);
}

std::shared_ptr<NormalScoutResponseData> GachaResponseData::GetNormalScoutDataBySetId(
    int32_t set_id) const {
  return Lookup(_normal_scout_response_data_dic, set_id);
}

std::shared_ptr<AokawaResponseData> GachaResponseData::GetAokawaScoutDataBySetId(
    int32_t set_id) const {
  return Lookup(_aokawa_response_data_dic, set_id);
}

std::shared_ptr<BoxResponseData> GachaResponseData::GetBoxScoutDataBySetId(int32_t set_id) const {
  return Lookup(_box_response_data_dic, set_id);
}

}  // namespace Gacha
