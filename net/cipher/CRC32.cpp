// The CRC-32 byte table and the range checksum, taken from the compression library.
#include "net/cipher/CRC32.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

static_assert(sizeof(z_crc_t) == sizeof(std::uint32_t));

std::span<const std::uint32_t, 256> CRC32::TABLE() {
  static const auto* table = reinterpret_cast<const std::uint32_t*>(get_crc_table());
  return std::span<const std::uint32_t, 256>(table, 256);
}

namespace {

std::uint32_t TableUpdate(std::uint32_t crc, const std::uint8_t* data, std::size_t size) {
  // zlib's crc32 runs table slices over several bytes at once; same result as InputData.
  uLong value = crc;
  while (size > 0) {
    const auto piece = static_cast<uInt>(std::min<std::size_t>(size, UINT_MAX));
    value = crc32(value, data, piece);
    data += piece;
    size -= piece;
  }
  return static_cast<std::uint32_t>(value);
}

#if defined(__x86_64__)
// Carry-less multiplication folds 64 bytes at a time into four 128-bit lanes, then into one,
// then reduces it to the 32-bit remainder (Barrett). The constants are x^k mod P for the
// reflected polynomial: k1/k2 fold across 512 bits, k3/k4 across 128, k5 from 64 to 32 bits,
// then P' and u' = x^64 / P' for the reduction. `size` is a multiple of 16, at least 64.
constexpr std::size_t kFoldedFrom = 64;

__attribute__((target("pclmul"))) __m128i Fold(__m128i lane, __m128i k, __m128i next) {
  return _mm_xor_si128(
      _mm_xor_si128(_mm_clmulepi64_si128(lane, k, 0x00), _mm_clmulepi64_si128(lane, k, 0x11)),
      next);
}

// k3/k4: across 128 bits.
__m128i Fold128Keys() {
  return _mm_set_epi64x(0x0ccaa009e, 0x1751997d0);
}

__m128i Load(const std::uint8_t* at) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// Folds the rest 16 bytes at a time into `x1` and reduces it to the checksum.
__attribute__((target("pclmul"))) std::uint32_t FinishFold(__m128i x1, const std::uint8_t* data,
                                                           std::size_t size) {
  const __m128i k3k4 = Fold128Keys();
  const __m128i k5 = _mm_set_epi64x(0, 0x163cd6124);
  const __m128i poly = _mm_set_epi64x(0x1f7011641, 0x1db710641);
  const __m128i low32 = _mm_set_epi32(0, 0, 0, -1);
  for (; size >= 16; data += 16, size -= 16) x1 = Fold(x1, k3k4, Load(data));
  // 128 -> 64 bits, then 64 -> 32, then the reduction.
  x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(x1, k3k4, 0x10));
  x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, low32), k5, 0x00),
                     _mm_srli_si128(x1, 4));
  __m128i t = _mm_and_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, low32), poly, 0x10), low32);
  t = _mm_xor_si128(_mm_clmulepi64_si128(t, poly, 0x00), x1);
  return ~static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(t, 4)));
}

__attribute__((target("pclmul"))) std::uint32_t FoldedUpdate(std::uint32_t crc,
                                                             const std::uint8_t* data,
                                                             std::size_t size) {
  const __m128i k1k2 = _mm_set_epi64x(0x1c6e41596, 0x154442bd4);
  __m128i x1 = _mm_xor_si128(Load(data), _mm_cvtsi32_si128(static_cast<int>(~crc)));
  __m128i x2 = Load(data + 16);
  __m128i x3 = Load(data + 32);
  __m128i x4 = Load(data + 48);
  data += 64;
  size -= 64;
  for (; size >= 64; data += 64, size -= 64) {
    x1 = Fold(x1, k1k2, Load(data));
    x2 = Fold(x2, k1k2, Load(data + 16));
    x3 = Fold(x3, k1k2, Load(data + 32));
    x4 = Fold(x4, k1k2, Load(data + 48));
  }
  const __m128i k3k4 = Fold128Keys();
  return FinishFold(Fold(Fold(Fold(x1, k3k4, x2), k3k4, x3), k3k4, x4), data, size);
}

// The same folds four 512-bit lanes (256 bytes) a step where the processor multiplies in
// 512-bit registers: across 2048 bits, then the lanes into one across 512, then its four
// quarters as above. `size` is a multiple of 16, at least 256.
constexpr std::size_t kWideFoldedFrom = 256;

#define PITCH_WIDE_CLMUL __attribute__((target("avx512f,vpclmulqdq,pclmul")))

PITCH_WIDE_CLMUL __m512i WideFold(__m512i lane, __m512i k, __m512i next) {
  return _mm512_ternarylogic_epi64(_mm512_clmulepi64_epi128(lane, k, 0x00),
                                   _mm512_clmulepi64_epi128(lane, k, 0x11), next, 0x96);
}

PITCH_WIDE_CLMUL std::uint32_t WideFoldedUpdate(std::uint32_t crc, const std::uint8_t* data,
                                                std::size_t size) {
  const __m512i k2048 = _mm512_set4_epi64(0x1322d1430, 0x11542778a, 0x1322d1430, 0x11542778a);
  const __m512i k512 = _mm512_set4_epi64(0x1c6e41596, 0x154442bd4, 0x1c6e41596, 0x154442bd4);
  __m512i x1 = _mm512_xor_si512(_mm512_loadu_si512(data),
                                _mm512_zextsi128_si512(_mm_cvtsi32_si128(static_cast<int>(~crc))));
  __m512i x2 = _mm512_loadu_si512(data + 64);
  __m512i x3 = _mm512_loadu_si512(data + 128);
  __m512i x4 = _mm512_loadu_si512(data + 192);
  data += 256;
  size -= 256;
  for (; size >= 256; data += 256, size -= 256) {
    x1 = WideFold(x1, k2048, _mm512_loadu_si512(data));
    x2 = WideFold(x2, k2048, _mm512_loadu_si512(data + 64));
    x3 = WideFold(x3, k2048, _mm512_loadu_si512(data + 128));
    x4 = WideFold(x4, k2048, _mm512_loadu_si512(data + 192));
  }
  x1 = WideFold(WideFold(WideFold(x1, k512, x2), k512, x3), k512, x4);
  alignas(64) __m128i q[4];
  _mm512_store_si512(q, x1);
  const __m128i k3k4 = Fold128Keys();
  return FinishFold(Fold(Fold(Fold(q[0], k3k4, q[1]), k3k4, q[2]), k3k4, q[3]), data, size);
}

#undef PITCH_WIDE_CLMUL

bool HasWideCarrylessMultiply() {
  static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("vpclmulqdq");
  return has;
}

bool HasCarrylessMultiply() {
  static const bool has = __builtin_cpu_supports("pclmul");
  return has;
}
#endif

}  // namespace

std::uint32_t CRC32::Update(std::uint32_t crc, std::span<const std::uint8_t> bytes) {
  const std::uint8_t* data = bytes.data();
  std::size_t size = bytes.size();
#if defined(__x86_64__)
  if (size >= kFoldedFrom && HasCarrylessMultiply()) {
    const std::size_t folded = size / 16 * 16;
    crc = size >= kWideFoldedFrom && HasWideCarrylessMultiply()
              ? WideFoldedUpdate(crc, data, folded)
              : FoldedUpdate(crc, data, folded);
    data += folded;
    size -= folded;
  }
#endif
  return TableUpdate(crc, data, size);
}

std::uint32_t CRC32::Compute(std::span<const std::uint8_t> bytes, std::size_t offset,
                             std::size_t size) {
  offset = std::min(offset, bytes.size());
  return Update(0, bytes.subspan(offset, std::min(size, bytes.size() - offset)));
}
