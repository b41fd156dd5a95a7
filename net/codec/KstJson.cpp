// The "KST_J" check and the conversion of a column table into rows keyed by column name.
#include "net/codec/KstJson.h"

#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/io/Log.h"
#include "foundation/common/CommonJson.h"
#include "foundation/record/Json.h"

namespace {

bool Fail(std::string* error, std::string why) {
  if (error) *error = "column table: " + std::move(why);
  return false;
}

// The values of a JSON array in order (as lists arrive from the plain reader).
List* Elements(Value* value) {
  return value ? value->TryGetList() : nullptr;
}

// A cell by the second converter's rule for array elements.
bool ConvertCell(Value& cell, std::string* error) {
  if (cell.IsNull()) {
    cell = Value(std::string());
  } else if (cell.IsList() || cell.IsDict()) {
    std::string why;
    auto nested = CommonJson::JsonData2DictionaryEx2(cell, &why);
    if (!nested) return Fail(error, "nested cell: " + why);
    cell = Value(std::move(*nested));
  }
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
  auto parsed =
      Json::ParseReadable(text.substr(magic), readable > magic ? readable - magic : 0, &why);
  if (!parsed) return Fail(error, why), std::nullopt;
  if (parsed->IsList()) return Dict();  // converts to a record without the two keys
  if (!parsed->IsDict()) return Fail(error, "not a JSON object"), std::nullopt;

  List* names = Elements(parsed->Find("value_name_ary"));
  List* rows = Elements(parsed->Find("values_ary"));
  if (!parsed->Find("value_name_ary") || !parsed->Find("values_ary")) return Dict();
  if (!names || !rows) return Fail(error, "names or rows are not arrays"), std::nullopt;

  std::vector<std::string> columns;
  columns.reserve(names->size());
  for (const Value& name : *names) columns.push_back(name.ToText());
  // A row can only hold a name twice when the names repeat; then each row is checked.
  const bool names_repeat =
      std::unordered_set<std::string_view>(columns.begin(), columns.end()).size() != columns.size();

  Dict table;
  table.Reserve(rows->size());
  for (std::size_t r = 0; r < rows->size(); ++r) {
    List* cells = (*rows)[r].TryGetList();
    if (!cells) return Fail(error, "row " + std::to_string(r) + " is not an array"), std::nullopt;
    if (cells->size() < columns.size()) {
      return Fail(error, "row " + std::to_string(r) + " has " + std::to_string(cells->size()) +
                             " cells for " + std::to_string(columns.size()) + " columns"),
             std::nullopt;
    }
    Dict row;
    row.Reserve(columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
      Value& cell = (*cells)[i];
      if (const std::string* cell_text = cell.TryGetText();
          cell_text && *cell_text == UNSET_VALUE) {
        continue;
      }
      if (!ConvertCell(cell, error)) return std::nullopt;
      if (names_repeat && row.Contains(columns[i])) {
        return Fail(error, "column \"" + columns[i] + "\" twice in row " + std::to_string(r)),
               std::nullopt;
      }
      row.AppendNew(columns[i], std::move(cell));
    }
    table.AppendNew(std::to_string(r), std::move(row));
    (*rows)[r] = Value();  // the emptied cells go now, while their memory is warm for the next row
  }
  return table;
}
