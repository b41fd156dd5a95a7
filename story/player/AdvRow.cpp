/*
 * Turns the text of a story script into rows of typed values. ReadScriptRows() checks a scenario's
 * text and splits it into records, ReadRow() reads one such record into an AdvRow through the
 * small readers TextOf() and IntOf(), and PortraitKey() joins a heroine and an appearance into one
 * number. No state is kept between calls.
 */
#include "story/player/AdvRow.h"

#include "engine/io/Log.h"
#include "foundation/common/CommonJson.h"
#include "foundation/record/NumberText.h"

namespace Adv {

namespace {

std::string TextOf(const Dict& row, std::string_view key) {
  const Value* v = row.Find(key);
  return v && !v->IsNull() ? v->ToText() : std::string();
}

// A missing key and a null value count as the same. Only the first problem is kept, because a text
// already in `error` is not overwritten, so the caller must pass an empty string. An optional key
// may be absent silently, but a value that does not read is reported either way.
int32_t IntOf(const Dict& row, std::string_view key, bool required, int32_t fallback,
              std::string* error) {
  const Value* v = row.Find(key);
  if (!v || v->IsNull()) {
    if (required && error && error->empty()) *error = "no \"" + std::string(key) + "\"";
    return fallback;
  }
  const auto parsed = NumberText::ParseInt32(v->ToText());
  if (!parsed && error && error->empty()) {
    *error = "\"" + std::string(key) + "\" is not a number: " + v->ToText();
  }
  return parsed.value_or(fallback);
}

}  // namespace

AdvRow ReadRow(const Dict& row, std::string* error) {
  AdvRow read;
  read.bg = IntOf(row, "bg", true, -1, error);
  read.chara = IntOf(row, "chara", true, -1, error);
  read.face = IntOf(row, "face", true, -1, error);
  read.appearance = IntOf(row, "appearance", true, 0, error);
  read.balloon = IntOf(row, "balloon", true, -1, error);
  read.center = IntOf(row, "center", false, 0, error);
  read.serif = TextOf(row, "serif");
  read.name = TextOf(row, "name");
  read.script = TextOf(row, "script");
  read.param0 = TextOf(row, "script_param0");
  read.param1 = TextOf(row, "script_param1");
  return read;
}

bool ReadScriptRows(const std::string& text, const std::string& adv_id, std::vector<Dict>& rows) {
  // Checked before parsing, so an oversized text is refused without the cost of reading it.
  if (text.size() > kMaxScriptBytes) {
    engine::LogError("AdvScript: scenario " + adv_id + " is " + std::to_string(text.size()) +
                     " bytes, past the " + std::to_string(kMaxScriptBytes) + " a script may be");
    return false;
  }
  std::string error;
  const auto script = CommonJson::JsonData2DictionaryEx(std::string_view(text), &error);
  if (!script) {
    engine::LogError("AdvScript: scenario " + adv_id + " is not a JSON object: " + error);
    return false;
  }
  if (script->size() > kMaxScriptRows) {
    engine::LogError("AdvScript: scenario " + adv_id + " has " + std::to_string(script->size()) +
                     " rows, past the " + std::to_string(kMaxScriptRows) + " a script may have");
    return false;
  }
  // Rows are gathered aside and appended only once each has proved to be a record, so a failure
  // leaves `rows` as it was.
  std::vector<Dict> read;
  for (const auto& [key, value] : *script) {
    const Dict* row = value.TryGetDict();
    if (!row) {
      engine::LogError("AdvScript: scenario " + adv_id + " row " + key + " is not a record");
      return false;
    }
    read.push_back(*row);
  }
  rows.insert(rows.end(), read.begin(), read.end());
  return true;
}

std::optional<int32_t> PortraitKey(int32_t chara, int32_t appearance) {
  if (chara < 0 || chara > 9999 || appearance < 0) return std::nullopt;
  // Heroine 12 with appearance 50003 gives 12 * 10000 + 3 = 120003. The largest key, 99999999,
  // fits in int32_t.
  return chara * 10000 + appearance % 10000;
}

}  // namespace Adv
