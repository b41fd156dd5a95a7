// The system reset's hold: from an error panel's reset until the boot scene is built again, no
// request reaches the wire, and every request that meets the hold is dropped: it calls neither
// callback (its caller goes with the reset) and gives back the pending state it took.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RoadFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"
#include "net/panel/ErrorPanelButton.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "net/request/DataRequestPool.h"
#include "net/request/HttpRequest2.h"

using roadtest::kTokenPath;

namespace {

constexpr const char* kToken = R"({"res_code":0,"token":"TOK"})";
constexpr const char* kOk = R"({"res_code":0})";

class ResetHold : public roadtest::RoadTest {
 protected:
  void SetUp() override {
    RoadTest::SetUp();
    // The request layer's part of the boot scene's reset runs while the scene builds.
    engine::RegisterScene(std::string(GameLib::ErrorPanelCtrl::kBootScene), [] {
      HttpRequest2::SystemSyncFlagReset();
      engine::CreateObject("BootMarker");
    });
    server.Answer(kTokenPath, kToken);
  }

  // A feature's own fatal panel (an unreadable master file, say): a reset on its one button.
  static void OpenFeaturePanel() {
    GameLib::ErrorPanelCtrl::GetInstance()->StartErrorPanel_gotoTop(2000, nullptr);
  }
  // Fires the shown panel's cancel button between two frames, as a tap would.
  void PressCancelNow() {
    engine::SceneObject* button =
        Panel() ? Panel()->Find("Window/CaseCancel/CancelButton") : nullptr;
    ASSERT_NE(button, nullptr);
    button->GetComponent<ErrorPanelButton>()->Action_();
  }
  // Steps until the boot scene the reset asked for is built.
  bool StepPastTheHold() {
    return h.StepUntil([] { return !HttpRequest2::IsHeldForReset(); }, 10);
  }
  // A request sent once the hold is over is answered as usual.
  void ExpectALaterRequestRuns(const std::string& local_url) {
    const std::size_t before = ends.size();
    auto later = MakeRequest(local_url);
    later->ConnectionWithRequest();
    ASSERT_TRUE(StepUntil([&] { return ends.size() > before; }));
    EXPECT_EQ(ends.back(), "ok");
  }
};

// The first request's panel resets the system while the second waits for its turn.
TEST_F(ResetHold, RequestWaitingBehindAResettingPanelEndsUnsent) {
  struct Case {
    const char* json;
    const char* button;
    std::vector<std::string> ends;
  };
  const Case cases[] = {
      // The ban panel ends no request, and the waiting one is dropped: nothing calls back.
      {R"({"res_code":7})", "Window/CancelButton", {}},
      {R"({"res_code":1,"error_id":1010})", "Window/CancelButton", {}},
      // The cancelled request ends fatally in the frame of the reset, before the waiting one
      // is stepped; the waiting one is dropped.
      {R"({"res_code":4})", "Window/CaseCancel/CancelButton", {"fail:1007"}},
  };
  server.Answer("/web/waiting.php", kOk);
  server.Answer("/web/later.php", kOk);
  std::size_t round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    ends.clear();
    const std::string first_url = "web/first" + std::to_string(round++) + ".php";
    server.Answer("/" + first_url, c.json);
    const std::size_t tokens = server.Calls(kTokenPath).size();

    auto first = MakeRequest(first_url);
    first->ConnectionWithRequest();
    auto waiting = MakeRequest("web/waiting.php");
    waiting->ConnectionWithRequest();
    ASSERT_TRUE(StepUntil([&] { return Panel() != nullptr; }));
    ASSERT_TRUE(h.TapOn(PanelName() + "/" + c.button));
    ASSERT_TRUE(StepPastTheHold());
    EXPECT_EQ(ends, c.ends);
    ExpectALaterRequestRuns("web/later.php");
    // The first request's token and the later one's: the waiting one sent nothing.
    EXPECT_EQ(server.Calls(kTokenPath).size(), tokens + 2);
    EXPECT_TRUE(server.Calls("/web/waiting.php").empty());
    EXPECT_EQ(server.Calls("/web/later.php").size(), round);
  }
}

// The reset comes in the frame in which a running request's answer is read: the request its
// success callback chains is not sent nor heard of again, and its late drop leaves alone the
// turn of a request of the rebuilt boot scene.
TEST_F(ResetHold, RequestChainedFromASuccessAfterTheResetEndsUnsent) {
  server.Answer("/web/first.php", kOk);
  server.Answer("/web/chained.php", kOk);
  server.Answer("/web/later.php", kOk);
  std::shared_ptr<HttpRequest2> chained;
  auto first = MakeRequest("web/first.php");
  first->SetCallBack(nullptr, [this, &chained](HttpRequest2&) {
    ends.push_back("first:ok");
    chained = std::make_shared<HttpRequest2>();
    chained->Startup();
    chained->SetUrl(Common::GetWebServerURL("web/chained.php"));
    chained->ConnectionWithRequest();
    chained->SetCallBack([this](HttpRequest2&) { ends.push_back("chained:fail"); },
                         [this](HttpRequest2&) { ends.push_back("chained:ok"); });
  });
  OpenFeaturePanel();
  first->ConnectionWithRequest();
  // The answer is in; the runner reads it on the next frame.
  ASSERT_TRUE(StepUntil([&] { return first->GetWWW() != nullptr; }));
  ASSERT_TRUE(ends.empty()) << "the answer was read in the frame it arrived";
  PressCancelNow();
  EXPECT_TRUE(HttpRequest2::IsHeldForReset());

  ASSERT_TRUE(StepPastTheHold());
  EXPECT_EQ(ends, (std::vector<std::string>{"first:ok"}));
  // The rebuilt boot scene's first request takes the turn before the chained one has ended.
  auto later = MakeRequest("web/later.php");
  later->ConnectionWithRequest();
  ASSERT_TRUE(HttpRequest2::IsExec());
  h.Step();
  EXPECT_EQ(ends, (std::vector<std::string>{"first:ok"}));
  EXPECT_TRUE(HttpRequest2::IsExec()) << "the dropped request gave away another's turn";
  EXPECT_FALSE(HttpRequest2::IsSystemError());

  ASSERT_TRUE(StepUntil([&] { return ends.size() == 2; }));
  EXPECT_EQ(ends, (std::vector<std::string>{"first:ok", "ok"}));
  EXPECT_TRUE(server.Calls("/web/chained.php").empty());
  EXPECT_EQ(server.Calls(kTokenPath).size(), 2u);  // the first request's and the later one's
}

// The reset comes while a request's token exchange is answered: its main exchange never starts,
// and the pending state it took is given back.
TEST_F(ResetHold, ExchangeDueAfterTheResetIsNotStarted) {
  server.Answer("/web/main.php", kOk);
  opening_mark = true;
  GameLib::DataRequestPool::SetFlag(3);
  OpenFeaturePanel();
  auto request = MakeRequest("web/main.php");
  request->ConnectionWithRequest();
  // The token is in; the runner goes on with it on the next frame.
  ASSERT_TRUE(StepUntil([&] { return request->Field().Contains("token"); }));
  ASSERT_EQ(server.Calls(kTokenPath).size(), 1u);
  PressCancelNow();
  ASSERT_TRUE(StepPastTheHold());
  EXPECT_TRUE(ends.empty()) << "a dropped request calls neither callback";
  EXPECT_TRUE(opening_mark);
  EXPECT_EQ(GameLib::DataRequestPool::GetRequestFlag(), "8");

  ExpectALaterRequestRuns("web/main.php");
  const auto calls = server.Calls("/web/main.php");
  ASSERT_EQ(calls.size(), 1u);  // the later request's
  EXPECT_EQ(calls[0].Field("req_openingStep"), "7");
  EXPECT_EQ(calls[0].Field("udreq"), "8");
}

}  // namespace
