// Reading and writing "AJ" records: the JSON import, the compact text form and the typed reads
// with their failure reasons.
#include "net/codec/AJStrParser.h"

#include "foundation/common/CommonJson.h"
#include "foundation/record/Json.h"
#include "foundation/record/NumberText.h"
#include "foundation/time/TimeManager.h"
#include "net/codec/CastMethod.h"

bool AJStrParser::ImportString(std::string_view text) {
  if (!text.starts_with(MAGIC_NUMBER)) return false;
  const std::string_view json = text.substr(MAGIC_NUMBER.size());
  std::string error;
  const auto parsed = Json::Parse(json, &error);
  std::optional<Dict> values;
  if (parsed && parsed->IsList()) {
    values = CommonJson::JsonData2DictionaryEx2(*parsed, &error);
  } else if (parsed && parsed->IsDict()) {
    values = CommonJson::JsonData2DictionaryEx(*parsed, &error);
  } else if (parsed) {
    error = "neither an array nor an object";
  }
  if (!values) {
    _status.Fail("AJ record: " + error);
    return false;
  }
  _val_list.clear();
  _val_list.reserve(values->size());
  for (std::size_t i = 0; i < values->size(); ++i)
    _val_list.push_back(std::move(values->ValueAt(i)));
  _val_index = 0;
  return true;
}

std::string AJStrParser::CreateString() const {
  std::string out(MAGIC_NUMBER);
  Json::AppendTo(Value(_val_list), out);
  return out;
}

void AJStrParser::WrongKind(int index, const Value& value, const char* target) {
  _status.Fail("value " + std::to_string(index) + ": " + Value::TypeName(value.type()) + " \"" +
               value.ToText() + "\" is not " + target);
}

std::int32_t AJStrParser::ReadInt32(int index) {
  const Value* value = At(index, "int32");
  if (!value) return 0;
  if (auto exact = value->TryGetInt32()) return *exact;
  if (const auto text = value->TryGetText()) {
    if (auto parsed = NumberText::ParseInt32(*text)) return *parsed;
  }
  WrongKind(index, *value, "a 32-bit integer");
  return 0;
}

std::optional<std::int32_t> AJStrParser::ExactInt32(int index, const char* target) {
  const Value* value = At(index, target);
  if (!value) return std::nullopt;
  if (auto exact = value->TryGetInt32()) return exact;
  WrongKind(index, *value, target);
  return std::nullopt;
}

float AJStrParser::ReadFloat(int index) {
  const Value* value = At(index, "float");
  float out = 0;
  if (!value || CastMethod::ParseFloat(value->ToText(), out)) return out;
  WrongKind(index, *value, "a number");
  return 0;
}

DateTime AJStrParser::ReadDate(int index) {
  const auto seconds = ExactInt32(index, "compact seconds");
  return seconds ? TimeManager::ConvToDatetimeFromSquadSec(*seconds) : DateTime::MinValue();
}

std::string AJStrParser::ReadText(int index) {
  const Value* value = At(index, "text");
  if (!value || value->IsNull()) return {};
  if (const auto text = value->TryGetText()) return std::string(*text);
  WrongKind(index, *value, "a text");
  return {};
}
