// Splitting a server text into its fields where empty fields count (a line "a\t\tc" has three).
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace FieldText {

// Every piece of `text` between separators, empty ones included; views into `text`. An empty
// text is one empty field.
inline std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    fields.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return fields;
    start = end + 1;
  }
}

}  // namespace FieldText
