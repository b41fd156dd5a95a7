// The request queue: order, the stop at the first failure, answers by key.

#include <gtest/gtest.h>

#include "RoadFixture.h"
#include "net/request/HttpLoader.h"

using roadtest::kTokenPath;

namespace {

// The callbacks write into the fixture's members through this, so each test reads the number of
// completions and the failed keys, in order, after the loader has run.
class Loader : public roadtest::RoadTest {
 protected:
  std::shared_ptr<HttpLoader> MakeLoader() {
    auto loader = std::make_shared<HttpLoader>();
    loader->Startup();
    loader->SetCmpCallback([this](HttpLoader&) { ++completions; });
    loader->SetErrorCallback(
        [this](HttpRequest2*, const std::string& key) { failed.push_back(key); });
    return loader;
  }
  int completions = 0;
  std::vector<std::string> failed;
};

TEST_F(Loader, EmptyQueueCompletesAtOnce) {
  // Built by hand instead of with MakeLoader, because the state before Startup is checked too:
  // IsCmpAll goes from true to false at Startup and back to true once the empty queue is started.
  auto loader = std::make_shared<HttpLoader>();
  EXPECT_TRUE(loader->IsCmpAll());  // complete before the run is set up
  loader->Startup();
  loader->SetCmpCallback([this](HttpLoader&) { ++completions; });
  EXPECT_FALSE(loader->IsCmpAll());
  loader->StartRequest();
  EXPECT_TRUE(loader->IsCmpAll());
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(loader->IsError());
}

TEST_F(Loader, StopsAtTheFirstFailure) {
  server.Answer(kTokenPath, R"({"res_code":0,"token":"TOK"})");
  server.Answer("/web/a.php", R"({"res_code":0,"a":1})");
  server.Answer("/web/b.php", R"({"res_code":4})");
  server.Answer("/web/c.php", R"({"res_code":0})");
  auto loader = MakeLoader();
  // Set before the requests are added and started; the request made for "b" is later seen to carry
  // these 60 seconds.
  loader->SetTimeOutSecond(60.0f);
  const Dict fields{{"deck", int32_t{3}}};
  loader->AddRequest("a", Common::GetWebServerURL("web/a.php"), &fields);
  loader->AddRequest("b", Common::GetWebServerURL("web/b.php"));
  loader->AddRequest("c", Common::GetWebServerURL("web/c.php"));
  loader->StartRequest();
  ASSERT_TRUE(StepUntil([&] { return Panel() != nullptr; }));
  EXPECT_EQ(loader->GetHttpReqest("b")->TimeOutSecond(), 60.0f);
  // The res_code 4 of "b" raises a panel, and the run completes only after its cancel button is
  // pressed. Waiting for IsCmpAll without this tap would time out.
  ASSERT_TRUE(h.TapOn(PanelName() + "/Window/CaseCancel/CancelButton"));
  ASSERT_TRUE(StepUntil([&] { return loader->IsCmpAll(); }));

  EXPECT_TRUE(loader->IsError());
  EXPECT_FALSE(loader->IsError_forKey("a"));
  EXPECT_TRUE(loader->IsError_forKey("b"));
  EXPECT_FALSE(loader->IsError_forKey("c"));
  ASSERT_TRUE(loader->GetResponceData("a"));
  EXPECT_EQ((*loader->GetResponceData("a"))["a"], Value(int32_t{1}));
  EXPECT_FALSE(loader->GetResponceData("b"));
  EXPECT_FALSE(loader->GetResponceData("c"));
  // An entry that was never reached has its data with status NONE but no request object, so a
  // caller has to check GetHttpReqest for null. It also does not count as an error.
  EXPECT_FALSE(loader->GetHttpReqest("c"));
  EXPECT_EQ(loader->GetData("c")->_status, HttpLoader::DATA_STATUS::NONE);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(failed, (std::vector<std::string>{"b"}));
  EXPECT_TRUE(server.Calls("/web/c.php").empty());
  // The runner's standard fields landed in the entry's own dictionary.
  EXPECT_TRUE(loader->GetData("a")->_query->Contains("token"));
  EXPECT_EQ(server.Calls("/web/a.php").at(0).Field("deck"), "3");
}

TEST_F(Loader, SameKeyTwiceAnswersForTheFirst) {
  server.Answer("/web/one.php", R"({"res_code":0,"n":1})");
  server.Answer("/web/two.php", R"({"res_code":0,"n":2})");
  auto loader = MakeLoader();
  loader->AddRequest("k", Common::GetWebServerURL("web/one.php"), nullptr, 0, false);
  loader->AddRequest("k", Common::GetWebServerURL("web/two.php"), nullptr, 0, false);
  loader->StartRequest();
  ASSERT_TRUE(StepUntil([&] { return loader->IsCmpAll(); }));
  // Both entries are sent even though they share a key, and the exact count of 2 shows that no
  // token exchange was added for them.
  EXPECT_EQ(server.Calls().size(), 2u);
  ASSERT_TRUE(loader->GetResponceData("k"));
  // Lookup by key stops at the first entry, so n is 1; the answer with n = 2 cannot be reached
  // through the key.
  EXPECT_EQ((*loader->GetResponceData("k"))["n"], Value(int32_t{1}));
  EXPECT_EQ(loader->GetResponceData_SimpleMode("missing"), "");
  EXPECT_FALSE(loader->IsError());
}

}  // namespace
