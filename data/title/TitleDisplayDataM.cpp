/*
 * Turns one parsed record into a title row, keeping each date both as its text and as the parsed
 * value that the period checks compare.
 */
#include "data/title/TitleDisplayDataM.h"

#include "engine/io/Log.h"
#include "foundation/time/TimeManager.h"

namespace {

std::string Text(const Dict& row, std::string_view key) {
  const Value* v = row.Find(key);
  return v && !v->IsNull() ? v->ToText() : std::string();
}

DateTime Date(const std::string& text) {
  if (text.empty()) return DateTime::MinValue();
  if (const auto date = TimeManager::TryString2DateTime2(text)) return *date;
  engine::LogError("TitleDisplayDataM: not a date: \"" + text + "\"");
  return DateTime::MinValue();
}

}  // namespace

void TitleDisplayDataM::SetData_fromMetaObj(const Dict& row) {
  // A row without "id" keeps the id already held, whereas a missing text below becomes empty.
  if (const Value* id = row.Find("id")) _id = id->AsInt32(_id);
  _name = Text(row, "name");
  _version = Text(row, "version");
  _start_time = Text(row, "start_time");
  _end_time = Text(row, "end_time");
  _start = Date(_start_time);
  _end = Date(_end_time);
}
