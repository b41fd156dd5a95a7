// The carousel, the ring scroller and the help list camera read their parts and values from
// templates; the wheel sink takes the wheel over a list.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/draw/components/Camera.h"
#include "engine/io/Resources.h"
#include "engine/scene/Templates.h"
#include "tests/ui/TouchTestSupport.h"
#include "ui/list/RingScroll.h"
#include "ui/list/ScrollControl.h"
#include "ui/list/ScrollControlListCamera.h"
#include "ui/list/ScrollSensitivity.h"
#include "ui/list/snap/ScrollListBar.h"
#include "ui/list/snap/ScrollListCamera.h"

namespace uitest {
namespace {

// Templates from tests/ui/templates while a test runs.
class ListTemplateTest : public TouchTest {
 protected:
  ListTemplateTest() : _old_root(engine::Resources::Root()) {
    engine::Resources::SetRoot(std::string(PITCH_SOURCE_DIR) + "/tests/ui");
  }
  ~ListTemplateTest() override { engine::Resources::SetRoot(_old_root); }

 private:
  std::string _old_root;
};

TEST_F(ListTemplateTest, CarouselTakesItsPagesButtonsAndValues) {
  engine::SceneObject* outside = engine::CreateObject("OutsidePage");
  engine::SceneObject* obj = engine::Instantiate("ListParts/Carousel");
  ASSERT_TRUE(obj);
  auto* carousel = obj->GetComponent<ScrollControl>();
  ASSERT_EQ(carousel->PageCount(), 3);
  EXPECT_EQ(carousel->GetList()[1], obj->Find("Pages/P1"));
  EXPECT_EQ(carousel->GetList()[2], outside);  // a path from the scene's top
  EXPECT_EQ(carousel->GetScrollListCamera(),
            obj->Find("ListCamera")->GetComponent<ScrollControlListCamera>());
  EXPECT_FLOAT_EQ(carousel->_pos_width, 0.5f);
  EXPECT_FLOAT_EQ(carousel->_button_speed, 0.25f);
  EXPECT_FLOAT_EQ(carousel->_drag_focus_rate, 0.2f);
  EXPECT_FLOAT_EQ(carousel->_drag_focus_speed, 0.3f);
  EXPECT_FLOAT_EQ(carousel->_flick_speed, 0.4f);
  h.Step();
  carousel->Init(0, true);
  carousel->SetButtonActive(true);
  // No loop: the first page hides the back arrow; the next arrow pages on.
  EXPECT_FALSE(obj->Find("Back")->activeSelf());
  EXPECT_TRUE(obj->Find("Next")->activeSelf());
  ASSERT_TRUE(h.TapOn("Carousel(Clone)/Next"));
  EXPECT_TRUE(h.StepUntil([&] { return !carousel->IsMoving(); }));
  EXPECT_EQ(carousel->GetSelectListIndex(), 1);
}

TEST_F(ListTemplateTest, RingTakesItsItemsRadiusAndStep) {
  engine::SceneObject* obj = engine::Instantiate("ListParts/Ring");
  ASSERT_TRUE(obj);
  h.Step();
  const char* names[] = {"Items/A", "Items/B", "Items/C"};
  for (int i = 0; i < 3; ++i) {
    const engine::Vec3 p = obj->Find(names[i])->localPosition();
    const float rad = static_cast<float>(i) * 45.0f * engine::kDeg2Rad;
    EXPECT_NEAR(p.x, 2.0f * std::cos(rad), 1e-4f) << i;
    EXPECT_NEAR(p.y, 1.0f * std::sin(rad), 1e-4f) << i;
  }
  EXPECT_FALSE(engine::Instantiate("ListParts/BadRing") == nullptr);
  EXPECT_FALSE(h.errors().empty());  // the missing item is named in the log
}

TEST_F(ListTemplateTest, HelpListTakesItsRowsBarAndCamera) {
  engine::SceneObject* obj = engine::Instantiate("ListParts/HelpList");
  ASSERT_TRUE(obj);
  auto* camera = obj->GetComponent<ScrollListCamera>();
  EXPECT_EQ(camera->GetMaxIndex(), 6);  // (10 - 1 - 4 + 1) / 1
  EXPECT_EQ(camera->GetBar(), obj->Find("Bar")->GetComponent<ScrollListBar>());
  EXPECT_EQ(camera->GetMainCamera(), engine::Camera::main());
  camera->SetPos(1.0f);
  EXPECT_NEAR(camera->GetTransPos().y, -3.0f, 1e-5f);  // 6 rows of -0.5
}

TEST_F(ListTemplateTest, TheWheelSinkTakesTheWheelOverItsList) {
  engine::SceneObject* list = MakeTouchObject("List");
  list->AddComponent<ScrollSensitivity>();
  struct Counter : engine::Component, engine::ScrollHandler {
    void OnScroll(const engine::PointerEvent&, engine::Vec2 d) override { total += d.y; }
    float total = 0;
  };
  auto* behind = engine::CreateObject("Screen")->AddComponent<Counter>();
  list->SetParent(behind->gameObject());
  auto* row = MakeTouchObject("Row", {569, 320}, list);
  row->SetLocalPosition({0, 0, -1});  // in front: the hit starts at the row
  In().PointerMove(h.LayoutToScreen({569, 320}));
  In().Scroll({0, 3});
  h.Step();
  EXPECT_EQ(behind->total, 0.0f);  // the nearest handler up from the row took it
  list->GetComponent<ScrollSensitivity>()->SetEnabled(false);
  In().Scroll({0, 3});
  h.Step();
  EXPECT_EQ(behind->total, 3.0f);  // past a disabled sink to the next handler up
}

}  // namespace
}  // namespace uitest
