// The software quad fill: per-row edge clipping, then copied, filtered or nearest-texel
// sampling into runs that the span blender tints and combines with the screen.
#include "engine/draw/device/SoftwareQuads.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "engine/draw/device/PixelBlend.h"
#include "engine/draw/device/PixelSpans.h"

namespace engine {
namespace {

using std::int64_t;
using std::uint32_t;
using Combine = uint32_t (*)(uint32_t, uint32_t);

constexpr int kFixed = 16;  // texel coordinates in 16.16 fixed point
constexpr int64_t kOne = int64_t{1} << kFixed;

// A texel as 0xAARRGGBB: words are that already, coverage bytes are white.
uint32_t Colour(uint32_t texel) {
  return texel;
}
uint32_t Colour(std::uint8_t coverage) {
  return uint32_t{coverage} << 24 | 0xFFFFFFu;
}

// floor and ceil of values well inside int range, without a library call.
int Floor(double x) {
  const int i = static_cast<int>(x);
  return i > x ? i - 1 : i;
}
int Ceil(double x) {
  const int i = static_cast<int>(x);
  return i < x ? i + 1 : i;
}
// Fixed-point texel coordinates: 64 bits, so no picture size or steep step can overflow.
int64_t ToFixed(double texels) {
  const double v = std::clamp(texels * double(kOne) + 0.5, -1e15, 1e15);
  const auto i = static_cast<int64_t>(v);
  return i > v ? i - 1 : i;
}

// A linear constraint lo <= s0 + k x < hi on a row's pixel index x.
struct Edge {
  double k, inv_k;

  // A slope too small to matter across a row counts as none (its inverse could overflow).
  explicit Edge(double slope)
      : k(std::fabs(slope) < 1e-12 ? 0 : slope), inv_k(k == 0 ? 0 : 1 / k) {}

  // Narrows [first, end) (already inside [x0, x1)) to the x meeting it.
  void Clip(double s0, double lo, double hi, int x0, int x1, int& first, int& end) const {
    if (k == 0) {
      if (!(s0 >= lo && s0 < hi)) end = first;
      return;
    }
    // a <= x < b, first clamped to the row so the integer conversions cannot overflow.
    const double lo_x = std::clamp((k > 0 ? lo - s0 : hi - s0) * inv_k, x0 - 1.0, x1 + 1.0);
    const double hi_x = std::clamp((k > 0 ? hi - s0 : lo - s0) * inv_k, x0 - 1.0, x1 + 1.0);
    const int a = k > 0 ? Ceil(lo_x) : Floor(lo_x) + 1;
    const int b = k > 0 ? Ceil(hi_x) : Floor(hi_x) + 1;
    first = std::max(first, a);
    end = std::min(end, b);
  }
};

constexpr int kChunk = 64;  // pixels sampled into a buffer before they are combined

// d[i] = combine(d[i], tint(s[i])); Over and Added go through the span blender. The test is
// made at run time: in a shared library the address of an inline function is no constant.
template <Combine kCombine>
void CombineSpan(uint32_t* d, const uint32_t* s, int n, const pixel::TintFactors& tint) {
  if (kCombine == pixel::Over) {
    pixel::OverSpan(d, s, n, tint);
  } else if (kCombine == pixel::Added) {
    pixel::AddSpan(d, s, n, tint);
  } else {
    const bool tinted = !tint.white();
    for (int i = 0; i < n; ++i) {
      if (s[i] < 0x01000000u) continue;  // clear texels leave d alone
      d[i] = kCombine(d[i], tinted ? pixel::Tinted(s[i], tint) : s[i]);
    }
  }
}

// A row of n pixels whose colours `fill(buffer, i, m)` gives for pixels [i, i + m).
template <Combine kCombine, class Fill>
void SampledRow(uint32_t* d, int n, const pixel::TintFactors& tint, const Fill& fill) {
  uint32_t buffer[kChunk];
  for (int i = 0; i < n; i += kChunk) {
    const int m = std::min(kChunk, n - i);
    fill(buffer, i, m);
    CombineSpan<kCombine>(d + i, buffer, m, tint);
  }
}

// n pixels showing texels src[0], src[step], src[2 * step] ...: words going forward are
// combined straight from the source row.
template <Combine kCombine, class Texel>
void Inside(uint32_t* d, int n, const Texel* src, int step, const pixel::TintFactors& tint) {
  if constexpr (std::is_same_v<Texel, uint32_t>) {
    if (step > 0) return CombineSpan<kCombine>(d, src, n, tint);
  }
  if (step > 0) {
    SampledRow<kCombine>(d, n, tint, [&](uint32_t* out, int i, int m) {
      for (int k = 0; k < m; ++k) out[k] = Colour(src[i + k]);
    });
  } else {
    SampledRow<kCombine>(d, n, tint, [&](uint32_t* out, int i, int m) {
      for (int k = 0; k < m; ++k) out[k] = Colour(src[-(i + k)]);
    });
  }
}

// A row whose texel steps by one a pixel (1:1, maybe mirrored) reads the source row directly;
// only pixels whose texel falls outside the region take the clamped edge texel.
template <Combine kCombine, class Texel>
void CopiedRow(uint32_t* d, int n, const Texel* src, int64_t fu, int64_t du, int max_x,
               const pixel::TintFactors& tint) {
  const int step = du > 0 ? 1 : -1;
  const int64_t start = fu >> kFixed;  // the texel of pixel 0
  const int64_t lo = std::clamp<int64_t>(step > 0 ? -start : start - max_x, 0, n);
  const int64_t hi = std::clamp<int64_t>(step > 0 ? max_x + 1 - start : start + 1, lo, n);
  auto clamped = [&](int from, int to) {
    SampledRow<kCombine>(d + from, to - from, tint, [&](uint32_t* out, int i, int m) {
      for (int k = 0; k < m; ++k)
        out[k] = Colour(src[std::clamp<int64_t>(start + step * (from + i + k), 0, max_x)]);
    });
  };
  clamped(0, int(lo));
  if (hi > lo) Inside<kCombine>(d + lo, int(hi - lo), src + start + step * lo, step, tint);
  clamped(int(hi), n);
}

// Whether the w x h texels `row_of` gives are all the same; stops at the first that is not.
template <class RowOf>
bool OneColour(const RowOf& row_of, int w, int h) {
  const auto first = row_of(0)[0];
  for (int y = 0; y < h; ++y) {
    const auto* row = row_of(y);
    if (std::find_if(row, row + w, [&](auto texel) { return texel != first; }) != row + w)
      return false;
  }
  return true;
}

// Whether the source window lies inside the picture and the quad shows anything of it.
bool Drawn(const PixelView& source, const SoftwareQuad& q) {
  return source.pixels && q.src_w > 0 && q.src_h > 0 && q.tint[3] != 0 && q.src_x >= 0 &&
         q.src_y >= 0 && q.src_x + q.src_w <= source.width && q.src_y + q.src_h <= source.height;
}

// Whether the quad's axes span an area and its corner is a finite point.
bool Spans(const SoftwareQuad& q) {
  const double det = double(q.axis_u.x) * q.axis_v.y - double(q.axis_u.y) * q.axis_v.x;
  return std::fabs(det) > 1e-9 && std::isfinite(det) && std::isfinite(q.origin.x) &&
         std::isfinite(q.origin.y);
}

// An upright quad the size of its source window: copied texel by texel from whole pixels.
bool OneToOne(const SoftwareQuad& q) {
  return q.axis_u.y == 0 && q.axis_v.x == 0 && std::fabs(std::fabs(q.axis_u.x) - q.src_w) < 1e-3f &&
         std::fabs(std::fabs(q.axis_v.y) - q.src_h) < 1e-3f;
}

// Row y of the quad's source window (top first) as texels of the source's kind.
template <class Texel>
auto RowsOf(const PixelView& source, const SoftwareQuad& q, Texel) {
  const auto* first_row = static_cast<const std::uint8_t*>(source.pixels) +
                          static_cast<std::ptrdiff_t>(q.src_y) * source.pitch;
  const std::ptrdiff_t pitch = source.pitch;
  const int src_x = q.src_x;
  return [=](int y) { return reinterpret_cast<const Texel*>(first_row + y * pitch) + src_x; };
}

int TexelIndex(int64_t f, int max) {
  return static_cast<int>(std::clamp<int64_t>(f >> kFixed, 0, max));
}

// Stretched upright pictures: every screen row of a quad samples the same columns, so their
// texels and weights are found once a quad, and a source row is filtered along the row once
// for all the screen rows it serves. Edge texels repeat past the region's border.
template <class Texel, class RowOf>
class FilteredRows {
 public:
  FilteredRows(std::vector<uint32_t>& words, std::vector<std::uint8_t>& weights,
               const RowOf& row_of, int max_x, int max_y)
      : _words(words), _weights(weights), _row_of(row_of), _max_x(max_x), _max_y(max_y) {}

  // The n colours of a screen row whose first pixel samples (fu, fv), stepping du a pixel.
  const uint32_t* Row(int64_t fu, int64_t du, int64_t fv, int n) {
    if (n != _n || fu != _fu) Columns(fu, du, n);
    const int top = TexelIndex(fv, _max_y), bottom = TexelIndex(fv + kOne, _max_y);
    const uint32_t* above = Mixed(top, bottom);
    const uint32_t* below = Mixed(bottom, top);
    uint32_t* out = Part(4);
    pixel::MixSpan(out, above, below, static_cast<uint32_t>(fv >> (kFixed - 8)) & 255, n);
    return out;
  }

 private:
  // words: left texel index, right texel index, two filtered rows, the output, and two rows
  // of gathered texels, n each.
  uint32_t* Part(int i) { return _words.data() + static_cast<std::ptrdiff_t>(i) * _n; }

  void Columns(int64_t fu, int64_t du, int n) {
    _n = n;
    _fu = fu;
    _words.resize(static_cast<size_t>(n) * 7);
    _weights.resize(static_cast<size_t>(n));
    uint32_t* __restrict left = Part(0);
    uint32_t* __restrict right = Part(1);
    std::uint8_t* __restrict weights = _weights.data();
    const int max_x = _max_x;
    for (int k = 0; k < n; ++k) {
      const int64_t f = fu + k * du;
      left[k] = static_cast<uint32_t>(TexelIndex(f, max_x));
      right[k] = static_cast<uint32_t>(TexelIndex(f + kOne, max_x));
      weights[k] = static_cast<std::uint8_t>(f >> (kFixed - 8));
    }
    _rows[0] = _rows[1] = -1;
  }

  // Source row `row` filtered along the row; the slot of row `keep` is not reused for it.
  const uint32_t* Mixed(int row, int keep) {
    for (int slot = 0; slot < 2; ++slot)
      if (_rows[slot] == row) return Part(2 + slot);
    const int slot = _rows[0] == keep ? 1 : 0;
    _rows[slot] = row;
    const Texel* texels = _row_of(row);
    // Kept in locals that no store can change: the loop then loads only the texels.
    const int n = _n;
    const uint32_t* __restrict left = Part(0);
    const uint32_t* __restrict right = Part(1);
    uint32_t* __restrict a = Part(5);
    uint32_t* __restrict b = Part(6);
    for (int k = 0; k < n; ++k) {
      a[k] = Colour(texels[left[k]]);
      b[k] = Colour(texels[right[k]]);
    }
    pixel::MixSpan(Part(2 + slot), a, b, _weights.data(), _n);
    return Part(2 + slot);
  }

  std::vector<uint32_t>& _words;
  std::vector<std::uint8_t>& _weights;
  const RowOf& _row_of;
  int _max_x, _max_y;
  int _n = -1;
  int64_t _fu = 0;
  int _rows[2] = {-1, -1};  // the source rows filtered in Part(2) and Part(3)
};

// Calls `use` with the blend mode's pixel function as a compile-time constant, so each row
// loop is made for one mode.
template <class Use>
void WithCombine(BlendMode mode, const Use& use) {
  switch (mode) {
    case BlendMode::Add:
      return use(std::integral_constant<Combine, pixel::Added>{});
    case BlendMode::Multiply:
      return use(std::integral_constant<Combine, pixel::Multiplied>{});
    case BlendMode::Subtract:
      return use(std::integral_constant<Combine, pixel::Subtracted>{});
    case BlendMode::Blend:
      break;
  }
  use(std::integral_constant<Combine, pixel::Over>{});
}

}  // namespace

void SoftwareQuads::SetTarget(uint32_t* pixels, int pitch, int width, int height) {
  _pixels = pixels;
  _pitch = pitch;
  _width = width;
  _height = height;
  SetClip(0, 0, width, height);
}

void SoftwareQuads::SetClip(int x, int y, int w, int h) {
  _clip_x0 = std::clamp(x, 0, _width);
  _clip_y0 = std::clamp(y, 0, _height);
  _clip_x1 = std::clamp(x + w, _clip_x0, _width);
  _clip_y1 = std::clamp(y + h, _clip_y0, _height);
}

void SoftwareQuads::Draw(const PixelView& source, const SoftwareQuad& q) {
  if (!_pixels || !Drawn(source, q)) return;
  if (source.coverage)
    DrawFrom<std::uint8_t>(source, q);
  else
    DrawFrom<uint32_t>(source, q);
}

bool SoftwareQuads::Hides(const PixelView& source, const SoftwareQuad& q, int x, int y, int w,
                          int h) {
  if (w <= 0 || h <= 0 || q.blend != BlendMode::Blend || !Drawn(source, q)) return false;
  const Vec2 o = q.origin, u = q.axis_u, v = q.axis_v;
  if (u.y != 0 || v.x != 0 || OneToOne(q) || !Spans(q)) return false;
  // Every pixel centre of the rect half a pixel inside the quad's edges.
  const double left = std::min(double(o.x), double(o.x) + u.x);
  const double right = std::max(double(o.x), double(o.x) + u.x);
  const double top = std::min(double(o.y), double(o.y) + v.y);
  const double bottom = std::max(double(o.y), double(o.y) + v.y);
  if (!(left <= x && right >= double(x) + w && top <= y && bottom >= double(y) + h)) return false;
  const pixel::TintFactors tint{q.tint[0], q.tint[1], q.tint[2], q.tint[3], q.add_white};
  auto opaque = [&](auto texel) {
    const auto row_of = RowsOf(source, q, texel);
    return OneColour(row_of, q.src_w, q.src_h) &&
           pixel::Tinted(Colour(row_of(0)[0]), tint) >> 24 == 255;
  };
  return source.coverage ? opaque(std::uint8_t{}) : opaque(uint32_t{});
}

template <class Texel>
void SoftwareQuads::DrawFrom(const PixelView& source, const SoftwareQuad& q) {
  const Vec2 u = q.axis_u, v = q.axis_v;
  Vec2 o = q.origin;
  if (!Spans(q)) return;
  const double det = double(u.x) * v.y - double(u.y) * v.x;
  const auto row_of = RowsOf(source, q, Texel{});

  // Upright pictures: 1:1 ones are copied texel by texel from whole pixels, stretched ones
  // filtered. Turned ones take the nearest texel, as SDL's software renderer does. A region
  // of one colour drawn other than 1:1 shows that colour wherever it falls (the filter's mix of
  // equal texels is that texel), as a panel's plain middle stretched over a window does.
  const bool upright = u.y == 0 && v.x == 0;
  const bool one_to_one = OneToOne(q);
  if (one_to_one) o = Vec2{std::round(o.x), std::round(o.y)};

  // The clip rect cut to the quad's bounding box.
  const double xs[4] = {o.x, o.x + u.x, o.x + v.x, double(o.x) + u.x + v.x};
  const double ys[4] = {o.y, o.y + u.y, o.y + v.y, double(o.y) + u.y + v.y};
  auto lowest = [](const double* c, int lo, int hi) {
    return Floor(std::clamp(*std::min_element(c, c + 4), double(lo), double(hi)));
  };
  auto highest = [](const double* c, int lo, int hi) {
    return Ceil(std::clamp(*std::max_element(c, c + 4), double(lo), double(hi)));
  };
  const int y0 = lowest(ys, _clip_y0, _clip_y1), y1 = highest(ys, _clip_y0, _clip_y1);
  const int x0 = lowest(xs, _clip_x0, _clip_x1), x1 = highest(xs, _clip_x0, _clip_x1);
  if (y0 >= y1 || x0 >= x1) return;
  const bool solid =
      (q.src_w == 1 && q.src_h == 1) || (!one_to_one && OneColour(row_of, q.src_w, q.src_h));
  const bool smooth = upright && !one_to_one && !solid;

  // s and t of a device point and their steps; pixel centres sit at + 0.5.
  const double inv = 1.0 / det;
  const Edge s_edge(v.y * inv), t_edge(-u.y * inv);
  const double ds_dy = -v.x * inv, dt_dy = u.x * inv;
  const double s_origin = (0.5 - o.x) * s_edge.k + (0.5 - o.y) * ds_dy;  // at pixel (0, 0)
  const double t_origin = (0.5 - o.x) * t_edge.k + (0.5 - o.y) * dt_dy;
  const int64_t du = ToFixed(s_edge.k * q.src_w);
  const int64_t dv = ToFixed(t_edge.k * q.src_h);
  const int64_t half = smooth ? (1 << (kFixed - 1)) : 0;  // filtering samples texel centres
  const int max_x = q.src_w - 1, max_y = q.src_h - 1;
  const pixel::TintFactors tint{q.tint[0], q.tint[1], q.tint[2], q.tint[3], q.add_white};

  auto nearest = [=](int64_t fu, int64_t fv) {
    return Colour(row_of(TexelIndex(fv, max_y))[TexelIndex(fu, max_x)]);
  };
  FilteredRows<Texel, decltype(row_of)> filtered(_filter_words, _filter_weights, row_of, max_x,
                                                 max_y);
  const uint32_t solid_colour = pixel::Tinted(Colour(row_of(0)[0]), tint);

  for (int y = y0; y < y1; ++y) {
    const double s_row = s_origin + y * ds_dy, t_row = t_origin + y * dt_dy;
    int first = x0, end = x1;
    s_edge.Clip(s_row, 0, 1, x0, x1, first, end);
    t_edge.Clip(t_row, 0, 1, x0, x1, first, end);
    if (first >= end) continue;
    uint32_t* d = reinterpret_cast<uint32_t*>(reinterpret_cast<std::uint8_t*>(_pixels) +
                                              static_cast<std::ptrdiff_t>(y) * _pitch) +
                  first;
    const int n = end - first;
    if (solid && q.blend == BlendMode::Blend) {
      pixel::OverColourSpan(d, n, solid_colour);
      continue;
    }
    const int64_t fu = ToFixed((s_row + first * s_edge.k) * q.src_w) - half;
    const int64_t fv = ToFixed((t_row + first * t_edge.k) * q.src_h) - half;
    WithCombine(q.blend, [&](auto mode) {
      constexpr Combine kCombine = decltype(mode)::value;
      if (solid) {
        SampledRow<kCombine>(d, n, pixel::TintFactors{},
                             [&](uint32_t* out, int, int m) { std::fill_n(out, m, solid_colour); });
      } else if (smooth) {
        CombineSpan<kCombine>(d, filtered.Row(fu, du, fv, n), n, tint);
      } else if (dv == 0 && (du == kOne || du == -kOne)) {
        CopiedRow<kCombine>(d, n, row_of(TexelIndex(fv, max_y)), fu, du, max_x, tint);
      } else {
        SampledRow<kCombine>(d, n, tint, [&](uint32_t* out, int i, int m) {
          for (int k = 0; k < m; ++k) out[k] = nearest(fu + (i + k) * du, fv + (i + k) * dv);
        });
      }
    });
  }
}

}  // namespace engine
