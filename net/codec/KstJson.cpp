// "KST_J" column tables of the master files: the format check, and the rows built by column
// name straight from the parsed text.
#include "net/codec/KstJson.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string_view>
#include <unordered_set>

#include "engine/io/Log.h"
#include "foundation/common/CommonJson.h"
#include "foundation/record/JsonDom.h"
#include "foundation/record/RecordBlock.h"

namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

bool Fail(std::string* error, std::string why) {
  if (error) *error = "column table: " + std::move(why);
  return false;
}

// The value of the last member named `key` (a repeated key takes its last value, as in a
// record), or none.
std::optional<element> LastMember(simdjson::dom::object object, std::string_view key) {
  std::optional<element> found;
  for (auto it = object.begin(), end = object.end(); it != end; ++it) {
    if (it.key() == key) found = it.value();
  }
  return found;
}

// The parser's element count saturates; a larger array is counted.
std::size_t CountOf(simdjson::dom::array array) {
  constexpr std::size_t kSaturated = 0xFFFFFF;
  const std::size_t count = array.size();
  if (count < kSaturated) return count;
  return static_cast<std::size_t>(std::distance(array.begin(), array.end()));
}

// Appends a container cell under column `column` of `columns` by the second converter's rule
// for array elements.
bool AppendNestedCell(Dict& row, const Dict& columns, std::size_t column, element cell,
                      std::string* error) {
  std::string why;
  auto nested = CommonJson::JsonData2DictionaryEx2(Json::detail::FromDom(cell), &why);
  if (!nested) return Fail(error, "nested cell: " + why);
  row.AppendNewLike(columns, column, std::move(*nested));
  return true;
}

}  // namespace

std::optional<bool> KstJson::IsKstJsonFormat(std::string_view text) {
  if (text.size() >= MAGIC_NUMBER.size()) return text.starts_with(MAGIC_NUMBER);
  engine::LogError("IsKstJsonFormat error: length:" + std::to_string(text.size()) +
                   " , str=" + std::string(text));
  return std::nullopt;
}

std::optional<Dict> KstJson::Convert_KstJson2KeyValAry(std::string_view text, std::string* error,
                                                       std::size_t readable) {
  std::string why;
  const std::size_t magic = std::min(text.size(), MAGIC_NUMBER.size());
  const auto root =
      Json::detail::ParseDom(text.substr(magic), &why, readable > magic ? readable - magic : 0);
  if (!root) return Fail(error, why), std::nullopt;
  if (root->is_array()) return Dict();  // converts to a record without the two keys
  if (!root->is_object()) return Fail(error, "not a JSON object"), std::nullopt;

  const simdjson::dom::object object = root->get_object().value_unsafe();
  const std::optional<element> names = LastMember(object, "value_name_ary");
  const std::optional<element> rows = LastMember(object, "values_ary");
  if (!names || !rows) return Dict();
  if (!names->is_array() || !rows->is_array()) {
    return Fail(error, "names or rows are not arrays"), std::nullopt;
  }

  const simdjson::dom::array name_list = names->get_array().value_unsafe();
  // The column names as the keys of an empty row: every row shares its key list.
  Dict columns;
  columns.Reserve(CountOf(name_list));
  std::unordered_set<std::string_view> distinct;
  for (const element name : name_list) {
    columns.AppendNew(Json::detail::FromDom(name).ToText(), Value());
    distinct.insert(columns.EntryAt(columns.size() - 1).first);
  }
  // A row can only hold a name twice when the names repeat; then each row is checked.
  const bool names_repeat = distinct.size() != columns.size();

  const simdjson::dom::array row_list = rows->get_array().value_unsafe();
  const std::size_t column_count = columns.size();
  // Rows, their entries and texts are carved from one block.
  RecordBlock block;
  Dict table;
  table.Reserve(row_list.size());
  std::size_t r = 0;
  for (const element row_element : row_list) {
    if (!row_element.is_array()) {
      return Fail(error, "row " + std::to_string(r) + " is not an array"), std::nullopt;
    }
    const simdjson::dom::array cells = row_element.get_array().value_unsafe();
    if (const std::size_t count = CountOf(cells); count < column_count) {
      return Fail(error, "row " + std::to_string(r) + " has " + std::to_string(count) +
                             " cells for " + std::to_string(column_count) + " columns"),
             std::nullopt;
    }
    // The row is made in its place in the table (a failed table is dropped whole).
    char key[24];
    const auto key_end = std::to_chars(key, key + sizeof key, r).ptr;
    Dict& row =
        *table.AppendNew(std::string_view(key, key_end - key), Value(block, Dict())).TryGetDict();
    row.Reserve(column_count, block);
    // Cells are made straight from the parsed text: no tree of the whole table comes first.
    auto cell = cells.begin();
    for (std::size_t i = 0; i < column_count; ++i, ++cell) {
      const element item = *cell;
      const element_type type = item.type();
      std::string_view cell_text;
      if (type == element_type::STRING) {
        cell_text = item.get_string().value_unsafe();
        if (cell_text == UNSET_VALUE) continue;
      }
      if (names_repeat && row.Contains(columns.EntryAt(i).first)) {
        return Fail(error, "column \"" + columns.EntryAt(i).first + "\" twice in row " +
                               std::to_string(r)),
               std::nullopt;
      }
      // Other cells by the second converter's rule for array elements: null the empty text,
      // containers converted, numbers and bool their JSON type. One switch here: a call per
      // cell costs about as much as making the cell.
      switch (type) {
        case element_type::STRING:
          row.AppendNewLike(columns, i, Value(block, cell_text));
          break;
        case element_type::NULL_VALUE:
          row.AppendNewLike(columns, i, Value::EmptyText());
          break;
        case element_type::ARRAY:
        case element_type::OBJECT:
          if (!AppendNestedCell(row, columns, i, item, error)) return std::nullopt;
          break;
        case element_type::INT64: {
          // The commonest cell, made in place (ScalarFromDom's rule: int32 when it fits).
          const std::int64_t v = item.get_int64().value_unsafe();
          if (v >= INT32_MIN && v <= INT32_MAX) {
            row.AppendNewLike(columns, i, static_cast<std::int32_t>(v));
          } else {
            row.AppendNewLike(columns, i, v);
          }
          break;
        }
        default:
          row.AppendNewLike(columns, i, Json::detail::ScalarFromDom(item, block));
      }
    }
    ++r;
  }
  return table;
}
