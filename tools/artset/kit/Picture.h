// A small RGBA canvas the art set is drawn on: filled rectangles, discs, frames, gradients and
// text, written out as PNG bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace artset {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// A colour from hue (0..360), saturation and value (0..1).
Rgba FromHsv(float hue, float saturation, float value, std::uint8_t alpha = 255);
Rgba Mix(Rgba a, Rgba b, float t);

class Picture {
 public:
  Picture(int width, int height, Rgba fill = {0, 0, 0, 0});

  int width() const { return _width; }
  int height() const { return _height; }
  // Rows from the top; out-of-range points read as transparent and are not written.
  Rgba At(int x, int y) const;
  // Draws over what is there by the colour's alpha.
  void Blend(int x, int y, Rgba color);

  void FillRect(int x, int y, int w, int h, Rgba color);
  // A frame `thickness` px wide inside the rectangle.
  void Frame(int x, int y, int w, int h, int thickness, Rgba color);
  void Disc(float cx, float cy, float radius, Rgba color);
  // Top to bottom from one colour to the other.
  void VerticalGradient(int x, int y, int w, int h, Rgba top, Rgba bottom);
  // One line of text centred on (cx, cy) in font pixels of the default font; false (with the
  // reason in `error`) when the font cannot be opened.
  bool Text(const std::string& text, int px, float cx, float cy, Rgba color, std::string* error);
  // `other` drawn with its top-left corner at (x, y).
  void Draw(const Picture& other, int x, int y);

  // The PNG file of the picture (8-bit RGBA, no ancillary chunks: the same picture always
  // gives the same bytes).
  std::string EncodePng() const;

 private:
  int _width;
  int _height;
  std::vector<Rgba> _pixels;
};

}  // namespace artset
