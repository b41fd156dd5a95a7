/*
 * Checks the easing curves as plain functions, then drives tweens frame by frame and reads back
 * what their callbacks recorded. The tween cases share a fixture whose settings factory wires the
 * start and complete notices to a counter and a list, while update callbacks store the values they
 * are given. One harness step advances the clock by 1/30 s, so durations turn into whole frame
 * counts: 0.1 s is three frames and 1 s is thirty. A tween moves only while frames are stepped, so
 * each expectation depends on the steps before it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Easing.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "tests/support/Harness.h"

namespace {

using engine::EaseType;
using engine::LoopType;
using engine::Tween;
using engine::TweenSettings;

// Ends are compared without a tolerance: a curve must return the start and end values themselves.
// A t outside 0 to 1 is held at the nearer end, so -0.5 gives 2 and 1.5 gives 5.
TEST(Easing, EveryCurveStartsAndEndsExactly) {
  for (int32_t k = 0; k < engine::kEaseTypeCount; ++k) {
    // The cast relies on the kinds being numbered from 0 up to the count without gaps.
    const auto type = static_cast<EaseType>(k);
    SCOPED_TRACE(k);
    EXPECT_EQ(engine::Ease(type, 2.0f, 5.0f, 0.0f), 2.0f);
    EXPECT_EQ(engine::Ease(type, 2.0f, 5.0f, -0.5f), 2.0f);
    // Punch swings out and comes back to where it began.
    EXPECT_EQ(engine::Ease(type, 2.0f, 5.0f, 1.0f), type == EaseType::punch ? 2.0f : 5.0f);
    EXPECT_EQ(engine::Ease(type, 2.0f, 5.0f, 1.5f), type == EaseType::punch ? 2.0f : 5.0f);
  }
}

TEST(Easing, CurveValuesInside) {
  struct Case {
    EaseType type;
    float t;
    float expected;
  };
  const Case cases[] = {
      {EaseType::linear, 0.5f, 0.5f},
      {EaseType::easeInQuad, 0.5f, 0.25f},
      {EaseType::easeOutQuad, 0.5f, 0.75f},
      {EaseType::easeInOutQuad, 0.25f, 0.125f},
      {EaseType::easeInOutQuad, 0.75f, 0.875f},
      {EaseType::easeInCubic, 0.5f, 0.125f},
      {EaseType::easeOutSine, 0.5f, 0.70710677f},
      {EaseType::easeInOutSine, 0.5f, 0.5f},
      {EaseType::easeOutExpo, 0.5f, 0.96875f},
      {EaseType::easeInExpo, 0.5f, 0.03125f},
      {EaseType::easeOutCirc, 0.5f, 0.8660254f},
      {EaseType::easeOutBounce, 0.5f, 0.765625f},
      {EaseType::easeOutBack, 0.5f, 1.0876975f},  // overshoots the end
      {EaseType::easeInBack, 0.2f, -0.0464506f},  // dips below the start
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_NEAR(engine::Ease(c.type, 0.0f, 1.0f, c.t), c.expected, 1e-5f);
    // Over 10 to 20 the same curve must scale as start plus range times curve: easeOutBack at 0.5
    // gives 20.876975, past the end. The tolerance is ten times wider because the range is.
    EXPECT_NEAR(engine::Ease(c.type, 10.0f, 20.0f, c.t), 10.0f + 10.0f * c.expected, 1e-4f);
  }
}

TEST(Easing, OutOfRangeKindsEaseLinearly) {
  testsupport::Harness h;
  EXPECT_EQ(engine::EaseTypeFrom(33), EaseType::linear);
  EXPECT_EQ(engine::EaseTypeFrom(-1), EaseType::linear);
  EXPECT_EQ(engine::EaseTypeFrom(13), EaseType::easeOutSine);
  EXPECT_EQ(engine::LoopTypeFrom(3), LoopType::none);
  // Kinds 33 and -1 and loop kind 3 report one error each; 13 is a valid kind and adds none.
  EXPECT_EQ(h.errors().size(), 3u);
}

class TweenTest : public ::testing::Test {
 protected:
  // The notices capture the fixture, so a tween made from these settings must not run after the
  // test has ended. Tests that need a delay, a speed or another notice change the returned copy
  // before adding the tween.
  TweenSettings Settings(float time, LoopType loop = LoopType::none) {
    TweenSettings s;
    s.name = "T";
    s.time = time;
    s.ease = EaseType::linear;
    s.loop = loop;
    s.on_start = [this] { ++starts; };
    s.on_complete = [this] { completes.push_back(engine::Time::frameCount()); };
    return s;
  }

  testsupport::Harness h;
  engine::SceneObject* obj = engine::CreateObject("Tweened");
  // Lies outside the ranges tweened here, so finding -1 later proves that no update was delivered.
  float value = -1.0f;
  int starts = 0;
  std::vector<int> completes;  // frame of each complete notice
};

TEST_F(TweenTest, RunsOnTheFrameClockAndCompletesOnce) {
  Tween::Value(obj, 0.0f, 10.0f, Settings(1.0f), [this](float v) { value = v; });
  // The first frame that will move the tween, since the current one has already been counted.
  const int first = engine::Time::frameCount() + 1;
  h.Step(15);
  EXPECT_NEAR(value, 5.0f, 1e-4f);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(Tween::Count(obj, "T"), 1);
  h.Step(15);
  // Exact, unlike the halfway value: the last update delivers the end value itself, not a sum of
  // thirty rounded steps.
  EXPECT_EQ(value, 10.0f);
  EXPECT_EQ(completes, std::vector<int>{first + 29});  // the 30th frame of 1/30 s
  EXPECT_EQ(Tween::Count(obj), 0);
  h.Step(5);
  EXPECT_EQ(completes.size(), 1u);
}

TEST_F(TweenTest, EveryPassAndEveryPingPongLegNotifies) {
  std::vector<float> values;
  Tween::Value(obj, 0.0f, 3.0f, Settings(0.1f, LoopType::pingPong),
               [&](float v) { values.push_back(v); });
  h.Step(9);  // three legs of three frames
  EXPECT_EQ(completes.size(), 3u);
  ASSERT_EQ(values.size(), 9u);
  EXPECT_NEAR(values[0], 1.0f, 1e-4f);
  EXPECT_EQ(values[2], 3.0f);  // end of the way there
  EXPECT_NEAR(values[3], 2.0f, 1e-4f);
  EXPECT_EQ(values[5], 0.0f);  // end of the way back
  EXPECT_EQ(values[8], 3.0f);

  // The ping-pong never ends by itself; left running, it would add its own notices to the list
  // cleared below.
  Tween::Stop(obj, "T");
  Tween::Value(obj, 0.0f, 3.0f, Settings(0.1f, LoopType::loop), [&](float v) { value = v; });
  completes.clear();
  // Three frames finish the first pass with one notice, and the fourth is already one third into
  // the second pass, at 1.
  h.Step(4);
  EXPECT_EQ(completes.size(), 1u);
  EXPECT_NEAR(value, 1.0f, 1e-4f);  // a loop starts over from the start
}

TEST_F(TweenTest, DelayHoldsTheStartNotice) {
  auto s = Settings(0.1f);
  s.delay = 0.5f;
  Tween::Value(obj, 0.0f, 1.0f, s, [this](float v) { value = v; });
  // The delay of 0.5 s is fifteen frames, so after fourteen neither the start notice nor an update
  // has come. The fifteenth delivers both, with the start value, and the 0.1 s pass takes three
  // more.
  h.Step(14);
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(value, -1.0f);
  h.Step(1);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(value, 0.0f);
  h.Step(3);
  EXPECT_EQ(completes.size(), 1u);
}

TEST_F(TweenTest, SpeedSetsThePassTime) {
  auto s = Settings(0.0f);
  s.speed = 5.0f;  // 10 units at 5 per second: 2 s
  engine::Vec2 v;
  // Speed is measured along the straight line: (6, 8) is 10 units long, so thirty frames, half of
  // the 2 s, reach (3, 4).
  Tween::Value(obj, engine::Vec2{0, 0}, engine::Vec2{6, 8}, s, [&](engine::Vec2 x) { v = x; });
  h.Step(30);
  EXPECT_NEAR(v.x, 3.0f, 1e-4f);
  EXPECT_NEAR(v.y, 4.0f, 1e-4f);
  h.Step(30);
  EXPECT_EQ(completes.size(), 1u);
}

TEST_F(TweenTest, StopByNameFromANoticeAndOnlyThatName) {
  auto looping = Settings(0.1f, LoopType::loop);
  // Replaces the notice from the factory. It stops the tween from inside that tween's own notice,
  // at the end of the first pass on frame three, so the other seven frames must add nothing.
  looping.on_complete = [this] {
    completes.push_back(0);
    Tween::Stop(obj, "T");
  };
  Tween::Value(obj, 0.0f, 1.0f, looping, {});
  auto other = Settings(1.0f);
  other.name = "Other";
  Tween::Value(obj, engine::Vec3{}, engine::Vec3{1, 2, 3}, other, {});
  h.Step(10);
  EXPECT_EQ(completes.size(), 1u);
  EXPECT_EQ(Tween::Count(obj, "T"), 0);
  EXPECT_EQ(Tween::Count(obj, "Other"), 1);
}

TEST_F(TweenTest, PausesWhileInactiveAndEndsWithItsObject) {
  Tween::Value(obj, 0.0f, 1.0f, Settings(1.0f), [this](float v) { value = v; });
  h.Step(3);
  const float held = value;
  obj->SetActive(false);
  // Time spent inactive is not made up later: the value stays where three frames left it and moves
  // on from there.
  h.Step(10);
  EXPECT_EQ(value, held);
  obj->SetActive(true);
  h.Step(1);
  EXPECT_GT(value, held);
  engine::Destroy(obj);
  // Forty frames would outlast the rest of the 1 s tween, so an empty list shows that destroying
  // the object ends it without a complete notice.
  h.Step(40);
  EXPECT_TRUE(completes.empty());
}

// A tween started during a frame's updates first moves on the next frame.
class StartsTween : public engine::Component {
 public:
  void Update() override {
    // Without this guard each frame would add another tween and the step count below would grow.
    if (started) return;
    started = true;
    TweenSettings s;
    s.name = "T";
    s.time = 1.0f;
    s.ease = EaseType::linear;
    Tween::Value(gameObject(), 0.0f, 1.0f, s, [this](float v) { steps.push_back(v); });
  }
  bool started = false;
  std::vector<float> steps;
};

TEST_F(TweenTest, StartedInsideAFrameTicksFromTheNext) {
  auto* starter = obj->AddComponent<StartsTween>();
  h.Step(1);
  EXPECT_TRUE(starter->started);
  EXPECT_TRUE(starter->steps.empty());
  h.Step(1);
  ASSERT_EQ(starter->steps.size(), 1u);
  EXPECT_NEAR(starter->steps[0], 1.0f / 30.0f, 1e-5f);
}

// Ended tweens linger until a sweep; adds, stops and notices in any mix keep the counts and
// the running ones untouched.
TEST_F(TweenTest, StopsAndAddsInAnyMixKeepTheRunningOnes) {
  obj->SetActive(false);  // no ticks, so only adds sweep what was stopped
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 20; ++i) {
      // With i from 0 to 19, five tweens a round are named "keep" and fifteen "drop", so 5, 10 and
      // then 15 remain.
      auto s = Settings(1.0f);
      s.name = i % 4 == 0 ? "keep" : "drop";
      Tween::Value(obj, 0.0f, 1.0f, s, {});
    }
    Tween::Stop(obj, "drop");
    EXPECT_EQ(Tween::Count(obj, "keep"), 5 * (round + 1));
    // The count without a name must leave out stopped tweens too, even those not yet swept.
    EXPECT_EQ(Tween::Count(obj), 5 * (round + 1));
  }
  obj->SetActive(true);
  // A tween added from a notice during the pass moves from the next frame.
  auto chained = Settings(1.0f / 30.0f);
  chained.name = "chain";
  chained.on_complete = [this] {
    auto next = Settings(1.0f);
    next.name = "next";
    Tween::Value(obj, 0.0f, 1.0f, next, [this](float v) { value = v; });
  };
  Tween::Value(obj, 0.0f, 1.0f, chained, {});
  h.Step();
  EXPECT_EQ(Tween::Count(obj, "chain"), 0);
  EXPECT_EQ(Tween::Count(obj, "next"), 1);
  // The chained tween lasts a single frame, so its notice adds "next" during this step; the
  // untouched -1 shows that "next" has not moved yet.
  EXPECT_EQ(value, -1.0f);
  EXPECT_EQ(Tween::Count(obj, "keep"), 15);
  h.Step();
  EXPECT_NEAR(value, 1.0f / 30.0f, 1e-5f);
  Tween::StopAll(obj);
  EXPECT_EQ(Tween::Count(obj), 0);
  h.Step(40);
  EXPECT_NEAR(value, 1.0f / 30.0f, 1e-5f);
}

TEST_F(TweenTest, ANoticeDestroyingItsObjectEndsThePassThere) {
  int second_updates = 0;
  auto first = Settings(1.0f);
  // Owns something, so freeing the notice while it runs would show under the sanitizers.
  first.on_complete = [this, keep = std::vector<int>(64, 1)] { completes.push_back(keep[0]); };
  // The update destroys the object that owns its tween and then reads its own captured vector, so
  // the callback has to stay alive until it returns. Reading keep[63] turns that into a visible 1.
  Tween::Value(obj, 0.0f, 1.0f, first, [this, keep = std::vector<int>(64, 1)](float) {
    engine::DestroyImmediate(obj);
    value = static_cast<float>(keep[63]);
  });
  Tween::Value(obj, 0.0f, 1.0f, Settings(1.0f), [&](float) { ++second_updates; });
  h.Step();
  EXPECT_EQ(value, 1.0f);
  // The second tween comes later in the same pass and must not be updated once the object is gone.
  EXPECT_EQ(second_updates, 0);
  EXPECT_TRUE(completes.empty());
  h.Step(40);
  EXPECT_EQ(second_updates, 0);
}

}  // namespace
