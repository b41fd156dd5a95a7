// "KST_J" column tables of the master files: the format check, and the rows built by column
// name straight from the parsed text.
#include "net/codec/KstJson.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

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

// The key lists of a table's rows by the columns they hold (a bit a column, up to 64 columns):
// rows of one shape share one list, a row with every column the columns' own. The rows' holds
// of their lists are added together when the table is done (or dropped).
class RowShapes {
 public:
  static constexpr std::size_t kMostColumns = 64;
  explicit RowShapes(const Dict& columns) : _columns(columns) {
    _all = columns.size() == kMostColumns ? ~std::uint64_t{0}
                                          : (std::uint64_t{1} << columns.size()) - 1;
  }
  RowShapes(const RowShapes&) = delete;
  RowShapes& operator=(const RowShapes&) = delete;
  ~RowShapes() {
    Dict::HoldKeysOf(_columns, _all_rows);
    for (const Shape& shape : _shapes) Dict::HoldKeysOf(shape.keys, shape.rows);
  }
  void Give(Dict& row, std::uint64_t present) {
    if (present == _all) [[likely]] {
      row.TakeKeysUnheld(_columns);
      ++_all_rows;
      return;
    }
    Shape& shape = For(present);
    row.TakeKeysUnheld(shape.keys);
    ++shape.rows;
  }

 private:
  struct Shape {
    std::uint64_t present;
    Dict keys;
    std::uint32_t rows = 0;
  };
  Shape& For(std::uint64_t present) {
    if (_last < _shapes.size() && _shapes[_last].present == present) return _shapes[_last];
    for (_last = 0; _last < _shapes.size(); ++_last) {
      if (_shapes[_last].present == present) return _shapes[_last];
    }
    Dict keys;
    for (std::size_t i = 0; i < _columns.size(); ++i) {
      if (present >> i & 1) keys.AppendNew(_columns.EntryAt(i).first, Value());
    }
    return _shapes.emplace_back(Shape{present, std::move(keys)});
  }

  const Dict& _columns;
  std::uint64_t _all;
  std::uint32_t _all_rows = 0;
  std::vector<Shape> _shapes;
  std::size_t _last = 0;
};

// Appends a row's cells: before its keys when its shape's list is taken at the row's end, or
// under the columns' keys (a table whose names repeat, so that each row is checked).
struct RowCells {
  Dict& row;
  const Dict& columns;
  const bool by_shape;
  std::uint64_t present = 0;
  template <class V>
  [[gnu::always_inline]] Value& Add(std::size_t column, V&& value) {
    if (by_shape) [[likely]] {
      present |= std::uint64_t{1} << column;
      return row.AppendBeforeKeys(std::forward<V>(value));
    }
    return row.AppendNewLike(columns, column, std::forward<V>(value));
  }
};

// Appends a container cell by the second converter's rule for array elements.
bool AppendNestedCell(RowCells& cells, std::size_t column, element cell, std::string* error) {
  std::string why;
  auto nested = CommonJson::JsonData2DictionaryEx2(Json::detail::FromDom(cell), &why);
  if (!nested) return Fail(error, "nested cell: " + why);
  cells.Add(column, std::move(*nested));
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
  const bool by_shape = !names_repeat && column_count <= RowShapes::kMostColumns;
  // Each column's text in the row before: a text repeated down a column (dates, flags) is
  // held once.
  std::vector<const Value*> text_above(column_count, nullptr);
  // Rows, their entries and texts are carved from one block.
  RecordBlock block;
  Dict table;
  table.Reserve(row_list.size());
  // After the table: its rows' holds are added before a dropped table frees them.
  RowShapes shapes(columns);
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
    Dict& row = *table.AppendNumbered(Value(block, Dict())).TryGetDict();
    row.Reserve(column_count, block);
    RowCells row_cells{row, columns, by_shape};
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
        case element_type::STRING: {
          const Value* above = text_above[i];
          if (above && above->IsText(cell_text)) {
            text_above[i] = &row_cells.Add(i, Value::SameText(block, *above));
          } else {
            text_above[i] = &row_cells.Add(i, Value(block, cell_text));
          }
          break;
        }
        case element_type::NULL_VALUE:
          row_cells.Add(i, Value::EmptyText());
          break;
        case element_type::ARRAY:
        case element_type::OBJECT:
          if (!AppendNestedCell(row_cells, i, item, error)) return std::nullopt;
          break;
        case element_type::INT64: {
          // The commonest cell, made in place (ScalarFromDom's rule: int32 when it fits).
          const std::int64_t v = item.get_int64().value_unsafe();
          if (v >= INT32_MIN && v <= INT32_MAX) {
            row_cells.Add(i, static_cast<std::int32_t>(v));
          } else {
            row_cells.Add(i, Value(block, v));
          }
          break;
        }
        default:
          row_cells.Add(i, Json::detail::ScalarFromDom(item, block));
      }
    }
    if (by_shape) shapes.Give(row, row_cells.present);
    ++r;
  }
  return table;
}
