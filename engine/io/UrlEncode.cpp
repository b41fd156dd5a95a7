/*
 * Rewrites a string byte by byte, turning each byte into "%XX" unless it is unreserved, in the
 * caller's keep set or the start of an existing escape.
 */
#include "engine/io/UrlEncode.h"

#include "engine/text/Strings.h"

namespace engine {

namespace {

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string PercentEncodeUrl(std::string_view text, std::string_view keep) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // The length test comes first, so both digits are read inside the text. "%2F" stays whole,
    // while the "%" ending "5%" becomes "%25".
    const bool escape = c == '%' && i + 2 < text.size() && HexDigitValue(text[i + 1]) >= 0 &&
                        HexDigitValue(text[i + 2]) >= 0;
    if (IsUnreserved(c) || escape || (c != '%' && keep.find(c) != std::string_view::npos)) {
      out += c;
      continue;
    }
    // Unsigned, because a negative char would index outside kHex.
    const auto byte = static_cast<unsigned char>(c);
    out += '%';
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
  }
  return out;
}

}  // namespace engine
