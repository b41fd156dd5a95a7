/*
 * Tests CrashReport in two halves: its text helpers as plain functions, and the sending itself
 * against a loopback server. The fixture points the asset domain at that server and accepts POSTs
 * at the report path, and the tests read back what arrived there. Errors come in from the test
 * thread, from worker threads that need frames to run, and through engine log lines. After one
 * error a flag holds back the following ones, so a test that wants several reports calls
 * ClearSendFlag between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "net/cipher/Base64.h"
#include "net/device/CrashReport.h"
#include "net/request/HttpRequest2.h"
#include "tests/net/RoadFixture.h"

namespace {

constexpr const char* kReportPath = "/web/common/local_exception.php";

TEST(CrashReportTextTest, CleaningPutsEveryTextOnOneLine) {
  // A backslash is doubled, and CR and LF each become their own '#', so a Windows line end gives
  // two: "at C\r\nend" turns into "at C##end".
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", ""},
      {"plain", "plain"},
      {"at A\\B.cs:10\nat C\r\nend", "at A\\\\B.cs:10#at C##end"},
      {"\\\\", "\\\\\\\\"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(CrashReport::InitSendString(in), out) << in;
}

TEST(CrashReportTextTest, NotesAreNumberedAndJoined) {
  EXPECT_EQ(CrashReport::MakeTyousaMsg({}), "");
  EXPECT_EQ(CrashReport::MakeTyousaMsg({"a", "b"}), "0:a#1:b");
}

class CrashReportTest : public roadtest::RoadTest {
 protected:
  void SetUp() override {
    RoadTest::SetUp();
    Common::set_asset_domain(server.BaseUrl());
    server.loopback().Serve("POST", kReportPath, testsupport::LoopbackResponse("ok"));
    CrashReport::Init();
  }
  void TearDown() override {
    // Shutdown comes before the base class takes its part down. The asset domain is static state
    // that would outlast this test, so it is emptied as well.
    CrashReport::Shutdown();
    Common::set_asset_domain(std::nullopt);
    RoadTest::TearDown();
  }
  std::vector<testsupport::EnvelopeServer::Call> Reports() const {
    return server.Calls(kReportPath);
  }
};

TEST_F(CrashReportTest, ReportCarriesTheFieldsInOrderAndOneGoesOutUntilCleared) {
  HttpRequest2::SetServerVersion("77");
  // Six notes go in but the report carries five: note1, the oldest, is dropped, and the rest are
  // numbered from 0 again, so note2 goes out as "0:note2".
  for (int i = 1; i <= 6; ++i) CrashReport::AddTyousaMsg("note" + std::to_string(i));
  CrashReport::SetSceneNameSource([] { return std::string("league2_select%1"); });
  CrashReport::ReportLocalLogicalError("deck\\load failed", "at A\nat B");
  CrashReport::ReportLocalError("second", "");  // suppressed

  auto reports = Reports();
  ASSERT_EQ(reports.size(), 1u);
  ASSERT_TRUE(reports[0].enveloped);
  std::vector<std::string> keys;
  for (const auto& [key, value] : reports[0].fields) keys.push_back(key);
  // Comparing whole vectors checks the order of the fields as well as their names; a new field has
  // to be added here at its place.
  EXPECT_EQ(keys, (std::vector<std::string>{
                      "bin_ver", "os_type", "platform", "server_version", "user_id", "device_info",
                      "local_date", "exception", "last_access_url", "last_receive_url",
                      "last_receive_response", "scene_name", "stackTrace", "TyousaMsg"}));
  const auto& r = reports[0];
  EXPECT_EQ(r.Field("bin_ver"), "6.1.1");
  EXPECT_EQ(r.Field("os_type"), "2");
  EXPECT_EQ(r.Field("server_version"), "77");
  EXPECT_EQ(r.Field("user_id"), "4711");
  EXPECT_TRUE(r.Field("device_info")->starts_with("desktop"));
  EXPECT_EQ(r.Field("local_date")->size(), 14u);
  EXPECT_EQ(r.Field("exception"), "deck\\\\load failed");
  EXPECT_EQ(r.Field("stackTrace"), "at A#at B");
  EXPECT_EQ(r.Field("scene_name"), "league2_select%1");
  EXPECT_EQ(r.Field("last_receive_response"), "");
  EXPECT_EQ(r.Field("TyousaMsg"), "0:note2#1:note3#2:note4#3:note5#4:note6");

  CrashReport::ClearSendFlag();
  CrashReport::ReportLocalError("third", "");
  reports = Reports();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[1].Field("exception"), "third");
  EXPECT_EQ(reports[1].Field("TyousaMsg"), "");  // the first report took the notes
}

TEST_F(CrashReportTest, WithoutTheServerDomainNothingIsSentAndTheFlagStays) {
  Common::set_web_domain(std::nullopt);
  // This attempt sends nothing yet still sets the flag. That is why "later" is held back too,
  // although the domain is there again, and only ClearSendFlag lets a report through.
  CrashReport::ReportLocalError("early", "");
  Common::set_web_domain(server.BaseUrl());
  CrashReport::ReportLocalError("later", "");
  EXPECT_TRUE(Reports().empty());
  CrashReport::ClearSendFlag();
  CrashReport::ReportLocalError("after clear", "");
  EXPECT_EQ(Reports().size(), 1u);
}

TEST_F(CrashReportTest, LastResponseIsIncludedOnlyWhenTheServerAllowsIt) {
  // No response received yet: empty even with the switch on.
  CrashReport::SetIsSendServerResponse(true);
  CrashReport::ReportLocalError("none yet", "");

  server.Answer(roadtest::kTokenPath, R"({"res_code":0,"token":"t1"})");
  server.Answer("/web/home/get_home.php", R"({"res_code":0})");
  auto request = MakeRequest("web/home/get_home.php");
  request->ConnectionWithRequest();
  // The response must have arrived before the next two reports; otherwise their field would be
  // empty for lack of a response and the switch would not be tested.
  ASSERT_TRUE(StepUntil([&] { return !ends.empty(); }));
  ASSERT_FALSE(HttpRequest2::last_receive_response().empty());

  CrashReport::SetIsSendServerResponse(false);
  CrashReport::ClearSendFlag();
  CrashReport::ReportLocalError("switch off", "");
  CrashReport::SetIsSendServerResponse(true);
  CrashReport::ClearSendFlag();
  CrashReport::ReportLocalError("switch on", "");

  const auto reports = Reports();
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[0].Field("last_receive_response"), "");
  EXPECT_EQ(reports[1].Field("last_receive_response"), "");
  // The response travels as Base64, while the URL next to it is sent as it is.
  EXPECT_EQ(reports[2].Field("last_receive_response"),
            Base64::Encode(HttpRequest2::last_receive_response()));
  EXPECT_EQ(reports[2].Field("last_receive_url"), HttpRequest2::last_receive_url());
}

TEST_F(CrashReportTest, SimultaneousWorkerErrorsSendOneReport) {
  std::thread a([] { CrashReport::ReportLocalError("worker a", "stack a"); });
  std::thread b([] { CrashReport::ReportLocalError("worker b", "stack b"); });
  // The workers read the main thread's values at the next frame.
  ASSERT_TRUE(StepUntil([&] { return !Reports().empty(); }));
  // The joins follow the stepping: a worker waiting for the next frame would never end if this
  // thread blocked in join first.
  a.join();
  b.join();
  // Three more frames give a second report the chance to show up before the count is taken.
  h.Step(3);
  const auto reports = Reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].Field("user_id"), "4711");
}

TEST_F(CrashReportTest, AnExceptionTheFrameCaughtIsReported) {
  // The flag is not cleared between the two lines. If the ordinary one were reported, it would use
  // up the single report and the text compared below would be the wrong one.
  engine::LogError("an ordinary error line");
  engine::LogError("Routine threw: index out of range");
  const auto reports = Reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].Field("exception"), "Routine threw: index out of range");
}

}  // namespace
