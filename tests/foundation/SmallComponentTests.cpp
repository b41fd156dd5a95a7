/*
 * Checks three small components by stepping frames and reading what they leave behind: a text on a
 * label or a position on their object. FakeText takes the place of a real text component and keeps
 * the last string it was given.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/scene/World.h"
#include "foundation/component/Anim2DPos.h"
#include "foundation/component/MemoryCheck.h"
#include "foundation/common/TextUnitBase.h"
#include "foundation/time/TimeManager.h"
#include "foundation/component/TimeUpdate.h"
#include "tests/support/Harness.h"

namespace {

class FakeText : public TextUnitBase {
 public:
  std::string text;
  void SetText(std::string_view t, int32_t, int32_t) override { text = std::string(t); }
  void SetSortingLayer(std::string_view, int32_t) override {}
  int32_t GetSortingOrder() const override { return 0; }
  void SetSortingOrder(int32_t) override {}
};

class SmallComponentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.MakeScene("small", [] {});
  }
  testsupport::Harness h;
};

TEST_F(SmallComponentTest, MemoryCheckShowsRateAfterOneInterval) {
  // A fixed step makes the rate exact: 60 frames of 1/60 second fill one interval and must read
  // 60.00.
  engine::Time::SetManualStep(1.0 / 60.0);
  engine::SceneObject* obj = engine::CreateObject("Meter");
  engine::SceneObject* label_obj = engine::CreateObject("Label", obj);
  auto* label = label_obj->AddComponent<FakeText>();
  obj->AddComponent<MemoryCheck>();
  h.Step();
  // Searching backwards from position 0 can match only at the start, so this is a test for a
  // prefix.
  EXPECT_EQ(label->text.rfind(" ", 0), 0u) << "before the first interval the text begins blank";
  h.Step(60);
  EXPECT_EQ(label->text.rfind("60.00:FPS  ", 0), 0u) << label->text;
  EXPECT_NE(label->text.find(" / "), std::string::npos);
  EXPECT_EQ(label->text.substr(label->text.size() - 3), " MB");
}

TEST_F(SmallComponentTest, Anim2DPosKeepsZ) {
  engine::SceneObject* obj = engine::CreateObject("Mover");
  obj->SetLocalPosition({1, 2, 7});
  auto* anim = obj->AddComponent<Anim2DPos>();
  // Only x and y are animated; the z of 7 set above must come through the step unchanged.
  anim->_pos = {4, -5};
  h.Step();
  EXPECT_EQ(obj->localPosition(), engine::Vec3(4, -5, 7));
}

TEST_F(SmallComponentTest, TimeUpdateShowsTheGameClock) {
  TimeManager::SetTimeOffset(0, 0, 0);
  TimeManager::SetBaseTime("2016-05-06 07:08:09");
  engine::SceneObject* obj = engine::CreateObject("Clock");
  auto* label = obj->AddComponent<FakeText>();
  obj->AddComponent<TimeUpdate>();
  h.Step();
  // The first 16 characters stop before the seconds, so the clock may run on from :09 without
  // breaking the test.
  EXPECT_EQ(label->text.substr(0, 16), "2016-05-06 07:08");
}

}  // namespace
