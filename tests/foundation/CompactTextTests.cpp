// CompactText keeps every text as given across its forms (empty, held in the word, on the heap,
// carved from a reader's block), through copies, moves and self-assignment, and compares as its
// bytes.
#include "foundation/record/CompactText.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Lengths on both sides of the inline limit, with a zero byte and non-ASCII bytes.
std::vector<std::string> Samples() {
  return {"",
          "a",
          "1234567",
          "12345678",
          std::string("ab\0cd", 5),
          std::string("\0", 1),
          "2030-01-01 00:00:00",
          "\xe3\x83\xaa\xe3\x83\xbc\xe3\x82\xb0",
          std::string(1000, 'x')};
}

// Longer texts on the heap, or carved from a block while a reader's scope is alive.
class CompactTextForms : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (GetParam()) _carve.emplace(_block);
  }
  RecordBlock _block;
  std::optional<CompactText::CarvedFrom> _carve;
};
INSTANTIATE_TEST_SUITE_P(HeapAndBlock, CompactTextForms, ::testing::Bool());

TEST_P(CompactTextForms, KeepsTheBytesThroughCopiesAndMoves) {
  for (const std::string& text : Samples()) {
    SCOPED_TRACE(text.size());
    CompactText held(text);
    EXPECT_EQ(held.view(), text);
    EXPECT_EQ(held.size(), text.size());
    EXPECT_EQ(held.empty(), text.empty());
    EXPECT_EQ(held.str(), text);

    CompactText copy(held);
    EXPECT_EQ(copy, held);
    if (text.size() > CompactText::kInline) {
      EXPECT_NE(copy.data(), held.data());
    }

    CompactText moved(std::move(copy));
    EXPECT_EQ(moved.view(), text);
    EXPECT_TRUE(copy.empty());  // NOLINT: a moved-from text is empty

    CompactText assigned = "something else of some length";
    assigned = held;
    EXPECT_EQ(assigned.view(), text);
    assigned = std::move(moved);
    EXPECT_EQ(assigned.view(), text);

    CompactText& self = assigned;
    assigned = self;
    EXPECT_EQ(assigned.view(), text);
    assigned = self.view();  // a view into its own bytes
    EXPECT_EQ(assigned.view(), text);
  }
}

TEST_P(CompactTextForms, ReplacingATextOfAnotherFormKeepsTheNewOne) {
  const std::vector<std::string> samples = Samples();
  for (const std::string& from : samples) {
    for (const std::string& to : samples) {
      CompactText text(from);
      text = to;
      EXPECT_EQ(text.view(), to) << from.size() << " -> " << to.size();
    }
  }
}

// Texts carved in a scope (nested ones too) outlive the scope and the block, each freed on its
// own, beside copies made after the scope on the heap, while the rest of their chunk lives on.
TEST(CompactTextTest, CarvedTextsOutliveTheirBlockAndScope) {
  std::vector<std::string> expected;
  std::vector<CompactText> kept;
  {
    RecordBlock block;
    const CompactText::CarvedFrom carve(block);
    for (const std::string& text : Samples()) {
      expected.push_back(text);
      kept.emplace_back(text);
    }
    {
      RecordBlock inner;
      const CompactText::CarvedFrom nested(inner);
      expected.push_back("a text of the inner block");
      kept.emplace_back(expected.back());
    }
    expected.push_back("the outer block's again");
    kept.emplace_back(expected.back());
  }
  std::vector<CompactText> copies(kept.begin(), kept.end());
  for (std::size_t i = 0; i < kept.size(); i += 2) kept[i] = "replaced on the heap, long";
  for (std::size_t i = 0; i < kept.size(); ++i) {
    EXPECT_EQ(copies[i].view(), expected[i]) << i;
    EXPECT_EQ(kept[i].view(), i % 2 ? expected[i] : "replaced on the heap, long") << i;
  }
  copies.clear();
  kept.erase(kept.begin() + 1);
  EXPECT_EQ(kept[2].view(), expected[3]);
}

TEST(CompactTextTest, ComparesAndJoinsAsItsBytes) {
  const CompactText time("2030-01-01 00:00:00");
  EXPECT_TRUE(time == "2030-01-01 00:00:00");
  EXPECT_TRUE(time == std::string("2030-01-01 00:00:00"));
  EXPECT_TRUE(std::string_view("2030-01-01 00:00:00") == time);
  EXPECT_FALSE(time == "2030-01-01 00:00:0");
  EXPECT_TRUE(time < std::string_view("2031"));
  EXPECT_TRUE(CompactText("ab") != CompactText(std::string("ab\0", 3)));
  EXPECT_EQ("[" + CompactText("short") + "]", "[short]");
  EXPECT_EQ(CompactText("short") + "]" + CompactText("!"), "short]!");
  EXPECT_EQ(CompactText("a") + CompactText("b"), "ab");
  EXPECT_EQ(std::string("at ") + time, "at 2030-01-01 00:00:00");
  std::ostringstream out;
  out << time;
  EXPECT_EQ(out.str(), "2030-01-01 00:00:00");
}

}  // namespace
