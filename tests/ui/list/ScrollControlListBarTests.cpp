// The list's scroll bar thumb and the hold-to-scroll arrows of a horizontal list.
#include <gtest/gtest.h>

#include "tests/ui/list/ScrollListSupport.h"
#include "ui/list/ScrollControlListBar.h"
#include "ui/list/ScrollControlListButton.h"

namespace uitest {
namespace {

class ListBarTest : public ScrollListTest {
 protected:
  // Links the bar and the list in both directions, since tests move either one and expect the
  // other to follow.
  ListBarTest() {
    const BarParts parts = MakeBar();
    track = parts.track;
    middle = parts.middle;
    bar = parts.bar;
    bar->SetScrollControlList(list);
    list->SetBar(bar);
    h.Step();  // the thumb's start: rate 0
  }

  engine::SceneObject* track = nullptr;
  engine::SceneObject* middle = nullptr;
  ScrollControlListBar* bar = nullptr;
};

TEST_F(ListBarTest, ThumbLengthFollowsTheVisibleShare) {
  ASSERT_FLOAT_EQ(bar->GetMaxScale(), 21.0f);
  struct Case {
    int entries;
    float scale;
    bool shown;
  };
  // 3 x 4 entries fit into the view.
  for (const Case& c : {Case{24, 10.5f, true}, Case{12, 10.5f, false}, Case{240, 1.05f, true},
                        Case{1000, 1.0f, true}}) {
    Configure(3, 4, c.entries);
    bar->SetScale();
    EXPECT_EQ(track->activeSelf(), c.shown) << c.entries;
    EXPECT_FLOAT_EQ(bar->GetBarScale(), c.scale) << c.entries;
  }
  EXPECT_FLOAT_EQ(middle->localScale().y, 1.0f);
  // Values outside 1 to 21 are ignored, not limited: 22 would otherwise leave the thumb at 21.
  for (float refused : {0.5f, 22.0f}) {
    bar->SetScale(refused);
    EXPECT_FLOAT_EQ(bar->GetBarScale(), 1.0f) << refused;
  }
}

// A window filled while closed: its bar wakes only when the window opens, after the rows.
TEST_F(ScrollListTest, BarWakingAfterItsListWasFilledSizesItself) {
  struct Case {
    int entries;
    bool shown;
    float scale;
  };
  for (const Case& c : {Case{3, false, 1.0f}, Case{24, true, 10.5f}}) {
    engine::SceneObject* window = engine::CreateObject("Window");
    // Closed before the bar is made inside it, so that the bar does not start until the window
    // opens.
    window->SetActive(false);
    const BarParts parts = MakeBar(window);
    ScrollControlListBar* bar = parts.bar;
    bar->SetScrollControlList(list);
    // Drops the bar of the previous round, whose window is destroyed, so that the list has none
    // while it is filled.
    list->SetBar(nullptr);
    Configure(3, 4, c.entries);
    ASSERT_EQ(list->GetBar(), nullptr) << "the sleeping bar has not joined its list";
    window->SetActive(true);
    h.Step();
    // The bar joins the list by itself on waking. With 3 entries it hides its track and keeps
    // length 1; with 24 it takes the 10.5 it would have had if awake.
    EXPECT_EQ(list->GetBar(), bar);
    EXPECT_EQ(parts.track->activeSelf(), c.shown) << c.entries;
    EXPECT_FLOAT_EQ(bar->GetBarScale(), c.scale) << c.entries;
    engine::Destroy(window);
    h.Step();
  }
}

TEST_F(ListBarTest, DraggingPastTheTrackEndsStopsAtTheListEnds) {
  Configure(1, 4, 10);  // limit 6
  // A drag counts only while the bar is in the SELECT state; DragRelease returns it to NONE, which
  // the last drag below relies on.
  bar->SetState(ScrollControlListBar::State::SELECT, false);
  bar->DragStartAt({0, 0, 0});
  bar->DragAt({0, -5, 0});
  EXPECT_FLOAT_EQ(bar->GetRate(), 1.0f);
  EXPECT_FLOAT_EQ(OffsetY(), 6.0f);
  bar->DragAt({0, 5, 0});
  EXPECT_FLOAT_EQ(bar->GetRate(), 0.0f);
  EXPECT_FLOAT_EQ(OffsetY(), 0.0f);
  bar->DragRelease();
  EXPECT_EQ(bar->GetState(), ScrollControlListBar::State::NONE);
  bar->DragAt({0, -5, 0});
  EXPECT_FLOAT_EQ(OffsetY(), 0.0f) << "no drag without a press";
}

TEST_F(ListBarTest, ListMovesTheThumb) {
  Configure(1, 4, 10);
  list->SetPosY_fromRate(0.5f, true, true);
  EXPECT_FLOAT_EQ(bar->GetRate(), 0.5f);
  camera->DragStartAt({0, 0, 0});
  // A drag of 6 units covers the whole travel of 10 - 4 rows, so the thumb ends at rate 1.
  camera->DragAt({0, 6, 0});
  EXPECT_FLOAT_EQ(bar->GetRate(), 1.0f);
}

TEST_F(ScrollListTest, HeldArrowSlidesAHorizontalListAndEndsHideTheirArrow) {
  list->SetScrollHorizontal();
  // Three of ten columns are visible, and the list moves left, so its x runs from 0 to -7.
  Configure(3, 1, 10);  // 7 columns of travel
  auto make_arrow = [](const char* name) {
    return engine::CreateObject(name)->AddComponent<ButtonAction>();
  };
  ButtonAction* next = make_arrow("Next");
  ButtonAction* back = make_arrow("Back");
  auto* arrows = engine::CreateObject("Arrows")->AddComponent<ScrollControlListButton>();
  arrows->SetButtons(next, back);
  arrows->SetCamera(camera);
  h.Step();
  EXPECT_FALSE(back->gameObject()->activeSelf());
  EXPECT_TRUE(next->gameObject()->activeSelf());

  // Sets the state directly to hold the arrow down; it stays held over the frames until the state
  // is set back.
  next->SetState(ButtonAction::State::SELECT, false);
  h.Step(5);
  // About 0.2 a frame (0.19 after the first decay step), four or five steps by now.
  const float x = list->GetScrollPos().x;
  // The bounds admit four or five moves of about 0.19, roughly 0.76 to 0.95.
  EXPECT_LE(x, -0.75f);
  EXPECT_GE(x, -1.0f);
  EXPECT_TRUE(back->gameObject()->activeSelf());

  list->SetScrollPos({-7.0f, 0, 0});
  // Clears what is left of the slide, which could otherwise carry the list away from the end it
  // was just put at.
  camera->ResetSlideParam();
  next->SetState(ButtonAction::State::NONE, false);
  h.Step();
  EXPECT_FALSE(next->gameObject()->activeSelf());
  EXPECT_TRUE(back->gameObject()->activeSelf());
}

}  // namespace
}  // namespace uitest
