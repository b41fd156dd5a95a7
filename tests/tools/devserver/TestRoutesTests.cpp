// The stand-in server's answers to the debug panels' test paths: a queued request opened and
// answered with "res_code" 0, a plain GET with "OK", an envelope that does not open refused,
// and paths outside "/web/test/" left to the other routes.

#include <gtest/gtest.h>
#include <httplib.h>

#include <string>

#include "tests/support/servers/ServerThread.h"
#include "tests/tools/EnvelopeTalk.h"
#include "tools/devserver/routes/TestRoutes.h"

namespace {

TEST(TestRoutes, AnswerQueuedRequestsAndGetsBelowTheTestFolderOnly) {
  const auto [request_password, response_password] = sampletest::ReadPasswords();
  httplib::Server server;
  devserver::InstallTestRoutes(
      devserver::RouteKit(&server, "", request_password, response_password),
      std::make_shared<devserver::ServerClock>());
  testsupport::ServerThread run;
  ASSERT_TRUE(run.Start(server));
  httplib::Client client("127.0.0.1", run.port());
  const std::string envelope = sampletest::Envelope(Dict{{"dbg_param", "1,2"}}, request_password);
  const auto queued =
      client.Post("/web/test/user_param_change.php", httplib::Params{{"req_data", envelope}});
  const auto refused = client.Post("/web/test/user_del.php", httplib::Params{{"req_data", "x"}});
  const auto get = client.Get("/web/test/user_del.php?user_id=4&t=1&k=4");
  const auto outside = client.Get("/web/other/user_del.php");
  const auto climbing = client.Get("/web/test/../secret.php");
  run.Stop();

  ASSERT_TRUE(queued);
  ASSERT_EQ(queued->status, 200) << queued->body;
  Dict answer;
  ASSERT_TRUE(sampletest::OpenTextAnswer(queued->body, response_password, &answer));
  ASSERT_TRUE(answer.Find("res_code"));
  EXPECT_EQ(answer.Find("res_code")->ToText(), "0");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 400);
  ASSERT_TRUE(get);
  EXPECT_EQ(get->body, "OK");
  for (const httplib::Result* other : {&outside, &climbing}) {
    ASSERT_TRUE(*other);
    EXPECT_EQ((*other)->status, 404);
  }
}

}  // namespace
