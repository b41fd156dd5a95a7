// Common's JSON group: the game writer and the readers that turn server JSON into records
// under the number-typing rule.

#pragma once

// JSON members of Common: the writer and the converted-record readers.
//
// Number typing of converted records: a value whose text form parses as a 32-bit integer
// becomes int32, else as a 64-bit integer int64, unless the text has two or more characters
// and begins with "0" (then it stays text); reals, true and false become their text forms
// ("1.5", "True"), so a JSON 3.0 becomes the int32 3.
//
// Each reader takes JSON text (parsed here with simdjson) or an already parsed plain JSON
// value (Json::Parse). Text that is not JSON, text that would build too large a tree
// (DecodeBudget.h), or a top level that is neither object nor array, gives no record and the
// reason in `error`.

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/record/Value.h"

struct CommonJson {
  // JSON text of a value tree (Json::Write).
  static std::string ConvertObjectToJsonStr(const Value& obj);

  // The converted record. Null stays null; nested objects by the same rule; arrays become
  // records keyed "0", "1", ... (JsonData2DictionaryEx_array). A top-level array is keyed
  // the same way.
  static std::optional<Dict> JsonData2DictionaryEx(std::string_view a_json_data,
                                                   std::string* error = nullptr);
  template <std::same_as<Value> V>
  static std::optional<Dict> JsonData2DictionaryEx(const V& a_json_data,
                                                   std::string* error = nullptr) {
    return ConvertParsed(a_json_data, Form::Record, error);
  }
  // A master text held in a string: with spare capacity for the parser's padding it is read
  // where it lies, not copied first.
  template <std::same_as<std::string> S>
  static std::optional<Dict> JsonData2DictionaryEx(const S& a_json_data,
                                                   std::string* error = nullptr) {
    return ConvertHeldText(a_json_data, a_json_data.capacity() + 1, error);
  }

  // Array elements keyed by index: null stays null, a nested array becomes a nested index
  // record, an object a converted record, anything else keeps its JSON type (int32 / int64 /
  // uint64, double, bool, text). Anything but an array gives an empty record.
  static Dict JsonData2DictionaryEx_array(const Value& a_data);

  // The second converter: as the first for objects, but null becomes the empty text and
  // nested values use this converter. Array elements: null the empty text, containers by this
  // converter, integers int32 / int64 (uint64 beyond), bool, double, text without typing.
  static std::optional<Dict> JsonData2DictionaryEx2(std::string_view a_json_data,
                                                    std::string* error = nullptr);
  template <std::same_as<Value> V>
  static std::optional<Dict> JsonData2DictionaryEx2(const V& a_json_data,
                                                    std::string* error = nullptr) {
    return ConvertParsed(a_json_data, Form::Record2, error);
  }

  // Text records: one per element of a JSON array (one for a JSON object). A record maps each
  // key to a nested record for an object, else to the value's text form (null stays null,
  // arrays are not descended into). An element that is not an object gives an empty record.
  static std::optional<std::vector<Dict>> ConvertJsonDataToList(std::string_view a_data,
                                                                std::string* error = nullptr);
  template <std::same_as<Value> V>
  static std::vector<Dict> ConvertJsonDataToList(const V& a_data) {
    return TextRecordsParsed(a_data);
  }

  // Which converter's rules apply (internal to the readers).
  enum class Form { Record, Record2 };

 private:
  static std::optional<Dict> ConvertParsed(const Value& parsed, Form form, std::string* error);
  static std::optional<Dict> ConvertHeldText(std::string_view text, std::size_t readable,
                                             std::string* error);
  static std::vector<Dict> TextRecordsParsed(const Value& parsed);
};
