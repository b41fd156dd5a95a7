// Four pixels at a time in 16-bit lanes (SSE2, which every x86-64 has), eight on processors
// with AVX2 (asked once at run time); the lane maths is the packed single-pixel maths of
// PixelBlend.h, so every width gives the same bits.
#include "engine/draw/device/PixelSpans.h"

#include <emmintrin.h>
#include <immintrin.h>

#include <algorithm>
#include <cstring>

#include "engine/draw/device/PixelBlend.h"

namespace engine::pixel {
namespace {

// x / 255 rounded down in each 16-bit lane, exact for x <= 255 * 255 (as Div255Lanes).
__m128i Div255(__m128i x) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), _mm_set1_epi16(1)),
                        8);
}

// Each pixel's alpha lane copied to its four lanes (two pixels, b g r a lanes each).
__m128i AlphaLanes(__m128i p) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(p, _MM_SHUFFLE(3, 3, 3, 3)),
                             _MM_SHUFFLE(3, 3, 3, 3));
}

// Two pixels in lanes: the tint's multiply, then the move toward white.
class LaneTint {
 public:
  explicit LaneTint(const TintFactors& t)
      : _factor(_mm_set_epi16(t.a, t.r, t.g, t.b, t.a, t.r, t.g, t.b)),
        _white(_mm_set_epi16(0, t.add_white, t.add_white, t.add_white, 0, t.add_white, t.add_white,
                             t.add_white)),
        _adds(t.add_white != 0) {}

  __m128i operator()(__m128i s) const {
    const __m128i c = Div255(_mm_mullo_epi16(s, _factor));
    if (!_adds) return c;
    const __m128i inv = _mm_sub_epi16(_mm_set1_epi16(255), c);
    return _mm_add_epi16(c, Div255(_mm_mullo_epi16(inv, _white)));
  }

 private:
  __m128i _factor, _white;
  bool _adds;
};

// Over on two pixels in lanes: colour s * a + d * (1 - a), alpha 255 * a + d * (1 - a).
__m128i OverLanes(__m128i d, __m128i s) {
  const __m128i a = AlphaLanes(s);
  const __m128i ia = _mm_sub_epi16(_mm_set1_epi16(255), a);
  const __m128i s_full = _mm_or_si128(s, _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0));
  return Div255(_mm_add_epi16(_mm_mullo_epi16(s_full, a), _mm_mullo_epi16(d, ia)));
}

// One colour's share of Over in the lanes of two pixels, the same for every screen pixel: its
// colour channels (and a whole alpha) times its alpha, and what is left of the screen's.
struct ColourLanes {
  __m128i weighted, inverse;

  explicit ColourLanes(std::uint32_t colour) {
    const __m128i s = _mm_unpacklo_epi8(_mm_set1_epi32(int(colour)), _mm_setzero_si128());
    const __m128i a = AlphaLanes(s);
    const __m128i s_full = _mm_or_si128(s, _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0));
    weighted = _mm_mullo_epi16(s_full, a);
    inverse = _mm_sub_epi16(_mm_set1_epi16(255), a);
  }
};

// Two pixels in lanes mixed by the weights w (lanes 0-3 the first pixel's, 4-7 the second's).
__m128i MixLanes(__m128i a, __m128i b, __m128i w) {
  const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(256), w);
  return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, keep), _mm_mullo_epi16(b, w)), 8);
}

// Four pixels, the weights of the first two in w_lo and of the last two in w_hi.
void Mix4(std::uint32_t* out, const std::uint32_t* a, const std::uint32_t* b, __m128i w_lo,
          __m128i w_hi) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
  const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
  const __m128i lo = MixLanes(_mm_unpacklo_epi8(va, zero), _mm_unpacklo_epi8(vb, zero), w_lo);
  const __m128i hi = MixLanes(_mm_unpackhi_epi8(va, zero), _mm_unpackhi_epi8(vb, zero), w_hi);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(lo, hi));
}

void Mix1(std::uint32_t* out, std::uint32_t a, std::uint32_t b, std::uint32_t w) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i mixed = MixLanes(_mm_unpacklo_epi8(_mm_cvtsi32_si128(int(a)), zero),
                                 _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(b)), zero),
                                 _mm_set1_epi16(static_cast<short>(w)));
  *out = std::uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, zero)));
}

// Pixels [i, n): the steps of four, then one by one.
template <bool kTinted>
void Over4(std::uint32_t* d, const std::uint32_t* s, int i, int n, const LaneTint& tint) {
  const __m128i zero = _mm_setzero_si128(), alpha = _mm_set1_epi32(int(0xFF000000u));
  for (; i + 4 <= n; i += 4) {
    __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    const __m128i src_alpha = _mm_and_si128(src, alpha);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(src_alpha, zero)) == 0xFFFF) continue;
    __m128i lo = _mm_unpacklo_epi8(src, zero), hi = _mm_unpackhi_epi8(src, zero);
    if constexpr (kTinted) {
      lo = tint(lo);
      hi = tint(hi);
      src = _mm_packus_epi16(lo, hi);
    } else if (_mm_movemask_epi8(_mm_cmpeq_epi32(src_alpha, alpha)) == 0xFFFF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), src);
      continue;
    }
    auto* out = reinterpret_cast<__m128i*>(d + i);
    const __m128i dst = _mm_loadu_si128(out);
    _mm_storeu_si128(out, _mm_packus_epi16(OverLanes(_mm_unpacklo_epi8(dst, zero), lo),
                                           OverLanes(_mm_unpackhi_epi8(dst, zero), hi)));
  }
  for (; i < n; ++i) {
    const __m128i src = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(s[i])), zero);
    const __m128i dst = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(d[i])), zero);
    const __m128i lanes = kTinted ? tint(src) : src;
    d[i] = std::uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(OverLanes(dst, lanes), zero)));
  }
}

#define PITCH_AVX2 __attribute__((target("avx2")))

PITCH_AVX2 __m256i Div255x8(__m256i x) {
  return _mm256_srli_epi16(
      _mm256_add_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), _mm256_set1_epi16(1)), 8);
}

// Over on four pixels in lanes, as OverLanes.
PITCH_AVX2 __m256i OverLanesX8(__m256i d, __m256i s) {
  const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
  const __m256i ia = _mm256_sub_epi16(_mm256_set1_epi16(255), a);
  const __m256i s_full =
      _mm256_or_si256(s, _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0));
  return Div255x8(_mm256_add_epi16(_mm256_mullo_epi16(s_full, a), _mm256_mullo_epi16(d, ia)));
}

// The tint on four pixels in lanes, as LaneTint.
PITCH_AVX2 __m256i TintX8(__m256i s, __m256i factor, __m256i white, bool adds) {
  const __m256i c = Div255x8(_mm256_mullo_epi16(s, factor));
  if (!adds) return c;
  const __m256i inv = _mm256_sub_epi16(_mm256_set1_epi16(255), c);
  return _mm256_add_epi16(c, Div255x8(_mm256_mullo_epi16(inv, white)));
}

// The steps of eight pixels of Over4; gives the first pixel left. Where a tint keeps alpha
// whole an opaque texel stays opaque, and opaque over anything is the texel itself.
template <bool kTinted>
PITCH_AVX2 int Over8(std::uint32_t* d, const std::uint32_t* s, int n, const TintFactors& t) {
  const __m256i zero = _mm256_setzero_si256(), alpha = _mm256_set1_epi32(int(0xFF000000u));
  const __m256i factor = _mm256_set_epi16(t.a, t.r, t.g, t.b, t.a, t.r, t.g, t.b, t.a, t.r, t.g,
                                          t.b, t.a, t.r, t.g, t.b);
  const short w = t.add_white;
  const __m256i white = _mm256_set_epi16(0, w, w, w, 0, w, w, w, 0, w, w, w, 0, w, w, w);
  const bool adds = t.add_white != 0, keeps_opaque = !kTinted || t.a == 255;
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    __m256i src = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
    const __m256i src_alpha = _mm256_and_si256(src, alpha);
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(src_alpha, zero)) == -1) continue;
    const bool opaque =
        keeps_opaque && _mm256_movemask_epi8(_mm256_cmpeq_epi32(src_alpha, alpha)) == -1;
    __m256i lo = _mm256_unpacklo_epi8(src, zero), hi = _mm256_unpackhi_epi8(src, zero);
    if constexpr (kTinted) {
      lo = TintX8(lo, factor, white, adds);
      hi = TintX8(hi, factor, white, adds);
      src = _mm256_packus_epi16(lo, hi);
    }
    auto* out = reinterpret_cast<__m256i*>(d + i);
    if (opaque) {
      _mm256_storeu_si256(out, src);
      continue;
    }
    const __m256i dst = _mm256_loadu_si256(out);
    _mm256_storeu_si256(out, _mm256_packus_epi16(OverLanesX8(_mm256_unpacklo_epi8(dst, zero), lo),
                                                 OverLanesX8(_mm256_unpackhi_epi8(dst, zero), hi)));
  }
  return i;
}

// One colour over four screen pixels in lanes, as ColourLanes.
PITCH_AVX2 __m256i OverColourX8(__m256i d, __m256i weighted, __m256i inverse) {
  return Div255x8(_mm256_add_epi16(weighted, _mm256_mullo_epi16(d, inverse)));
}

// The steps of eight pixels of OverColourSpan; gives the first pixel left.
PITCH_AVX2 int OverColour8(std::uint32_t* d, int n, const ColourLanes& colour) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i weighted = _mm256_broadcastsi128_si256(colour.weighted);
  const __m256i inverse = _mm256_broadcastsi128_si256(colour.inverse);
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    auto* out = reinterpret_cast<__m256i*>(d + i);
    const __m256i dst = _mm256_loadu_si256(out);
    _mm256_storeu_si256(
        out, _mm256_packus_epi16(OverColourX8(_mm256_unpacklo_epi8(dst, zero), weighted, inverse),
                                 OverColourX8(_mm256_unpackhi_epi8(dst, zero), weighted, inverse)));
  }
  return i;
}

// Four pixels in lanes mixed by the weights w, as MixLanes.
PITCH_AVX2 __m256i MixLanesX8(__m256i a, __m256i b, __m256i w) {
  const __m256i keep = _mm256_sub_epi16(_mm256_set1_epi16(256), w);
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(a, keep), _mm256_mullo_epi16(b, w)),
                           8);
}

// Eight pixels as Mix4; w_lo holds the weights of pixels 0, 1, 4 and 5, w_hi of 2, 3, 6 and 7
// (the pixels' places in the unpacked halves).
PITCH_AVX2 void Mix8(std::uint32_t* out, const std::uint32_t* a, const std::uint32_t* b,
                     __m256i w_lo, __m256i w_hi) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i va = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a));
  const __m256i vb = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b));
  const __m256i lo =
      MixLanesX8(_mm256_unpacklo_epi8(va, zero), _mm256_unpacklo_epi8(vb, zero), w_lo);
  const __m256i hi =
      MixLanesX8(_mm256_unpackhi_epi8(va, zero), _mm256_unpackhi_epi8(vb, zero), w_hi);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), _mm256_packus_epi16(lo, hi));
}

// The steps of eight of MixSpan; gives the first pixel left.
PITCH_AVX2 int Mix8Span(std::uint32_t* out, const std::uint32_t* a, const std::uint32_t* b,
                        const std::uint8_t* w, int n) {
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m128i words = _mm_unpacklo_epi8(
        _mm_loadl_epi64(reinterpret_cast<const __m128i*>(w + i)), _mm_setzero_si128());
    const __m128i first = _mm_unpacklo_epi16(words, words), last = _mm_unpackhi_epi16(words, words);
    Mix8(out + i, a + i, b + i,
         _mm256_set_m128i(_mm_unpacklo_epi32(last, last), _mm_unpacklo_epi32(first, first)),
         _mm256_set_m128i(_mm_unpackhi_epi32(last, last), _mm_unpackhi_epi32(first, first)));
  }
  return i;
}

PITCH_AVX2 int Mix8Span(std::uint32_t* out, const std::uint32_t* a, const std::uint32_t* b,
                        std::uint32_t w, int n) {
  const __m256i weights = _mm256_set1_epi16(static_cast<short>(w));
  int i = 0;
  for (; i + 8 <= n; i += 8) Mix8(out + i, a + i, b + i, weights, weights);
  return i;
}

bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

}  // namespace

std::uint32_t Tinted(std::uint32_t s, const TintFactors& tint) {
  const __m128i lanes = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(s)), _mm_setzero_si128());
  return std::uint32_t(
      _mm_cvtsi128_si32(_mm_packus_epi16(LaneTint(tint)(lanes), _mm_setzero_si128())));
}

void MixSpan(std::uint32_t* out, const std::uint32_t* a, const std::uint32_t* b,
             const std::uint8_t* w, int n) {
  int i = HasAvx2() ? Mix8Span(out, a, b, w, n) : 0;
  for (; i + 4 <= n; i += 4) {
    std::uint32_t four;
    std::memcpy(&four, w + i, 4);
    const __m128i words = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(four)), _mm_setzero_si128());
    const __m128i pairs = _mm_unpacklo_epi16(words, words);
    Mix4(out + i, a + i, b + i, _mm_unpacklo_epi32(pairs, pairs), _mm_unpackhi_epi32(pairs, pairs));
  }
  for (; i < n; ++i) Mix1(out + i, a[i], b[i], w[i]);
}

void MixSpan(std::uint32_t* out, const std::uint32_t* a, const std::uint32_t* b, std::uint32_t w,
             int n) {
  const __m128i weights = _mm_set1_epi16(static_cast<short>(w));
  int i = HasAvx2() ? Mix8Span(out, a, b, w, n) : 0;
  for (; i + 4 <= n; i += 4) Mix4(out + i, a + i, b + i, weights, weights);
  for (; i < n; ++i) Mix1(out + i, a[i], b[i], w);
}

void AddSpan(std::uint32_t* d, const std::uint32_t* s, int n, const TintFactors& tint) {
  const LaneTint tinted(tint);
  const __m128i zero = _mm_setzero_si128(), colours = _mm_set1_epi32(0xFFFFFF);
  // The texel's colour times its alpha, the alpha itself dropped: the screen's alpha stays.
  auto added = [&](__m128i lanes) {
    const __m128i c = tinted(lanes);
    return Div255(_mm_mullo_epi16(c, AlphaLanes(c)));
  };
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    const __m128i lit = _mm_and_si128(
        _mm_packus_epi16(added(_mm_unpacklo_epi8(src, zero)), added(_mm_unpackhi_epi8(src, zero))),
        colours);
    auto* out = reinterpret_cast<__m128i*>(d + i);
    _mm_storeu_si128(out, _mm_adds_epu8(_mm_loadu_si128(out), lit));
  }
  for (; i < n; ++i) {
    const __m128i lit = _mm_and_si128(
        _mm_packus_epi16(added(_mm_unpacklo_epi8(_mm_cvtsi32_si128(int(s[i])), zero)), zero),
        colours);
    d[i] = std::uint32_t(_mm_cvtsi128_si32(_mm_adds_epu8(_mm_cvtsi32_si128(int(d[i])), lit)));
  }
}

void OverColourSpan(std::uint32_t* d, int n, std::uint32_t colour) {
  const std::uint32_t alpha = colour >> 24;
  if (alpha == 0 || n <= 0) return;
  if (alpha == 255) {
    std::fill_n(d, n, colour);
    return;
  }
  const ColourLanes lanes(colour);
  const __m128i zero = _mm_setzero_si128();
  auto over = [&](__m128i screen) {
    return Div255(_mm_add_epi16(lanes.weighted, _mm_mullo_epi16(screen, lanes.inverse)));
  };
  int i = HasAvx2() ? OverColour8(d, n, lanes) : 0;
  for (; i + 4 <= n; i += 4) {
    auto* out = reinterpret_cast<__m128i*>(d + i);
    const __m128i dst = _mm_loadu_si128(out);
    _mm_storeu_si128(out, _mm_packus_epi16(over(_mm_unpacklo_epi8(dst, zero)),
                                           over(_mm_unpackhi_epi8(dst, zero))));
  }
  for (; i < n; ++i) d[i] = Over(d[i], colour);
}

void OverSpan(std::uint32_t* d, const std::uint32_t* s, int n, const TintFactors& tint) {
  const LaneTint lanes(tint);
  const bool white = tint.white();
  const int first = !HasAvx2() ? 0
                    : white    ? Over8<false>(d, s, n, tint)
                               : Over8<true>(d, s, n, tint);
  if (white)
    Over4<false>(d, s, first, n, lanes);
  else
    Over4<true>(d, s, first, n, lanes);
}

}  // namespace engine::pixel
