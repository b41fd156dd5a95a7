// Flick detectors, pinch zoom and pan, the pinch button and the touch ripple.
#include <gtest/gtest.h>

#include "tests/ui/TouchTestSupport.h"
#include "ui/touch/EventHelpers.h"
#include "ui/touch/Flick.h"
#include "ui/touch/Pinch.h"
#include "ui/touch/TouchManager.h"

namespace uitest {
namespace {

// Records the methods called by name on its object.
class MethodLog : public engine::Component {
 public:
  // Returns true for every name and ignores the argument, so each call made on the object ends up
  // in calls, in order.
  bool OnMessage(std::string_view method, const engine::MessageArg&) override {
    calls.emplace_back(method);
    return true;
  }
  std::vector<std::string> calls;
};

class GestureTest : public TouchTest {
 protected:
  // Press at `from`, move in `frames` steps to `to`, release.
  void Drag(engine::Vec2 from, engine::Vec2 to, int frames) { h.Flick(from, to, frames); }
};

// Straight up is reported as 360, not 0. The point (1, 100) lies about 0.57 degrees off and gives
// 1, so the result is not cut down to 0.
TEST(FlickDegTest, BearingsClockwiseFromUp) {
  struct Case {
    engine::Vec2 to;
    int deg;
  };
  const Case cases[] = {
      {{0, 10}, 360}, {{10, 0}, 90}, {{0, -10}, 180}, {{-10, 0}, 270}, {{1, 100}, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(Flick::getDeg({0, 0}, c.to), c.deg) << c.to.x << "," << c.to.y;
}

TEST_F(GestureTest, FlickThresholdsOnRelease) {
  engine::SceneObject* area = MakeTouchObject("Area");
  area->AddComponent<engine::BoxCollider2D>()->SetSize({11.38f, 6.4f});
  auto* log = area->AddComponent<MethodLog>();
  auto* flick = area->AddComponent<Flick>();
  flick->_on_click_callback = "OnTap";
  // Each rule pairs a bearing with the method to call on the object, where MethodLog records it.
  flick->_rules = {{90, "FlickRight"}, {270, "FlickLeft"}};
  h.Step();
  struct Case {
    const char* name;
    engine::Vec2 delta;  // screen px (the layout is the screen)
    int frames;
    std::vector<std::string> calls;
  };
  // Tap and flick are judged separately: 5 px is only a tap, 10 px is both and 40 px only a flick.
  // The case at bearing 65 covers the same 40 px but points 25 degrees away from the rule's 90.
  // The slow case repeats the 40 px drag over 20 frames instead of 5.
  const std::vector<Case> cases = {
      {"40 px right fast", {40, 0}, 5, {"FlickRight"}},
      {"10 px right: tap and flick", {10, 0}, 3, {"OnTap", "FlickRight"}},
      {"5 px: tap, no flick", {5, 0}, 3, {"OnTap"}},
      {"450 px: too far", {450, 0}, 5, {}},
      {"bearing 65: outside the 90 window", {40 * 0.906f, 40 * 0.423f}, 5, {}},
      {"too slow", {40, 0}, 20, {}},
      {"left", {-100, 0}, 5, {"FlickLeft"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log->calls.clear();
    Drag({500, 320}, engine::Vec2{500, 320} + c.delta, c.frames);
    EXPECT_EQ(log->calls, c.calls);
  }
}

TEST_F(GestureTest, FlickClassFiresOnceOnFastDragInsideTheArea) {
  FlickClass detector;
  std::vector<std::string> fired;
  detector.AddFlickAction(FlickClass::FlickDir::Right, [&] { fired.push_back("right"); });
  detector.AddFlickAction(FlickClass::FlickDir::Up, [&] { fired.push_back("up"); });
  // The detector is no component and gets no frames of its own, so a helper object calls its
  // Update in each step.
  engine::CreateObject("Runner")->AddComponent<CallbackSceneBehaviour>()->SetUpdataCallBack(
      [&] { detector.Update(); });
  h.Step();
  struct Case {
    const char* name;
    engine::Vec2 from, to;
    int frames;
    std::vector<std::string> fired;
  };
  // The area set by Init runs from (-3, -2) to (3, 2) in world units, or layout x 269 to 869 and y
  // 120 to 520, so a press at (100, 100) is outside. The diagonal reports "up" before "right"
  // although "right" was added first.
  const std::vector<Case> cases = {
      {"before Init: nothing", {569, 320}, {769, 320}, 2, {}},
      {"fast right", {569, 320}, {669, 320}, 2, {"right"}},
      {"slow right", {569, 320}, {669, 320}, 40, {}},
      {"diagonal", {569, 320}, {669, 420}, 2, {"up", "right"}},
      {"outside the area", {100, 100}, {300, 100}, 2, {}},
  };
  bool initialised = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fired.clear();
    Drag(c.from, c.to, c.frames);
    EXPECT_EQ(fired, c.fired);
    // Init waits until the first case is over, so that case shows that a detector without an area
    // stays silent.
    if (!initialised) {
      detector.Init(0.5f, {-3.0f, -2.0f}, {3.0f, 2.0f});
      initialised = true;
    }
  }
}

TEST_F(GestureTest, FlickObjectFlicksDuringTheHoldAndThenGivesNoTap) {
  engine::SceneObject* obj = MakeTouchObject("Strip");
  obj->GetComponent<engine::BoxCollider2D>()->SetSize({8.0f, 2.0f});
  auto* fo = obj->AddComponent<FlickObject>();
  std::vector<std::string> fired;
  fo->AddFlickCallback([&] { fired.push_back("minus"); }, FlickObject::Direction::Minus);
  fo->SetClickCallback([&] { fired.push_back("tap"); });
  h.Step();
  Down({569, 320});
  h.Step();
  // 60 px to the left is enough to flick while the finger is still down.
  Move({509, 320});
  h.Step();
  EXPECT_EQ(fired, std::vector<std::string>{"minus"});
  Up({509, 320});
  // The second frame matters: a tap is judged only after the touch has gone, so a wrong one could
  // show up late.
  h.Step(2);
  EXPECT_EQ(fired, std::vector<std::string>{"minus"});
  h.TapAt({569, 320});
  h.Step();  // the tap is judged once no touch is left
  EXPECT_EQ(fired, (std::vector<std::string>{"minus", "tap"}));
}

// A pinch view over the whole screen: parent scaled, child moved.
class PinchTest : public TouchTest {
 protected:
  void SetUp() override {
    engine::SceneObject* view = MakeTouchObject("View");
    view->GetComponent<engine::BoxCollider2D>()->SetSize({11.38f, 6.4f});
    parent = engine::CreateObject("Parent");
    child = engine::CreateObject("Child", parent);
    pinch = view->AddComponent<Pinch>();
    // The zoom goes to the scale of parent and the pan to the position of child, so tests can read
    // the two apart.
    pinch->SetObjects(parent, child);
    h.Step();
  }
  engine::SceneObject* parent = nullptr;
  engine::SceneObject* child = nullptr;
  Pinch* pinch = nullptr;
};

TEST_F(PinchTest, SpreadZoomsUpToTheLimit) {
  pinch->SetPinchRateLimit(0.5f, 2.0f);
  pinch->SetPinchRate(1.0f);
  Down({469, 320}, 0);
  h.Step();
  Down({669, 320}, 1);
  h.Step();
  struct Step {
    float half_span;
    float scale;
  };
  // The fingers start 200 px apart and the scale is the new span over that one: 300 / 200 = 1.5
  // and 400 / 200 = 2.0. The last span would give 3.0 and is held at the limit of 2.0.
  for (const Step& s : {Step{150, 1.5f}, Step{200, 2.0f}, Step{300, 2.0f}}) {
    Move({569 - s.half_span, 320}, 0);
    Move({569 + s.half_span, 320}, 1);
    h.Step();
    EXPECT_NEAR(parent->localScale().x, s.scale, 1e-4f) << s.half_span;
  }
  Up({269, 320}, 1);
  Up({869, 320}, 0);
  h.Step();
}

TEST_F(PinchTest, DragDividesByTheZoomAndTreatsAnUnsetRateAsOne) {
  struct Case {
    float rate;  // 0: never set
    float moved;
  };
  for (const Case& c : {Case{0.0f, 1.0f}, Case{2.0f, 0.5f}}) {
    SCOPED_TRACE(c.rate);
    // Without inertia the child stays where the drag left it, so the position can be compared
    // directly.
    pinch->SetInertiaFlag(false);
    // The first case leaves the child at x = 1.0 and the second expects 0.5, so Reset has to bring
    // it back to the origin.
    pinch->Reset();
    if (c.rate > 0.0f) pinch->SetPinchRate(c.rate);
    Down({400, 320});
    h.Step();
    Move({450, 320});
    h.Step();
    Move({500, 320});  // 1 world unit from the press
    h.Step();
    EXPECT_NEAR(child->localPosition().x, c.moved, 1e-4f);
    // A rate that was never set must not be used as a divisor of zero, which would give an
    // infinite or NaN position.
    EXPECT_TRUE(std::isfinite(child->localPosition().x));
    Up({500, 320});
    h.Step();
  }
}

TEST_F(PinchTest, ChildRectLimitsAndInertiaStopsAtTheEdge) {
  pinch->SetPinchRate(1.0f);
  pinch->SetChildRect(engine::Rect{-5.0f, -2.5f, 10.0f, 5.0f});
  EXPECT_EQ(pinch->childRect().x, -5.0f);
  EXPECT_EQ(pinch->childRect().w, 10.0f);
  Down({300, 320});
  h.Step();
  Move({400, 320});
  h.Step();
  Up({400, 320});
  h.Step();
  const float released = child->localPosition().x;
  h.Step(5);
  EXPECT_GT(child->localPosition().x, released);  // glides on
  h.Step(20);
  const float rest = child->localPosition().x;
  h.Step(5);
  EXPECT_EQ(child->localPosition().x, rest);  // 15 frames, then still
  bool xl = false, yl = false;
  // x = 9 lies beyond the limit and sets xl, while y = 0 is allowed and leaves yl false. The child
  // keeps the x at which it came to rest.
  pinch->SetPinchPos({9.0f, 0.0f, 0.0f}, xl, yl);
  EXPECT_TRUE(xl);
  EXPECT_FALSE(yl);
  EXPECT_EQ(child->localPosition().x, rest);
}

TEST_F(PinchTest, ButtonOnContentCancelsItsTapWhenDragged) {
  auto* button = MakeTouchObject("Node", {569, 320}, child)->AddComponent<PinchButtonAction>();
  button->SetPinch(pinch);
  int fired = 0;
  button->SetActionFunction([&] { ++fired; });
  pinch->SetPinchRate(1.0f);
  pinch->SetInertiaFlag(false);
  h.Step();
  struct Case {
    float drag_px;
    int fired;
  };
  // The button moves along with the content under the finger, so it is the length of the drag that
  // decides: 5 px still counts as a tap, 20 px does not.
  for (const Case& c : {Case{5, 1}, Case{20, 0}}) {
    SCOPED_TRACE(c.drag_px);
    fired = 0;
    // Brings the content back, so each case presses the button at the same place.
    pinch->Reset();
    Down({569, 320});
    h.Step();
    Move({569 + c.drag_px, 320});
    h.Step();
    Up({569 + c.drag_px, 320});
    h.Step();
    EXPECT_EQ(fired, c.fired);
  }
}

TEST_F(GestureTest, TouchRippleShowsAtThePressAndHidesAfterItsAnimation) {
  Mgr();
  h.Step();
  TouchManager* touch = Kit().GetTouchManager();
  ASSERT_TRUE(touch);
  ASSERT_TRUE(touch->ripple());
  EXPECT_FALSE(touch->ripple()->activeSelf());
  // (769, 420) is 200 px right of and 100 px above the screen centre, which is (2, 1) in world
  // units.
  h.TapAt({769, 420});
  EXPECT_TRUE(touch->ripple()->activeSelf());
  EXPECT_NEAR(touch->ripple()->position().x, 2.0f, 1e-3f);
  EXPECT_NEAR(touch->ripple()->position().y, 1.0f, 1e-3f);
  h.StepSeconds(0.5);
  EXPECT_FALSE(touch->ripple()->activeSelf());
  touch->scene.push_back("touch");  // this scene now shows none
  h.TapAt({769, 420});
  EXPECT_FALSE(touch->ripple()->activeSelf());
}

}  // namespace
}  // namespace uitest
