// The action-point gauge: the time until full, the refill confirm's variants and texts, the
// pace of its refresh on the manual clock, and the refill request.
#include <gtest/gtest.h>

#include <string>

#include "data/user/UserData.h"
#include "engine/Engine.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "social_data/gauge/MotivationManager.h"
#include "tests/data/ActionPoints.h"
#include "tests/social_data/SocialFixture.h"
#include "ui/control/ButtonAction.h"
#include "ui/window/ConfirmBase.h"

namespace socialtest {
namespace {

using Variant = MotivationManager::ConfirmVariant;

class GaugeTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    h.MakeCamera();
    root = engine::Instantiate("Prefabs/Common/Yaruki");
    ASSERT_NE(root, nullptr);
    gauge = root->GetComponent<MotivationManager>();
    ASSERT_NE(gauge, nullptr);
  }
  // Points now and at most, and the next point due in `seconds` (none: full).
  static void SetPoints(int now, int max, std::optional<int> seconds) {
    datatest::SetActionPoints(now, max, seconds);
  }
  // A label's text as drawn (labels show a new text from their next frame).
  std::string Text(const std::string& path) {
    engine::SceneObject* obj = root->Find(path);
    auto* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr;
    return label ? label->text() : "<none>";
  }
  bool Shown(const std::string& path) {
    engine::SceneObject* obj = root->Find(path);
    return obj && obj->activeInHierarchy();
  }

  engine::SceneObject* root = nullptr;
  MotivationManager* gauge = nullptr;
};

TEST_F(GaugeTest, TimeUntilFull) {
  struct Case {
    int64_t to_next;
    int32_t interval, now, max;
    const char* text;
  };
  const Case cases[] = {
      {130, 300, 98, 100, "0:07:11"}, {5, 300, 99, 100, "0:00:06"},
      {308, 3600, 0, 28, "27:05:09"}, {0, 300, 99, 100, "0:00:01"},
      {-50, 300, 99, 100, "0:00:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MotivationManager::TimeToFullText(c.to_next, c.interval, c.now, c.max), c.text)
        << c.to_next << " " << c.now << "/" << c.max;
  }
}

TEST_F(GaugeTest, ConfirmVariantsAndWhatTheyShow) {
  struct Case {
    int32_t hearts;
    Variant variant;
    int32_t after;
    const char* hearts_after;
  };
  // Two hearts a point, 90 of 100 points: a full refill costs 20.
  const Case cases[] = {
      {50, Variant::FULL, 100, "30"},      {20, Variant::FULL, 100, "0"},
      {15, Variant::HALF, 97, "1"},        {3, Variant::HALF, 91, "1"},
      {2, Variant::HALF, 91, "0"},  // exactly one point's price buys that point
      {1, Variant::NONE, 90, "1"},         {0, Variant::NONE, 90, "0"},
      {1500, Variant::FULL, 100, "1,480"},
  };
  SetPoints(90, 100, 200);
  gauge->Init();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hearts);
    const auto view = MotivationManager::ComputeConfirm(90, 100, c.hearts, 20, 2);
    EXPECT_EQ(view.variant, c.variant);
    EXPECT_EQ(view.after, c.after);

    gauge->SetAccountItemData(c.hearts, -1);
    gauge->OpenConfirm();
    h.Step();
    EXPECT_TRUE(Shown("confirm_root/window"));
    EXPECT_EQ(Shown("confirm_root/window/body/variant_full"), c.variant == Variant::FULL);
    EXPECT_EQ(Shown("confirm_root/window/body/variant_half"), c.variant == Variant::HALF);
    EXPECT_EQ(Shown("confirm_root/window/body/variant_none"), c.variant == Variant::NONE);
    EXPECT_EQ(Text("confirm_root/window/body/actionP/_dytext_actionP_before"), "90");
    EXPECT_EQ(Text("confirm_root/window/body/actionP/_dytext_actionP_after"),
              std::to_string(c.after));
    EXPECT_EQ(Text("confirm_root/window/body/actionP/_dytext_actionP_Max"), "/100");
    EXPECT_EQ(Text("confirm_root/window/body/heart_confirm/_dytext_heart_after"), c.hearts_after);
    gauge->CloseConfirm();
    EXPECT_FALSE(Shown("confirm_root"));
  }
}

TEST_F(GaugeTest, RefreshEveryRatePlusOneFramesAndAFullGaugeClosesTheConfirm) {
  SetPoints(98, 100, 130);
  gauge->Init();
  gauge->SetAccountItemData(50, -1);
  h.Step();
  EXPECT_EQ(Text("gauge/text_now"), "98");
  EXPECT_EQ(Text("gauge/text_max"), "/100");
  EXPECT_EQ(Text("gauge/cure_yet/text_time"), "0:07:11");
  EXPECT_TRUE(Shown("gauge/cure_yet"));
  EXPECT_FALSE(Shown("gauge/cure_comp"));
  EXPECT_FALSE(root->Find("gauge/btn_cure")->GetComponent<ButtonAction>()->_invalid_flg);
  ASSERT_TRUE(h.TapOn("Yaruki(Clone)/gauge/btn_cure"));
  EXPECT_TRUE(Shown("confirm_root/window"));

  // The server fills the gauge; the component sees it at its next refresh.
  SetPoints(100, 100, std::nullopt);
  const int rate = h.engine().targetFrameRate();
  ASSERT_TRUE(h.StepUntil([&] { return !Shown("confirm_root/window"); }, 3 * rate));
  h.Step();
  EXPECT_EQ(Text("gauge/text_now"), "100");
  EXPECT_TRUE(Shown("gauge/cure_comp"));
  EXPECT_FALSE(Shown("gauge/cure_yet"));
  EXPECT_EQ(Text("gauge/cure_yet/text_time"), "0:07:11") << "the time keeps its last text";

  // Refreshes come every target frame rate + 1 frames (31 at 30 a second); the label shows
  // a new text one frame after it is set.
  SetPoints(60, 100, 10);
  int frames = 1;
  while (Text("gauge/text_now") != "60" && frames < 3 * rate) {
    h.Step();
    ++frames;
  }
  EXPECT_GE(frames, 2);
  EXPECT_LE(frames, rate + 2);
  SetPoints(61, 100, 10);
  frames = 0;
  while (Text("gauge/text_now") != "61" && frames < 3 * rate) {
    h.Step();
    ++frames;
  }
  EXPECT_EQ(frames, rate + 1);
  EXPECT_FALSE(root->Find("gauge/btn_cure")->GetComponent<ButtonAction>()->_invalid_flg);
  SetPoints(100, 100, std::nullopt);
  h.Step(rate + 2);
  EXPECT_TRUE(root->Find("gauge/btn_cure")->GetComponent<ButtonAction>()->_invalid_flg);
}

// The recovery button keeps its own red while points come back, after a full gauge greyed it.
TEST_F(GaugeTest, TheRecoveryButtonKeepsItsLookOnceValidAgain) {
  auto* plate = root->Find("gauge/btn_cure")->GetComponent<engine::SpriteRenderer>();
  const engine::Color own = plate->color();
  SetPoints(100, 100, std::nullopt);
  gauge->Init();
  h.Step(2);
  EXPECT_NE(plate->color(), own) << "greyed while full";
  SetPoints(99, 100, 60);
  gauge->UpdateMotivation();
  h.Step(2);
  EXPECT_EQ(plate->color(), own) << "not a plain white square under the white \"+\"";
}

TEST_F(GaugeTest, RefillAsksTheServerRunsTheScreensActionAndCloses) {
  Answer("web/common/exe_cure.php", "");
  SetPoints(90, 100, 100);
  gauge->Init();
  int refreshed = 0;
  gauge->SetCostomCureAction([&refreshed] { ++refreshed; });
  gauge->SetAccountItemData(50, -1);
  gauge->OpenConfirm();
  h.Step();
  ASSERT_TRUE(h.TapOn("Yaruki(Clone)/confirm_root/window/body/variant_full/btn_ok"));
  ASSERT_TRUE(StepUntil([&] { return refreshed > 0; }));
  EXPECT_EQ(refreshed, 1);
  EXPECT_FALSE(Shown("confirm_root"));
  const auto calls = server.Calls("/web/common/exe_cure.php");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Field("ui"), "4711") << "only the standard fields: the server decides";
  EXPECT_FALSE(calls[0].Field("count"));
}

TEST_F(GaugeTest, TheConfirmOpensAtTheCentreOfTheScreenWhereverTheWidgetStands) {
  struct Case {
    engine::Vec2 camera;
  };
  // A widget at the top of the screen, as in the home header; the second camera looks away
  // from the world's origin.
  const Case cases[] = {{{0.0f, 0.0f}}, {{3.0f, -1.0f}}};
  SetPoints(90, 100, 200);
  gauge->Init();
  gauge->SetAccountItemData(50, -1);
  engine::SceneObject* header = engine::CreateObject("Header");
  root->SetParent(header, false);
  root->SetLocalPosition({1.35f, 0.0f, 0.0f});
  engine::SceneObject* camera = engine::Camera::main()->gameObject();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.camera.x);
    camera->SetLocalPosition({c.camera.x, c.camera.y, -10.0f});
    header->SetLocalPosition({c.camera.x - 3.4f, c.camera.y + 2.82f, -3.0f});
    ASSERT_TRUE(h.TapOn("Header/Yaruki(Clone)/gauge/btn_cure"));
    ASSERT_TRUE(Shown("confirm_root/window"));
    const auto centred = [&] {
      const engine::Vec3 body = root->Find("confirm_root/window/body")->position();
      EXPECT_NEAR(body.x, c.camera.x, 1e-4f);
      EXPECT_NEAR(body.y, c.camera.y, 1e-4f);
    };
    centred();
    // The header slides while the confirm is open: the confirm stays put.
    header->SetLocalPosition({c.camera.x - 3.4f, c.camera.y + 3.5f, -3.0f});
    h.Step();
    centred();
    gauge->CloseConfirm();
    EXPECT_FALSE(Shown("confirm_root"));
  }
}

}  // namespace
}  // namespace socialtest
