// GUI scaler, the text field (focus, limits, hiding), the sample window screenshot, the drawn press
// look.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/draw/device/Renderer.h"
#include "engine/gui/Gui.h"
#include "tests/support/pictures/Screenshot.h"
#include "tests/ui/TouchTestSupport.h"
#include "ui/gui/GuiScaler.h"
#include "ui/gui/KstGUIText.h"
#include "ui/input/InputTextField.h"
#include "ui/window/YesNoWindow.h"

namespace uitest {
namespace {

// The 1138 x 640 layout is scaled by the smaller side ratio and centred. For 2000 x 1000 the
// ratios are 1.757 and 1.5625, so it becomes 1778 wide and the spare 222 splits into two bands of
// 111.
TEST(GuiScalerTest, BandsAndScalesByScreenShape) {
  struct Case {
    float sw, sh;
    float scale, ox, oy;
  };
  const Case cases[] = {
      {2000, 1000, 1.5625f, 111.0f, 0.0f},
      {1024, 768, 1024.0f / 1138.0f, 0.0f, 96.0f},
      {1138, 640, 1.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sw);
    GuiScaler s(1138, 640, false);
    s.Calc(1138, 640, false, c.sw, c.sh);
    EXPECT_NEAR(s.GetScaleRate(), c.scale, 1e-4f);
    EXPECT_NEAR(s.offset().x, c.ox, 1.0f);
    EXPECT_NEAR(s.offset().y, c.oy, 1.0f);
  }
  GuiScaler wide(1138, 640, false);
  wide.Calc(1138, 640, false, 2000, 1000);
  const engine::Rect r = wide.GetRect(0, 0, 1138, 640);
  EXPECT_NEAR(r.x, 111.0f, 1.0f);
  EXPECT_NEAR(r.w, 1778.0f, 1.0f);
  EXPECT_NEAR(r.h, 1000.0f, 1e-3f);
  // The half is taken of the scaled width, 1778 / 2 = 889.
  const engine::Rect half = wide.GetRectHalf(0, 0, 1138, 640);
  EXPECT_NEAR(half.w, 889.0f, 1.0f);
  wide.Calc(1138, 640, false, 0, 0);  // no screen: no NaN
  // The same scaler held 1.5625 just before, so an empty screen has to reset the rate and not keep
  // the last one.
  EXPECT_EQ(wide.GetScaleRate(), 1.0f);
}

// Control characters go without a space in their place, while multibyte characters survive: bytes
// above 0x7f must not count as control characters.
TEST(GuiScalerTest, PastedTextLosesItsControlCharacters) {
  EXPECT_EQ(GuiScaler::SetNoLineBreakString("ab\ncd\tef\r\x7f"), "abcdef");
  EXPECT_EQ(GuiScaler::SetNoLineBreakString("名前\n"), "名前");
}

// The result is empty, not the text passed in, so a caller that stored it outside the pass would
// lose what it held.
TEST(KstGUITextTest, OutsideThePassGivesEmptyTextNotAnError) {
  EXPECT_EQ(KstGUIText::TextField({0, 0, 100, 30}, "kept"), "");
}

// A field over a collider, on a drawn screen (the GUI pass runs in the renderer's frame).
class TextFieldTest : public TouchTest {
 protected:
  void SetUp() override {
    shot = std::make_unique<testsupport::Screenshot>(h.engine());
    engine::SceneObject* obj = MakeTouchObject("Field", {569, 400});
    // One unit is 100 layout pixels, so the field takes taps in an area of 400 x 60 around its
    // point.
    obj->GetComponent<engine::BoxCollider2D>()->SetSize({4.0f, 0.6f});
    obj->GetComponent<engine::SpriteRenderer>()->SetEnabled(false);
    field = obj->AddComponent<InputTextField>();
    h.Step();
  }
  // The step gives the field a frame to take the input, so the text can be checked right after the
  // call.
  void Type(const std::string& text) {
    In().TextInput(text);
    h.Step();
  }
  std::unique_ptr<testsupport::Screenshot> shot;
  InputTextField* field = nullptr;
};

TEST_F(TextFieldTest, TypingNeedsTheFocusAndKeepsTheLimit) {
  struct Step {
    const char* what;
    std::function<void()> act;
    std::string text;
  };
  // The steps share one field and run in order, each building on the text left before it. With the
  // limit of 4, "ab名" counts as three characters though it is five bytes, so only the c of "cdef"
  // fits.
  const std::vector<Step> steps = {
      {"typing without focus", [&] { Type("x"); }, ""},
      {"tap to focus, type",
       [&] {
         h.TapAt({569, 400});
         Type("ab");
       },
       "ab"},
      {"multibyte counts as one", [&] { Type("名"); }, "ab名"},
      {"over the limit", [&] { Type("cdef"); }, "ab名c"},
      {"backspace", [&] { h.PressKey(engine::Key::Backspace); }, "ab名"},
      {"tap elsewhere drops the focus",
       [&] {
         h.TapAt({100, 100});
         Type("z");
       },
       "ab名"},
  };
  field->SetMaxLengh(4);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    EXPECT_EQ(field->GetText(), s.text);
  }
}

TEST_F(TextFieldTest, NoLimitAtZeroOrBelow) {
  for (int limit : {0, -1}) {
    // Both passes use the same field, so the first 300 letters must go before the second pass
    // counts its own.
    field->SetText("");
    field->SetMaxLengh(limit);
    h.TapAt({569, 400});
    Type(std::string(300, 'a'));
    EXPECT_EQ(field->GetText().size(), 300u) << limit;
  }
}

TEST_F(TextFieldTest, AWindowInFrontHidesTheFieldAndItsTextStays) {
  field->SetMaxLengh(0);
  h.TapAt({569, 400});
  Type("pin");
  engine::SceneObject* cover = MakeTouchObject("Cover", {569, 400});
  cover->SetLocalPosition({0.0f, 0.8f, -1.0f});  // nearer the camera
  h.Step();
  EXPECT_TRUE(field->IsNearHitCollider());
  Type("x");
  EXPECT_EQ(field->GetText(), "pin");  // not drawn: no editing
  engine::Destroy(cover);
  h.Step();
  EXPECT_FALSE(field->IsNearHitCollider());
  // The x typed under the cover was dropped, not queued: it does not turn up once the field is
  // drawn again.
  EXPECT_EQ(field->GetText(), "pin");
}

TEST_F(TextFieldTest, SampleWindowScreenshot) {
  field->SetText("ABC-123");
  field->_font_color = engine::Color{0.15f, 0.15f, 0.15f, 1.0f};
  field->gameObject()->SetLocalPosition({0.0f, 0.15f, -6.0f});  // on the window
  h.Step();
  field->Start();  // the style again with the new colour
  WindowBackToTitle* w = WindowBackToTitle::CreateOpen(nullptr);
  ASSERT_TRUE(w);
  h.Step(3);
  const std::string path = shot->Save("h17_sample_window");
  EXPECT_FALSE(path.empty());
  // The dimmed screen and the light window body.
  EXPECT_TRUE(testsupport::SameColor(shot->Pixel(569, 450),
                                     engine::Color{0.957f, 0.945f, 0.91f, 1.0f}, 0.05f));
}

// The press material's "_AddWhiteVal" is drawn: a held grey button shows lighter.
TEST_F(TextFieldTest, HeldButtonDrawsLighter) {
  engine::SceneObject* obj = MakeTouchObject("Grey", {200, 200});
  auto* sprite = obj->GetComponent<engine::SpriteRenderer>();
  sprite->SetSprite(shot->renderer().sprites().WhiteSprite());
  auto* button = obj->AddComponent<ButtonAction>();
  // Both colours are the same grey, so a lighter pixel while held cannot come from a switch
  // between them.
  button->_none = button->_color = engine::Color{0.5f, 0.5f, 0.5f, 1.0f};
  sprite->SetColor(button->_none);
  button->_scale_flg = false;
  h.Step(2);
  const float rest = shot->Pixel(200, 200).r;
  Down({200, 200});
  h.Step(2);
  const float held = shot->Pixel(200, 200).r;
  EXPECT_NEAR(rest, 0.5f, 0.02f);
  // This is 0.65, far enough from the resting 0.5 that the two tolerances of 0.02 cannot overlap.
  EXPECT_NEAR(held, 0.5f + 0.5f * 0.3f, 0.02f);
  Up({200, 200});
  h.Step(2);
  EXPECT_NEAR(shot->Pixel(200, 200).r, rest, 0.01f);
}

}  // namespace
}  // namespace uitest
