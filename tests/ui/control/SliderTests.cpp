// The slider: value rules and reports, drags along its collider, and its handle.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "tests/ui/TouchTestSupport.h"
#include "ui/control/Slider.h"

namespace uitest {
namespace {

// A 0..10 whole-number slider 4 world units (400 layout px) wide on the screen centre, with a
// handle, recording every report.
class SliderTest : public TouchTest {
 protected:
  SliderTest() {
    engine::SceneObject* obj = MakeTouchObject("slider");
    obj->GetComponent<engine::BoxCollider2D>()->SetSize({4.0f, 0.5f});
    handle = engine::CreateObject("Handle", obj);
    slider = obj->AddComponent<Slider>();
    slider->SetRange(0, 10);
    slider->SetWholeNumbers(true);
    slider->SetHandle(handle);
    slider->AddValueChanged([this](float v) { reports.push_back(v); });
    h.Step();
  }

  Slider* slider = nullptr;
  engine::SceneObject* handle = nullptr;
  std::vector<float> reports;
};

TEST_F(SliderTest, SetValueClampsRoundsAndReportsOnlyChanges) {
  const struct {
    bool whole;
    float set;
    float value;
    bool reported;
  } cases[] = {
      {true, 5, 5, true},    {true, 5, 5, false},         {true, 2.5f, 2, true},
      {true, 3.5f, 4, true}, {true, 4.4f, 4, false},      {true, 20, 10, true},
      {true, -3, 0, true},   {false, 0.25f, 0.25f, true}, {false, 11, 10, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    slider->SetWholeNumbers(c.whole);
    reports.clear();
    slider->SetValue(c.set);
    EXPECT_EQ(slider->value(), c.value);
    EXPECT_EQ(reports, c.reported ? std::vector<float>{c.value} : std::vector<float>{});
  }
}

TEST_F(SliderTest, PressAndDragSetTheValueAlongTheCollider) {
  Down({569 - 200, 320});  // the left edge
  h.Step();
  EXPECT_EQ(slider->value(), 0.0f);
  Move({569 + 100, 320});  // three quarters: 7.5 goes to the even 8
  h.Step();
  EXPECT_EQ(slider->value(), 8.0f);
  Move({569 + 900, 320});  // past the right edge: held at the maximum
  h.Step();
  EXPECT_EQ(slider->value(), 10.0f);
  Up({569 + 900, 320});
  h.Step();
  EXPECT_EQ(reports, (std::vector<float>{8, 10}));
  EXPECT_NEAR(handle->localPosition().x, 2.0f, 1e-5f);
  slider->SetValue(5);
  EXPECT_NEAR(handle->localPosition().x, 0.0f, 1e-5f);
}

TEST_F(SliderTest, ARangeTurnedAroundIsRefused) {
  slider->SetValue(6);
  slider->SetRange(10, 0);
  EXPECT_EQ(slider->minValue(), 0.0f);
  EXPECT_EQ(slider->maxValue(), 10.0f);
  EXPECT_EQ(slider->value(), 6.0f);
  EXPECT_FALSE(h.errors().empty());
  h.ClearErrors();
}

}  // namespace
}  // namespace uitest
