// Laying out rich text into lines and runs of one size, style and colour, measured in font
// pixels.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/text/Font.h"

namespace engine {

struct TextLayoutOptions {
  int font_size = 24;         // font pixels
  float line_spacing = 1.0f;  // multiple of the font's line height
  // <color=#RRGGBB>, <color="red">, <size=N>, <b>, <i>; between <noparse> and </noparse>
  // text shows as written.
  bool rich_text = true;
  float max_width = 0;  // wrap at this width in font pixels; 0 or less: no wrapping
  int tab_size = 4;     // a tab advances this many spaces
  FontStyle style = FontStyle::Normal;
  // Every size (the base and <size=N>) is multiplied by this and rounded: a label drawn
  // larger on screen is laid out and rasterised at the size it shows, not stretched.
  float size_scale = 1.0f;

  bool operator==(const TextLayoutOptions&) const = default;
};

// A stretch of one line drawn with one size, style and colour.
struct TextRun {
  std::string text;
  int size = 0;
  FontStyle style = FontStyle::Normal;
  bool has_color = false;  // false: the label's own colour
  Color color{1, 1, 1, 1};
  float x = 0;      // from the line's left edge
  float width = 0;  // advance width
  int ascent = 0;   // of this run's size
};

struct TextLine {
  std::vector<TextRun> runs;
  float width = 0;   // without trailing blanks
  float height = 0;  // line advance (line height x spacing)
  float ascent = 0;  // tallest run ascent; the baseline lies this far below the line top
  std::size_t source_start = 0;  // byte offset of the line's first character in the source
};

// Measured text in font pixels. `wrap_points` are the byte offsets in the source text where a
// line was started by wrapping (not by a line break in the text), in order.
struct TextLayout {
  std::vector<TextLine> lines;
  float width = 0;
  float height = 0;
  std::vector<std::size_t> wrap_points;
};

TextLayout LayoutText(Font& font, std::string_view text, const TextLayoutOptions& options);

// The text with rich-text tags removed (what a label shows, without styling).
std::string StripRichText(std::string_view text);

// Text from outside (a player's name) put into a text that uses markup: it shows as written,
// its tags inert, between <noparse> and </noparse> (any "</noparse>" in it is left out). A
// text without "<" comes back as it is.
std::string EscapeRichText(std::string_view text);

// "#RRGGBB", "#RRGGBBAA" or an HTML colour name ("red", "yellow", ...); false when neither.
bool ParseTextColor(std::string_view value, Color* out);

}  // namespace engine
