/*
 * Checks the gauge bar, the download progress bar and the progress widget that drives it. Input
 * goes in through Init, SetNow or the install manager's file counts, frames are stepped, and the
 * results are read from object transforms, active flags and recorded service calls. The progress
 * tests share the installed DisplayServices and the InstallMgr instance, which their fixture sets
 * up and takes down around each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "assets/install/InstallMgr.h"
#include "display/DisplayServices.h"
#include "display/widget/Gauge.h"
#include "display/widget/Progress.h"
#include "display/widget/ProgressDrawObj.h"
#include "display/widget/ProgressGauge.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "tests/support/Harness.h"
#include "ui/control/ButtonAction.h"

namespace {

// Builds a gauge with its four named parts. The parts exist before the Gauge component is added,
// so it can find them when it wakes. The root is off the origin, which makes world positions
// differ from local ones in the checks.
class GaugeTest : public ::testing::Test {
 protected:
  GaugeTest() {
    engine::SceneObject* root = engine::CreateObject("gauge");
    root->SetLocalPosition({1.0f, 0.5f, 0.0f});
    for (const char* part : {"left", "right", "off", "on"}) {
      parts[part] = engine::CreateObject(part, root);
      parts[part]->SetLocalPosition({0.0f, 0.25f, -1.0f});
    }
    gauge = root->AddComponent<Gauge>();
  }
  float OnScaleX() const { return parts.at("on")->localScale().x; }

  // Declared first, so it is constructed before the fixture's body creates objects and destroyed
  // after the other members.
  testsupport::Harness h;
  std::map<std::string, engine::SceneObject*> parts;
  Gauge* gauge = nullptr;
};

TEST_F(GaugeTest, SizePlacesTheCapsAndBars) {
  gauge->Init(2.0f, 30.0f, 60.0f);
  // Each cap sits half the size plus 0.01 from the root, so with size 2 and the root at x 1 the
  // left cap is at 1 - 1.01 = -0.01.
  EXPECT_FLOAT_EQ(parts["left"]->position().x, 1.0f - 1.01f);
  EXPECT_FLOAT_EQ(parts["right"]->position().x, 1.0f + 1.01f);
  EXPECT_FLOAT_EQ(parts["left"]->position().y, 0.75f);  // own y kept
  // The off bar is anchored at the right end, 1 + 1, and the on bar at the left end, 1 - 1.
  EXPECT_FLOAT_EQ(parts["off"]->position().x, 2.0f);
  EXPECT_FLOAT_EQ(parts["off"]->localScale().x, 100.0f);
  EXPECT_FLOAT_EQ(parts["on"]->position().x, 0.0f);
  EXPECT_FLOAT_EQ(parts["on"]->position().z, -1.0f);
}

TEST_F(GaugeTest, FillGrowsToTheRateTable) {
  struct Case {
    float now, max, scale_x;
  };
  // The expected scale is 100 times now / max, held to 0..1: 30/60 gives 50, 90/60 stops at 100
  // and -1/60 at 0. A max of 0 counts as full instead of dividing by zero.
  const Case cases[] = {
      {30, 60, 50}, {90, 60, 100}, {-1, 60, 0}, {0, 60, 0}, {5, 0, 100}, {60, 60, 100},
  };
  gauge->SetSize(2.0f);
  for (const Case& c : cases) {
    gauge->SetParam(c.now, c.max);
    h.Step(3);  // 0.01 s of ease-out, then the bar takes its unit's scale
    EXPECT_FLOAT_EQ(OnScaleX(), c.scale_x) << c.now << "/" << c.max;
    EXPECT_FALSE(std::isnan(gauge->rate()));
  }
  gauge->_anim_time = 0.0f;
  // The max is still 60 from the last table row, so 15/60 gives 25. With no animation time a
  // single frame shows it.
  gauge->SetNow(15);
  h.Step();
  EXPECT_FLOAT_EQ(OnScaleX(), 25.0f);
}

// The bar slides from its start x to its end x in proportion to the count. One of four moves it a
// quarter of the way, from -5.127 to about -3.845, and four of four puts it at 0.
TEST(ProgressGauge, BarFollowsTheCount) {
  testsupport::Harness h;
  auto* bar = engine::CreateObject("bar")->AddComponent<ProgressGauge>();
  bar->Initialize(-5.127f, -0.02f, 0.0f, 4);
  bar->SetNow(1);
  EXPECT_FLOAT_EQ(bar->gameObject()->localPosition().x, -5.127f + 5.127f * 0.25f);
  EXPECT_FLOAT_EQ(bar->gameObject()->localPosition().y, -0.02f);
  bar->SetNow(4);
  EXPECT_FLOAT_EQ(bar->gameObject()->localPosition().x, 0.0f);
  EXPECT_NEAR(bar->gameObject()->localScale().x, -343.5f, 0.01f);
  bar->Initialize(-5.127f, -0.02f, 0.0f, 0);  // nothing to download: full
  bar->SetNow(0);
  EXPECT_NEAR(bar->gameObject()->localScale().x, -343.5f, 0.01f);
}

// Stands in for the services behind the progress widget. The test decides when the after-install
// work is over, and the last number sent to each unit is kept under the unit's name.
class ProgressServices : public DisplayServices {
 public:
  bool after_install_done = false;
  std::map<std::string, int32_t> shown;
  bool IsEndAfterInstall() const override { return after_install_done; }
  void SetDownloadNum(engine::SceneObject& unit, int32_t num) override { shown[unit.name()] = num; }
};

// Wires a Progress widget by hand to the objects it switches on and off, with ten files to install
// and none done.
class ProgressTest : public ::testing::Test {
 protected:
  ProgressTest() {
    DisplayServices::Install(services);
    install = GameLib::InstallMgr::GetInstance();
    install->SetFileCounts(10, 0);
    root = engine::CreateObject("progress");
    root->SetLocalPosition({0.0f, 0.0f, 5.0f});
    progress = root->AddComponent<Progress>();
    // Parts go under the root unless a parent is given. A null parent also falls back to the root,
    // so the error panel has to be assigned before its two buttons are made.
    auto make = [&](const char* name, bool active, engine::SceneObject* parent = nullptr) {
      engine::SceneObject* obj = engine::CreateObject(name, parent ? parent : root);
      obj->SetActive(active);
      return obj;
    };
    progress->_complete_draw_object = make("complete", false);
    progress->_error_panel = make("error", false);
    retry = make("retry", true, progress->_error_panel.get())->AddComponent<ButtonAction>();
    top = make("top", true, progress->_error_panel.get())->AddComponent<ButtonAction>();
    progress->_error_btn_retry = retry->gameObject();
    progress->_error_btn_top = top->gameObject();
    progress->_bar_text = make("bar_text", true);
    progress->_comp_text = make("comp_text", false);
    progress->now_num_unit = make("now", true);
    progress->max_num_unit = make("max", true);
    progress->slash = make("slash", true);
  }
  // Services and manager outlive a single test, so both are dropped here and the next fixture
  // starts from fresh ones.
  ~ProgressTest() override {
    DisplayServices::Install(nullptr);
    GameLib::InstallMgr::FreeInstance();
  }
  // Returns null when the current drawing is not the gauge kind, so tests assert on it before
  // reading the bar.
  ProgressGauge* Bar() const {
    auto* draw = dynamic_cast<ProgressDrawGauge*>(progress->_progrress_draw.get());
    return draw ? draw->_gauge.get() : nullptr;
  }

  testsupport::Harness h;
  std::shared_ptr<ProgressServices> services = std::make_shared<ProgressServices>();
  GameLib::InstallMgr* install = nullptr;
  engine::SceneObject* root = nullptr;
  Progress* progress = nullptr;
  ButtonAction* retry = nullptr;
  ButtonAction* top = nullptr;
};

TEST_F(ProgressTest, CountsAndCompletesAfterTheAfterInstallWork) {
  progress->Initialize(Progress::eType::GAUGE);
  EXPECT_EQ(services->shown["max"], 10);
  EXPECT_EQ(services->shown["now"], 0);
  engine::SceneObject* bar_obj = progress->_progrress_draw_object.get();
  ASSERT_NE(bar_obj, nullptr);
  EXPECT_EQ(bar_obj->parent(), root);
  EXPECT_FLOAT_EQ(bar_obj->position().y, -3.016f);
  // One unit less than the root's z of 5.
  EXPECT_FLOAT_EQ(bar_obj->position().z, 4.0f);
  ASSERT_NE(Bar(), nullptr);

  install->SetFileCounts(10, 3);
  h.Step();
  EXPECT_EQ(services->shown["now"], 3);
  EXPECT_EQ(Bar()->_now, 3);

  install->SetFileCounts(10, 8);
  install->EndInstall();
  h.Step(3);
  // The end of the install brings the shown count to the full 10, although the last reported count
  // was 8.
  EXPECT_EQ(services->shown["now"], 10);
  EXPECT_FALSE(progress->_install_finish_flg);  // the after-install work still runs
  EXPECT_FALSE(progress->_complete_draw_object->activeSelf());

  services->after_install_done = true;
  // Completion needs both the ended install and the finished after-install work; the next frame
  // then swaps the counting parts for the complete ones.
  h.Step();
  EXPECT_TRUE(progress->_install_finish_flg);
  EXPECT_TRUE(progress->_complete_draw_object->activeSelf());
  EXPECT_TRUE(progress->_comp_text->activeSelf());
  EXPECT_FALSE(progress->_bar_text->activeSelf());
  EXPECT_FALSE(progress->now_num_unit->activeSelf());
  EXPECT_FALSE(progress->max_num_unit->activeSelf());
  EXPECT_FALSE(progress->slash->activeSelf());
}

TEST_F(ProgressTest, ErrorPopupRetriesTheDownloadScene) {
  bool reloaded = false;
  engine::RegisterScene("downloading", [&] { reloaded = true; });
  progress->Initialize(Progress::eType::GAUGE);
  install->SetFileCounts(10, 4);
  h.Step();
  install->SetErrorUserWait(true);
  install->EndInstall();  // an end reported while waiting is not taken as finished
  h.Step();
  EXPECT_TRUE(progress->_error_panel->activeSelf());
  EXPECT_FALSE(progress->_finish_flg);
  // The count stays at 4 instead of jumping to 10, which shows that the end was not acted on.
  EXPECT_EQ(services->shown["now"], 4);

  retry->Action();
  EXPECT_FALSE(install->IsErrorUserWait());
  // The scene change is not expected at once, so frames are stepped until it is active, with a
  // limit of 10.
  ASSERT_TRUE(h.StepUntil([] { return engine::ActiveSceneName() == "downloading"; }, 10));
  EXPECT_TRUE(reloaded);
}

}  // namespace
