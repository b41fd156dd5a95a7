// The animation-state player on the manual clock: interpolation, events, the end notice,
// normalized time, cross-fades and refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/Harness.h"

namespace {

// Records the animation events its object receives.
class EventLog : public engine::Component {
 public:
  std::vector<std::string> calls;
  bool OnMessage(std::string_view method, const engine::MessageArg& arg) override {
    // The number is cut to an int so that the log reads "Quarter:1" and not "Quarter:1.000000".
    calls.push_back(std::string(method) + ":" + std::to_string(static_cast<int>(arg.number)));
    return true;
  }
};

// Builds a one-second state whose x rises from 0 to 10 at 0.5 s and falls back to 0 at 1 s, so x
// is 5 at both 0.25 s and 0.75 s. The second event sits exactly on the end, which tests the
// boundary of a finished run and of a loop.
engine::AnimState Slide(const std::string& name, bool loop) {
  engine::AnimState s;
  s.name = name;
  s.length = 1.0f;
  s.loop = loop;
  s.curves.push_back({"", "x", {{0.0f, 0.0f}, {0.5f, 10.0f}, {1.0f, 0.0f}}});
  s.events.push_back({0.25f, "Quarter", {"", 1.0, nullptr}});
  s.events.push_back({1.0f, "End", {"", 2.0, nullptr}});
  return s;
}

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    obj = engine::CreateObject("anim");
    log = obj->AddComponent<EventLog>();
    animator = obj->AddComponent<engine::Animator>();
    EXPECT_TRUE(animator->AddState(Slide("slide", false)));
    EXPECT_TRUE(animator->AddState(Slide("loop", true)));
    // A single key makes a constant curve: x is -4 at any time in this half-second state.
    engine::AnimState still{"still", 0.5f, false, 1.0f, {{"", "x", {{0.0f, -4.0f}}}}, {}};
    EXPECT_TRUE(animator->AddState(still));
    animator->SetEndNotice([this](const std::string& s) { ends.push_back(s); });
  }

  testsupport::Harness harness;
  engine::SceneObject* obj = nullptr;
  EventLog* log = nullptr;
  engine::Animator* animator = nullptr;
  std::vector<std::string> ends;
};

TEST_F(AnimatorTest, KeyFramesInterpolateAndTheEndIsNoticedOnce) {
  ASSERT_TRUE(animator->Play("slide"));
  struct Step {
    float seconds;
    float x;
  };
  // The steps add up to 0.25, 0.5, 0.75 and 1.25 s. The last one jumps over the end at 1 s, so x
  // must hold the final key's 0 and the "End" event must still be passed.
  for (const Step& s :
       {Step{0.25f, 5.0f}, Step{0.25f, 10.0f}, Step{0.25f, 5.0f}, Step{0.5f, 0.0f}}) {
    animator->Advance(s.seconds);
    EXPECT_NEAR(obj->localPosition().x, s.x, 1e-4) << animator->normalizedTime();
  }
  EXPECT_EQ(log->calls, (std::vector<std::string>{"Quarter:1", "End:2"}));
  EXPECT_EQ(ends, std::vector<std::string>{"slide"});
  EXPECT_GT(animator->normalizedTime(), 1.0f) << "normalized time goes on past the end";
  EXPECT_FALSE(animator->isPlaying());
  // A further advance after the end must bring neither a second notice nor a repeated event.
  animator->Advance(1.0f);
  EXPECT_EQ(ends.size(), 1u);
  EXPECT_EQ(log->calls.size(), 2u);
}

TEST_F(AnimatorTest, FramesDriveItAndLoopsPassEventsEachCycle) {
  ASSERT_TRUE(animator->Play("loop"));
  harness.StepSeconds(2.5);  // the ticker advances it once a frame
  // In 2.5 s of a one-second loop the quarter mark is passed at 0.25, 1.25 and 2.25 s, and the end
  // only at 1 and 2 s.
  EXPECT_EQ(std::count(log->calls.begin(), log->calls.end(), "Quarter:1"), 3);
  EXPECT_EQ(std::count(log->calls.begin(), log->calls.end(), "End:2"), 2);
  EXPECT_TRUE(ends.empty()) << "a looping state never ends";
  EXPECT_TRUE(animator->isPlaying());

  obj->SetActive(false);
  const float before = animator->normalizedTime();
  harness.Step(10);
  EXPECT_EQ(animator->normalizedTime(), before) << "an inactive object does not advance";
}

TEST_F(AnimatorTest, ShowingTheObjectAgainPlaysTheDefaultStateFromItsStart) {
  animator->SetDefaultState("slide");
  // Switching the object off and on is what starts the default state here; the test never calls
  // Play.
  obj->SetActive(false);
  obj->SetActive(true);
  harness.StepSeconds(1.5);
  EXPECT_GE(animator->normalizedTime(), 1.0f) << "played through";
  obj->SetActive(false);
  obj->SetActive(true);
  EXPECT_TRUE(animator->IsInState("slide"));
  EXPECT_LT(animator->normalizedTime(), 0.1f);
  harness.StepSeconds(0.5);
  // One "Quarter" comes from the first run of 1.5 s and one from the 0.5 s after the second
  // showing.
  EXPECT_EQ(std::count(log->calls.begin(), log->calls.end(), "Quarter:1"), 2)
      << "its events pass again";
}

TEST_F(AnimatorTest, ReplayRestartsAndCrossFadeBlendsFromTheCurrentValue) {
  // The second argument is a normalized start time. The pose is applied at once: x is 10 before
  // any Advance.
  ASSERT_TRUE(animator->Play("slide", 0.5f));
  EXPECT_NEAR(obj->localPosition().x, 10.0f, 1e-4);
  ASSERT_TRUE(animator->CrossFade("still", 0.2f));
  // Half of the 0.2 s fade gives 10 + (-4 - 10) * 0.5 = 3. The fade starts from the value held
  // when it began: had "slide" run on to 0.6 s, its x of 8 would give 2 instead.
  animator->Advance(0.1f);
  EXPECT_NEAR(obj->localPosition().x, 3.0f, 1e-4) << "halfway from 10 to -4";
  animator->Advance(0.2f);
  EXPECT_NEAR(obj->localPosition().x, -4.0f, 1e-4);
  EXPECT_TRUE(animator->IsInState("still"));

  EXPECT_FALSE(animator->Play("no_such_state"));
  EXPECT_TRUE(animator->IsInState("still")) << "an unknown state changes nothing";
  // Emptied here so that the count of 2 below covers just the two refused states.
  harness.ClearErrors();
  // The key times run backwards, from 1 to 0, and AddState refuses such a curve.
  engine::AnimState backwards{"bad", 1.0f, false, 1.0f, {{"", "x", {{1.0f, 0.0f}, {0.0f, 1.0f}}}},
                              {}};
  EXPECT_FALSE(animator->AddState(backwards));
  engine::AnimState unknown{"bad", 1.0f, false, 1.0f, {{"", "colour", {}}}, {}};
  EXPECT_FALSE(animator->AddState(unknown));
  EXPECT_EQ(harness.errors().size(), 2u);
}

// Bool parameters pick the state: entry while "restart" and not "out", exit the other way;
// a state already playing is not restarted, one held at its end is.
TEST_F(AnimatorTest, BoolParametersPlayTheMatchingState) {
  // All conditions of a transition must hold together, and a parameter that was never set reads as
  // false.
  animator->AddTransition({"slide", {{"restart", true}, {"out", false}}});
  animator->AddTransition({"still", {{"restart", false}, {"out", true}}});
  EXPECT_FALSE(animator->GetBool("restart"));
  animator->SetBool("out", false);
  EXPECT_TRUE(animator->currentState().empty()) << "no transition holds yet";
  animator->SetBool("restart", true);
  EXPECT_EQ(animator->currentState(), "slide");
  animator->Advance(0.5f);
  // Setting the same value again still finds "slide" matching, but it is halfway through and must
  // not jump back to 0.
  animator->SetBool("restart", true);
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f) << "a playing state goes on";
  animator->SetBool("restart", false);
  animator->SetBool("out", true);
  EXPECT_EQ(animator->currentState(), "still");
  // "still" lasts 0.5 s, so this leaves it held at its end before the parameters turn back.
  animator->Advance(1.0f);
  // With both parameters false no transition matches; "slide" is picked by the next call.
  animator->SetBool("out", false);
  animator->SetBool("restart", true);
  EXPECT_EQ(animator->currentState(), "slide");
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.0f);
}

}  // namespace
