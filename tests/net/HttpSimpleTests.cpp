// One exchange: GET or the "req_data" POST, the stall watch, the picture placeholder and the
// busy indicator.

#include <gtest/gtest.h>

#include "RoadFixture.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"
#include "net/request/HttpRequestBehaviour.h"
#include "net/request/HttpSimple.h"

using testsupport::EnvelopeServer;

namespace {

class Exchange : public roadtest::RoadTest {
 protected:
  void SetUp() override {
    RoadTest::SetUp();
    // The exchange runs on this component, so the object has to exist before a test creates its
    // HttpSimple. The pointer is not owned here, and one test destroys the object itself.
    host = engine::CreateObject("host")->AddComponent<HttpRequestBehaviour>();
  }
  void TearDown() override {
    // The hooks are static and the tests install lambdas that refer to their own locals, so they
    // have to be taken out before the next test sends anything. The asset domain is shared in the
    // same way.
    HttpSimple::SetIndicatorHooks({});
    Common::set_asset_domain(std::nullopt);
    RoadTest::TearDown();
  }
  // Runs one exchange to its end; the outcomes in order of the callbacks.
  std::vector<std::string> Run(const std::shared_ptr<HttpSimple>& simple, double seconds = 10) {
    std::vector<std::string> out;
    simple->SetOnDone(
        [&out](const engine::HttpResponse& www) { out.push_back("done:" + www.text()); });
    simple->SetOnFail(
        [&out](const engine::HttpResponse& www) { out.push_back("fail:" + www.error); });
    simple->SetOnTimeOut([&out] { out.push_back("timeout"); });
    simple->Request();
    StepUntil([&] { return simple->IsCmp(); }, seconds);
    // Two more frames after the end, so that a wrong second callback would appear as an extra
    // entry.
    h.Step(2);
    return out;
  }
  HttpRequestBehaviour* host = nullptr;
};

TEST_F(Exchange, GetWithoutFieldsAndEnvelopedPostWithThem) {
  server.loopback().Serve("*", "/x", testsupport::LoopbackResponse("fine"));
  auto get = HttpSimple::Create(host, server.Url("/x"));
  get->Headers().emplace_back("X-Extra", "1");
  EXPECT_EQ(Run(get), (std::vector<std::string>{"done:fine"}));

  auto post = HttpSimple::Create(host, server.Url("/x?t=0"));
  post->AddData("a", "1");
  post->AddData("b", "x");
  // Adding "a" again replaces its value but keeps its place, hence "a":"2" ahead of "b" in the
  // decoded fields.
  post->AddData("a", "2");
  EXPECT_EQ(Run(post), (std::vector<std::string>{"done:fine"}));
  EXPECT_FALSE(post->IsError());

  const auto requests = server.loopback().Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_TRUE(requests[0].body.empty());
  EXPECT_EQ(requests[1].method, "POST");
  ASSERT_EQ(requests[1].form.size(), 2u);  // "t" of the query, then the one body field
  EXPECT_EQ(requests[1].form[1].first, "req_data");
  EXPECT_EQ(requests[1].Header("Content-Type"), "application/x-www-form-urlencoded");
  const auto call = server.Decode(requests[1]);
  ASSERT_TRUE(call.enveloped);
  EXPECT_EQ(Json::Write(Value(call.fields)), R"({"a":"2","b":"x"})");
}

TEST_F(Exchange, StallWatch) {
  struct Case {
    const char* path;
    // Seconds without progress before the exchange gives up; as the two "/late" cases show, zero
    // and negative values switch the watch off.
    float timeout;
    std::vector<std::string> outcome;
  };
  // "/stall" answers long after any limit; "/late" after many frames' worth of game time.
  const Case cases[] = {
      {"/stall", 2.0f, {"timeout"}},
      {"/late", -1.0f, {"done:late"}},
      {"/late", 0.0f, {"done:late"}},
  };
  server.loopback().Serve("*", "/stall", testsupport::LoopbackResponse("never").Stall());
  server.loopback().Serve("*", "/late", testsupport::LoopbackResponse("late").Delay(300));
  for (const Case& c : cases) {
    auto simple = HttpSimple::Create(host, server.Url(c.path));
    simple->AddData("f", "1");
    simple->SetTimeout(c.timeout);
    const double start = engine::Time::unscaledTimeAsDouble();
    EXPECT_EQ(Run(simple), c.outcome) << c.timeout;
    EXPECT_EQ(simple->IsError(), c.outcome[0] == "timeout");
    if (c.timeout > 0) {
      // Measured on the engine's clock, which the stepped frames move on, not in real time. The
      // range of 1.95 to 2.25 leaves room for the frames that Run adds after the end.
      EXPECT_NEAR(engine::Time::unscaledTimeAsDouble() - start, 2.1, 0.15);
    }
  }
}

TEST_F(Exchange, FailedPictureIsFetchedOnceAsThePlaceholder) {
  server.loopback().Serve("*", "/cmn/banner/452x106/0702.png",
                          testsupport::LoopbackResponse("placeholder"));
  // The server's domains end in "/"; either way the placeholder's address has one between.
  for (const std::string& domain : {server.Url(""), server.Url("/")}) {
    // The domain is tried without and with a closing slash, and both have to give the same final
    // address, without a doubled or missing slash.
    Common::set_asset_domain(domain);
    auto picture = HttpSimple::Create(host, server.Url("/banner/missing.png"));
    EXPECT_EQ(Run(picture), (std::vector<std::string>{"done:placeholder"})) << domain;
    EXPECT_EQ(picture->getWWW().final_url, server.Url("/cmn/banner/452x106/0702.png?t=0"))
        << domain;
    // The caller sees a success, so this logged error is the only sign that the picture itself was
    // missing.
    ASSERT_FALSE(h.errors().empty());
    EXPECT_NE(h.errors().back().find("Missing image from: " + server.Url("/banner/missing.png")),
              std::string::npos);
  }
  Common::set_asset_domain(server.Url(""));

  // The placeholder failing too: the caller sees its failure, with no third fetch.
  server.loopback().Serve("*", "/cmn/banner/452x106/0702.png",
                          testsupport::LoopbackResponse("gone", 404));
  server.loopback().ClearRequests();
  auto again = HttpSimple::Create(host, server.Url("/missing.jpg"));
  EXPECT_EQ(Run(again), (std::vector<std::string>{"fail:404 Not Found"}));
  // One fetch for the asked picture and one for the placeholder. The placeholder's address is a
  // picture too, so without a stop its failure would ask for itself again.
  EXPECT_EQ(server.loopback().RequestCount(), 2u);
  EXPECT_NE(again->getWWW().final_url.find("0702.png"), std::string::npos);

  // Other addresses are not substituted.
  server.loopback().ClearRequests();
  auto text = HttpSimple::Create(host, server.Url("/missing.txt"));
  EXPECT_EQ(Run(text), (std::vector<std::string>{"fail:404 Not Found"}));
  EXPECT_EQ(server.loopback().RequestCount(), 1u);
}

TEST_F(Exchange, APlaceholderThatFailsTooKeepsTheAskedAddressesOwnFailure) {
  struct Case {
    int asked;  // status of the picture itself
    testsupport::LoopbackResponse placeholder;
    float timeout;
    std::string outcome;
    // Only an asked status of 404 hands on the placeholder's failure. With 500 or 503 the first
    // failure is kept, so that a server fault is not taken for a missing file.
    bool reports_placeholder;  // the failure handed on is the placeholder's transfer
  };
  const Case cases[] = {
      // A server error stays one: the placeholder's 404 must not read as a missing picture.
      {500, testsupport::LoopbackResponse("gone", 404), -1.0f, "fail:500 Internal Server Error",
       false},
      {503, testsupport::LoopbackResponse("never").Stall(), 2.0f, "fail:503 Service Unavailable",
       false},
      // A missing picture whose placeholder fails: the placeholder's outcome, as before.
      {404, testsupport::LoopbackResponse("", 500), -1.0f, "fail:500 Internal Server Error", true},
  };
  Common::set_asset_domain(server.Url(""));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    server.loopback().Serve("*", "/banner/asked.png", testsupport::LoopbackResponse("", c.asked));
    server.loopback().Serve("*", "/cmn/banner/452x106/0702.png", c.placeholder);
    server.loopback().ClearRequests();
    auto picture = HttpSimple::Create(host, server.Url("/banner/asked.png"));
    picture->SetTimeout(c.timeout);
    EXPECT_EQ(Run(picture), (std::vector<std::string>{c.outcome}));
    EXPECT_TRUE(picture->IsError());
    // The placeholder is fetched in every case, also after a server error; what differs is only
    // which of the two failures is reported.
    EXPECT_EQ(server.loopback().RequestCount(), 2u);
    EXPECT_EQ(picture->getWWW().final_url.find("0702.png") != std::string::npos,
              c.reports_placeholder);
  }
}

TEST_F(Exchange, BusyIndicatorAndRunningCount) {
  struct Case {
    bool loading_panel;
    bool full_panel_showing;
    int raised;
  };
  const Case cases[] = {{true, false, 1}, {false, false, 0}, {true, true, 0}};
  server.loopback().Serve("*", "/x", testsupport::LoopbackResponse("ok"));
  for (const Case& c : cases) {
    int started = 0;
    int ended = 0;
    // Installed anew for each case, because the lambdas refer to the counters and the case of this
    // pass. The order is raise, lower, and the question whether a full panel is showing.
    HttpSimple::SetIndicatorHooks({[&](float alpha) {
                                     EXPECT_EQ(alpha, 0.5f);
                                     ++started;
                                   },
                                   [&] { ++ended; }, [&] { return c.full_panel_showing; }});
    auto simple = HttpSimple::Create(host, server.Url("/x"));
    simple->SetLoadingPanel(c.loading_panel);
    simple->Request();
    // The count rises inside Request itself, before any frame is stepped, and does so even in the
    // cases that raise no indicator.
    EXPECT_EQ(HttpSimple::GetNowDownloadCnt(), 1);
    ASSERT_TRUE(StepUntil([&] { return simple->IsCmp(); }));
    EXPECT_EQ(HttpSimple::GetNowDownloadCnt(), 0);
    EXPECT_EQ(started, c.raised);
    EXPECT_EQ(ended, c.raised);
  }
}

TEST_F(Exchange, DestroyedHostStopsWithoutCallbackAndLowersTheIndicator) {
  int ended = 0;
  // The third hook is left empty, which counts as no full panel showing: the indicator is raised,
  // as its one lowering at the end proves.
  HttpSimple::SetIndicatorHooks({[](float) {}, [&] { ++ended; }, nullptr});
  server.loopback().Serve("*", "/slow", testsupport::LoopbackResponse("late").Stall());
  auto simple = HttpSimple::Create(host, server.Url("/slow"));
  bool called = false;
  simple->SetOnDone([&](const engine::HttpResponse&) { called = true; });
  simple->Request();
  h.Step();
  // The exchange is under way after one frame, and destroying its host cuts it off in the middle.
  engine::Destroy(host->gameObject());
  h.Step(3);
  EXPECT_FALSE(called);
  // The exchange never reads as complete, so code that waits on IsCmp alone would wait forever
  // once the host is gone. The indicator and the running count are still put back.
  EXPECT_FALSE(simple->IsCmp());
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(HttpSimple::GetNowDownloadCnt(), 0);
}

}  // namespace
