// The immediate-mode GUI's scroll view: controls inside move with the scroll position and are
// pressed and drawn only inside the view, the position stays within the content, and the
// wheel, the bar's thumb and its track move it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/gui/Gui.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/Harness.h"
#include "tests/support/pictures/Screenshot.h"

namespace {

using engine::Rect;
using engine::Vec2;

// Four rows of 50 show in the view; twenty are in the content (a vertical bar 15 wide, none
// across: the content is narrower than the view less the bar).
constexpr Rect kView{100, 100, 220, 200};
constexpr int kRows = 20;
constexpr float kMaxScroll = 50.0f * kRows - kView.h;
constexpr Rect kAfter{400, 400, 100, 40};

class Rows : public engine::GuiBehaviour {
 public:
  void OnGUI() override {
    const engine::GuiStyle style;
    scroll = engine::Gui::BeginScrollView(kView, scroll, Rect{0, 0, 200, 50.0f * kRows});
    for (int k = 0; k < kRows; ++k)
      if (engine::Gui::Button(Rect{0, 50.0f * static_cast<float>(k), 200, 50}, "row", style))
        clicked.push_back(k);
    engine::Gui::EndScrollView();
    // Drawn after the view: back at its own place, and not clipped by it.
    if (engine::Gui::Button(kAfter, "after", style)) clicked.push_back(-1);
  }
  Vec2 scroll;
  std::vector<int> clicked;
};

class GuiScrollViewTest : public ::testing::Test {
 protected:
  GuiScrollViewTest() {
    h.MakeCamera();
    rows = engine::CreateObject("Rows")->AddComponent<Rows>();
    shot = std::make_unique<testsupport::Screenshot>(h.engine());
    h.Step();
  }
  // GUI px (y down) to screen px (y up).
  static Vec2 Screen(float x, float y) { return {x, 640.0f - y}; }
  void Tap(float x, float y) { h.TapAtScreen(Screen(x, y)); }
  void Drag(Vec2 from, Vec2 to) {
    h.FlickOnScreen(Screen(from.x, from.y), Screen(to.x, to.y), 1);
  }

  testsupport::Harness h;
  std::unique_ptr<testsupport::Screenshot> shot;
  Rows* rows = nullptr;
};

TEST_F(GuiScrollViewTest, ControlsMoveWithTheScrollAndArePressedOnlyInsideTheView) {
  struct Case {
    const char* what;
    float scroll;  // set before the tap
    float x, y;    // the tap, GUI px
    std::vector<int> clicked;
    float scroll_after;
  };
  const std::vector<Case> cases = {
      {"the first row at the top", 0, 150, 125, {0}, 0},
      {"below the view, where row 4 lies unclipped", 0, 150, 325, {}, 0},
      {"scrolled by three and a half rows", 175, 150, 125, {4}, 175},
      {"beyond the end: held at the last row", 5000, 150, 290, {kRows - 1}, kMaxScroll},
      {"before the start: held at the top", -30, 150, 110, {0}, 0},
      {"a control after the view, at its own place", 0, 450, 420, {-1}, 0},
  };
  for (const Case& c : cases) {
    rows->clicked.clear();
    rows->scroll = Vec2{0, c.scroll};
    Tap(c.x, c.y);
    EXPECT_EQ(rows->clicked, c.clicked) << c.what;
    EXPECT_FLOAT_EQ(rows->scroll.y, c.scroll_after) << c.what;
    EXPECT_FLOAT_EQ(rows->scroll.x, 0.0f) << c.what;
  }
}

TEST_F(GuiScrollViewTest, TheViewClipsWhatItsControlsDraw) {
  h.Step();
  const engine::Color background = shot->Pixel(700, 640 - 500);
  EXPECT_FALSE(testsupport::SameColor(shot->Pixel(150, 640 - 125), background)) << "row 0";
  EXPECT_TRUE(testsupport::SameColor(shot->Pixel(150, 640 - 330), background))
      << "row 4, below the view";
  EXPECT_FALSE(testsupport::SameColor(shot->Pixel(450, 640 - 420), background))
      << "the control after the view";
}

TEST_F(GuiScrollViewTest, TheWheelTheThumbAndTheTrackMoveIt) {
  // One wheel step toward the user over the view scrolls down 20 px; away from it, back.
  h.engine().input().PointerMove(Screen(150, 150));
  h.Step();
  h.engine().input().Scroll(Vec2{0, -1});
  h.Step();
  EXPECT_FLOAT_EQ(rows->scroll.y, 20.0f);
  h.engine().input().Scroll(Vec2{0, 1});
  h.Step();
  EXPECT_FLOAT_EQ(rows->scroll.y, 0.0f);
  h.engine().input().PointerMove(Screen(700, 500));
  h.Step();
  h.engine().input().Scroll(Vec2{0, -1});
  h.Step();
  EXPECT_FLOAT_EQ(rows->scroll.y, 0.0f) << "the wheel away from the view";

  // The bar runs x 305..320 over the view's height; its thumb is 200 x 200 / 1000 = 40 long,
  // leaving 160 px of travel for 800 px of content: 80 px dragged scroll 400.
  Drag({312, 110}, {312, 190});
  EXPECT_FLOAT_EQ(rows->scroll.y, 400.0f);
  // A press on the track below the thumb (now at 180..220) moves one view down; above, up.
  Tap(312, 290);
  EXPECT_FLOAT_EQ(rows->scroll.y, 600.0f);
  Tap(312, 105);
  EXPECT_FLOAT_EQ(rows->scroll.y, 400.0f);
  EXPECT_TRUE(rows->clicked.empty()) << "the bar presses no row";
}

}  // namespace
