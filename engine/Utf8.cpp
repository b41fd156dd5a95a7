/*
 * Cuts UTF-8 text into characters and turns one such piece into its code point; the pieces are
 * valid only as long as the text they view.
 */
#include "engine/Utf8.h"

namespace engine {

std::vector<std::string_view> SplitCharacters(std::string_view text) {
  std::vector<std::string_view> out;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t next = i + 1;
    while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
    out.push_back(text.substr(i, next - i));
    i = next;
  }
  return out;
}

char32_t DecodeCharacter(std::string_view character) {
  if (character.empty()) return 0xFFFD;
  const auto b0 = static_cast<unsigned char>(character[0]);
  const std::size_t len = b0 < 0x80           ? 1
                          : (b0 >> 5) == 0x6  ? 2
                          : (b0 >> 4) == 0xE  ? 3
                          : (b0 >> 3) == 0x1E ? 4
                                              : 0;
  if (len == 0 || character.size() != len) return 0xFFFD;
  // The mask keeps the payload bits of the lead byte. In hex, C3 A9 has length 2, so C3 & 1F gives
  // 3, and 3 << 6 | 29 gives E9.
  char32_t cp = len == 1 ? b0 : b0 & (0x7F >> len);
  for (std::size_t k = 1; k < len; ++k)
    cp = (cp << 6) | (static_cast<unsigned char>(character[k]) & 0x3F);
  return cp;
}

}  // namespace engine
