// The rows of the help detail list, laid out from the server's detail entries, and what a row
// may show: the named text colours and the picture names that may reach the resources.
#pragma once

// Entries come section by section: an entry whose title differs from the section being built
// starts a new section (two empty lines before it unless it is the first) with a title row and
// shows nothing else; the others add a picture row (ten lines) and a text row when they have a
// picture or a text that is neither empty nor a single space. The line and the section carry
// over from one answer to the next.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace helpdetail {

struct HelpDetailEntry {
  std::optional<std::string> _title;
  std::optional<std::string> _detail;
  std::optional<std::string> _img;
  std::optional<std::string> _color;
};

struct HelpDetailRow {
  enum class Kind { TITLE, PICTURE, TEXT } kind = Kind::TITLE;
  int32_t row_num = 0;  // placed at y (row_num - 1) * -0.23
  std::string text;     // the title, the picture name or the detail text
  std::string color;    // text rows: the colour name as sent
};

class HelpDetailLayout {
 public:
  // The rows of one answer's entries, in order; the list camera's count grows by `items`.
  std::vector<HelpDetailRow> Add(const std::vector<HelpDetailEntry>& entries);
  int32_t RowNum() const { return row_num; }
  int32_t Items() const { return items; }

 private:
  int32_t row_num = 0;
  int32_t items = 0;
  std::string a_now_title;
};

// "black", "blue", "cyan", "gray"/"grey", "green", "magenta", "red", "white", "yellow"
// exactly as written; anything else leaves the template's colour.
std::optional<engine::Color> HelpDetailColor(std::string_view name);

// Picture names from the server name a file under "Texture/Parts/help/": only letters,
// digits, "_", "." and "-", and no "..", so none leaves that folder.
bool IsSafePictureName(std::string_view name);

}  // namespace helpdetail
