/*
 * Checks how help entries are laid out as numbered rows, which colour names are known and which
 * picture names are accepted. One layout object is used for two answers in a row, because it
 * carries the row position on.
 */
#include <gtest/gtest.h>

#include "social/screens/help/HelpDetailRows.h"

namespace {

using helpdetail::HelpDetailEntry;
using helpdetail::HelpDetailLayout;
using Kind = helpdetail::HelpDetailRow::Kind;

TEST(HelpDetailRowsTest, SectionsTitleRowsGapsPicturesAndSkippedSpaces) {
  HelpDetailLayout layout;
  const auto rows = layout.Add({
      {"A", "shown only as the title", "skip.png", "red"},
      {"A", "first text", "pic_1.png", "red"},
      {"A", " ", " ", std::nullopt},  // a single space shows nothing
      {"B", "title only", std::nullopt, std::nullopt},
      {"B", "second text", std::nullopt, "Blue"},
  });
  struct Want {
    // A section's first entry gives only its title. Later entries put the picture before the text:
    // picture at 1, text at 11.
    Kind kind;
    int32_t row_num;
    const char* text;
  } want[] = {
      {Kind::TITLE, 0, "A"},  {Kind::PICTURE, 1, "pic_1.png"}, {Kind::TEXT, 11, "first text"},
      {Kind::TITLE, 15, "B"}, {Kind::TEXT, 16, "second text"},
  };
  ASSERT_EQ(rows.size(), std::size(want));
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].kind, want[i].kind) << i;
    EXPECT_EQ(rows[i].row_num, want[i].row_num) << i;
    EXPECT_EQ(rows[i].text, want[i].text) << i;
  }
  // Items are not rows: five rows count as 9 items.
  EXPECT_EQ(layout.Items(), 1 + 5 + 1 + 1 + 1);
  // The next answer goes on after the last section, with its gap.
  const auto more = layout.Add({{"C", std::nullopt, std::nullopt, std::nullopt}});
  ASSERT_EQ(more.size(), 1u);
  EXPECT_EQ(more[0].row_num, 19);
}

TEST(HelpDetailRowsTest, ColourNamesMatchExactly) {
  EXPECT_EQ(helpdetail::HelpDetailColor("grey")->r, 0.5f);
  EXPECT_EQ(helpdetail::HelpDetailColor("yellow")->g, 0.92156863f);
  // Case and spaces count, and an unknown name gives no colour at all.
  for (const char* name : {"Blue", "RED", "", "orange", "blue "})
    EXPECT_FALSE(helpdetail::HelpDetailColor(name)) << name;
}

TEST(HelpDetailRowsTest, PictureNamesStayInsideTheHelpFolder) {
  for (const char* ok : {"help_01.png", "a-b.c", "X9"})
    EXPECT_TRUE(helpdetail::IsSafePictureName(ok)) << ok;
  // Either slash, "..", spaces, percent signs and non-ASCII bytes are each refused.
  for (const char* bad :
       {"", "../secret.png", "a/b.png", "a\\b", "..", "a b.png", "%2e%2e", "\xC3\xA9.png"})
    EXPECT_FALSE(helpdetail::IsSafePictureName(bad)) << bad;
}

}  // namespace
