// "KST_J" column tables of the master files: the format check, and the rows built by column
// name straight from the parsed text.
#include "net/codec/KstJson.h"

#include <algorithm>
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

// Appends a cell that is no text under column `column` of `columns` by the second converter's
// rule for array elements: null the empty text, containers converted, numbers and bool their
// JSON type.
bool AppendOtherCell(Dict& row, const Dict& columns, std::size_t column, element cell,
                     RecordBlock& block, std::string* error) {
  switch (cell.type()) {
    case element_type::NULL_VALUE:
      row.AppendNewLike(columns, column, Value(block, std::string_view()));
      return true;
    case element_type::ARRAY:
    case element_type::OBJECT: {
      std::string why;
      auto nested = CommonJson::JsonData2DictionaryEx2(Json::detail::FromDom(cell), &why);
      if (!nested) return Fail(error, "nested cell: " + why);
      row.AppendNewLike(columns, column, std::move(*nested));
      return true;
    }
    default:
      row.AppendNewLike(columns, column, Json::detail::ScalarFromDom(cell, block));
      return true;
  }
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
    if (const std::size_t count = CountOf(cells); count < columns.size()) {
      return Fail(error, "row " + std::to_string(r) + " has " + std::to_string(count) +
                             " cells for " + std::to_string(columns.size()) + " columns"),
             std::nullopt;
    }
    Dict row;
    row.Reserve(columns.size(), block);
    // Cells are made straight from the parsed text: no tree of the whole table comes first.
    auto cell = cells.begin();
    for (std::size_t i = 0; i < columns.size(); ++i, ++cell) {
      const element item = *cell;
      const bool is_text = item.type() == element_type::STRING;
      const std::string_view cell_text = is_text ? item.get_string().value_unsafe() : "";
      if (is_text && cell_text == UNSET_VALUE) continue;
      const std::string& name = columns.EntryAt(i).first;
      if (names_repeat && row.Contains(name)) {
        return Fail(error, "column \"" + name + "\" twice in row " + std::to_string(r)),
               std::nullopt;
      }
      if (is_text) {
        row.AppendNewLike(columns, i, Value(block, cell_text));
      } else if (!AppendOtherCell(row, columns, i, item, block, error)) {
        return std::nullopt;
      }
    }
    table.AppendNew(std::to_string(r++), Value(block, std::move(row)));
  }
  return table;
}
