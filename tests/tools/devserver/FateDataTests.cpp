// The stand-in server's answer to the fate demo tool's test request, read by the tool's own
// reader: the sample world's heroines by their ids, an id that is not digits or not in the
// chara master left out (the tool then stops and names it), and the request over the route.

#include <gtest/gtest.h>
#include <httplib.h>

#include <string>

#include "match/presentation/demo/FateDemoTool.h"
#include "tests/support/TempFolder.h"
#include "tests/support/servers/ServerThread.h"
#include "tests/tools/EnvelopeTalk.h"
#include "tests/tools/SampleClient.h"
#include "tools/devserver/FateData.h"
#include "tools/devserver/Masters.h"

namespace {

// Checks the fate data answer from both ends: a table of id pairs is put to FateData directly,
// then a request goes through the HTTP route in its sealed envelope. SetUp writes a fresh sample
// world into a temp folder, and the master is read from there with the response password. What
// comes back is judged through LeagueGame2::ReadFateCharaData, so an answer whose shape the reader
// cannot follow fails here. The last test points the route at a folder that was not written and
// expects the install to fail.
class FateDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(sampletest::BuildSampleWorld(world, &error)) << error;
  }

  // Members are initialised in the order they stand: world needs folder, and the two references
  // bind to passwords, so each must stay below what it uses.
  testsupport::TempFolder folder;
  std::string world = folder / "world";
  const sampletest::Passwords passwords = sampletest::ReadPasswords();
  const std::string& request_password = passwords.request;
  const std::string& response_password = passwords.response;
};

TEST_F(FateDataTest, AnswersTheSampleHeroinesAndLeavesOutIdsItCannotAnswer) {
  std::string error;
  auto master = devserver::ReadServedMaster(world, devserver::FateData::CHARA_MASTER,
                                            response_password, &error);
  ASSERT_TRUE(master) << error;
  const auto fate = std::make_unique<devserver::FateData>(std::move(*master));
  struct Case {
    const char* ids;
    const char* id1;
    const char* id2;
    const char* missing;  // the id the tool names, or null when both read
  };
  const Case cases[] = {
      {"3001,3002", "3001", "3002", nullptr},
      {"3003,3003", "3003", "3003", nullptr},    // the same heroine on both sides
      {"3001,9999", "3001", "9999", "9999"},     // not in the master
      {"abc,3002", "abc", "3002", "abc"},        // not digits
      {"3001,03002", "3001", "03002", "03002"},  // the master's own id text only
      {"3001,+3002", "3001", "+3002", "+3002"},
      {"3001", "3001", "3002", "3002"},  // one id sent
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ids);
    const Dict answer = fate->Answer(Dict{{"chara_id_ary", c.ids}});
    // A left-out id is no error of the request: the code stays 0 and the data block is there. Only
    // the reader, asked for that id, fails.
    EXPECT_EQ(answer["res_code"].ToText(), "0");
    ASSERT_TRUE(answer["game_comment_data"].IsDict());
    std::string why;
    const auto charas = LeagueGame2::ReadFateCharaData(answer, c.id1, c.id2, &why);
    if (c.missing != nullptr) {
      EXPECT_FALSE(charas);
      // The id is looked for as it was sent, so for "3001,03002" the text must hold "chara id
      // 03002", zero included.
      EXPECT_NE(why.find(std::string("chara id ") + c.missing), std::string::npos) << why;
      continue;
    }
    ASSERT_TRUE(charas) << why;
    // std::stoi throws on a text like "abc", but the rows with a missing id have already gone on
    // to the next case.
    EXPECT_EQ((*charas)[0].chara_id, std::stoi(c.id1));
    EXPECT_EQ((*charas)[1].chara_id, std::stoi(c.id2));
  }
  const Dict answer = fate->Answer(Dict{{"chara_id_ary", "3001,3002"}});
  std::string why;
  const auto charas = LeagueGame2::ReadFateCharaData(answer, "3001", "3002", &why);
  ASSERT_TRUE(charas) << why;
  EXPECT_EQ((*charas)[0].name, "Aoi");
  EXPECT_EQ((*charas)[0].shoot, 320);
  EXPECT_EQ((*charas)[0].rarity, devserver::FateData::RARITY);
  EXPECT_EQ((*charas)[1].name, "Beni");
  EXPECT_EQ((*charas)[1].stamina, 950);
}

TEST_F(FateDataTest, TheRouteOpensTheEnvelopeAndRefusesOneThatDoesNotOpen) {
  httplib::Server server;
  std::string error;
  devserver::RouteKit kit(&server, world, request_password, response_password);
  kit.error = &error;
  // Installed before the server runs, so the handler is in place for the first request.
  ASSERT_TRUE(devserver::InstallFateDataRoute(kit)) << error;
  testsupport::ServerThread run;
  ASSERT_TRUE(run.Start(server));
  httplib::Client client("127.0.0.1", run.port());
  const std::string envelope =
      sampletest::Envelope(Dict{{"chara_id_ary", "3002,3001"}}, request_password);
  const auto good = client.Post(devserver::FateData::PATH, httplib::Params{{"req_data", envelope}});
  const auto bad = client.Post(devserver::FateData::PATH, httplib::Params{{"req_data", "x"}});
  const auto none = client.Post(devserver::FateData::PATH, httplib::Params{});
  // Stopped before the checks, since a failed ASSERT returns from the test at once; the three
  // results already hold their answers.
  run.Stop();

  ASSERT_TRUE(good);
  ASSERT_EQ(good->status, 200) << good->body;
  Dict answer;
  ASSERT_TRUE(sampletest::OpenTextAnswer(good->body, response_password, &answer));
  std::string why;
  const auto charas = LeagueGame2::ReadFateCharaData(answer, "3002", "3001", &why);
  ASSERT_TRUE(charas) << why;
  // The ids went out as 3002, 3001, so place 0 is Beni here, where the first test had Aoi.
  EXPECT_EQ((*charas)[0].name, "Beni");
  for (const httplib::Result* refused : {&bad, &none}) {
    // A result is false when no response came at all; a refusal has to be a real answer with
    // status 400.
    ASSERT_TRUE(*refused);
    EXPECT_EQ((*refused)->status, 400) << (*refused)->body;
  }
}

TEST_F(FateDataTest, AFolderWithoutTheCharaMasterInstallsNothing) {
  httplib::Server server;
  std::string error;
  devserver::RouteKit kit(&server, folder / "empty", request_password, response_password);
  kit.error = &error;
  EXPECT_FALSE(devserver::InstallFateDataRoute(kit));
  EXPECT_NE(error.find("chara_data_m.dat"), std::string::npos) << error;
}

}  // namespace
