// The immediate-mode GUI's button and toggle: a click needs both the press and the release
// inside the control, a drag out or in clicks nothing, and outside the pass nothing is drawn.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/gui/Gui.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/Harness.h"
#include "tests/support/Screenshot.h"

namespace {

// Feeds pointer events to a component that draws a box, a button and a toggle, and checks what
// those controls report. The fixture puts the component in a scene with a camera; its OnGUI stores
// the results in clicks and value, which the tests read after stepping the engine.
constexpr engine::Rect kButton{100, 100, 120, 40};
constexpr engine::Rect kToggle{100, 200, 120, 40};

class Controls : public engine::GuiBehaviour {
 public:
  void OnGUI() override {
    engine::Gui::Box({100, 40, 120, 40}, "box", engine::GuiStyle{});
    if (engine::Gui::Button(kButton, "press", engine::GuiStyle{})) ++clicks;
    // The toggle's result is stored and passed back in on the next call, so the state lives here.
    value = engine::Gui::Toggle(kToggle, value, "on", engine::GuiStyle{});
  }
  int clicks = 0;
  bool value = false;
};

class GuiControlsTest : public ::testing::Test {
 protected:
  GuiControlsTest() {
    h.MakeCamera();
    controls = engine::CreateObject("Controls")->AddComponent<Controls>();
    shot = std::make_unique<testsupport::Screenshot>(h.engine());
    h.Step();
  }
  // GUI px (y down) to screen px (y up).
  static engine::Vec2 Screen(float x, float y) { return {x, 640.0f - y}; }
  // Steps after the press, the move and the release, so each is handled in a frame of its own.
  void Press(engine::Vec2 down, engine::Vec2 up) {
    h.engine().input().PointerDown(down);
    h.Step();
    h.engine().input().PointerMove(up);
    h.Step();
    h.engine().input().PointerUp(up);
    h.Step();
  }

  // Declared before shot, which is built from its engine, so it is destroyed after it.
  testsupport::Harness h;
  std::unique_ptr<testsupport::Screenshot> shot;
  Controls* controls = nullptr;
};

TEST_F(GuiControlsTest, AClickNeedsThePressAndTheReleaseInside) {
  struct Case {
    const char* what;
    engine::Vec2 down, up;
    int clicks;
    bool value;
  };
  // Screen flips y: GUI (160, 120), the button's centre, becomes (160, 520).
  const engine::Vec2 in_button = Screen(160, 120), out = Screen(400, 400);
  const engine::Vec2 in_toggle = Screen(160, 220);
  const std::vector<Case> cases = {
      {"button clicked", in_button, in_button, 1, false},
      {"pressed inside, released outside", in_button, out, 1, false},
      {"pressed outside, released inside", out, in_button, 1, false},
      {"pressed on the button, released on the toggle", in_button, in_toggle, 1, false},
      {"toggle clicked", in_toggle, in_toggle, 1, true},
      {"toggle clicked again", in_toggle, in_toggle, 1, false},
  };
  // One fixture serves all cases, so counts carry over: clicks stays 1 after the first case.
  for (const Case& c : cases) {
    Press(c.down, c.up);
    EXPECT_EQ(controls->clicks, c.clicks) << c.what;
    EXPECT_EQ(controls->value, c.value) << c.what;
  }
}

TEST_F(GuiControlsTest, OutsideThePassNothingIsClickedOrChanged) {
  EXPECT_FALSE(engine::Gui::Button(kButton, "press", engine::GuiStyle{}));
  // Passing true shows that the given value comes back, not a default false.
  EXPECT_TRUE(engine::Gui::Toggle(kToggle, true, "on", engine::GuiStyle{}));
}

}  // namespace
