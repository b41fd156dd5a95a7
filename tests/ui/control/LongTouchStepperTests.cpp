// Ease curves, the held-touch value and both steppers.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/ui/TouchTestSupport.h"
#include "ui/control/PlusMinusBehaviour.h"
#include "ui/control/PlusMinusBehaviour2.h"
#include "ui/touch/EaseFuncCls.h"
#include "ui/touch/LongTouchCbVal.h"

namespace uitest {
namespace {

// Checks how a held touch becomes a growing number and how steppers turn taps and holds into
// values within limits. The ease curves shape the progress that LongTouchCbVal reports frame by
// frame, and PlusMinusBehaviour2 adds a charge from such a hold to its value. The simpler stepper
// moves by a fixed step per tap, and its shared variant also draws on a common budget. The
// fixtures build the objects, run a first frame and record the reports for comparison.
TEST(EaseFuncClsTest, CurvesAtHalfAndEnds) {
  struct Case {
    EaseFuncCls::Type type;
    float t, expected;
  };
  // QuarticIn gives 0.5 x 0.5 x 0.5 = 0.125 at the half, a cube in spite of its name. CircularIn
  // is 1 - sqrt(1 - t x t), whose root would turn negative inside for t = 1.5.
  const Case cases[] = {
      {EaseFuncCls::Type::Linear, 0.5f, 0.5f},
      {EaseFuncCls::Type::QuarticIn, 0.5f, 0.125f},
      {EaseFuncCls::Type::CircularIn, 0.5f, 1.0f - std::sqrt(0.75f)},
      {EaseFuncCls::Type::CircularIn, 1.0f, 1.0f},
      {EaseFuncCls::Type::CircularIn, 1.5f, 1.0f},  // past the end: no NaN
      {EaseFuncCls::Type::QuarticIn, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    auto ease = EaseFuncCls::GetEaseFuncCls(c.type);
    ASSERT_TRUE(ease);
    EXPECT_NEAR(ease->func(c.t, 0.0f, 1.0f), c.expected, 1e-6f) << static_cast<int>(c.type);
  }
  // A type outside the known curves gives null, so a caller has to check the result before using
  // it.
  EXPECT_FALSE(EaseFuncCls::GetEaseFuncCls(static_cast<EaseFuncCls::Type>(7)));
}

class LongTouchTest : public TouchTest {
 protected:
  LongTouchCbVal* MakeHold() {
    engine::SceneObject* obj = MakeTouchObject("Hold");
    auto* hold = obj->AddComponent<LongTouchCbVal>();
    hold->SetCallbackFunc([this](float v, bool end) { reports.push_back({v, end}); });
    h.Step();
    return hold;
  }
  // Each entry is the eased value and whether it was the last report of its hold.
  std::vector<std::pair<float, bool>> reports;
};

TEST_F(LongTouchTest, PressAndReleaseInOneFrameReportsZeroAsTheEnd) {
  MakeHold();
  Down({569, 320});
  // Sent without a step after the press, so the button sees both in the same frame and no hold
  // frame has passed: the value is 0.
  Up({569, 320});
  h.Step();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], std::make_pair(0.0f, true));
}

TEST_F(LongTouchTest, HoldWithoutEndRisesCubicallyAndRepeatsOnRelease) {
  LongTouchCbVal* hold = MakeHold();
  // Answering false keeps the hold running; the next test leaves this function out and its hold
  // ends after one report.
  hold->SetEndCheckFunc([] { return false; });
  Down({569, 320});
  h.Step(110);
  // Guards the indexing below. Report i holds ((i + 1) / 100) cubed, so index 49 gives 0.5 cubed =
  // 0.125 and index 99 reaches 1, where the value stays.
  ASSERT_GE(reports.size(), 100u);
  EXPECT_NEAR(reports[0].first, 0.000001f, 1e-9f);
  EXPECT_NEAR(reports[49].first, 0.125f, 1e-6f);
  EXPECT_EQ(reports[99].first, 1.0f);
  EXPECT_EQ(reports.back().first, 1.0f);
  Up({569, 320});
  h.Step();
  EXPECT_EQ(reports.back(), std::make_pair(1.0f, true));
}

TEST_F(LongTouchTest, WithoutEndCheckOneReportThenNothingMore) {
  LongTouchCbVal* hold = MakeHold();
  hold->SetEaseType(EaseFuncCls::Type::Linear);
  hold->SetMaxFrame(50);
  Down({569, 320});
  h.Step(5);
  ASSERT_EQ(reports.size(), 1u);
  // Linear progress over 50 frames gives 1 / 50 = 0.02 for the first frame.
  EXPECT_NEAR(reports[0].first, 1.0f / 50.0f, 1e-6f);
  Up({569, 320});
  h.Step();
  EXPECT_EQ(reports.size(), 1u);  // the hold had ended
}

// A stepper over two buttons with a value label.
class StepperTest : public TouchTest {
 protected:
  template <class T>
  T* MakeStepper(int min, int max, int step) {
    plus = MakeButton("Plus", {700, 320});
    minus = MakeButton("Minus", {400, 320});
    engine::SceneObject* obj = engine::CreateObject("Stepper");
    text = obj->AddComponent<RecordingText>();
    T* stepper = obj->AddComponent<T>();
    stepper->SetButtons(plus, minus);
    stepper->SetValueText(text);
    stepper->SetMinVal(min);
    stepper->SetMaxVal(max);
    stepper->SetAddValSize(step);
    h.Step();
    return stepper;
  }
  ButtonAction* plus = nullptr;
  ButtonAction* minus = nullptr;
  RecordingText* text = nullptr;
};

TEST_F(StepperTest, TapsClampAndSwitchTheButtonsOffAtTheLimits) {
  auto* stepper = MakeStepper<PlusMinusBehaviour>(0, 3, 2);
  struct Step {
    engine::Vec2 at;
    int val;
    bool plus_invalid, minus_invalid;
  };
  // From 0 with step 2: 2, then 4 cut to 3, then no change, then 1, then -1 raised to 0. A button
  // goes invalid as soon as the value reaches its limit.
  const Step steps[] = {
      {{700, 320}, 2, false, false}, {{700, 320}, 3, true, false},
      {{700, 320}, 3, true, false},  // + is invalid: the tap does nothing
      {{400, 320}, 1, false, false}, {{400, 320}, 0, false, true},
  };
  EXPECT_TRUE(minus->_invalid_flg);
  for (const Step& s : steps) {
    h.TapAt(s.at);
    EXPECT_EQ(stepper->Val(), s.val);
    EXPECT_EQ(text->text, std::to_string(s.val));
    EXPECT_EQ(plus->_invalid_flg, s.plus_invalid);
    EXPECT_EQ(minus->_invalid_flg, s.minus_invalid);
  }
}

TEST_F(StepperTest, SharedBudgetGivesBackWhatItCannotTake) {
  auto* stepper = MakeStepper<PlusMinusBehaviourShere>(0, 10, 1);
  // Of the 5 units 4 are already taken, so one is free: the request for 3 gets 1 and the callback
  // reports the budget as full. Going back to 0 returns that unit and the total is 4 again.
  PlusMinusBehaviorShereData budget(4, 5);
  int full = 0;
  budget.SetMaxCallBack([&] { ++full; });
  budget.AddPlusMinusBehaviour(stepper);
  stepper->SetVal(3);
  EXPECT_EQ(stepper->Val(), 1);
  EXPECT_EQ(full, 1);
  EXPECT_TRUE(plus->_invalid_flg);  // the budget is used up
  stepper->SetVal(0);
  EXPECT_EQ(budget.total(), 4);
  EXPECT_FALSE(plus->_invalid_flg);
}

// The accelerating stepper with two held buttons.
class Stepper2Test : public TouchTest, public PlusMinusBehaviour2::IEventCallback {
 protected:
  PlusMinusBh2Btn* MakeHeldButton(const std::string& name, engine::Vec2 at) {
    engine::SceneObject* obj = MakeTouchObject(name, at);
    obj->AddComponent<LongTouchCbVal>();
    obj->AddComponent<ButtonAction>();
    // Added last, so the hold detector and the button it works with are already on the object.
    return obj->AddComponent<PlusMinusBh2Btn>();
  }
  PlusMinusBehaviour2* MakeStepper(int min, int max, int val) {
    plus = MakeHeldButton("Plus", {700, 320});
    minus = MakeHeldButton("Minus", {400, 320});
    auto* stepper = engine::CreateObject("Stepper")->AddComponent<PlusMinusBehaviour2>();
    stepper->SetButtons(plus, minus);
    stepper->SetMinVal(min);
    stepper->SetMaxVal(max);
    stepper->AddCallbackInterface(this);
    h.Step();
    stepper->SetVal(val);
    // Runs after the limits and the value are in place, so the hold length is worked out from the
    // final numbers.
    stepper->CalcMaxFrame();
    return stepper;
  }
  void OnSetValue(int, int) override {}
  // The first number is the value committed so far and the second the one shown, which runs ahead
  // during a hold.
  void OnChgValue(int before, int after, bool isEnd) override {
    changes.push_back({before, after, isEnd});
  }
  struct Change {
    int committed, shown;
    bool end;
  };
  std::vector<Change> changes;
  PlusMinusBh2Btn* plus = nullptr;
  PlusMinusBh2Btn* minus = nullptr;
};

TEST_F(Stepper2Test, TapMovesByOneOrNothingWithoutTheOffset) {
  PlusMinusBehaviour2* stepper = MakeStepper(0, 10, 0);
  h.TapAt({700, 320});
  EXPECT_EQ(stepper->Val(), 1);
  // The offset is the single unit a tap adds. Without it a tap brings only the charge of a very
  // short hold, which comes to 0.
  stepper->_isUseOffset1 = false;
  stepper->SetVal(0);
  h.TapAt({700, 320});
  EXPECT_EQ(stepper->Val(), 0);
}

TEST_F(Stepper2Test, HoldCommitsAtTheLimitAndStops) {
  PlusMinusBehaviour2* stepper = MakeStepper(0, 10, 8);
  EXPECT_EQ(stepper->GetMaxFrame_Plus(), 100);
  Down({700, 320});
  // Runs past the 100 frames of a full charge, so the limit is reached and committed while the
  // finger is still down.
  h.Step(120);
  EXPECT_EQ(stepper->Val(), 10);
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(changes.back().committed, 10);
  EXPECT_TRUE(changes.back().end);
  EXPECT_TRUE(plus->button()->_invalid_flg);
  const size_t seen = changes.size();
  Up({700, 320});
  h.Step();
  EXPECT_EQ(changes.size(), seen);  // unusable: the release reports nothing more
}

TEST_F(Stepper2Test, ValDuringAHoldIncludesThePendingCharge) {
  PlusMinusBehaviour2* stepper = MakeStepper(0, 20, 0);
  Down({700, 320});
  h.Step(60);
  const int during = stepper->Val();
  // Of the 20 units the offset takes 1, leaving 19 to charge: 19 x 0.216 = 4.104 is cut to 4, so
  // Val is 5 before the release and must stay 5 after it.
  EXPECT_EQ(during, 1 + static_cast<int>(19.0f * 0.216f));  // 1 + trunc(19 x 0.6^3)
  Up({700, 320});
  h.Step();
  EXPECT_EQ(stepper->Val(), during);
  EXPECT_TRUE(changes.back().end);
}

TEST_F(Stepper2Test, RangeZeroKeepsTheHoldLengthAndSetInvalidLocksBoth) {
  PlusMinusBehaviour2* stepper = MakeStepper(0, 0, 0);
  EXPECT_EQ(stepper->GetMaxFrame_Plus(), 100);
  // Gives plus room to move, so its invalid flag below comes from SetInvalid and not from the
  // range.
  stepper->SetMaxVal(10);
  stepper->SetInvalid(true);
  EXPECT_TRUE(plus->button()->_invalid_flg);
  EXPECT_TRUE(minus->button()->_invalid_flg);
}

}  // namespace
}  // namespace uitest
