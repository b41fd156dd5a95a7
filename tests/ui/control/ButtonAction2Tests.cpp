// Screen-space button: start-scale bounce, long press, scroll-view hit check, move cancel.
#include <gtest/gtest.h>

#include "engine/draw/components/RectTransform.h"
#include "tests/ui/TouchTestSupport.h"
#include "ui/control/ButtonAction2.h"

namespace uitest {
namespace {

// Sends simulated touches to one ButtonAction2 and checks its scale and what it fires. Make builds
// the button and runs a first frame; each test then presses, moves and releases, stepping the
// frames in between so that the button handles the input. The tap callback appends "tap" to fired,
// which is compared with the expected list.
class ButtonAction2Test : public TouchTest {
 protected:
  ButtonAction2* Make(engine::Vec3 scale = {1, 1, 1}, engine::SceneObject* parent = nullptr) {
    engine::SceneObject* obj = MakeTouchObject("Button2", {569, 320}, parent);
    // Set before the component is added, so the button starts out with this scale as the one to
    // return to.
    obj->SetLocalScale(scale);
    auto* b = obj->AddComponent<ButtonAction2>();
    b->AddActionFunction([this] { fired.push_back("tap"); });
    h.Step();
    return b;
  }
  std::vector<std::string> fired;
};

TEST_F(ButtonAction2Test, ScalesFromItsStartScaleAndInvalidShowsOne) {
  ButtonAction2* b = Make({0.8f, 0.8f, 1.0f});
  Down({569, 320});
  h.Step(3);
  EXPECT_GT(b->gameObject()->localScale().x, 0.8f);
  // The bounce is relative to the start scale: 0.8 x 1.15 = 0.92 is the ceiling, with 1e-5 for
  // float rounding.
  EXPECT_LE(b->gameObject()->localScale().x, 0.8f * 1.15f + 1e-5f);
  Up({569, 320});
  h.Step(3);
  EXPECT_FLOAT_EQ(b->gameObject()->localScale().x, 0.8f);
  b->_invalid_flg = true;
  h.Step();
  EXPECT_FLOAT_EQ(b->gameObject()->localScale().x, 1.0f);
  b->_invalid_flg = false;
  h.Step();
  EXPECT_FLOAT_EQ(b->gameObject()->localScale().x, 0.8f);
}

TEST_F(ButtonAction2Test, LongPressCallbackOrTapNeverBoth) {
  ButtonAction2* b = Make();
  int long_presses = 0;
  b->SetPressedActionFunction([&](ButtonAction2*) { ++long_presses; });
  struct Case {
    double hold;
    int long_presses;
    std::vector<std::string> fired;
  };
  // The long-press limit lies between the two holds: 0.3 s is still a tap, while 1.5 s runs the
  // pressed callback once and its release fires nothing.
  for (const Case& c : {Case{0.3, 0, {"tap"}}, Case{1.5, 1, {}}}) {
    SCOPED_TRACE(c.hold);
    fired.clear();
    long_presses = 0;
    Down({569, 320});
    h.StepSeconds(c.hold);
    Up({569, 320});
    h.Step();
    EXPECT_EQ(long_presses, c.long_presses);
    EXPECT_EQ(fired, c.fired);
  }
}

TEST_F(ButtonAction2Test, OnlyTheVisiblePartOfTheScrollViewTakesTouches) {
  // A viewport covering the layout's left half (world x < 0).
  engine::SceneObject* view = engine::CreateObject("Viewport");
  view->AddComponent<ScrollViewport>();
  auto* rect = view->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({5.69f, 6.4f});
  // A width of 5.69 centred on -2.845 ends at x = 0, which is layout x 569.
  view->SetLocalPosition({-2.845f, 0.0f, 0.0f});
  ButtonAction2* b = Make({1, 1, 1}, view);
  b->gameObject()->SetWorldPosition({0.0f, 0.0f, 0.0f});  // half inside, half outside
  h.TapAt({600, 320});                                    // the hidden half
  EXPECT_TRUE(fired.empty());
  h.TapAt({540, 320});
  EXPECT_EQ(fired, std::vector<std::string>{"tap"});
  // Pressed inside, released outside: no fire, still pressed.
  Down({540, 320});
  h.Step();
  Move({600, 320});
  h.Step();
  Up({600, 320});
  h.Step();
  EXPECT_EQ(fired.size(), 1u);
  // With the check off, the point refused above counts, taking fired from 1 to 2.
  b->SetEnableScrollView(false);
  h.TapAt({600, 320});
  EXPECT_EQ(fired.size(), 2u);
}

TEST_F(ButtonAction2Test, MovingUnderTheFingerCancelsWhenAsked) {
  ButtonAction2* b = Make();
  b->_is_obj_move_click_cancel = true;
  Down({569, 320});
  h.Step();
  // A shift of 0.001 units, a tenth of a layout pixel, between press and release is enough to drop
  // the tap.
  b->gameObject()->SetWorldPosition({0.001f, 0.0f, 0.0f});
  Move({570, 320});
  h.Step();
  Up({570, 320});
  h.Step();
  EXPECT_TRUE(fired.empty());
}

}  // namespace
}  // namespace uitest
