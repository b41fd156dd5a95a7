// The screen-space input field with its caret kept at the end, and a screenshot of a
// screen-space list beside a field.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/draw/components/UIImage.h"
#include "tests/engine/gui/GuiScrollFixture.h"
#include "tests/support/pictures/Screenshot.h"
#include "tests/ui/TouchTestSupport.h"
#include "ui/input/InputFieldCustom.h"
#include "ui/list/canvas/CanvasScrollControll.h"

namespace uitest {
namespace {

class InputFieldCustomTest : public TouchTest {
 protected:
  void SetUp() override {
    shot = std::make_unique<testsupport::Screenshot>(h.engine());
    canvas = engine::CreateObject("FieldCanvas");
    canvas->AddComponent<engine::Canvas>()->SetSortingOrder(10);
    // At 0.01 a canvas pixel is a hundredth of a world unit, so canvas offsets match the layout
    // pixels used for taps.
    canvas->SetLocalScale({0.01f, 0.01f, 1.0f});
    auto* rt =
        guitest::MakeRect("Field", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {360, 56});
    // The layout's centre is at 569, so an offset of 250 puts the middle of the field at x = 819,
    // the point that the tests tap and sample.
    rt->SetAnchoredPosition({250, 0});
    field = rt->gameObject()->AddComponent<InputFieldCustom>();
    field->style().fontSize = 28;
    field->style().textColor = engine::Color{0.1f, 0.1f, 0.1f, 1.0f};
    h.Step();
  }
  // The field must have been tapped first, as the text goes to the input and not to the field. The
  // step lets a frame handle it.
  void Type(const std::string& text) {
    In().TextInput(text);
    h.Step();
  }
  std::unique_ptr<testsupport::Screenshot> shot;
  engine::SceneObject* canvas = nullptr;
  InputFieldCustom* field = nullptr;
};

TEST_F(InputFieldCustomTest, TheCaretGoesBackToTheEndEveryFrame) {
  field->SetCharacterLimit(8);
  h.TapAt({819, 320});
  Type("1234");
  EXPECT_EQ(field->caretPosition(), 4);
  // Left alone would leave the caret at 3, and the 5 typed next would give 12354.
  h.PressKey(engine::Key::Left);
  EXPECT_EQ(field->caretPosition(), 4);  // moved back at the frame's end
  Type("5");
  EXPECT_EQ(field->text(), "12345");  // so typing always appends
  field->SetCaretPosition(1);
  h.Step();
  EXPECT_EQ(field->caretPosition(), 5);
  // The anchor has to move along with the caret. Left at 1, it would select the characters up to
  // 5, and the next typing would replace them.
  EXPECT_EQ(field->selectionAnchorPosition(), 5);  // nothing selected
  // Nine characters in all against a limit of 8: the 9 is dropped and the rest is kept.
  Type("6789");
  EXPECT_EQ(field->text(), "12345678");
}

TEST_F(InputFieldCustomTest, ListAndFieldScreenshot) {
  guitest::ScrollViewTree t = guitest::MakeScrollViewTree({400, 420}, true);
  // Passing false keeps the local values, so the view takes on the canvas's scale instead of
  // holding its old size in the world.
  t.view->gameObject()->SetParent(canvas, false);
  // The list covers x from -450 to -50 and the field from 70 to 430, so the two do not overlap in
  // the picture.
  t.view->gameObject()->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-250, 0});
  t.view->gameObject()->AddComponent<engine::UIImage>()->SetColor({0.15f, 0.2f, 0.3f, 1.0f});
  auto* list = t.view->gameObject()->AddComponent<CanvasScrollControll>();
  list->Init();
  list->SetObjSpacing(12);
  // Eight banners with seven gaps make 8 x 90 + 7 x 12 = 804 px in a view of 420, so the list
  // overflows and has something to clip.
  for (int i = 0; i < 8; ++i) {
    auto* banner = guitest::MakeRect("Banner", nullptr, {0, 1}, {0, 1}, {0, 1}, {380, 90});
    const float shade = 0.4f + 0.07f * static_cast<float>(i);
    banner->gameObject()->AddComponent<engine::UIImage>()->SetColor(
        {shade, 0.6f, 1.0f - shade, 1.0f});
    list->AddList(banner->gameObject(), 380, 90);
  }
  field->SetText("PIN 4096");
  h.Step(2);
  // Counted from the top: a quarter of the 384 px of travel, so the picture shows the list
  // scrolled by 96 px.
  list->SetNormalizedScrollPosY(0.25f);
  h.TapAt({819, 320});  // focused: the caret shows at the end
  h.Step(2);
  EXPECT_FALSE(shot->Save("h18_canvas_list_and_field").empty());
  // Banners fill their cells from the cells' top-left corners; the field is drawn light
  // although the list's mask clipped the scene last.
  const auto corners = t.content->gameObject()
                           ->children()
                           .front()
                           ->children()
                           .front()
                           ->GetComponent<engine::RectTransform>()
                           ->GetWorldCorners();
  const auto cell = t.content->gameObject()
                        ->children()
                        .front()
                        ->GetComponent<engine::RectTransform>()
                        ->GetWorldCorners();
  // Corner 1 is the top-left one. The check compares world positions, so it holds wherever the
  // list is scrolled.
  EXPECT_NEAR(corners[1].x, cell[1].x, 1e-4f);
  EXPECT_NEAR(corners[1].y, cell[1].y, 1e-4f);
  EXPECT_GT(shot->Pixel(819, 320).r, 0.6f);
}

}  // namespace
}  // namespace uitest
