// The screen-space input field: focus, editing at the caret, the limit, the change callback.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/gui/InputField.h"
#include "tests/engine/gui/GuiScrollFixture.h"
#include "tests/support/Harness.h"
#include "tests/support/pictures/Screenshot.h"

namespace {

// Puts a 400 x 60 field in the middle of a canvas. The constructor steps once after building the
// scene, so the field has been through a frame before a test touches it.
class InputFieldTest : public ::testing::Test {
 protected:
  InputFieldTest() {
    h.MakeScene("field", [this] {
      h.MakeCamera();
      engine::SceneObject* canvas = engine::CreateObject("Canvas");
      canvas->AddComponent<engine::Canvas>();
      canvas->SetLocalScale({0.01f, 0.01f, 1.0f});
      guitest::MakeRect("Field", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 60});
      field = canvas->Find("Field")->AddComponent<engine::InputField>();
      field->style().fontSize = 28;
    });
    shot = std::make_unique<testsupport::Screenshot>(h.engine());
    h.Step();
  }
  // Text is queued as input and reaches the field in the step that follows.
  void Type(const std::string& text) {
    h.engine().input().TextInput(text);
    h.Step();
  }

  testsupport::Harness h;
  std::unique_ptr<testsupport::Screenshot> shot;
  engine::InputField* field = nullptr;
};

TEST_F(InputFieldTest, CoversItsRectangleOnTheScreen) {
  // The field is centred on a 1138 x 640 screen: (1138 - 400) / 2 = 369 and (640 - 60) / 2 = 290.
  const engine::Rect box = field->ScreenRect();  // GUI px, y down
  EXPECT_NEAR(box.x, 369.0f, 0.5f);
  EXPECT_NEAR(box.y, 290.0f, 0.5f);
  EXPECT_NEAR(box.w, 400.0f, 0.5f);
  EXPECT_NEAR(box.h, 60.0f, 0.5f);
}

TEST_F(InputFieldTest, EditsAtTheCaretWithinTheLimit) {
  std::vector<std::string> changes;
  field->SetOnValueChanged([&](const std::string& text) { changes.push_back(text); });
  field->SetCharacterLimit(5);
  struct Step {
    const char* what;
    std::function<void()> act;
    std::string text;
    int caret;
  };
  // The steps build on each other: each starts from the text and caret the one before it left, so
  // their order matters.
  const std::vector<Step> steps = {
      {"no focus, no typing", [&] { Type("x"); }, "", 0},
      {"tap, type",
       [&] {
         h.TapAt({569, 320});
         Type("abc");
       },
       "abc", 3},
      {"left twice, insert",
       [&] {
         h.PressKey(engine::Key::Left);
         h.PressKey(engine::Key::Left);
         // One character of several bytes: the caret moves from 1 to 2, which shows that it counts
         // characters and not bytes. The Delete and Backspace steps then remove whole characters.
         Type("名");
       },
       "a名bc", 2},
      {"delete after the caret", [&] { h.PressKey(engine::Key::Delete); }, "a名c", 2},
      {"backspace before it", [&] { h.PressKey(engine::Key::Backspace); }, "ac", 1},
      {"the limit", [&] { Type("wxyz"); }, "awxyc", 4},
      {"right past the end stays",
       [&] {
         for (int i = 0; i < 4; ++i) h.PressKey(engine::Key::Right);
       },
       "awxyc", 5},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    EXPECT_EQ(field->text(), s.text);
    EXPECT_EQ(field->caretPosition(), s.caret);
  }
  // Typing without focus and moving the caret report nothing. At the limit, "ac" has room for
  // three of the four letters typed, and they arrive as one change, "awxyc".
  EXPECT_EQ(changes, (std::vector<std::string>{"abc", "a名bc", "a名c", "ac", "awxyc"}));
  // The caret stood at 5 and the new text has two characters, so it must come back to 2 without
  // the field losing its focus.
  field->SetText("ab");  // shorter than the caret: the late step pulls it in
  h.Step();
  EXPECT_EQ(field->caretPosition(), 2);
  EXPECT_TRUE(field->isFocused());
  h.TapAt({100, 100});
  EXPECT_FALSE(field->isFocused());
}

}  // namespace
