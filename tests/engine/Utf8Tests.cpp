#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Utf8.h"

namespace {

// Outside bytes: ill-formed sequences (overlong forms, surrogates, beyond U+10FFFF, cut off)
// become one U+FFFD per maximal ill-formed subsequence; well-formed text is kept.
TEST(Utf8, SanitizeReplacesEachMaximalIllFormedSubsequence) {
  const std::string r = "\xEF\xBF\xBD";
  struct Case {
    std::string in;
    std::string out;
  } cases[] = {
      {"plain", "plain"},
      {"\xE3\x81\x82\xF0\x9F\x98\x80", "\xE3\x81\x82\xF0\x9F\x98\x80"},
      {"a\xC0\xAF", "a" + r + r},           // overlong lead: each byte alone
      {"\xED\xA0\x80", r + r + r},          // surrogate
      {"\xF4\x90\x80\x80", r + r + r + r},  // above U+10FFFF
      {"\xE3\x81", r},                      // cut off: one replacement
      {"\xE3\x81x", r + "x"},
      {"\x80z", r + "z"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::SanitizeUtf8(c.in), c.out) << c.in;
    EXPECT_EQ(engine::IsValidUtf8(c.in), c.in == c.out) << c.in;
  }
}

// Text layout steps over a malformed byte alone, so every source byte stays addressable.
TEST(Utf8, DecodeNextStepsOverMalformedBytesOneAtATime) {
  const std::string text =
      "a\xE3\x81\x82\xE3\x81"
      "b\xF0\x9F\x98\x80";
  std::vector<char32_t> cps;
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < text.size();) {
    starts.push_back(i);
    cps.push_back(engine::DecodeNextCharacter(text, i));
  }
  EXPECT_EQ(cps, (std::vector<char32_t>{U'a', 0x3042, 0xFFFD, 0xFFFD, U'b', 0x1F600}));
  EXPECT_EQ(starts, (std::vector<std::size_t>{0, 1, 4, 5, 6, 7}));

  std::string encoded;
  for (char32_t cp : {char32_t{0x24}, char32_t{0xE9}, char32_t{0x3042}, char32_t{0x1F600}})
    engine::AppendCharacter(encoded, cp);
  EXPECT_EQ(encoded, "$\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80");
  EXPECT_EQ(engine::DecodeCharacter("\xC3\xA9"), 0xE9u);
  EXPECT_EQ(engine::DecodeCharacter("\xC0\xAF"), 0xFFFDu);
  EXPECT_EQ(engine::DecodeCharacter(""), 0xFFFDu);
}

}  // namespace
