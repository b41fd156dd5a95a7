// Base64 encoding and the strict decoder, with its character table built at compile time.
#include "net/codec/Base64.h"

#include <array>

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

}  // namespace

std::string Encode(std::span<const std::uint8_t> bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
    out.push_back(kAlphabet[(n >> 18) & 63]);
    out.push_back(kAlphabet[(n >> 12) & 63]);
    out.push_back(kAlphabet[(n >> 6) & 63]);
    out.push_back(kAlphabet[n & 63]);
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    const std::uint32_t n = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
    out.push_back(kAlphabet[(n >> 18) & 63]);
    out.push_back(kAlphabet[(n >> 12) & 63]);
    out.push_back(rest == 2 ? kAlphabet[(n >> 6) & 63] : '=');
    out.push_back('=');
  }
  return out;
}

std::optional<std::vector<std::uint8_t>> Decode(std::string_view text) {
  std::vector<std::uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  std::uint32_t group = 0;
  int filled = 0;  // characters in the current group of four
  int padding = 0;
  for (const char ch : text) {
    const std::int8_t code = kDecode[static_cast<unsigned char>(ch)];
    if (code == kSpace) continue;
    if (code == kBad) return std::nullopt;
    if (code == kPad) {
      // "=" may only fill the last one or two places of the final group.
      if (filled < 2) return std::nullopt;
      ++padding;
      ++filled;
    } else {
      if (padding > 0) return std::nullopt;
      group = (group << 6) | static_cast<std::uint32_t>(code);
      ++filled;
    }
    if (filled == 4) {
      group <<= 6 * padding;
      out.push_back(static_cast<std::uint8_t>(group >> 16));
      if (padding < 2) out.push_back(static_cast<std::uint8_t>(group >> 8));
      if (padding < 1) out.push_back(static_cast<std::uint8_t>(group));
      group = 0;
      filled = 0;
      if (padding > 0) padding = 3;  // marks the end: nothing but white space may follow
    }
  }
  if (filled != 0) return std::nullopt;
  return out;
}

}  // namespace Base64
