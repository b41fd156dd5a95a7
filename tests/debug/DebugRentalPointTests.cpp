// The rental-point panel: it waits for the first server contact, reads the reward table by
// day, carries the typed points and the chosen day in its fixed pairs and sends them once; its
// day table scrolls.

#include <string>

#include "data/debug/DeveloperBuild.h"
#include "debug/panel/DebugRentalPoint.h"
#include "engine/Engine.h"
#include "net/request/HttpRequest2.h"
#include "tests/debug/DebugFixture.h"
#include "tests/support/pictures/Screenshot.h"

namespace {

using debugtest::DebugTest;

constexpr const char* kPath = "web/test/debug_rental_point.php";

class DebugRentalPointTest : public DebugTest {
 protected:
  void SetUp() override {
    DebugTest::SetUp();
    server.Answer(std::string("/") + kPath, R"({"res_code":0,"ret_debug_rental_point_data":{
      "reward":{"0":{"reward_list":"10,0,100"},"1":{"reward_list":"10,0,200|10,0,5"},
                "2":{"reward_list":""}}}})");
    panel = engine::CreateObject("rental")->AddComponent<DebugRentalPoint>();
    panel->_url = kPath;
    panel->_constParam = {{"rental_point", "99"}, {"reward_day", "0"}, {"fixed", "x"}};
  }
  void TearDown() override {
    HttpRequest2::SetServerVersion("");
    DebugTest::TearDown();
  }
  DebugRentalPoint* panel = nullptr;
};

TEST_F(DebugRentalPointTest, WaitsForTheServerThenReadsTheTableAndSendsOnce) {
  if (!Developer::IsDeveloperBuild()) GTEST_SKIP() << "sends only in developer builds";
  h.Step(5);
  EXPECT_EQ(panel->_debug_rental_phase, 0);
  EXPECT_TRUE(server.Calls("/" + std::string(kPath)).empty());
  // The first pair carries the typed points from the first frame on, whatever the scene set.
  EXPECT_EQ(panel->_constParam[0].param, "0");

  HttpRequest2::SetServerVersion("1.0.0");
  ASSERT_TRUE(StepUntil([&] { return panel->_debug_rental_phase == 2; }));
  ASSERT_EQ(panel->_rental_reward_data.size(), 3u);
  const char* keys[] = {"0", "1", "2"};
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(panel->_rental_reward_data[k].first, keys[k]);
    EXPECT_TRUE(DebugRentalPoint::DayButtonText(keys[k], panel->_rental_reward_data[k].second)
                    .starts_with(std::to_string(k + 1) + "Day #: "));
  }
  EXPECT_EQ(panel->_rental_reward_data[1].second.size(), 2u);
  EXPECT_EQ(DebugRentalPoint::DayButtonText("2", panel->_rental_reward_data[2].second),
            "3Day #: -");

  panel->SetPointsText("15");
  panel->ChooseDay("1");
  h.Step();
  EXPECT_EQ(panel->_constParam[0].param, "15");
  EXPECT_EQ(panel->_constParam[1].param, "1");
  panel->SetPointsText("x1");
  h.Step();
  EXPECT_EQ(panel->_constParam[0].param, "0");
  panel->SetPointsText("15");
  h.Step();

  panel->Send();
  EXPECT_EQ(panel->_debug_rental_phase, 3);
  ASSERT_TRUE(StepUntil([&] { return server.Calls("/" + std::string(kPath)).size() == 2; }));
  h.Step(10);
  const auto calls = server.Calls("/" + std::string(kPath));
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_FALSE(calls[0].Field("rental_point").has_value());
  EXPECT_EQ(calls[1].Field("rental_point"), "15");
  EXPECT_EQ(calls[1].Field("reward_day"), "1");
  EXPECT_EQ(calls[1].Field("fixed"), "x");
}

TEST_F(DebugRentalPointTest, TheDayTableScrollsToTheDaysBelowItsView) {
  testsupport::Screenshot shot(h.engine());
  panel->_debug_rental_phase = 2;  // the table read
  for (int k = 0; k < 8; ++k)
    panel->_rental_reward_data.emplace_back(std::to_string(k), DebugRentalPoint::Rewards{});
  h.Step();
  // GUI px (y down) to the screen's (y up). Days are 100 high from the view's top (GUI y 70).
  const engine::Vec2 at{400, 640.0f - 420};
  h.TapAtScreen(at);
  EXPECT_EQ(panel->_constParam[1].param, "3");
  // Fifteen wheel steps toward the user over the table scroll it 300 px: day 6 is there now.
  h.engine().input().PointerMove(at);
  h.Step();
  h.engine().input().Scroll({0, -15});
  h.Step();
  EXPECT_FLOAT_EQ(panel->scrollViewVector.y, 300.0f);
  h.TapAtScreen(at);
  EXPECT_EQ(panel->_constParam[1].param, "6");
}

}  // namespace
