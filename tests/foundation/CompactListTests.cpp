// CompactList: one word, empty without a heap block, read wherever a vector is taken; copies
// deep, moves leave the source empty, and assigning an empty vector lets go of the items.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/record/CompactList.h"

namespace {

using Texts = std::vector<std::string>;

std::size_t Count(const Texts& texts) {
  return texts.size();
}

TEST(CompactList, OneWordEmptyAndReadAsVector) {
  static_assert(sizeof(CompactList<std::string>) == sizeof(void*));
  const CompactList<std::string> empty;
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(empty.size(), 0u);
  EXPECT_EQ(empty.begin(), empty.end());
  EXPECT_EQ(Count(empty), 0u);

  CompactList<std::string> list(Texts{"a", std::string(40, 'b')});
  EXPECT_FALSE(list.empty());
  EXPECT_EQ(Count(list), 2u);
  EXPECT_EQ(list[1], std::string(40, 'b'));
  EXPECT_EQ(list.vector(), (Texts{"a", std::string(40, 'b')}));
  Texts walked;
  for (const std::string& text : list) walked.push_back(text);
  EXPECT_EQ(walked, list.vector());
  // Picked against a plain vector, as callers choose between a row's list and a fallback.
  static const Texts kNone;
  const Texts& chosen = true ? list : kNone;
  EXPECT_EQ(&chosen, &list.vector());
}

TEST(CompactList, CopiesMovesAndAssignments) {
  CompactList<std::string> list(Texts{"x", "y"});
  CompactList<std::string> copy(list);
  EXPECT_EQ(copy, list);
  EXPECT_NE(&copy.vector(), &list.vector());

  CompactList<std::string> moved(std::move(copy));
  EXPECT_TRUE(copy.empty());  // NOLINT: moved-from lists are empty
  EXPECT_EQ(moved, list);

  moved = Texts{"z"};
  EXPECT_EQ(moved.vector(), Texts{"z"});
  EXPECT_EQ(list.vector(), (Texts{"x", "y"}));

  moved = Texts{};
  EXPECT_TRUE(moved.empty());
  EXPECT_EQ(moved.begin(), moved.end());

  CompactList<std::string>& self = list;
  list = self;
  EXPECT_EQ(list.vector(), (Texts{"x", "y"}));

  moved = list;
  list.clear();
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(moved.vector(), (Texts{"x", "y"}));
}

}  // namespace
