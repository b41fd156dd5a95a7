// Text label font choice, measuring and anchoring, drawing its layout's runs, and its template
// properties.
#include "engine/text/TextLabel.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/Engine.h"
#include "engine/draw/device/Renderer.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace engine {

PITCH_REGISTER_COMPONENT(TextLabel)

namespace {

// Same order as TextAnchor, since an index found here is cast straight to the enum; the two tables
// below follow their enums likewise.
constexpr std::string_view kAnchorNames[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                             "MiddleLeft", "MiddleCenter", "MiddleRight",
                                             "LowerLeft",  "LowerCenter",  "LowerRight"};
constexpr std::string_view kAlignmentNames[] = {"Left", "Center", "Right"};
constexpr std::string_view kStyleNames[] = {"Normal", "Bold", "Italic", "BoldItalic"};

// Index of `value` in `names`; `fallback` (with a template error) when it is not there.
template <std::size_t N>
int NameIndex(const PropertyReader& reader, std::string_view key,
              const std::string_view (&names)[N], int fallback) {
  // An absent key keeps the fallback silently; only a name that is present but unknown is
  // reported.
  if (!reader.Has(key)) return fallback;
  const std::string value = reader.GetString(key, "");
  for (std::size_t i = 0; i < N; ++i)
    if (names[i] == value) return static_cast<int>(i);
  reader.Error("unknown " + std::string(key) + " '" + value + "'");
  return fallback;
}

}  // namespace

std::shared_ptr<Font> TextLabel::font() const {
  // The font is looked up once and kept, so a name registered after a label has settled on the
  // default is not picked up until SetFontName or SetFont. A null result is tried again at the
  // next call.
  if (_font) return _font;
  Engine* engine = Engine::Current();
  Renderer* renderer = engine ? engine->renderer() : nullptr;
  if (renderer) {
    _font = renderer->fonts().Get(_font_name);
  } else {
    // Measuring without a renderer (logic tests): the default font, opened for this label.
    _font = Font::Open(Fonts::kDefaultPath, 0, Fonts::kDefaultName);
  }
  return _font;
}

void TextLabel::SetFontName(std::string name) {
  _font_name = std::move(name);
  // Drops the kept font, even one given by SetFont, so that the next font() looks up the new name.
  _font.reset();
}

TextLayoutOptions TextLabel::Options(float size_scale, float max_width) const {
  TextLayoutOptions o;
  o.font_size = _font_size;
  o.line_spacing = _line_spacing;
  o.rich_text = _rich_text;
  o.max_width = max_width;
  o.tab_size = _tab_size;
  o.style = _font_style;
  o.size_scale = size_scale;
  return o;
}

TextLayout TextLabel::Measure(float max_width) const {
  auto f = font();
  if (!f) return TextLayout{};
  // Scale 1 keeps the result in font px whatever the camera; a max_width of zero or less falls
  // back to the label's own wrap width.
  return LayoutText(*f, _text, Options(1.0f, max_width > 0 ? max_width : _wrap_width));
}

Vec2 TextLabel::measuredSize() const {
  const TextLayout layout = Measure();
  // With the default character size of 0.1 a font pixel is 0.01 units, so a block 200 px wide
  // measures 2 units.
  return Vec2{layout.width, layout.height} * worldUnitsPerPixel();
}

Vec2 TextLabel::AnchorFractions() const {
  const int a = static_cast<int>(_anchor);
  // The enum runs row by row, three to a row: MiddleRight is 5, so 5 % 3 = 2 gives x 1.0 and 5 / 3
  // = 1 gives y 0.5.
  return Vec2{(a % 3) * 0.5f, (a / 3) * 0.5f};
}

float TextLabel::LineX(const TextLine& line, float block_width) const {
  switch (_alignment) {
    case TextAlignment::Left:
      return 0;
    case TextAlignment::Center:
      return (block_width - line.width) * 0.5f;
    case TextAlignment::Right:
      return block_width - line.width;
  }
  return 0;
}

float TextLabel::sortingZ() const {
  return gameObject()->position().z + _offset_z;
}

Bounds TextLabel::bounds() const {
  const SceneObject* obj = gameObject();
  const Vec2 size = measuredSize();
  // Without text or a font there is no area, so the bounds shrink to a point at the object.
  if (size.x == 0 || size.y == 0) return Bounds{obj->position(), Vec3{}};
  const Vec2 anchor = AnchorFractions();
  const float left = -anchor.x * size.x;
  // World y points up, so the top edge lies above the anchor: a Lower anchor (1.0) puts it a full
  // height up and the rectangle's base at 0.
  const float top = anchor.y * size.y;
  return LocalRectBounds(Rect{left, top - size.y, size.x, size.y}, _offset_z);
}

void TextLabel::Draw(const DrawContext& context) {
  if (_text.empty() || _color.a <= 0) return;
  auto f = font();
  if (!f) return;
  const SceneObject* obj = gameObject();
  // Device px per font px; the vertical scale sizes the text.
  const float scale =
      worldUnitsPerPixel() * std::fabs(obj->lossyScale().y) * context.pixels_per_unit;
  // Text less than one device pixel tall is skipped before any layout work.
  if (scale * _font_size < 1.0f) return;
  const TextLayoutOptions options = Options(scale, _wrap_width);
  // Layout is redone only when font, text or options change. Scale is part of the options, so
  // zooming lays out anew, while colour, anchor and alignment are applied below and need no new
  // layout.
  if (_drawn.font != f.get() || _drawn.text != _text || !(_drawn.options == options)) {
    _drawn.layout = LayoutText(*f, _text, options);
    _drawn.text = _text;
    _drawn.options = options;
    _drawn.font = f.get();
  }
  const TextLayout& layout = _drawn.layout;
  const Vec2 at = context.ToDevice(obj->position());
  // Width plus height is at least the block's diagonal, so this reach covers it for every anchor
  // and rotation.
  if (!context.MayShow(at, layout.width + layout.height)) return;
  const Vec2 anchor = AnchorFractions();
  const float left = at.x - anchor.x * layout.width;
  // Device y points down, so the anchor's share of the height is subtracted here and lines advance
  // by adding to top.
  float top = at.y - anchor.y * layout.height;
  DeviceQuad quad;
  // Negated because the flipped y axis reverses the sense of rotation.
  quad.angle = -obj->eulerZ();
  for (const TextLine& line : layout.lines) {
    const float x = left + LineX(line, layout.width);
    for (const TextRun& run : line.runs) {
      // Lines up the baselines of mixed sizes: in a line of ascent 30, a run of ascent 20 starts
      // 10 lower.
      const Vec2 corner{x + run.x, top + line.ascent - run.ascent};
      quad.dst = Rect{corner.x, corner.y, 0, 0};
      quad.pivot = at - corner;  // every run turns about the anchor point
      // A colour tag replaces the label's colour, but its alpha is multiplied by the label's, so
      // fading the label fades tagged runs too.
      quad.color = run.has_color
                       ? Color{run.color.r, run.color.g, run.color.b, run.color.a * _color.a}
                       : _color;
      context.renderer->DrawTextRun(*f, run, run.size, quad);
    }
    top += line.height;
  }
}

void TextLabel::ReadProperties(const PropertyReader& reader) {
  ReadSortingProperties(reader);
  // Here and below the current value is the fallback, so a key the template leaves out changes
  // nothing.
  _text = reader.GetString("text", _text);
  // Asked for first because SetFontName would drop the kept font even when no name is given.
  if (reader.Has("font")) SetFontName(reader.GetString("font", ""));
  _font_size = reader.GetInt("fontSize", _font_size);
  // A bad size becomes 24, not the size held before. SetFontSize makes no such check.
  if (_font_size <= 0) {
    reader.Error("fontSize must be positive");
    _font_size = 24;
  }
  _character_size = reader.GetFloat("characterSize", _character_size);
  _color = reader.GetColor("color", _color);
  _anchor =
      static_cast<TextAnchor>(NameIndex(reader, "anchor", kAnchorNames, static_cast<int>(_anchor)));
  _alignment = static_cast<TextAlignment>(
      NameIndex(reader, "alignment", kAlignmentNames, static_cast<int>(_alignment)));
  _font_style = static_cast<FontStyle>(
      NameIndex(reader, "fontStyle", kStyleNames, static_cast<int>(_font_style)));
  _line_spacing = reader.GetFloat("lineSpacing", _line_spacing);
  _rich_text = reader.GetBool("richText", _rich_text);
  _tab_size = reader.GetInt("tabSize", _tab_size);
  _offset_z = reader.GetFloat("offsetZ", _offset_z);
  _wrap_width = reader.GetFloat("wrapWidth", _wrap_width);
}

}  // namespace engine
