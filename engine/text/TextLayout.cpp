// Rich-text tag parsing, colour names, line breaking (including CJK rules) and grouping glyphs
// into runs.
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

// One decoded character with its look. `src` is its byte offset in the tagged source, `color`
// counts only with `has_color`, and `x` and `advance` stay 0 until LayoutText measures them.
struct Glyph {
  char32_t cp = 0;
  std::size_t src = 0;
  int size = 0;
  FontStyle style = FontStyle::Normal;
  bool has_color = false;
  Color color{1, 1, 1, 1};
  float x = 0;
  float advance = 0;
};

bool IsBlank(char32_t cp) {
  return cp == U' ' || cp == U'\t' || cp == 0x3000;
}

// Scripts written without spaces: a line may break between any two of their characters.
bool IsCjk(char32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
         (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
         (cp >= 0x20000 && cp <= 0x2FFFF);
}

// Closing punctuation and small kana never start a line; opening brackets never end one.
bool NoBreakBefore(char32_t cp) {
  static constexpr std::u32string_view kSet =
      U"、。，．・：；？！ー…‥）」』】〕〉》”’ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々,.!?:;)"
      U"]}";
  return kSet.find(cp) != std::u32string_view::npos;
}
bool NoBreakAfter(char32_t cp) {
  static constexpr std::u32string_view kSet = U"（「『【〔〈《“‘([{";
  return kSet.find(cp) != std::u32string_view::npos;
}

// The order of the tests matters. Blanks never start a wrapped line, so in "a  b" the only break
// is before "b". Two Latin letters never part, while a kana and a Latin letter may, unless the
// punctuation sets forbid it.
bool BreakAllowed(char32_t before, char32_t after) {
  if (IsBlank(after)) return false;
  if (IsBlank(before)) return true;
  if (!IsCjk(before) && !IsCjk(after)) return false;
  return !NoBreakBefore(after) && !NoBreakAfter(before);
}

struct NamedColor {
  std::string_view name;
  std::uint32_t rgba;
};
// Packed as 0xRRGGBBAA, the order FromRgba unpacks. Names match exactly, in lower case.
constexpr NamedColor kNamedColors[] = {
    {"aqua", 0x00ffffff},    {"black", 0x000000ff},     {"blue", 0x0000ffff},
    {"brown", 0xa52a2aff},   {"cyan", 0x00ffffff},      {"darkblue", 0x0000a0ff},
    {"fuchsia", 0xff00ffff}, {"green", 0x008000ff},     {"grey", 0x808080ff},
    {"gray", 0x808080ff},    {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},
    {"magenta", 0xff00ffff}, {"maroon", 0x800000ff},    {"navy", 0x000080ff},
    {"olive", 0x808000ff},   {"orange", 0xffa500ff},    {"purple", 0x800080ff},
    {"red", 0xff0000ff},     {"silver", 0xc0c0c0ff},    {"teal", 0x008080ff},
    {"white", 0xffffffff},   {"yellow", 0xffff00ff},
};

// 0xffa500ff gives r 1, g 165/255 (about 0.647), b 0, a 1.
Color FromRgba(std::uint32_t v) {
  return Color{((v >> 24) & 0xFF) / 255.0f, ((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f,
               (v & 0xFF) / 255.0f};
}

// Strips one matching pair. The size test keeps a lone quote mark from counting as both ends.
std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

constexpr std::string_view kNoParse = "<noparse>";
constexpr std::string_view kEndNoParse = "</noparse>";

struct Tag {
  enum Kind {
    Color,
    EndColor,
    Size,
    EndSize,
    Bold,
    EndBold,
    Italic,
    EndItalic,
    NoParse,
    EndNoParse
  } kind;
  // Qualified because the enumerator `Color` hides the type of that name inside Tag.
  engine::Color color{1, 1, 1, 1};
  int size = 0;
};

// Reads the tag starting at text[i] == '<'. False when it is no tag we know, so it shows as
// text.
// Inside <noparse> only its own end is read as a tag.
bool ParseTag(std::string_view text, std::size_t i, Tag* tag, std::size_t* end,
              bool in_noparse = false) {
  if (in_noparse) {
    if (text.substr(i, kEndNoParse.size()) != kEndNoParse) return false;
    *end = i + kEndNoParse.size();
    return tag->kind = Tag::EndNoParse, true;
  }
  const auto close = text.find('>', i);
  // A "<" with no ">" after it is plain text, as in "a < b".
  if (close == std::string_view::npos) return false;
  const std::string_view body = text.substr(i + 1, close - i - 1);
  *end = close + 1;
  if (body == "noparse") return tag->kind = Tag::NoParse, true;
  if (body == "/noparse") return tag->kind = Tag::EndNoParse, true;
  if (body == "/color") return tag->kind = Tag::EndColor, true;
  if (body == "/size") return tag->kind = Tag::EndSize, true;
  if (body == "b") return tag->kind = Tag::Bold, true;
  if (body == "/b") return tag->kind = Tag::EndBold, true;
  if (body == "i") return tag->kind = Tag::Italic, true;
  if (body == "/i") return tag->kind = Tag::EndItalic, true;
  if (body.starts_with("color=")) {
    // `kind` and `*end` may already be written when the value turns out bad, so callers read them
    // only after a true result.
    tag->kind = Tag::Color;
    return ParseTextColor(Unquote(body.substr(6)), &tag->color);
  }
  if (body.starts_with("size=")) {
    const std::string_view v = Unquote(body.substr(5));
    int n = 0;
    auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // The whole value must be a positive number that fits an int: "12px", "0" and "-3" all fail,
    // and the tag then shows as text.
    if (ec != std::errc() || ptr != v.data() + v.size() || n <= 0) return false;
    tag->kind = Tag::Size;
    tag->size = std::min(n, 512);
    return true;
  }
  return false;
}

int Scaled(int size, float scale) {
  return std::clamp(static_cast<int>(std::lround(size * scale)), 1, 512);
}

FontStyle Combine(bool bold, bool italic) {
  // Relies on FontStyle using bit 1 for bold and bit 2 for italic; Decode takes the base style
  // apart by the same bits.
  return static_cast<FontStyle>((bold ? 1 : 0) | (italic ? 2 : 0));
}

// The text as glyphs with their style, tags consumed.
std::vector<Glyph> Decode(std::string_view text, const TextLayoutOptions& o) {
  std::vector<Glyph> out;
  // Stacks, so that closing a tag returns to the enclosing value: in
  // <color=red>a<color=blue>b</color>c</color>, "c" is red again. An empty stack means the label's
  // own colour or the base size.
  std::vector<Color> colors;
  std::vector<int> sizes;
  // Counts of open tags rather than flags: in <b><b>x</b>y</b>, "y" is still bold. A bold or
  // italic base style counts as one level.
  int bold = (static_cast<int>(o.style) & 1) ? 1 : 0;
  int italic = (static_cast<int>(o.style) & 2) ? 1 : 0;
  bool in_noparse = false;
  std::size_t i = 0;
  while (i < text.size()) {
    Tag tag;
    std::size_t end;
    if (o.rich_text && text[i] == '<' && ParseTag(text, i, &tag, &end, in_noparse)) {
      switch (tag.kind) {
        case Tag::NoParse:
          in_noparse = true;
          break;
        case Tag::EndNoParse:
          in_noparse = false;
          break;
        case Tag::Color:
          colors.push_back(tag.color);
          break;
        case Tag::EndColor:
          if (!colors.empty()) colors.pop_back();
          break;
        case Tag::Size:
          sizes.push_back(tag.size);
          break;
        case Tag::EndSize:
          if (!sizes.empty()) sizes.pop_back();
          break;
        case Tag::Bold:
          ++bold;
          break;
        case Tag::EndBold:
          bold = std::max(0, bold - 1);
          break;
        case Tag::Italic:
          ++italic;
          break;
        case Tag::EndItalic:
          italic = std::max(0, italic - 1);
          break;
      }
      i = end;
      continue;
    }
    Glyph g;
    // Must be taken before decoding, which moves `i` past the character.
    g.src = i;
    g.cp = DecodeNextCharacter(text, i);
    g.size = Scaled(sizes.empty() ? o.font_size : sizes.back(), o.size_scale);
    g.style = Combine(bold > 0, italic > 0);
    g.has_color = !colors.empty();
    if (g.has_color) g.color = colors.back();
    out.push_back(g);
  }
  return out;
}

// Colours are compared only when set, since an unset one has no meaning.
bool SameLook(const Glyph& a, const Glyph& b) {
  return a.size == b.size && a.style == b.style && a.has_color == b.has_color &&
         (!a.has_color || (a.color.r == b.color.r && a.color.g == b.color.g &&
                           a.color.b == b.color.b && a.color.a == b.color.a));
}

// Expects glyphs already placed by LayoutText, with `x` counted from the line's left edge, and
// groups neighbours of the same look into runs.
TextLine FinishLine(Font& font, const std::vector<Glyph>& glyphs, std::size_t source_start,
                    const TextLayoutOptions& o) {
  TextLine line;
  line.source_start = source_start;
  int tallest = Scaled(o.font_size, o.size_scale);
  // The base size sets the height of an empty line only; a line written wholly in a smaller size
  // is lower.
  if (!glyphs.empty()) tallest = 0;
  for (std::size_t k = 0; k < glyphs.size(); ++k) {
    const Glyph& g = glyphs[k];
    tallest = std::max(tallest, g.size);
    // Blanks don't widen the line themselves, but the next visible glyph's `x` includes them. With
    // advances of 10, "a b " measures 30.
    if (!IsBlank(g.cp)) line.width = std::max(line.width, g.x + g.advance);
    line.ascent = std::max(line.ascent, static_cast<float>(font.Ascent(g.size)));
    // Tabs are gaps between runs: the rasteriser has no glyph for them.
    if (g.cp == U'\t') continue;
    // A glyph after a tab opens a new run even in the same look, because a run's text holds no
    // trace of the gap.
    const bool joins =
        k > 0 && !line.runs.empty() && glyphs[k - 1].cp != U'\t' && SameLook(g, glyphs[k - 1]);
    if (!joins) {
      TextRun run;
      run.size = g.size;
      run.style = g.style;
      run.has_color = g.has_color;
      run.color = g.color;
      run.x = g.x;
      run.ascent = font.Ascent(g.size);
      line.runs.push_back(run);
    }
    AppendCharacter(line.runs.back().text, g.cp);
    // Taken from positions, so unlike the line's width it includes trailing blanks.
    line.runs.back().width = g.x + g.advance - line.runs.back().x;
  }
  if (glyphs.empty()) line.ascent = static_cast<float>(font.Ascent(tallest));
  line.height = font.LineHeight(tallest) * o.line_spacing;
  return line;
}

}  // namespace

bool ParseTextColor(std::string_view v, Color* out) {
  if (!v.empty() && v.front() == '#') {
    const std::string_view hex = v.substr(1);
    if (hex.size() != 6 && hex.size() != 8) return false;
    std::uint32_t n = 0;
    // Stopping early at a character that is no hex digit fails the whole value. Six digits get
    // full alpha: "#ff8000" becomes 0xff8000ff.
    auto [ptr, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), n, 16);
    if (ec != std::errc() || ptr != hex.data() + hex.size()) return false;
    *out = FromRgba(hex.size() == 6 ? (n << 8) | 0xFF : n);
    return true;
  }
  for (const auto& c : kNamedColors) {
    if (c.name == v) {
      *out = FromRgba(c.rgba);
      return true;
    }
  }
  return false;
}

// Uses the same ParseTag as Decode, so both agree on what is a tag. Other bytes are copied
// unchanged; going bytewise works because "<" never occurs inside a multibyte UTF-8 sequence.
std::string StripRichText(std::string_view text) {
  std::string out;
  bool in_noparse = false;
  std::size_t i = 0;
  while (i < text.size()) {
    Tag tag;
    std::size_t end;
    if (text[i] == '<' && ParseTag(text, i, &tag, &end, in_noparse)) {
      if (tag.kind == Tag::NoParse) in_noparse = true;
      if (tag.kind == Tag::EndNoParse) in_noparse = false;
      i = end;
    } else {
      out += text[i++];
    }
  }
  return out;
}

std::string EscapeRichText(std::string_view text) {
  if (text.find('<') == std::string_view::npos) return std::string(text);
  std::string out(kNoParse);
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find(kEndNoParse, at);
    out.append(text.substr(at, end == std::string_view::npos ? end : end - at));
    if (end == std::string_view::npos) break;
    at = end + kEndNoParse.size();
  }
  out.append(kEndNoParse);
  return out;
}

// Fills lines greedily in one pass over the decoded glyphs, holding the current line in `line`
// until a line break, a wrap or the end of the text hands it to FinishLine.
TextLayout LayoutText(Font& font, std::string_view text, const TextLayoutOptions& o) {
  TextLayout layout;
  const std::vector<Glyph> glyphs = Decode(text, o);
  const bool wrap = o.max_width > 0;
  // Scaled like the font sizes, so both sides of the width test are in the same pixels.
  const float max_width = o.max_width * o.size_scale;
  std::vector<Glyph> line;
  std::size_t line_start = 0;
  // 0 means no place found yet; a real break always has a glyph before it, so its index is at
  // least 1.
  std::size_t last_break = 0;  // index in `line` where a wrap may start the next line
  float x = 0;

  auto finish = [&](std::size_t next_start) {
    layout.lines.push_back(FinishLine(font, line, line_start, o));
    line.clear();
    line_start = next_start;
    last_break = 0;
    x = 0;
  };

  for (const Glyph& source : glyphs) {
    // Dropped, so "\r\n" makes one line break.
    if (source.cp == U'\r') continue;
    if (source.cp == U'\n') {
      finish(source.src + 1);
      continue;
    }
    Glyph g = source;
    const char32_t previous = line.empty() ? 0 : line.back().cp;
    // A tab is a fixed number of spaces wide, not a jump to a tab stop. The previous character is
    // passed as 0 at a line's start and after a tab.
    g.advance = static_cast<float>(
        g.cp == U'\t' ? font.Advance(U' ', 0, g.size) * std::max(1, o.tab_size)
                      : font.Advance(g.cp, previous == U'\t' ? 0 : previous, g.size));
    const bool break_before = !line.empty() && BreakAllowed(line.back().cp, g.cp);
    // Blanks may overhang the limit, as they don't count in the line's width. An empty line takes
    // its first glyph however wide, so every line makes progress.
    if (wrap && !line.empty() && !IsBlank(g.cp) && x + g.advance > max_width) {
      // Break before this glyph when allowed, else at the last place allowed on the line,
      // else (one long word) right here.
      const std::size_t split = break_before || last_break == 0 ? line.size() : last_break;
      // With advances of 10 and a limit of 50, "ab cdef" overflows at "e". `last_break` is 3, so
      // "ab " stays, "cd" is carried over, and the new line starts at offset 3.
      std::vector<Glyph> carried(line.begin() + static_cast<std::ptrdiff_t>(split), line.end());
      line.resize(split);
      const std::size_t start = carried.empty() ? g.src : carried.front().src;
      layout.wrap_points.push_back(start);
      finish(start);
      // Carried glyphs keep their measured advances; only `x` starts again from 0.
      for (Glyph& c : carried) {
        if (!line.empty() && BreakAllowed(line.back().cp, c.cp)) last_break = line.size();
        c.x = x;
        x += c.advance;
        line.push_back(c);
      }
      if (!line.empty() && BreakAllowed(line.back().cp, g.cp)) last_break = line.size();
    } else if (break_before) {
      last_break = line.size();
    }
    g.x = x;
    x += g.advance;
    line.push_back(g);
  }
  // Closes the last line unconditionally, so empty text still gives one line of base height, and a
  // final "\n" adds an empty line.
  finish(text.size());

  for (const TextLine& l : layout.lines) {
    layout.width = std::max(layout.width, l.width);
    layout.height += l.height;
  }
  return layout;
}

}  // namespace engine
