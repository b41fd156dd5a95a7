/*
 * Pins down the number and text helpers of Common and the integer parser NumberText, mostly
 * through tables of input and expected output. The rows concentrate on edges: rounding ties,
 * reversed bounds, wrapping sums, empty pieces and the limits of 32 and 64 bits. Parse results are
 * optionals, so a rejected text differs from a parsed zero.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"

namespace {

// INT64_MIN is included because its magnitude does not fit in int64_t, so negating the value first
// would overflow.
TEST(CommonTextTest, CommaGroups) {
  const std::pair<int64_t, const char*> cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1,000"},
      {-1000, "-1,000"},
      {-1234567, "-1,234,567"},
      {INT64_MIN, "-9,223,372,036,854,775,808"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(Common::GetValueCommaStr(value), text);
}

TEST(CommonTextTest, AverageAndRoundUp) {
  EXPECT_EQ(Common::Average(10, 4, 0), 2.0f);  // 2.5 to the even 2
  EXPECT_EQ(Common::Average(14, 4, 0), 4.0f);  // 3.5 to the even 4
  EXPECT_EQ(Common::Average(10, 4, 1), 2.5f);
  EXPECT_EQ(Common::Average(0, 4, 1), 0.0f);
  // A zero divisor gives 0 rather than infinity.
  EXPECT_EQ(Common::Average(4, 0, 1), 0.0f);
  EXPECT_FLOAT_EQ(Common::Average(10, 3, 2), 3.33f);
  // Rounding up means away from zero at the given decimal: 1.21 becomes 1.3 and -1.21 becomes
  // -1.3.
  EXPECT_FLOAT_EQ(Common::ToRoundUp(1.21f, 1), 1.3f);
  EXPECT_FLOAT_EQ(Common::ToRoundUp(-1.21f, 1), -1.3f);
}

TEST(CommonTextTest, ClampSumAndFrames) {
  int32_t v = 50;
  // The bounds are given high first; 50 must still end at 10, not at 0.
  Common::Clamp(v, 10, 0);
  EXPECT_EQ(v, 10);
  float f = -1.0f;
  Common::Clamp(f, 0.0f, 1.0f);
  EXPECT_EQ(f, 0.0f);
  const int32_t values[] = {INT32_MAX, 1};
  // The sum wraps around in 32 bits: INT32_MAX + 1 gives INT32_MIN.
  EXPECT_EQ(Common::GetCalcSum(values), INT32_MIN);
  // 1.5 s at 30 frames per second is 45. The negative case, about -1.5 frames, gives -1 where
  // flooring would give -2.
  EXPECT_EQ(Common::SecToFrame(1.5f), 45);
  EXPECT_EQ(Common::SecToFrame(-0.05f), -1);
}

TEST(CommonTextTest, SplitAndJoin) {
  using Pieces = std::vector<std::string>;
  // Empty pieces are dropped, and in the next case each character of the separator text splits on
  // its own.
  EXPECT_EQ(Common::SplitText(",a,,b,", ","), (Pieces{"a", "b"}));
  EXPECT_EQ(Common::SplitText("a|b,c", "|,"), (Pieces{"a", "b", "c"}));
  EXPECT_EQ(Common::SplitText("", ","), Pieces{});
  EXPECT_EQ(Common::JoinText(std::vector<int64_t>{1, -2, 3}, ","), "1,-2,3");
  EXPECT_EQ(Common::JoinText(std::vector<int32_t>{}, ","), "");
  // Every item gets a separator on both sides, hence the doubled comma between neighbours. An
  // empty optional adds nothing, not even separators.
  EXPECT_EQ(Common::JoinTextEx(std::vector<std::string>{"a", "b"}, ","), ",a,,b,");
  EXPECT_EQ(Common::JoinTextEx(std::vector<std::optional<int>>{1, std::nullopt, 2}, "|"), "|1||2|");
  EXPECT_EQ(Common::JoinTextEx(std::vector<int>{}, ","), "");
}

TEST(CommonTextTest, LineBreaksEveryNCharacters) {
  struct Case {
    const char* text;
    int line;
    const char* expected;
  };
  // A break already in the text restarts the count and is itself counted: newline, c and d make
  // three, so the next break falls before e. No break is added at the end of a text, a length of 0
  // adds none, and the Japanese row shows that characters are counted, not bytes.
  const Case cases[] = {
      {"abcdef", 3, "abc\ndef"}, {"ab\ncdef", 3, "ab\ncd\nef"},       {"abcdef", 0, "abcdef"},
      {"abc", 3, "abc"},         {"あいうえお", 2, "あい\nうえ\nお"},
  };
  for (const auto& c : cases) EXPECT_EQ(Common::CreateLineText(c.text, c.line), c.expected);
}

TEST(NumberTextTest, IntegerTexts) {
  EXPECT_EQ(NumberText::ParseInt32(" -2147483648 "), INT32_MIN);
  EXPECT_FALSE(NumberText::ParseInt32("2147483648"));
  EXPECT_EQ(NumberText::ParseInt64("-9223372036854775808"), INT64_MIN);
  EXPECT_FALSE(NumberText::ParseInt64("9223372036854775808"));
  // Outer spaces are accepted, as above, but not inner ones. The last entry is a digit outside
  // ASCII and must be refused too.
  const char* bad[] = {"", " ", "-", "1 2", "0x1", "1.0", "١"};
  for (const char* text : bad) EXPECT_FALSE(NumberText::ParseInt64(text)) << text;
}

// Texts of up to 18 digits are summed unchecked and compared with the limit once; longer ones
// are checked digit by digit: both sides of that length, the limits and the characters beside
// the digits.
TEST(NumberTextTest, IntegerTextsAroundTheUncheckedLength) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> int32;
    std::optional<std::int64_t> int64;
  };
  // Leading zeros add to the length but not to the value, so 42 is written with 18 and with 19
  // digits. 18446744073709551616 is 2^64, which would wrap to 0 in an unsigned 64-bit sum. The
  // characters '/' and ':' are the ASCII neighbours of '0' and '9'.
  const Case cases[] = {
      {"999999999999999999", std::nullopt, 999999999999999999},
      {"-999999999999999999", std::nullopt, -999999999999999999},
      {"000000000000000042", 42, 42},
      {"0000000000000000042", 42, 42},
      {"-000000000000000002147483648", INT32_MIN, INT32_MIN},
      {"2147483647", INT32_MAX, INT32_MAX},
      {"+2147483648", std::nullopt, 2147483648},
      {"-2147483649", std::nullopt, -2147483649},
      {"9223372036854775807", std::nullopt, INT64_MAX},
      {"9223372036854775808", std::nullopt, std::nullopt},
      {"-9223372036854775809", std::nullopt, std::nullopt},
      {"18446744073709551616", std::nullopt, std::nullopt},
      {"99999999999999999999", std::nullopt, std::nullopt},
      {"12/", std::nullopt, std::nullopt},
      {":12", std::nullopt, std::nullopt},
      {"1234567890123456789a", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NumberText::ParseInt32(c.text), c.int32) << c.text;
    EXPECT_EQ(NumberText::ParseInt64(c.text), c.int64) << c.text;
  }
}

}  // namespace
