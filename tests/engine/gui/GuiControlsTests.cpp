// The immediate-mode GUI's button and toggle: a click needs both the press and the release
// inside the control, a drag out or in clicks nothing, and outside the pass nothing is drawn;
// a field's fill lets its text read.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/gui/Gui.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/Harness.h"
#include "tests/support/pictures/Screenshot.h"

namespace {

constexpr engine::Rect kButton{100, 100, 120, 40};
constexpr engine::Rect kToggle{100, 200, 120, 40};

class Controls : public engine::GuiBehaviour {
 public:
  void OnGUI() override {
    engine::Gui::Box({100, 40, 120, 40}, "box", engine::GuiStyle{});
    if (engine::Gui::Button(kButton, "press", engine::GuiStyle{})) ++clicks;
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
  void Press(engine::Vec2 down, engine::Vec2 up) { h.FlickOnScreen(down, up, 1); }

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
  for (const Case& c : cases) {
    Press(c.down, c.up);
    EXPECT_EQ(controls->clicks, c.clicks) << c.what;
    EXPECT_EQ(controls->value, c.value) << c.what;
  }
}

TEST_F(GuiControlsTest, OutsideThePassNothingIsClickedOrChanged) {
  EXPECT_FALSE(engine::Gui::Button(kButton, "press", engine::GuiStyle{}));
  EXPECT_TRUE(engine::Gui::Toggle(kToggle, true, "on", engine::GuiStyle{}));
}

// Draws the password field, or the plain field showing what the mask should look like.
class Secret : public engine::GuiBehaviour {
 public:
  void OnGUI() override {
    if (masked)
      text = engine::Gui::PasswordField(kField, text, 12, "*", engine::GuiStyle{}).value_or("?");
    else
      engine::Gui::TextField(kField, "***", 0, engine::GuiStyle{});
  }
  static constexpr engine::Rect kField{100, 300, 200, 40};
  bool masked = true;
  std::string text;
};

TEST_F(GuiControlsTest, APasswordFieldEditsItsTextButDrawsOnlyTheMask) {
  controls->gameObject()->SetActive(false);
  auto* secret = engine::CreateObject("Secret")->AddComponent<Secret>();
  h.TapAt({200, 320});  // focus (GUI y 320 is inside the field)
  h.engine().input().TextInput("abc");
  h.Step();
  EXPECT_EQ(secret->text, "abc");
  h.engine().input().PointerDown(Screen(600, 600));  // drop the focus: no caret
  h.Step();
  h.engine().input().PointerUp(Screen(600, 600));
  h.Step();
  std::vector<engine::Color> masked;
  for (int x = 100; x < 300; x += 3) masked.push_back(shot->Pixel(x, 640 - 320));
  secret->masked = false;
  h.Step();
  for (size_t i = 0; i < masked.size(); ++i) {
    EXPECT_TRUE(testsupport::SameColor(masked[i], shot->Pixel(100 + 3 * static_cast<int>(i), 320)))
        << "column " << i;
  }
}

// Two empty fields, one with the default white text and one with black text.
class Fields : public engine::GuiBehaviour {
 public:
  void OnGUI() override {
    engine::Gui::TextField(kLight, "", 0, engine::GuiStyle{});
    engine::GuiStyle dark;
    dark.textColor = engine::Color::Black();
    engine::Gui::TextField(kDark, "", 0, dark);
  }
  static constexpr engine::Rect kLight{100, 300, 200, 40};
  static constexpr engine::Rect kDark{100, 400, 200, 40};
};

TEST_F(GuiControlsTest, AFieldsFillContrastsWithItsText) {
  controls->gameObject()->SetActive(false);
  engine::CreateObject("Fields")->AddComponent<Fields>();
  h.Step();
  const auto luminance = [](engine::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
  EXPECT_LT(luminance(shot->Pixel(200, 640 - 310)), 0.3f) << "white text on a dark field";
  EXPECT_GT(luminance(shot->Pixel(200, 640 - 410)), 0.6f) << "black text on a light field";
}

}  // namespace

namespace {

constexpr engine::Rect kRepeat{300, 100, 120, 40};

class Repeat : public engine::GuiBehaviour {
 public:
  void OnGUI() override {
    engine::Gui::Label({300, 40, 120, 40}, "label", engine::GuiStyle{});
    if (engine::Gui::RepeatButton(kRepeat, "hold", engine::GuiStyle{})) ++passes;
  }
  int passes = 0;
};

TEST_F(GuiControlsTest, ARepeatButtonAnswersInEveryPassWhileHeldInside) {
  auto* repeat = engine::CreateObject("Repeat")->AddComponent<Repeat>();
  const engine::Vec2 inside = Screen(360, 120);
  h.engine().input().PointerDown(inside);
  h.Step(3);
  EXPECT_EQ(repeat->passes, 3);
  // Moved out it stops, back in it goes on, released it stops.
  h.engine().input().PointerMove(Screen(360, 300));
  h.Step(2);
  EXPECT_EQ(repeat->passes, 3);
  h.engine().input().PointerMove(inside);
  h.Step();
  EXPECT_EQ(repeat->passes, 4);
  h.engine().input().PointerUp(inside);
  h.Step(2);
  EXPECT_EQ(repeat->passes, 4);
  // A press that began outside never counts.
  h.engine().input().PointerDown(Screen(360, 300));
  h.Step();
  h.engine().input().PointerMove(inside);
  h.Step(2);
  EXPECT_EQ(repeat->passes, 4);
  h.engine().input().PointerUp(inside);
  h.Step();
}

}  // namespace
