// A button on a list row: a tap presses it, a vertical drag scrolls the list instead.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/draw/components/SpriteRenderer.h"
#include "engine/input/BoxCollider2D.h"
#include "tests/ui/list/ScrollListSupport.h"
#include "ui/list/snap/ScrollListRowButton.h"

namespace uitest {
namespace {

class RowButtonTest : public ScrollListTest {
 protected:
  RowButtonTest() {
    Configure(1, 4, 10);  // vertical limit 6
    engine::SceneObject* row = engine::CreateObject("row", content);
    row->AddComponent<engine::BoxCollider2D>()->SetSize({4.0f, 1.0f});
    row->AddComponent<engine::SpriteRenderer>()->SetSize({4.0f, 1.0f});
    button = row->AddComponent<ScrollListRowButton>();
    button->SetListCamera(camera);
    button->SetActionFunction([this] { ++presses; });
    h.Step();
  }

  ScrollListRowButton* button = nullptr;
  int presses = 0;
};

TEST_F(RowButtonTest, ATapPressesAndADragScrolls) {
  struct Case {
    const char* what;
    float rise;  // layout pixels the finger moves up between press and release
    int presses;
    bool scrolled;
  };
  const Case cases[] = {
      {"a tap", 0.0f, 1, false},
      {"a small wobble", 5.0f, 1, false},
      {"a drag out of the row", 150.0f, 0, true},
  };
  for (const Case& c : cases) {
    presses = 0;
    list->SetPosY(0.0f, false, true);
    h.Step();
    const float before = OffsetY();
    h.Flick({569, 320}, {569, 320 + c.rise}, 5);
    h.Step();
    EXPECT_EQ(presses, c.presses) << c.what;
    EXPECT_EQ(std::fabs(OffsetY() - before) > 0.5f, c.scrolled) << c.what << ": " << OffsetY();
    h.StepUntil([&] { return !camera->GetSlideState() && !camera->GetFocusState(); });
  }
}

TEST_F(RowButtonTest, WithoutACameraItIsAPlainButton) {
  button->SetListCamera(nullptr);
  h.Flick({569, 320}, {569, 322}, 3);
  h.Step();
  EXPECT_EQ(presses, 1);
  // The list's view area still follows the finger.
  EXPECT_NEAR(OffsetY(), 0.02f, 1e-4f);
}

}  // namespace
}  // namespace uitest
