// Four pixels at a time in 16-bit lanes (SSE2, which every x86-64 has); the lane maths is the
// packed single-pixel maths of PixelBlend.h, so both give the same bits.
#include "engine/draw/PixelSpans.h"

#include <emmintrin.h>

#include <cstring>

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
        _white(_mm_set_epi16(0, t.add_white, t.add_white, t.add_white, 0, t.add_white,
                             t.add_white, t.add_white)),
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

template <bool kTinted>
void Over4(std::uint32_t* d, const std::uint32_t* s, int n, const LaneTint& tint) {
  const __m128i zero = _mm_setzero_si128(), alpha = _mm_set1_epi32(int(0xFF000000u));
  int i = 0;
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

}  // namespace

std::uint32_t Tinted(std::uint32_t s, const TintFactors& tint) {
  const __m128i lanes = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(s)), _mm_setzero_si128());
  return std::uint32_t(
      _mm_cvtsi128_si32(_mm_packus_epi16(LaneTint(tint)(lanes), _mm_setzero_si128())));
}

void MixSpan(std::uint32_t* out, const std::uint32_t* a, const std::uint32_t* b,
             const std::uint8_t* w, int n) {
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    std::uint32_t four;
    std::memcpy(&four, w + i, 4);
    const __m128i words = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(four)), _mm_setzero_si128());
    const __m128i pairs = _mm_unpacklo_epi16(words, words);
    Mix4(out + i, a + i, b + i, _mm_unpacklo_epi32(pairs, pairs),
         _mm_unpackhi_epi32(pairs, pairs));
  }
  for (; i < n; ++i) Mix1(out + i, a[i], b[i], w[i]);
}

void MixSpan(std::uint32_t* out, const std::uint32_t* a, const std::uint32_t* b, std::uint32_t w,
             int n) {
  const __m128i weights = _mm_set1_epi16(static_cast<short>(w));
  int i = 0;
  for (; i + 4 <= n; i += 4) Mix4(out + i, a + i, b + i, weights, weights);
  for (; i < n; ++i) Mix1(out + i, a[i], b[i], w);
}

void OverSpan(std::uint32_t* d, const std::uint32_t* s, int n, const TintFactors& tint) {
  const LaneTint lanes(tint);
  if (tint.white())
    Over4<false>(d, s, n, lanes);
  else
    Over4<true>(d, s, n, lanes);
}

}  // namespace engine::pixel
