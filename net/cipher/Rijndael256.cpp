// Rijndael with 256-bit blocks and keys: compile-time tables, key schedule, block rounds and CBC.
#include "net/cipher/Rijndael256.h"

#include <openssl/crypto.h>

#include <cstring>

namespace {

using Table = std::array<std::uint32_t, 256>;

// Multiplies by 2 in GF(2^8). A bit shifted out of the top is folded back with 0x1B: 0x80 becomes
// 0x100, the XOR gives 0x11B, and the cast keeps 0x1B.
constexpr std::uint8_t XTime(std::uint8_t x) {
  return static_cast<std::uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1B : 0));
}

// Shift-and-add product in GF(2^8), where adding is XOR: for b = 3 it adds a, then 2a. It ends
// once b has no set bits left, so b = 0 gives 0.
constexpr std::uint8_t Mul(std::uint8_t a, std::uint8_t b) {
  std::uint8_t result = 0;
  while (b) {
    if (b & 1) result ^= a;
    a = XTime(a);
    b >>= 1;
  }
  return result;
}

constexpr std::uint8_t Rotl8(std::uint8_t x, int n) {
  return static_cast<std::uint8_t>((x << n) | (x >> (8 - n)));
}

constexpr std::array<std::uint8_t, 256> MakeSBox() {
  // Inverses in GF(2^8) through powers of the generator 3.
  std::array<std::uint8_t, 256> power{}, log{};
  std::uint8_t x = 1;
  for (int i = 0; i < 255; ++i) {
    power[i] = x;
    log[x] = static_cast<std::uint8_t>(i);
    // x ^ 2x is 3x. The 255 steps visit each nonzero byte once, so log is filled for all but 0,
    // which has no logarithm.
    x = static_cast<std::uint8_t>(x ^ XTime(x));
  }
  std::array<std::uint8_t, 256> box{};
  for (int a = 0; a < 256; ++a) {
    // The modulo matters for a = 1: its log is 0, and index 255 of power is never filled, while
    // 255 % 255 = 0 gives the right inverse, 1. Zero has no inverse and stands for itself.
    const std::uint8_t inverse = a == 0 ? 0 : power[(255 - log[a]) % 255];
    // The affine step: 0 maps to 0x63, and 1 maps to 0x1F ^ 0x63 = 0x7C.
    box[a] = static_cast<std::uint8_t>(inverse ^ Rotl8(inverse, 1) ^ Rotl8(inverse, 2) ^
                                       Rotl8(inverse, 3) ^ Rotl8(inverse, 4) ^ 0x63);
  }
  return box;
}

constexpr auto kSBox = MakeSBox();

// Works because the S-box is a permutation, so each slot of inv is written exactly once.
constexpr std::array<std::uint8_t, 256> MakeInverse(const std::array<std::uint8_t, 256>& box) {
  std::array<std::uint8_t, 256> inv{};
  for (int x = 0; x < 256; ++x) inv[box[x]] = static_cast<std::uint8_t>(x);
  return inv;
}

constexpr auto kInvSBox = MakeInverse(kSBox);

constexpr std::uint32_t Pack(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3) {
  return b0 | (std::uint32_t{b1} << 8) | (std::uint32_t{b2} << 16) | (std::uint32_t{b3} << 24);
}

constexpr std::uint32_t Rotl(std::uint32_t x, int n) {
  return (x << n) | (x >> (32 - n));
}

// Words hold one column, row 0 in the low byte. Te0 is the column MixColumns makes of a
// substituted row-0 byte; the other rows are byte rotations of it.
constexpr Table MakeTe0() {
  Table t{};
  for (int x = 0; x < 256; ++x) {
    const std::uint8_t s = kSBox[x];
    t[x] = Pack(Mul(s, 2), s, s, Mul(s, 3));
  }
  return t;
}

// The decrypting counterpart of Te0: the column InvMixColumns makes of an inverse-substituted
// row-0 byte.
constexpr Table MakeTd0() {
  Table t{};
  for (int x = 0; x < 256; ++x) {
    const std::uint8_t s = kInvSBox[x];
    t[x] = Pack(Mul(s, 14), Mul(s, 9), Mul(s, 13), Mul(s, 11));
  }
  return t;
}

// Rotating left by 8 bits moves each byte down one row. The mixing matrix is circulant, so this
// turns the row-0 table into those of rows 1 to 3.
constexpr Table Rotated(const Table& base, int bits) {
  Table t{};
  for (int x = 0; x < 256; ++x) t[x] = Rotl(base[x], bits);
  return t;
}

constexpr Table kTe0 = MakeTe0();
constexpr Table kTe1 = Rotated(kTe0, 8);
constexpr Table kTe2 = Rotated(kTe0, 16);
constexpr Table kTe3 = Rotated(kTe0, 24);
constexpr Table kTd0 = MakeTd0();
constexpr Table kTd1 = Rotated(kTd0, 8);
constexpr Table kTd2 = Rotated(kTd0, 16);
constexpr Table kTd3 = Rotated(kTd0, 24);

// Row shifts of the 8-column block.
constexpr int kShift1 = 1;
// Rows 2 and 3 move by 3 and 4 columns in a 256-bit block, not by 2 and 3 as in AES; the standard
// shifts would give a different cipher.
constexpr int kShift2 = 3;
constexpr int kShift3 = 4;

inline std::uint8_t Row(std::uint32_t word, int row) {
  return static_cast<std::uint8_t>(word >> (8 * row));
}

std::uint32_t SubWord(std::uint32_t w) {
  return Pack(kSBox[Row(w, 0)], kSBox[Row(w, 1)], kSBox[Row(w, 2)], kSBox[Row(w, 3)]);
}

// Builds the words byte by byte, so the result does not depend on the host's byte order or on the
// alignment of the input.
void Load(const std::uint8_t* in, std::uint32_t* words) {
  for (int c = 0; c < 8; ++c) {
    words[c] = Pack(in[4 * c], in[4 * c + 1], in[4 * c + 2], in[4 * c + 3]);
  }
}

void Store(const std::uint32_t* words, std::uint8_t* out) {
  for (int c = 0; c < 8; ++c) {
    for (int r = 0; r < 4; ++r) out[4 * c + r] = Row(words[c], r);
  }
}

}  // namespace

Rijndael256::Rijndael256(std::span<const std::uint8_t, KEY_SIZE> key) {
  constexpr int kKeyWords = 8;
  Load(key.data(), _enc.data());
  std::uint8_t rcon = 1;
  // Expands the 8 key words to 120, which is 8 for each of the 15 round keys.
  for (std::size_t i = kKeyWords; i < _enc.size(); ++i) {
    std::uint32_t temp = _enc[i - 1];
    if (i % kKeyWords == 0) {
      temp = SubWord(Rotl(temp, 24)) ^ rcon;  // RotWord moves row 1 to row 0
      // Past 0x80 the constant wraps in the field: it is 0x80 at i = 64 and 0x1B at i = 72.
      rcon = XTime(rcon);
    } else if (i % kKeyWords == 4) {
      // A 256-bit key takes this extra substitution, without rotation or constant, halfway through
      // each group of 8 words.
      temp = SubWord(temp);
    }
    _enc[i] = _enc[i - kKeyWords] ^ temp;
  }
  // Equivalent inverse cipher: round keys in reverse order, the inner ones through
  // InvMixColumns (Td of S cancels the substitution).
  for (int round = 0; round <= kRounds; ++round) {
    for (int c = 0; c < kColumns; ++c) {
      // Round 0 of decryption takes words 112 to 119, the last encryption round key, and round 14
      // takes the first.
      const std::uint32_t w = _enc[(kRounds - round) * kColumns + c];
      _dec[round * kColumns + c] = (round == 0 || round == kRounds)
                                       ? w
                                       : kTd0[kSBox[Row(w, 0)]] ^ kTd1[kSBox[Row(w, 1)]] ^
                                             kTd2[kSBox[Row(w, 2)]] ^ kTd3[kSBox[Row(w, 3)]];
    }
  }
}

// Both schedules reveal the key, the first 8 words of _enc being the key itself. OPENSSL_cleanse
// is used because a plain memset before destruction may be optimised away.
Rijndael256::~Rijndael256() {
  OPENSSL_cleanse(_enc.data(), sizeof _enc);
  OPENSSL_cleanse(_dec.data(), sizeof _dec);
}

void Rijndael256::EncryptBlock(const std::uint8_t* in, std::uint8_t* out) const {
  std::uint32_t s[8], t[8];
  Load(in, s);
  const std::uint32_t* rk = _enc.data();
  for (int c = 0; c < 8; ++c) s[c] ^= rk[c];
  for (int round = 1; round < kRounds; ++round) {
    rk += kColumns;
    for (int c = 0; c < 8; ++c) {
      // Each table lookup does substitution and column mixing at once, and the column offsets do
      // the row shift. The mask wraps them: for c = 6, row 2 comes from column 9 & 7 = 1. Results
      // go to t because later columns still read the old s.
      t[c] = kTe0[Row(s[c], 0)] ^ kTe1[Row(s[(c + kShift1) & 7], 1)] ^
             kTe2[Row(s[(c + kShift2) & 7], 2)] ^ kTe3[Row(s[(c + kShift3) & 7], 3)] ^ rk[c];
    }
    std::memcpy(s, t, sizeof s);
  }
  rk += kColumns;
  for (int c = 0; c < 8; ++c) {
    // The last round has no column mixing, so it uses the bare S-box instead of the tables.
    t[c] = Pack(kSBox[Row(s[c], 0)], kSBox[Row(s[(c + kShift1) & 7], 1)],
                kSBox[Row(s[(c + kShift2) & 7], 2)], kSBox[Row(s[(c + kShift3) & 7], 3)]) ^
           rk[c];
  }
  // Output is written only after the whole input was loaded, so `in` and `out` may be the same
  // block, as the CBC methods rely on.
  Store(t, out);
}

void Rijndael256::DecryptBlock(const std::uint8_t* in, std::uint8_t* out) const {
  std::uint32_t s[8], t[8];
  Load(in, s);
  const std::uint32_t* rk = _dec.data();
  for (int c = 0; c < 8; ++c) s[c] ^= rk[c];
  for (int round = 1; round < kRounds; ++round) {
    rk += kColumns;
    for (int c = 0; c < 8; ++c) {
      // Rows shift the opposite way from encryption. A negative index wraps through the mask: for
      // c = 0, row 2 comes from -3 & 7 = 5.
      t[c] = kTd0[Row(s[c], 0)] ^ kTd1[Row(s[(c - kShift1) & 7], 1)] ^
             kTd2[Row(s[(c - kShift2) & 7], 2)] ^ kTd3[Row(s[(c - kShift3) & 7], 3)] ^ rk[c];
    }
    std::memcpy(s, t, sizeof s);
  }
  rk += kColumns;
  for (int c = 0; c < 8; ++c) {
    t[c] = Pack(kInvSBox[Row(s[c], 0)], kInvSBox[Row(s[(c - kShift1) & 7], 1)],
                kInvSBox[Row(s[(c - kShift2) & 7], 2)], kInvSBox[Row(s[(c - kShift3) & 7], 3)]) ^
           rk[c];
  }
  Store(t, out);
}

void Rijndael256::EncryptCbc(std::span<std::uint8_t> data,
                             std::span<const std::uint8_t, BLOCK_SIZE> iv) const {
  const std::uint8_t* prev = iv.data();
  for (std::size_t at = 0; at + BLOCK_SIZE <= data.size(); at += BLOCK_SIZE) {
    std::uint8_t* block = data.data() + at;
    for (std::size_t i = 0; i < BLOCK_SIZE; ++i) block[i] ^= prev[i];
    EncryptBlock(block, block);
    // A pointer is enough here, since a block is not changed again once enciphered.
    prev = block;
  }
}

void Rijndael256::DecryptCbc(std::span<std::uint8_t> data,
                             std::span<const std::uint8_t, BLOCK_SIZE> iv) const {
  std::uint8_t prev[BLOCK_SIZE], cipher[BLOCK_SIZE];
  std::memcpy(prev, iv.data(), BLOCK_SIZE);
  for (std::size_t at = 0; at + BLOCK_SIZE <= data.size(); at += BLOCK_SIZE) {
    std::uint8_t* block = data.data() + at;
    // Deciphering in place destroys the ciphertext that the next block must be XORed with, so it
    // is saved first.
    std::memcpy(cipher, block, BLOCK_SIZE);
    DecryptBlock(block, block);
    for (std::size_t i = 0; i < BLOCK_SIZE; ++i) block[i] ^= prev[i];
    std::memcpy(prev, cipher, BLOCK_SIZE);
  }
}
