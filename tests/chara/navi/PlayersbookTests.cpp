// The players book: its pages of 21, the group buttons, the owned heroines' ring, the count
// text, and a grid that is empty when nothing is listed.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chara/navi/status/PlayersbookManager.h"
#include "chara/navi/status/PlayersbookUnits.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "tests/chara/navi/NaviTestSupport.h"
#include "ui/control/ButtonAction.h"

namespace {

// Ids run on from 3001 without gaps, so the id at position n is 3001 + n and Ids(22) ends on 3022.
std::vector<int32_t> Ids(int32_t count) {
  std::vector<int32_t> ids;
  for (int32_t i = 0; i < count; ++i) ids.push_back(3001 + i);
  return ids;
}

TEST(PlayersbookPages, TwentyOneToAPageAndAtLeastOnePage) {
  struct Case {
    // The counts sit on both sides of a page's edge: 84 is 4 x 21 and stays at four full pages,
    // while 85 opens a fifth that holds one id.
    int32_t listed, pages, last_page_size;
  } cases[] = {{0, 1, 0}, {1, 1, 1}, {21, 1, 21}, {22, 2, 1}, {84, 4, 21}, {85, 5, 1}};
  for (const Case& c : cases) {
    const auto table = PlayersbookManager::SplitPages(Ids(c.listed));
    EXPECT_EQ(PlayersbookManager::PageMax(c.listed), c.pages) << c.listed;
    // With nothing listed the two functions differ: PageMax still answers 1, but the table has no
    // entry. The case has to stop here, because rbegin() below needs at least one page.
    if (c.listed == 0) {
      EXPECT_TRUE(table.empty());
      continue;
    }
    ASSERT_EQ(static_cast<int32_t>(table.size()), c.pages) << c.listed;
    EXPECT_EQ(static_cast<int32_t>(table.rbegin()->second.size()), c.last_page_size) << c.listed;
  }
  EXPECT_EQ(PlayersbookManager::SplitPages(Ids(22)).at(1).front(), 3022) << "the 22nd alone";
}

TEST(PlayersbookOwned, NextAndBackWrapAndNeedAnotherHeroine) {
  const std::vector<int32_t> owned{3001, 3004, 3009};
  struct Case {
    std::vector<int32_t> owned;
    // The ring follows the order of the owned list: after 3009 comes 3001, and before 3001 comes
    // 3009. An id that is not owned, 3777, gets the first heroine as next and the last as back.
    // With one heroine or none there is nobody to move to, and both answers are -1.
    int32_t id, next, back;
  } cases[] = {
      {owned, 3001, 3004, 3009}, {owned, 3009, 3001, 3004}, {owned, 3004, 3009, 3001},
      {owned, 3777, 3001, 3009}, {{3001}, 3001, -1, -1},    {{}, 3001, -1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlayersbookManager::NextChara(c.owned, c.id), c.next) << c.id;
    EXPECT_EQ(PlayersbookManager::BackChara(c.owned, c.id), c.back) << c.id;
  }
  EXPECT_EQ(PlayersbookManager::CountText(0, 3), "(Total 0/3)");
}

class PlayersbookScreen : public navitest::NaviTest {
 protected:
  // A failed ASSERT here keeps the test body from running, so the tests can use book and pages
  // without checking them for null.
  void SetUp() override {
    h.MakeCamera();
    engine::SceneObject* root = engine::Instantiate(PlayersbookManager::LAYOUT_TEMPLATE);
    ASSERT_TRUE(root);
    book = root->GetComponent<PlayersbookManager>();
    ASSERT_TRUE(book);
    pages = root->Find("pages");
  }
  PlayersbookPage* Page(int i) {
    return pages->Find("p" + std::to_string(i))->GetComponent<PlayersbookPage>();
  }

  PlayersbookManager* book = nullptr;
  engine::SceneObject* pages = nullptr;
};

TEST_F(PlayersbookScreen, AnEmptyBookHasOnePageAndBothGroupButtonsOff) {
  book->SetPageOffset(0);
  book->SetPage(0);
  EXPECT_EQ(book->GetPageMax(), 1);
  EXPECT_TRUE(Page(0)->gameObject()->activeSelf());
  EXPECT_TRUE(Page(0)->_invalid_flg) << "the current page takes no tap";
  for (int i = 1; i < 4; ++i) EXPECT_FALSE(Page(i)->gameObject()->activeSelf()) << i;
  EXPECT_TRUE(pages->Find("up")->GetComponent<ButtonAction>()->_invalid_flg);
  EXPECT_TRUE(pages->Find("down")->GetComponent<ButtonAction>()->_invalid_flg);
  EXPECT_EQ(book->GetPageIndex(), 0);
  // Index 7 is pulled back to the last page, which is page 0 here because the empty book has a
  // single page.
  book->SetPage(7);
  EXPECT_EQ(book->GetPageIndex(), 0) << "beyond the last page: the last page";
}

}  // namespace
