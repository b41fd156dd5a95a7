// World-space text at its object, with anchor, alignment, rich-text tags and template
// properties.
#pragma once

#include <memory>
#include <string>

#include "engine/draw/components/Drawable.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class TextAlignment { Left, Center, Right };

// World-space text at its object. Sizes are font pixels; one font pixel is characterSize x 0.1
// world units, so the defaults (24 px, 0.1) give text 24 layout px tall under a camera of
// 100 px per unit. The anchor says which point of the text block sits on the object's
// position; the alignment places each line within the block. Rich text, where a label is told
// (template "richText": true, SetRichText, SetMarkedText): <color=#RRGGBB>, <color="red">,
// <size=N>, <b>, <i>, <noparse> (see TextLayout).
//
// Template properties: "text", "font" (a name known to the renderer's Fonts), "fontSize",
// "characterSize", "color", "anchor" ("UpperLeft" ... "LowerRight"), "alignment" ("Left",
// "Center", "Right"), "lineSpacing", "richText", "tabSize", "offsetZ", "fontStyle" ("Normal",
// "Bold", "Italic", "BoldItalic"), "wrapWidth" (font px a line may take before the label
// breaks it at a blank; 0 keeps every line as written), "sortingLayer", "sortingOrder".
class TextLabel : public Drawable {
 public:
  const std::string& text() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  // A text made with markup: the label lays its tags out from now on. Labels show their text
  // as written otherwise ("richText" false by default), so a name or another player's words
  // never turn into tags.
  void SetMarkedText(std::string text) {
    _rich_text = true;
    _text = std::move(text);
  }
  // The font in use: the one set, else the renderer's font of fontName (the default font
  // when the name is unknown or empty).
  std::shared_ptr<Font> font() const;
  void SetFont(std::shared_ptr<Font> font) { _font = std::move(font); }
  const std::string& fontName() const { return _font_name; }
  void SetFontName(std::string name);
  int fontSize() const { return _font_size; }
  void SetFontSize(int px) { _font_size = px; }
  float characterSize() const { return _character_size; }
  void SetCharacterSize(float size) { _character_size = size; }
  Color color() const { return _color; }
  void SetColor(Color color) { _color = color; }
  TextAnchor anchor() const { return _anchor; }
  void SetAnchor(TextAnchor anchor) { _anchor = anchor; }
  TextAlignment alignment() const { return _alignment; }
  void SetAlignment(TextAlignment alignment) { _alignment = alignment; }
  float lineSpacing() const { return _line_spacing; }
  void SetLineSpacing(float spacing) { _line_spacing = spacing; }
  bool richText() const { return _rich_text; }
  void SetRichText(bool rich) { _rich_text = rich; }
  int tabSize() const { return _tab_size; }
  void SetTabSize(int spaces) { _tab_size = spaces; }
  float offsetZ() const { return _offset_z; }
  void SetOffsetZ(float z) { _offset_z = z; }
  FontStyle fontStyle() const { return _font_style; }
  void SetFontStyle(FontStyle style) { _font_style = style; }
  float wrapWidth() const { return _wrap_width; }
  void SetWrapWidth(float font_px) { _wrap_width = font_px; }

  // Layout of the current text in font px, wrapped at max_width font px when positive, else
  // at the label's own wrap width.
  TextLayout Measure(float max_width = 0) const;
  // Width and height of the text block in world units at scale 1.
  Vec2 measuredSize() const;
  float worldUnitsPerPixel() const { return _character_size * 0.1f; }

  Bounds bounds() const override;
  void Draw(const DrawContext& context) override;
  float sortingZ() const override;
  void ReadProperties(const PropertyReader& reader) override;

 private:
  TextLayoutOptions Options(float size_scale, float max_width) const;
  // How far the anchor point lies from the block's left edge and from its top edge, as
  // fractions of the block's width and height.
  Vec2 AnchorFractions() const;
  float LineX(const TextLine& line, float block_width) const;

  std::string _text;
  mutable std::shared_ptr<Font> _font;
  std::string _font_name;
  int _font_size = 24;
  float _character_size = 0.1f;
  Color _color = Color::White();
  TextAnchor _anchor = TextAnchor::UpperLeft;
  TextAlignment _alignment = TextAlignment::Left;
  float _line_spacing = 1.0f;
  bool _rich_text = false;
  int _tab_size = 4;
  float _offset_z = 0;
  FontStyle _font_style = FontStyle::Normal;
  float _wrap_width = 0;

  // The last layout drawn, kept while nothing it depends on changes.
  struct Cached {
    std::string text;
    TextLayoutOptions options;
    const Font* font = nullptr;
    TextLayout layout;
  };
  Cached _drawn;
};

}  // namespace engine
