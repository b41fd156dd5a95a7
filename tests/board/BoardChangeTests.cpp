// The board change window: boards highest first, paged over the template's buttons, the shown
// board's button locked and the arrows greyed at the ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardComponents.h"
#include "board/windows/LMBoardChange.h"
#include "display/text/TextUnit.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "tests/support/Harness.h"
#include "ui/control/ButtonAction.h"

namespace {

using namespace LumenBoard;
using LumenBoard::LMBoardChange::LMBoardChangeBtn;

// Rows are keyed by board number, so a number given twice leaves one board. They all belong to
// heroine 3001, and the title carries the number so that a page can be checked by its titles
// alone.
LMBMasterDataHolder::CharaDict Boards(const std::vector<int32_t>& numbers) {
  LMBMasterDataHolder::CharaDict boards;
  for (int32_t n : numbers) {
    auto row = std::make_shared<LMBMasterData>();
    row->_charaId = 3001;
    row->_boardNumber = n;
    row->_title = "Board " + std::to_string(n);
    boards[n] = row;
  }
  return boards;
}

// What one page shows: the shown buttons' titles ("*" marks the selected one, whose title sits
// on the selected look), and each arrow as "-" hidden, "off" greyed or "on".
struct Page {
  std::vector<std::string> titles;
  std::string prev;
  std::string next;
};

struct BoardChangeTest : ::testing::Test {
  BoardChangeTest() {
    // The component types are registered before the template is instantiated, since the window is
    // then looked up on the new object by its type.
    RegisterBoardComponents();
    h.MakeScene("board_change",
                [this] { obj = engine::Instantiate("Prefabs/LumenBoard/BoardChange"); });
    EXPECT_NE(obj, nullptr);
    // A constructor cannot use ASSERT, so it returns early and leaves `window` null; each test
    // checks that before using it.
    if (!obj) return;
    window = obj->GetComponent<LMBoardChange::LMBoardChange>();
    window->Init(nullptr);
  }

  // Hidden is tested first, as the button's state means nothing then. Either sign of a locked
  // button, the invalid flag or being inactive, reads as "off".
  static std::string Arrow(engine::SceneObject* arrow) {
    if (!arrow->activeSelf()) return "-";
    auto* button = arrow->GetComponent<ButtonAction>();
    return button->_invalid_flg || !button->GetActive() ? "off" : "on";
  }

  // Reads the page from the scene objects, not from the window's own numbers, and checks on the
  // way that each shown button has just one of its two looks on.
  Page Shown() {
    Page page;
    for (const auto& ref : window->Buttons()) {
      LMBoardChangeBtn* button = ref.get();
      if (!button->gameObject()->activeSelf()) continue;
      engine::SceneObject* btn = button->gameObject();
      const bool selected = btn->Find("select")->activeSelf();
      EXPECT_EQ(selected, button->IsSelect());
      EXPECT_EQ(!selected, btn->Find("noSelect")->activeSelf());
      // The selected board's button takes no taps; the others do.
      auto* action = btn->GetComponent<ButtonAction>();
      EXPECT_EQ(selected, action->_invalid_flg);
      EXPECT_EQ(!selected, action->GetActive());
      // Both looks have a title of their own, so the text is read from the one that is visible.
      const char* label = selected ? "select/noLimit/title" : "noSelect/noLimit/title";
      page.titles.push_back((selected ? "*" : "") +
                            btn->Find(label)->GetComponent<TextUnit>()->_text);
    }
    page.prev = Arrow(obj->Find("btn_prev"));
    page.next = Arrow(obj->Find("btn_next"));
    return page;
  }

  testsupport::Harness h;
  engine::SceneObject* obj = nullptr;
  LMBoardChange::LMBoardChange* window = nullptr;
};

TEST_F(BoardChangeTest, PagesHighestBoardFirst) {
  struct Case {
    const char* what;
    std::vector<int32_t> boards;
    int32_t shown;
    int32_t page_num;
    std::vector<Page> pages;
  };
  const std::vector<Case> cases = {
      {"four boards over three buttons",
       {2, 4, 1, 3},
       2,
       2,
       {{{"Board 4", "Board 3", "*Board 2"}, "off", "on"}, {{"Board 1"}, "on", "off"}}},
      {"three boards fill one page",
       {1, 2, 3},
       3,
       1,
       {{{"*Board 3", "Board 2", "Board 1"}, "-", "-"}}},
      {"one board shows nothing", {1}, 1, 1, {{{}, "-", "-"}}},
      {"two boards, the shown one not among them",
       {1, 2},
       9,
       1,
       {{{"Board 2", "Board 1"}, "-", "-"}}},
  };
  ASSERT_NE(window, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases run on the same window, so SetData must also clear what the case before left: the
    // two pages of the first case must not leave arrows showing in the second.
    window->SetData(Boards(c.boards), c.shown);
    EXPECT_EQ(window->PageNum(), c.page_num);
    for (size_t p = 0; p < c.pages.size(); ++p) {
      SCOPED_TRACE("page " + std::to_string(p));
      window->SetPage(static_cast<int32_t>(p));
      const Page page = Shown();
      EXPECT_EQ(page.titles, c.pages[p].titles);
      EXPECT_EQ(page.prev, c.pages[p].prev);
      EXPECT_EQ(page.next, c.pages[p].next);
    }
  }
}

// Seven boards at three to a page make 7 6 5, then 4 3 2, then 1: pages 0 to 2.
TEST_F(BoardChangeTest, ArrowsStopAtTheEndsAndSelectionKeepsThePage) {
  ASSERT_NE(window, nullptr);
  window->SetData(Boards({1, 2, 3, 4, 5, 6, 7}), 7);
  ASSERT_EQ(window->PageNum(), 3);
  auto press = [this](const char* arrow) {
    obj->Find(arrow)->GetComponent<ButtonAction>()->Action();
  };
  // Board 7 is on page 0, so there is nothing before it and the press must change nothing.
  press("btn_prev");
  EXPECT_EQ(window->NowPage(), 0);
  // From page 0 the presses lead to 1 and 2; the third has no page left and stays on 2.
  press("btn_next");
  press("btn_next");
  press("btn_next");
  EXPECT_EQ(window->NowPage(), 2);
  EXPECT_EQ(Shown().titles, std::vector<std::string>{"Board 1"});
  // A board change selects the new board where the user is looking.
  window->SetSelect(1);
  EXPECT_EQ(window->NowPage(), 2);
  EXPECT_EQ(Shown().titles, std::vector<std::string>{"*Board 1"});
  // No title is starred here: the selected board is now 1, which is on the last page.
  press("btn_prev");
  EXPECT_EQ(Shown().titles, (std::vector<std::string>{"Board 4", "Board 3", "Board 2"}));
}

}  // namespace
