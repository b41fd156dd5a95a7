// The node window's reading of a reward: which sheet picture, which type's category and what
// explanation each kind of reward gets (no item master loaded: item names are empty).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/windows/node/LMBoardNodeWindowSide.h"

namespace {

using LumenBoard::LMBoardNodeWindowSide;

struct Case {
  int32_t type;
  int64_t id;
  int64_t num;
  int32_t extra;
  std::string image;
  int32_t category;
  std::string explain;
};

TEST(NodeRewardLook, EachRewardKindTakesItsPictureCategoryAndExplanation) {
  const std::vector<Case> cases = {
      {2, 650, 1, 0, "position", 2, " \u00d71"},      // a position-change item
      {2, 13, 2, 0, "rental", 10, " \u00d72"},        // rental points as an item
      {2, 4, 1500, 0, "gold", 3, " \u00d71,500"},     // gold as an item
      {2, 1, 5, 0, "heart", 5, " \u00d75"},           // hearts as an item
      {2, 77, 3, 0, "other", 2, " \u00d73"},          // any other item
      {3, 0, 1000, 0, "gold", 3, " \u00d71,000"},
      {5, 0, 10, 0, "heart", 5, " \u00d710"},
      {6, 30010001, 1, 3, "story_03", 6, "Chapter 3@title of 30010001"},
      {7, 650, 1, 0, "position", 7, " \u00d71"},
      {7, 77, 1, 0, "parts", 7, " \u00d71"},
      {8, 0, 3, 0, "staminaplus", 8, "Stamina +3"},
      {10, 0, 4, 0, "rental", 10, " \u00d74"},
      {4, 0, 1, 0, "", 4, "Explanation"},
      {99, 5, 1, 0, "", 99, "Explanation"},
  };
  const auto title = [](const std::string& id) { return "title of " + id; };
  for (const Case& c : cases) {
    ObjectManager::ObjectData item(c.type, c.id, c.num);
    item._extra = c.extra;
    const auto look = LMBoardNodeWindowSide::LookOf(item, title);
    SCOPED_TRACE("type " + std::to_string(c.type) + " id " + std::to_string(c.id));
    EXPECT_EQ(look.image, c.image);
    EXPECT_EQ(look.categoryType, c.category);
    EXPECT_EQ(look.explain, c.explain);
  }
}

}  // namespace
