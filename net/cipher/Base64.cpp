// Base64 encoding and the strict decoder, with their group tables built at compile time.
#include "net/cipher/Base64.h"

#include <array>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace Base64 {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t kPad = -2;
constexpr std::int8_t kSpace = -3;
constexpr std::int8_t kBad = -1;

constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
  std::array<std::int8_t, 256> table{};
  for (auto& entry : table) entry = kBad;
  for (int i = 0; i < 64; ++i)
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  table['='] = kPad;
  for (unsigned char c : {' ', '\t', '\r', '\n'}) table[c] = kSpace;
  return table;
}
constexpr auto kDecode = MakeDecodeTable();

// One table per place in a group of four, each character's six bits already shifted to their
// place, so a group is four loads and three ORs. Anything but a data character sets kOffBit,
// which sends the group to the careful path (white space, padding, errors).
constexpr std::uint32_t kOffBit = 1u << 24;
constexpr std::array<std::uint32_t, 256> MakePlaceTable(int shift) {
  std::array<std::uint32_t, 256> table{};
  for (int c = 0; c < 256; ++c) {
    const std::int8_t code = kDecode[static_cast<std::size_t>(c)];
    table[static_cast<std::size_t>(c)] =
        code < 0 ? kOffBit : static_cast<std::uint32_t>(code) << shift;
  }
  return table;
}
constexpr auto kPlace0 = MakePlaceTable(18);
constexpr auto kPlace1 = MakePlaceTable(12);
constexpr auto kPlace2 = MakePlaceTable(6);
constexpr auto kPlace3 = MakePlaceTable(0);

// The two characters of every 12-bit half of a group.
constexpr std::array<std::array<char, 2>, 4096> MakePairTable() {
  std::array<std::array<char, 2>, 4096> table{};
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = {kAlphabet[i >> 6], kAlphabet[i & 63]};
  return table;
}
constexpr auto kPairs = MakePairTable();

void PutGroup(std::uint32_t group, std::uint8_t* out) {
  out[0] = static_cast<std::uint8_t>(group >> 16);
  out[1] = static_cast<std::uint8_t>(group >> 8);
  out[2] = static_cast<std::uint8_t>(group);
}

#if defined(__x86_64__)
// Sixteen characters to twelve bytes with byte shuffles: two nibble tables flag what is not a
// data character (their AND is non-zero), a third gives what to add to each character for its
// six bits, and two multiply-adds pack four sixes into three bytes. Stops before the first
// block holding anything else (white space, padding, an error), which the table path decides.
// Each block stores sixteen bytes, so it needs that much room.
constexpr std::size_t kBlockCharacters = 16;
constexpr std::size_t kBlockStore = 16;

__attribute__((target("ssse3"))) std::size_t DecodeBlocks(const unsigned char*& in,
                                                          std::size_t characters, std::uint8_t* out,
                                                          std::size_t room) {
  const __m128i low_flags = _mm_setr_epi8(0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11,
                                          0x11, 0x13, 0x1A, 0x1B, 0x1B, 0x1B, 0x1A);
  const __m128i high_flags = _mm_setr_epi8(0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10,
                                           0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10);
  const __m128i shifts = _mm_setr_epi8(0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0);
  const __m128i slash = _mm_set1_epi8(0x2F);
  const __m128i pairs = _mm_set1_epi32(0x01400140);
  const __m128i quads = _mm_set1_epi32(0x00011000);
  const __m128i order = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
  std::size_t written = 0;
  for (; characters >= kBlockCharacters && room - written >= kBlockStore;
       characters -= kBlockCharacters) {
    const __m128i text = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    const __m128i high = _mm_and_si128(_mm_srli_epi32(text, 4), slash);
    const __m128i flags = _mm_and_si128(_mm_shuffle_epi8(low_flags, _mm_and_si128(text, slash)),
                                        _mm_shuffle_epi8(high_flags, high));
    if (_mm_movemask_epi8(_mm_cmpgt_epi8(flags, _mm_setzero_si128())) != 0) break;
    const __m128i shift = _mm_shuffle_epi8(shifts, _mm_add_epi8(_mm_cmpeq_epi8(text, slash), high));
    const __m128i sixes = _mm_add_epi8(text, shift);
    const __m128i bytes =
        _mm_shuffle_epi8(_mm_madd_epi16(_mm_maddubs_epi16(sixes, pairs), quads), order);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + written), bytes);
    in += kBlockCharacters;
    written += 12;
  }
  return written;
}

// The same thirty-two characters at a time, to twenty-four bytes: the lanes decode as above,
// then a cross-lane permute closes the gap between their twelve bytes. Each block stores
// thirty-two bytes.
constexpr std::size_t kWideCharacters = 32;
constexpr std::size_t kWideStore = 32;

__attribute__((target("avx2"))) std::size_t DecodeWideBlocks(const unsigned char*& in,
                                                             std::size_t characters,
                                                             std::uint8_t* out, std::size_t room) {
  const __m256i low_flags =
      _mm256_setr_epi8(0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x13, 0x1A, 0x1B,
                       0x1B, 0x1B, 0x1A, 0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11,
                       0x13, 0x1A, 0x1B, 0x1B, 0x1B, 0x1A);
  const __m256i high_flags =
      _mm256_setr_epi8(0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10, 0x10, 0x10, 0x10,
                       0x10, 0x10, 0x10, 0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10,
                       0x10, 0x10, 0x10, 0x10, 0x10, 0x10);
  const __m256i shifts = _mm256_setr_epi8(0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0,
                                          0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0);
  const __m256i slash = _mm256_set1_epi8(0x2F);
  const __m256i pairs = _mm256_set1_epi32(0x01400140);
  const __m256i quads = _mm256_set1_epi32(0x00011000);
  const __m256i order = _mm256_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1, 2,
                                         1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
  const __m256i pack = _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 7, 7);
  std::size_t written = 0;
  for (; characters >= kWideCharacters && room - written >= kWideStore;
       characters -= kWideCharacters) {
    const __m256i text = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in));
    const __m256i high = _mm256_and_si256(_mm256_srli_epi32(text, 4), slash);
    const __m256i flags =
        _mm256_and_si256(_mm256_shuffle_epi8(low_flags, _mm256_and_si256(text, slash)),
                         _mm256_shuffle_epi8(high_flags, high));
    if (_mm256_movemask_epi8(_mm256_cmpgt_epi8(flags, _mm256_setzero_si256())) != 0) break;
    const __m256i shift =
        _mm256_shuffle_epi8(shifts, _mm256_add_epi8(_mm256_cmpeq_epi8(text, slash), high));
    const __m256i sixes = _mm256_add_epi8(text, shift);
    const __m256i lanes =
        _mm256_shuffle_epi8(_mm256_madd_epi16(_mm256_maddubs_epi16(sixes, pairs), quads), order);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + written),
                        _mm256_permutevar8x32_epi32(lanes, pack));
    in += kWideCharacters;
    written += 24;
  }
  return written;
}

bool HasWideShuffle() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

// Sixty-four characters to forty-eight bytes where the processor permutes bytes across 512-bit
// registers: one two-table permute gives each character's six bits, or a set top bit for what
// is not a data character (as does a character past 127 itself); the multiply-adds as above
// and one permute pack the bytes. Each block stores sixty-four bytes.
constexpr std::size_t kVbmiCharacters = 64;
constexpr std::size_t kVbmiStore = 64;
// A protected master text is larger than the second-level cache: its characters stream in.
constexpr std::size_t kPrefetchAhead = 1024;

constexpr std::array<std::int8_t, 128> MakeSixesTable() {
  std::array<std::int8_t, 128> table{};
  for (std::size_t c = 0; c < table.size(); ++c) {
    table[c] = kDecode[c] < 0 ? std::int8_t{-128} : kDecode[c];
  }
  return table;
}
constexpr auto kSixes = MakeSixesTable();

constexpr std::array<std::uint8_t, 64> MakePackOrder() {
  std::array<std::uint8_t, 64> order{};
  for (std::size_t i = 0; i < 48; ++i) order[i] = static_cast<std::uint8_t>(i / 3 * 4 + 2 - i % 3);
  return order;
}
constexpr auto kPackOrder = MakePackOrder();

__attribute__((target("avx512f,avx512bw,avx512vbmi"))) std::size_t DecodeVbmiBlocks(
    const unsigned char*& in, std::size_t characters, std::uint8_t* out, std::size_t room) {
  const __m512i sixes_low = _mm512_loadu_si512(kSixes.data());
  const __m512i sixes_high = _mm512_loadu_si512(kSixes.data() + 64);
  const __m512i pack = _mm512_loadu_si512(kPackOrder.data());
  const __m512i pairs = _mm512_set1_epi32(0x01400140);
  const __m512i quads = _mm512_set1_epi32(0x00011000);
  std::size_t written = 0;
  const unsigned char* next = in;  // a local, so the stores do not make it reload
  for (; characters >= kVbmiCharacters && room - written >= kVbmiStore;
       characters -= kVbmiCharacters) {
    _mm_prefetch(reinterpret_cast<const char*>(next) + kPrefetchAhead, _MM_HINT_T0);
    const __m512i text = _mm512_loadu_si512(next);
    const __m512i sixes = _mm512_permutex2var_epi8(sixes_low, text, sixes_high);
    if (_mm512_movepi8_mask(_mm512_or_si512(text, sixes)) != 0) break;
    const __m512i groups = _mm512_madd_epi16(_mm512_maddubs_epi16(sixes, pairs), quads);
    // The zero-masking form: GCC 12 reads the plain one as using an uninitialised value.
    _mm512_storeu_si512(out + written, _mm512_maskz_permutexvar_epi8(~__mmask64{0}, pack, groups));
    next += kVbmiCharacters;
    written += 48;
  }
  in = next;
  return written;
}

bool HasWidestPermute() {
  static const bool has =
      __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("avx512bw");
  return has;
}

// The data characters from `in` on through the widest blocks the processor has, then the
// narrow ones; stops where DecodeBlocks stops.
std::size_t DecodeSimd(const unsigned char*& in, std::size_t characters, std::uint8_t* out,
                       std::size_t room) {
  std::size_t written = HasWidestPermute() ? DecodeVbmiBlocks(in, characters, out, room) : 0;
  if (HasWideShuffle()) {
    written += DecodeWideBlocks(in, characters - written / 3 * 4, out + written, room - written);
  }
  written += DecodeBlocks(in, characters - written / 3 * 4, out + written, room - written);
  return written;
}

// Twelve bytes to sixteen characters: a shuffle puts each group's three bytes in a 32-bit
// lane, two multiplies move the four sixes into bytes of their own, and a table on a
// saturated index turns each six into its character. Reads sixteen bytes a step.
constexpr std::size_t kBlockBytes = 12;
constexpr std::size_t kBlockLoad = 16;

__attribute__((target("ssse3"))) std::size_t EncodeBlocks(const std::uint8_t* in, std::size_t size,
                                                          char* out) {
  const __m128i spread = _mm_set_epi8(10, 11, 9, 10, 7, 8, 6, 7, 4, 5, 3, 4, 1, 2, 0, 1);
  const __m128i offsets =
      _mm_setr_epi8('a' - 26, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52,
                    '0' - 52, '0' - 52, '0' - 52, '+' - 62, '/' - 63, 'A', 0, 0);
  std::size_t done = 0;
  for (; size - done >= kBlockLoad; done += kBlockBytes, out += 16) {
    const __m128i bytes =
        _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + done)), spread);
    const __m128i high = _mm_mulhi_epu16(_mm_and_si128(bytes, _mm_set1_epi32(0x0fc0fc00)),
                                         _mm_set1_epi32(0x04000040));
    const __m128i low = _mm_mullo_epi16(_mm_and_si128(bytes, _mm_set1_epi32(0x003f03f0)),
                                        _mm_set1_epi32(0x01000010));
    const __m128i sixes = _mm_or_si128(high, low);
    // 0 for A-Z, 1 for a-z, 2..11 for the digits, 12 and 13 for "+" and "/".
    __m128i range = _mm_subs_epu8(sixes, _mm_set1_epi8(51));
    range = _mm_or_si128(
        range, _mm_and_si128(_mm_cmpgt_epi8(_mm_set1_epi8(26), sixes), _mm_set1_epi8(13)));
    const __m128i text = _mm_add_epi8(_mm_shuffle_epi8(offsets, range), sixes);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), text);
  }
  return done;
}

bool HasByteShuffle() {
  static const bool has = __builtin_cpu_supports("ssse3");
  return has;
}
#endif

}  // namespace

void EncodeTo(std::span<const std::uint8_t> bytes, char* out) {
  const std::uint8_t* in = bytes.data();
  const std::uint8_t* const whole_end = in + bytes.size() / 3 * 3;
#if defined(__x86_64__)
  if (HasByteShuffle()) {
    const std::size_t done = EncodeBlocks(in, bytes.size(), out);
    in += done;
    out += done / 3 * 4;
  }
#endif
  for (; in != whole_end; in += 3, out += 4) {
    const std::uint32_t n = (std::uint32_t{in[0]} << 16) | (std::uint32_t{in[1]} << 8) | in[2];
    std::memcpy(out, kPairs[n >> 12].data(), 2);
    std::memcpy(out + 2, kPairs[n & 0xFFF].data(), 2);
  }
  const std::size_t rest = bytes.size() % 3;
  if (rest > 0) {
    const std::uint32_t n = (std::uint32_t{in[0]} << 16) | (rest == 2 ? in[1] << 8 : 0);
    out[0] = kAlphabet[(n >> 18) & 63];
    out[1] = kAlphabet[(n >> 12) & 63];
    out[2] = rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
    out[3] = '=';
  }
}

std::string Encode(std::span<const std::uint8_t> bytes) {
  std::string out(EncodedSize(bytes.size()), '\0');
  EncodeTo(bytes, out.data());
  return out;
}

std::optional<std::size_t> Decoder::Next(std::uint8_t* out, std::size_t room) {
  std::uint8_t* const start = out;
  std::uint8_t* const limit = out + room;
  while (limit - out >= 3 && _next != _end) {
    if (!_ended) {
      std::size_t groups = std::min(static_cast<std::size_t>(_end - _next) / 4,
                                    static_cast<std::size_t>(limit - out) / 3);
      const auto* p = reinterpret_cast<const unsigned char*>(_next);
#if defined(__x86_64__)
      if (HasByteShuffle()) {
        const std::size_t written =
            DecodeSimd(p, groups * 4, out, static_cast<std::size_t>(limit - out));
        out += written;
        groups -= written / 3;
      }
#endif
      const auto* const stop = p + groups * 4;
      for (; p != stop; p += 4, out += 3) {
        const std::uint32_t group = kPlace0[p[0]] | kPlace1[p[1]] | kPlace2[p[2]] | kPlace3[p[3]];
        if (group & kOffBit) break;
        PutGroup(group, out);
      }
      _next = reinterpret_cast<const char*>(p);
      if (_next == _end || limit - out < 3) break;
    }
    const auto written = NextSlowGroup(out);
    if (!written) return std::nullopt;
    out += *written;
  }
  return static_cast<std::size_t>(out - start);
}

std::optional<std::size_t> Decoder::NextSlowGroup(std::uint8_t* out) {
  std::uint32_t group = 0;
  int filled = 0;  // characters in the group
  int padding = 0;
  while (_next != _end && filled < 4) {
    const std::int8_t code = kDecode[static_cast<unsigned char>(*_next++)];
    if (code == kSpace) continue;
    if (_ended || code == kBad) return std::nullopt;
    if (code == kPad) {
      // "=" may only fill the last one or two places of the final group.
      if (filled < 2) return std::nullopt;
      ++padding;
    } else {
      if (padding > 0) return std::nullopt;
      group = (group << 6) | static_cast<std::uint32_t>(code);
    }
    ++filled;
  }
  if (filled == 0) return 0;  // white space to the end
  if (filled < 4) return std::nullopt;
  if (padding == 0) {
    PutGroup(group, out);
    return 3;
  }
  group <<= 6 * padding;
  out[0] = static_cast<std::uint8_t>(group >> 16);
  if (padding == 1) out[1] = static_cast<std::uint8_t>(group >> 8);
  _ended = true;
  return static_cast<std::size_t>(3 - padding);
}

std::optional<std::vector<std::uint8_t>> Decode(std::string_view text) {
  std::vector<std::uint8_t> out(Decoder::MaxDecodedSize(text.size()) + Decoder::kMinRoom);
  Decoder decoder(text);
  std::size_t size = 0;
  while (true) {
    const auto written = decoder.Next(out.data() + size, out.size() - size);
    if (!written) return std::nullopt;
    if (*written == 0) break;
    size += *written;
  }
  out.resize(size);
  return out;
}

}  // namespace Base64
