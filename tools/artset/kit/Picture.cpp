// Drawing on the art set's canvas and encoding it as PNG.
#include "tools/artset/kit/Picture.h"

#include <SDL_ttf.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/text/Font.h"

namespace artset {
namespace {

// Turns 0..1 into a byte, rounding to the nearest; values outside the range end at 0 or 255
// instead of wrapping.
std::uint8_t Channel(float v) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(v * 255.0f), 0L, 255L));
}

// Most significant byte first, the order PNG uses for its integers.
void PutU32(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 255));
}

// Appends one PNG chunk: length, type, data, checksum. The length counts the data alone while the
// CRC covers type and data, so the two are joined before the sum is taken. `type` must have four
// characters.
void Chunk(std::string& out, const char* type, const std::string& data) {
  PutU32(out, static_cast<std::uint32_t>(data.size()));
  std::string body(type, 4);
  body += data;
  out += body;
  PutU32(out, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                               static_cast<uInt>(body.size()))));
}

// The default font at a size, opened once per size for the process.
TTF_Font* FontAt(int px, std::string* error) {
  // Kept for the life of the process, so the faces handed out stay valid between calls. After a
  // failed open it is still empty and the next call tries again.
  static std::shared_ptr<engine::Font> font;
  if (!font) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
      if (error) *error = std::string("TTF_Init: ") + TTF_GetError();
      return nullptr;
    }
    font = engine::Font::Open(engine::Fonts::kDefaultPath, 0, engine::Fonts::kDefaultName);
  }
  TTF_Font* face = font ? font->AtSize(px, engine::FontStyle::Bold) : nullptr;
  if (!face && error) *error = std::string("no font at ") + engine::Fonts::kDefaultPath;
  return face;
}

}  // namespace

// The hue picks one of six 60-degree sectors; c is the strongest channel's share, x the second's.
// Hue 210 at full saturation and value gives h = 3.5, x = 0.5 and so (0, 128, 255). Hues from 360
// up wrap, as 480 does to 120, but a negative one keeps its sign, so callers should pass 0 or
// more.
Rgba FromHsv(float hue, float saturation, float value, std::uint8_t alpha) {
  const float h = std::fmod(hue, 360.0f) / 60.0f;
  const float c = value * saturation;
  const float x = c * (1 - std::fabs(std::fmod(h, 2.0f) - 1));
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(h)) {
    case 0:
      r = c, g = x;
      break;
    case 1:
      r = x, g = c;
      break;
    case 2:
      g = c, b = x;
      break;
    case 3:
      g = x, b = c;
      break;
    case 4:
      r = x, b = c;
      break;
    default:
      r = c, b = x;
      break;
  }
  // Lifts all three channels alike so that the strongest reaches `value`; a lower saturation thus
  // means paler, not darker.
  const float m = value - c;
  return {Channel(r + m), Channel(g + m), Channel(b + m), alpha};
}

// t = 0 gives `a`, t = 1 gives `b`, and alpha is mixed like the colours. t must lie in 0..1, as
// the result is not clamped before it becomes a byte.
Rgba Mix(Rgba a, Rgba b, float t) {
  auto lerp = [t](std::uint8_t p, std::uint8_t q) {
    return static_cast<std::uint8_t>(std::lround(p + (q - p) * t));
  };
  return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

// A size below 1 becomes 1, so there is always at least one pixel. _pixels is sized from the
// corrected members, which works because they are declared before it.
Picture::Picture(int width, int height, Rgba fill)
    : _width(std::max(width, 1)),
      _height(std::max(height, 1)),
      _pixels(static_cast<size_t>(_width) * static_cast<size_t>(_height), fill) {}

Rgba Picture::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return {0, 0, 0, 0};
  return _pixels[static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)];
}

// Source-over blending on colours not multiplied by their alpha, hence the division by the
// resulting alpha: a half-transparent red on an empty pixel stays full red with alpha 128 rather
// than turning dark.
void Picture::Blend(int x, int y, Rgba c) {
  if (x < 0 || y < 0 || x >= _width || y >= _height || c.a == 0) return;
  Rgba& d = _pixels[static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)];
  const float sa = c.a / 255.0f, da = d.a / 255.0f;
  const float out_a = sa + da * (1 - sa);
  auto mix = [&](std::uint8_t s, std::uint8_t t) {
    return out_a <= 0 ? std::uint8_t{0}
                      : Channel((s / 255.0f * sa + t / 255.0f * da * (1 - sa)) / out_a);
  };
  d = {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), Channel(out_a)};
}

// Clipped to the picture before the loops, so a rectangle may hang over the edge; a width or
// height of 0 or less draws nothing.
void Picture::FillRect(int x, int y, int w, int h, Rgba color) {
  for (int j = std::max(y, 0); j < std::min(y + h, _height); ++j)
    for (int i = std::max(x, 0); i < std::min(x + w, _width); ++i) Blend(i, j, color);
}

// The side bars leave out the rows of the top and bottom bars, so a translucent colour is not
// blended twice in the corners. At 120 px with t = 6 they are 108 px high.
void Picture::Frame(int x, int y, int w, int h, int t, Rgba color) {
  FillRect(x, y, w, t, color);
  FillRect(x, y + h - t, w, t, color);
  FillRect(x, y + t, t, h - 2 * t, color);
  FillRect(x + w - t, y + t, t, h - 2 * t, color);
}

void Picture::Disc(float cx, float cy, float radius, Rgba color) {
  const int x0 = static_cast<int>(std::floor(cx - radius)),
            x1 = static_cast<int>(std::ceil(cx + radius));
  const int y0 = static_cast<int>(std::floor(cy - radius)),
            y1 = static_cast<int>(std::ceil(cy + radius));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      // Coverage of the pixel's centre, softened over one pixel at the edge.
      const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      // With radius 3, a centre 2.5 px away is fully covered, one at 3 px half and one at 3.5 px
      // not at all. Points off the picture are dropped by Blend.
      const float cover = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
      if (cover > 0) Blend(x, y, {color.r, color.g, color.b, Channel(cover * color.a / 255.0f)});
    }
  }
}

// Dividing by h - 1 makes the last row exactly `bottom`: of 180 rows, row 179 gets t = 1. A single
// row takes `top`, which avoids dividing by zero.
void Picture::VerticalGradient(int x, int y, int w, int h, Rgba top, Rgba bottom) {
  for (int j = 0; j < h; ++j)
    FillRect(x, y + j, w, 1, Mix(top, bottom, h > 1 ? static_cast<float>(j) / (h - 1) : 0));
}

bool Picture::Text(const std::string& text, int px, float cx, float cy, Rgba color,
                   std::string* error) {
  TTF_Font* face = FontAt(px, error);
  if (!face) return false;
  // Rendered in white because only the alpha, the glyph's coverage, is read back; the wanted
  // colour comes in at the blend.
  SDL_Surface* line = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!line) {
    if (error) *error = std::string("TTF_RenderUTF8_Blended: ") + TTF_GetError();
    return false;
  }
  // A fixed 32-bit format puts alpha in the top byte of each pixel, which the shift by 24 below
  // relies on. The first surface is freed before the check, so a failed conversion does not leak
  // it.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(line, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(line);
  if (!argb) {
    if (error) *error = std::string("SDL_ConvertSurfaceFormat: ") + SDL_GetError();
    return false;
  }
  const int left = static_cast<int>(std::lround(cx - argb->w / 2.0f));
  const int top = static_cast<int>(std::lround(cy - argb->h / 2.0f));
  for (int y = 0; y < argb->h; ++y) {
    // Rows are found through the pitch, in bytes, since a surface row may be longer than its
    // pixels.
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(argb->pixels) + static_cast<ptrdiff_t>(y) * argb->pitch);
    for (int x = 0; x < argb->w; ++x) {
      const std::uint8_t alpha = static_cast<std::uint8_t>(row[x] >> 24);
      // Coverage scaled by the colour's own alpha: 128 with alpha 200 gives 100.
      Blend(left + x, top + y,
            {color.r, color.g, color.b, static_cast<std::uint8_t>(alpha * color.a / 255)});
    }
  }
  SDL_FreeSurface(argb);
  return true;
}

// Blends pixel by pixel, so transparent parts of `other` leave the canvas as it was.
void Picture::Draw(const Picture& other, int x, int y) {
  for (int j = 0; j < other._height; ++j)
    for (int i = 0; i < other._width; ++i) Blend(x + i, y + j, other.At(i, j));
}

// Lays the pixels out as PNG scanlines, compresses them as one zlib stream and wraps that in the
// signature, IHDR, one IDAT and IEND.
std::string Picture::EncodePng() const {
  std::string raw;
  // One filter byte a row plus four bytes a pixel: 57,720 for a 120 px icon.
  raw.reserve(static_cast<size_t>(_height) * (1 + static_cast<size_t>(_width) * 4));
  for (int y = 0; y < _height; ++y) {
    raw.push_back(0);  // no filter
    for (int x = 0; x < _width; ++x) {
      const Rgba& p =
          _pixels[static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)];
      raw.push_back(static_cast<char>(p.r));
      raw.push_back(static_cast<char>(p.g));
      raw.push_back(static_cast<char>(p.b));
      raw.push_back(static_cast<char>(p.a));
    }
  }
  // The worst-case size gives compress2 enough room; it then writes back the real length, to which
  // the string is cut.
  uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(packed_size, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &packed_size,
            reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()), 9);
  packed.resize(packed_size);
  std::string header;
  PutU32(header, static_cast<std::uint32_t>(_width));
  PutU32(header, static_cast<std::uint32_t>(_height));
  // The length 5 is passed because the literal holds zero bytes, where a plain C string would end.
  header +=
      std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter set, no interlace
  std::string png("\x89PNG\r\n\x1a\n", 8);
  Chunk(png, "IHDR", header);
  Chunk(png, "IDAT", packed);
  Chunk(png, "IEND", "");
  return png;
}

}  // namespace artset
