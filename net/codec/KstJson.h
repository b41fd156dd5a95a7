// The "KST_J" column-table text of the master files and its conversion to rows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/record/Value.h"

// The column-table text of the master files: "KST_J" and then a JSON object with
// "value_name_ary" (column names) and "values_ary" (rows of cells in column order).
class KstJson {
 public:
  static constexpr std::string_view MAGIC_NUMBER = "KST_J";
  // A cell with this text is unset: its row leaves the column out.
  static constexpr std::string_view UNSET_VALUE = "kst_null";

  // Whether the text starts with "KST_J"; none for a text shorter than that, which cannot be
  // tested (logged as "IsKstJsonFormat error" with the length and the start of the text).
  static std::optional<bool> IsKstJsonFormat(std::string_view text);

  // Rows keyed "0", "1", ... in table order, each mapping column name to cell: integers int32
  // (int64 beyond), true/false bool, other numbers double, strings text, null the empty text,
  // nested arrays and objects as records. A table without either key is empty. None with the
  // reason when the JSON is malformed, a row is not an array or has fewer cells than names,
  // or a name occurs twice in a row.
  // `readable`: how many bytes from text.data() may be read (a string's capacity and its final
  // null); when that covers the JSON parser's padding the text is parsed where it lies.
  static std::optional<Dict> Convert_KstJson2KeyValAry(std::string_view text,
                                                       std::string* error = nullptr,
                                                       std::size_t readable = 0);
};
