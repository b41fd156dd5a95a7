// Touch button: pointer sequences, invalid look, timers, callback lists, sounds.
#include <gtest/gtest.h>

#include "engine/draw/pictures/Material.h"
#include "engine/scene/Templates.h"
#include "engine/time/Time.h"
#include "tests/ui/TouchTestSupport.h"

namespace uitest {
namespace {

using State = ButtonAction::State;

// Checks a ButtonAction from press to callback, together with its look, timers and sounds.
// Button() creates the shared button on first use and gives it one callback in each of its two
// lists, so a full click leaves "a" and then "a2" in fired. Tests send touches or call Action
// directly, step the frames and compare fired and sounds with what they expect. Tests that run
// several inputs on the same button clear those lists in between.
class ButtonActionTest : public TouchTest {
 protected:
  // Later calls return the same button, so a test calls this once and then uses the button member,
  // which is null until then.
  ButtonAction* Button() {
    if (!button) {
      button = MakeButton("Button");
      button->AddActionFunction([this] { fired.push_back("a"); });
      button->AddActionFunction2([this](ButtonAction*) { fired.push_back("a2"); });
    }
    return button;
  }
  // Reads the renderer on the button's own object; renderers on its children are not covered.
  engine::Color Tint() {
    return button->gameObject()->GetComponent<engine::SpriteRenderer>()->color();
  }

  ButtonAction* button = nullptr;
  std::vector<std::string> fired;
};

// Input sequences against a default button: what fires and what sounds.
TEST_F(ButtonActionTest, PointerSequences) {
  struct Case {
    const char* name;
    std::vector<engine::Vec2> path;  // press at the first point, moves, release at the last
    std::vector<std::string> fired;
  };
  const std::vector<Case> cases = {
      {"tap", {{569, 320}, {569, 320}}, {"a", "a2"}},
      {"slide within", {{569, 320}, {590, 330}, {600, 340}}, {"a", "a2"}},
      {"slide off and release", {{569, 320}, {800, 320}, {800, 320}}, {}},
      {"slide off and back", {{569, 320}, {800, 320}, {569, 320}}, {}},
      {"press outside", {{900, 100}, {569, 320}}, {}},
  };
  Button();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fired.clear();
    sounds.clear();
    Down(c.path.front());
    h.Step();
    // Sends only the points between the first and the last. A two-point path such as "tap" has
    // none, so it goes straight from press to release.
    for (size_t i = 1; i + 1 < c.path.size(); ++i) {
      Move(c.path[i]);
      h.Step();
    }
    Up(c.path.back());
    h.Step();
    EXPECT_EQ(fired, c.fired);
    // The sound belongs to the press, not to the click: a slide that leaves the button still
    // expects one se_0001 although nothing fires. Only the path that starts at x = 900 expects
    // silence.
    const bool pressed_on = c.path.front().x == 569.0f;
    EXPECT_EQ(sounds,
              pressed_on ? std::vector<std::string>{"se_0001"} : std::vector<std::string>{});
    EXPECT_EQ(button->GetState(), State::NONE);
    h.Step(10);
  }
}

TEST_F(ButtonActionTest, InvalidIgnoresPressAndShowsGreyUntilCleared) {
  Button()->_invalid_flg = true;
  h.Step();
  EXPECT_TRUE(testsupport::SameColor(Tint(), {0.4f, 0.4f, 0.4f, 1.0f}));
  // An invalid button swallows the whole tap, so neither a callback nor the press sound may
  // appear.
  h.TapAt({569, 320});
  EXPECT_TRUE(fired.empty());
  EXPECT_TRUE(sounds.empty());
  button->_invalid_flg = false;
  h.Step();
  EXPECT_TRUE(testsupport::SameColor(Tint(), engine::Color::White()));
}

// A tinted button, whether its template names the tint as "noneColor" or only colours its
// renderers, shows grey while invalid and its own colours again after a reset and after invalid;
// a further renderer it colours keeps its own tint as well.
TEST_F(ButtonActionTest, ATintedButtonComesBackToItsOwnColour) {
  for (const char* button_json :
       {R"({"type": "ButtonAction", "noneColor": "#336699"})", R"({"type": "ButtonAction"})"}) {
    SCOPED_TRACE(button_json);
    engine::SceneObject* obj =
        engine::InstantiateFromText("tinted", std::string(R"({"name": "tinted",
      "components": [{"type": "SpriteRenderer", "color": "#336699"}, {"type": "BoxCollider2D"},
                     )") + button_json + R"(],
      "children": [{"name": "edge", "components": [{"type": "SpriteRenderer", "color": "#CC9933"}]}]})");
    ASSERT_NE(obj, nullptr);
    // The button comes from the template here, not from Button(), so it has no callbacks and fired
    // plays no part.
    button = obj->GetComponent<ButtonAction>();
    auto* edge = obj->Find("edge")->GetComponent<engine::SpriteRenderer>();
    const bool absolute = std::string(button_json).find("noneColor") != std::string::npos;
    // A button whose template names its tint gives that one colour to every renderer.
    if (!absolute) button->AddSpriteRenderer(edge);
    // Read before the first frame, so these are the template's colours before the button has had a
    // step to change them.
    const engine::Color own = Tint(), edge_own = edge->color();
    h.Step();
    button->ResetState();
    EXPECT_TRUE(testsupport::SameColor(Tint(), own)) << "reset";
    // The second round catches a button that takes the grey of the first round for its own colour:
    // the first return could look right and the next would stay grey.
    for (int round = 0; round < 2; ++round) {
      button->_invalid_flg = true;
      h.Step();
      EXPECT_TRUE(testsupport::SameColor(Tint(), {0.4f, 0.4f, 0.4f, 1.0f}));
      button->_invalid_flg = false;
      h.Step();
      EXPECT_TRUE(testsupport::SameColor(Tint(), own)) << "invalid ended, round " << round;
      EXPECT_TRUE(testsupport::SameColor(edge->color(), edge_own)) << "round " << round;
    }
    // A copy made while grey comes back to the template's colours too.
    button->_invalid_flg = true;
    h.Step();
    engine::SceneObject* copy = engine::Instantiate(obj);
    ASSERT_NE(copy, nullptr);
    // Only the copy is made valid again; the source stays grey until it is destroyed.
    copy->GetComponent<ButtonAction>()->_invalid_flg = false;
    h.Step();
    EXPECT_TRUE(testsupport::SameColor(copy->GetComponent<engine::SpriteRenderer>()->color(), own))
        << "copy";
    // Both objects go before the next template is built, and the loop then points the button
    // member at the new one, since the old component must not be used again.
    engine::Destroy(copy);
    engine::Destroy(obj);
    h.Step();
  }
}

TEST_F(ButtonActionTest, InactiveStepStillFiresButKeepsItsLook) {
  Button()->SetActive(false);
  Down({569, 320});
  h.Step(3);
  // After the same three frames an active button has grown above 1.0, so an exact 1.0 shows that
  // the press look was skipped.
  EXPECT_EQ(button->gameObject()->localScale().x, 1.0f);
  Up({569, 320});
  h.Step();
  EXPECT_EQ(fired, (std::vector<std::string>{"a", "a2"}));
}

TEST_F(ButtonActionTest, PressGrowsThenSettlesAndUsesThePressMaterial) {
  Button();
  Down({569, 320});
  h.Step(3);  // 0.1 s: past the 1/16 s grow
  const float held = button->gameObject()->localScale().x;
  EXPECT_GT(held, 1.0f);
  EXPECT_LE(held, 1.15f + 1e-5f);
  auto* sprite = button->gameObject()->GetComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(sprite->sharedMaterial());
  EXPECT_EQ(sprite->sharedMaterial()->shaderName(), "Sprites/AddWhite");
  Up({569, 320});
  // Two frames after the release both the scale and the material must be back, the scale at
  // exactly 1.0.
  h.Step(2);
  EXPECT_EQ(button->gameObject()->localScale().x, 1.0f);
  EXPECT_EQ(sprite->sharedMaterial()->shaderName(), "Sprites/Default");
}

TEST_F(ButtonActionTest, LongSelectRunsOnceAndTheReleaseNothing) {
  Button()->_selecting_active = true;
  int selected = 0;
  button->SetSelectingActionFunction([&] { ++selected; });
  Down({569, 320});
  // The hold goes on well after the selecting callback is due, so a count of 1 also shows that it
  // does not repeat while the finger stays down.
  h.StepSeconds(3.5);
  EXPECT_EQ(selected, 1);
  Up({569, 320});
  h.Step();
  EXPECT_TRUE(fired.empty());
}

TEST_F(ButtonActionTest, HoldPastTheIntervalSetsPressedAndStillFires) {
  Button();
  Down({569, 320});
  h.StepSeconds(0.5);
  EXPECT_FALSE(button->GetIsPressed());
  // The hold is now 1.2 s in all, so the interval ends somewhere between 0.5 s and 1.2 s. Passing
  // it only sets the pressed state; the release still runs both callbacks.
  h.StepSeconds(0.7);
  EXPECT_TRUE(button->GetIsPressed());
  Up({569, 320});
  h.Step();
  EXPECT_EQ(fired, (std::vector<std::string>{"a", "a2"}));
}

TEST_F(ButtonActionTest, CallbackListsRefuseTheSameCallbackAndSetReplacesBoth) {
  Button();
  int n = 0;
  int tag = 0;
  const ButtonAction::DelegateFunc f(&tag, "F", [&] { ++n; });
  button->SetActionFunction(f);
  // Adding the f that is already in the list must change nothing; if it were stored twice, Action
  // would bring n to 2.
  button->AddActionFunction(f);
  button->Action();
  EXPECT_EQ(n, 1);
  button->AddActionFunction([&] { fired.push_back("g"); });
  // Setting the second list also empties the first, so f and g are gone and Action reaches f2
  // alone. GetActionFunctionFlg is then false although f2 is still set.
  button->SetActionFunction2([&](ButtonAction*) { fired.push_back("f2"); });
  fired.clear();
  button->Action();
  EXPECT_EQ(fired, std::vector<std::string>{"f2"});
  EXPECT_FALSE(button->GetActionFunctionFlg());
}

TEST_F(ButtonActionTest, ACallbackThatEmptiesTheListEndsTheWalk) {
  // Drops the fixture's "a" and "a2", so the list holds just the two callbacks added below.
  Button()->ResetActionFunction();
  button->AddActionFunction([&] {
    fired.push_back("first");
    // The list is emptied while Action is still walking it, so Action must notice the change and
    // stop before "second".
    button->ResetActionFunction();
  });
  button->AddActionFunction([&] { fired.push_back("second"); });
  button->Action();
  EXPECT_EQ(fired, std::vector<std::string>{"first"});
}

TEST_F(ButtonActionTest, DecisionStateRefiresWithoutSoundAndTimesOut) {
  Button()->SetDecisionState(State::DECISION);
  h.TapAt({569, 320});
  EXPECT_EQ(button->GetState(), State::DECISION);
  // Cleared after the first tap, which put the button into DECISION, so the checks below see the
  // second tap alone: it fires both callbacks again but makes no sound.
  sounds.clear();
  fired.clear();
  h.TapAt({569, 320});
  EXPECT_EQ(fired, (std::vector<std::string>{"a", "a2"}));
  EXPECT_TRUE(sounds.empty());
  // Without further taps the decision state ends by itself within these 8.2 s.
  h.StepSeconds(8.2);
  EXPECT_EQ(button->GetState(), State::NONE);
}

TEST_F(ButtonActionTest, ScaleLevelsAndSounds) {
  Button()->SetScaleLv(3);
  EXPECT_TRUE(button->_scale_flg);
  // Level 3 is stored as 1, while a level of -1 switches scaling off altogether.
  EXPECT_EQ(button->_scale_rate_lv, 1);
  button->SetScaleLv(-1);
  EXPECT_FALSE(button->_scale_flg);
  button->gameObject()->SetLocalScale({2.0f, 2.0f, 1.0f});
  h.Step();
  EXPECT_EQ(button->gameObject()->localScale().x, 2.0f);  // no reset either
  button->SetPlaySe("-1");
  EXPECT_FALSE(button->IsPlaySe());
  h.TapAt({569, 320});
  EXPECT_TRUE(sounds.empty());
}

TEST_F(ButtonActionTest, NoFeedbackAndNoNameIsSilent) {
  engine::SceneObject* bare = engine::CreateObject("Bare");
  bare->AddComponent<engine::BoxCollider2D>()->SetSize({1.0f, 1.0f});
  auto* b = bare->AddComponent<ButtonAction>();
  EXPECT_FALSE(b->IsPlaySe());
  b->_color_flg = false;
  b->_scale_flg = false;
  // A sound name is enough to turn the sound on, even with the colour and scale feedback both off.
  b->SetPlaySe("se_0100");
  EXPECT_TRUE(b->IsPlaySe());
}

}  // namespace
}  // namespace uitest
