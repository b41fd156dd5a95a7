// The stand-in server's answers to the debug panels' test paths: a queued request opened and
// answered with "res_code" 0, a plain GET with "OK", an envelope that does not open refused,
// and paths outside "/web/test/" left to the other routes.

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

#include "foundation/record/Json.h"
#include "net/cipher/TextUtil.h"
#include "tests/tools/SampleClient.h"
#include "tools/devserver/TestRoutes.h"

namespace {

// Five requests go in turn to a real server on a loopback port, served by a second thread. The
// server is stopped and the thread joined before the first assertion, because a failed ASSERT
// returns at once and destroying a thread that is still joinable ends the whole process.
TEST(TestRoutes, AnswerQueuedRequestsAndGetsBelowTheTestFolderOnly) {
  std::string error;
  const std::string request_password =
      sampledata::ReadKeyPassword(sampletest::KeysPath(), "s1", &error).value();
  const std::string response_password =
      sampledata::ReadKeyPassword(sampletest::KeysPath(), "s2", &error).value();
  httplib::Server server;
  devserver::InstallTestRoutes(server, request_password, response_password);
  server.set_logger([](const httplib::Request&, const httplib::Response&) {});
  // The system picks a free port, so no fixed number can clash. Binding comes before the thread
  // starts because the client needs the port.
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread listener([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  httplib::Client client("127.0.0.1", port);
  const std::string envelope =
      TextUtil::EncryptText(Json::Write(Value(Dict{{"dbg_param", "1,2"}})), request_password)
          .value();
  const auto queued =
      client.Post("/web/test/user_param_change.php", httplib::Params{{"req_data", envelope}});
  // A bare "x" is no envelope, so this request must end in status 400.
  const auto refused = client.Post("/web/test/user_del.php", httplib::Params{{"req_data", "x"}});
  const auto get = client.Get("/web/test/user_del.php?user_id=4&t=1&k=4");
  const auto outside = client.Get("/web/other/user_del.php");
  // This path begins with the test folder but resolves to a file above it, so 404 is expected.
  const auto climbing = client.Get("/web/test/../secret.php");
  server.stop();
  listener.join();

  ASSERT_TRUE(queued);
  ASSERT_EQ(queued->status, 200) << queued->body;
  ASSERT_TRUE(queued->body.starts_with("TEXT"));
  int failure = 0;
  // The four characters of "TEXT" are cut off before decrypting. Requests are sealed with the "s1"
  // password, answers with the "s2" one.
  const auto value =
      Json::Parse(TextUtil::DecryptText(queued->body.substr(4), response_password, failure));
  ASSERT_EQ(failure, 0);
  ASSERT_TRUE(value && value->IsDict());
  EXPECT_EQ(value->TryGetDict()->Find("res_code")->ToText(), "0");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 400);
  ASSERT_TRUE(get);
  EXPECT_EQ(get->body, "OK");
  // The list holds pointers because a Result cannot be copied. Each is checked for an answer
  // before its status is read.
  for (const httplib::Result* other : {&outside, &climbing}) {
    ASSERT_TRUE(*other);
    EXPECT_EQ((*other)->status, 404);
  }
}

}  // namespace
