// The pinch view's reset and rotate buttons and the cursor test icon.

#include <gtest/gtest.h>

#include "debug/DebugComponents.h"
#include "debug/tools/DebugPinchInterface.h"
#include "debug/tools/TestIcon.h"
#include "display/DisplayComponents.h"
#include "display/motion/Cursor.h"
#include "engine/draw/components/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/Harness.h"
#include "ui/UIComponents.h"
#include "ui/control/ButtonAction.h"
#include "ui/touch/Pinch.h"

namespace {

class DebugToolComponentsTest : public ::testing::Test {
 protected:
  // The component types are registered before a test creates objects that carry them.
  void SetUp() override {
    RegisterUIComponents();
    RegisterDisplayComponents();
    RegisterDebugComponents();
  }
  testsupport::Harness h;
};

TEST_F(DebugToolComponentsTest, RotateTurnsTheContentAQuarterAndBackResetPutsAllBack) {
  engine::SceneObject* root = engine::CreateObject("viewer");
  engine::SceneObject* content = engine::CreateObject("content", root);
  engine::SceneObject* moved = engine::CreateObject("moved", content);
  auto* pinch = root->AddComponent<Pinch>();
  // The content is what gets rotated and scaled; its child is what gets shifted. Reset has to
  // restore both.
  pinch->SetObjects(content, moved);
  auto* reset = engine::CreateObject("reset", root)->AddComponent<ButtonAction>();
  auto* rotate = engine::CreateObject("rotate", root)->AddComponent<ButtonAction>();
  auto* tool = root->AddComponent<DebugPinchInterface>();
  tool->_button_reset = reset;
  tool->_button_rotate = rotate;
  tool->_pinch = pinch;
  // Called by hand once the buttons and the pinch view are assigned, because the test presses the
  // buttons without running a frame.
  tool->Awake();

  rotate->Action();
  EXPECT_FLOAT_EQ(content->localEulerZ(), 90.0f);
  EXPECT_TRUE(tool->IsRotated());
  // The second press returns to 0 and does not go on to 180: rotation is a switch between two
  // states.
  rotate->Action();
  EXPECT_FLOAT_EQ(content->localEulerZ(), 0.0f);
  EXPECT_FALSE(tool->IsRotated());

  // Rotation, zoom and shift are all changed before the reset, so each check below can fail on its
  // own.
  rotate->Action();
  pinch->SetPinchRate(2.0f);
  moved->SetLocalPosition({1.0f, 0.5f, 0.0f});
  reset->Action();
  EXPECT_FLOAT_EQ(content->localEulerZ(), 0.0f);
  EXPECT_FALSE(tool->IsRotated());
  EXPECT_FLOAT_EQ(content->localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(moved->localPosition().x, 0.0f);
}

TEST_F(DebugToolComponentsTest, APressJumpsTheCursorOntoTheIconAndNoCursorIsNoFault) {
  engine::SceneObject* icon_obj = engine::CreateObject("icon");
  icon_obj->SetLocalPosition({2.0f, -1.0f, 0.0f});
  auto* icon = icon_obj->AddComponent<TestIcon>();
  // With no cursor in the world the press has to return quietly; reaching the next line is the
  // check.
  icon->OnPointerDown({});  // no cursor yet

  engine::SceneObject* cursor = engine::CreateObject("Cursor0");
  cursor->AddComponent<Cursor>();
  // The cursor gets a frame to start before the press, and another one after it to take up its new
  // position.
  h.Step();
  icon->OnPointerDown({});
  h.Step();
  EXPECT_FLOAT_EQ(cursor->position().x, 2.0f);
  EXPECT_FLOAT_EQ(cursor->position().y, -1.0f);
}

}  // namespace
