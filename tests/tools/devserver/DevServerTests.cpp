// The stand-in server run in-process on 127.0.0.1: canned answers, files, and the refusal of
// paths that would lead out of the data folder.

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tests/support/servers/ServerThread.h"
#include "tools/devserver/DevServer.h"

namespace fs = std::filesystem;

namespace {

// The folders are made first because an ofstream does not create them. Binary mode keeps the line
// ends as given, and the temporary stream closes at the end of the statement, so the file is
// complete when the server reads it.
void Write(const std::string& path, const std::string& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

class DevServer : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string data = tmp / "data";
    // An answer file is a status line, headers, a blank line and the body. Only the first blank
    // line divides them; the second one here belongs to the body.
    Write(data + "/answers/api/login.answer",
          "201\r\nContent-Type: application/json\r\nNXL-COMPRESS: gzip\r\nx-Odd-CASE: "
          "v\r\n\r\n{\"ok\":1}\n\nline after a blank");
    // "OK" is no status number, so this file cannot be read as an answer and its path gives 500.
    Write(data + "/answers/broken.answer", "OK\n\nbody");
    Write(data + "/answers/both.answer", "200\n\nfrom the answer");
    Write(data + "/files/both", "from the file");
    Write(data + "/files/assets/hello.txt", "0123456789");
    Write(data + "/files/info/detail.php", "every notice");
    // A page for one parameter value has "name=value" placed before the extension, or at the end
    // of the name when there is none.
    Write(data + "/files/info/detail.title_id=2.php", "notice 2");
    Write(data + "/files/info/notice.title_id=2", "no extension");
    // What a path escaping the data folder would reach: a leak shows as 200.
    Write(tmp / "outside/secret.txt", "secret");
    // The answers folder is also two levels below the temporary folder, so
    // "/../../outside/secret.txt" with ".answer" added would land here. This covers the answer
    // lookup as the plain file covers the file lookup.
    Write(tmp / "outside/secret.txt.answer", "200\n\nsecret");
    // The links lie inside the files folder and their paths hold no "..", so only a check of where
    // a path really leads can refuse them.
    fs::create_symlink(tmp / "outside/secret.txt", data + "/files/leak.txt");
    fs::create_directory_symlink(tmp / "outside", data + "/files/leakdir");

    devserver::InstallRoutes(server, data);
    // A failed assertion in SetUp keeps the test body from running, so no test uses a client that
    // was never made. The port is read only after the start.
    ASSERT_TRUE(run.Start(server));
    client = std::make_unique<httplib::Client>("127.0.0.1", run.port());
    // The paths below are sent exactly as written, escapes included.
    client->set_url_encode(false);
  }
  // Members are destroyed in reverse order: the client, the running thread, the server it serves,
  // then the folder. Keep this order, so that nothing outlives what it uses.
  testsupport::TempFolder tmp;
  httplib::Server server;
  testsupport::ServerThread run;
  std::unique_ptr<httplib::Client> client;
};

TEST_F(DevServer, AnswerFileIsServedForGetAndPostWithHeaderNamesAsWritten) {
  for (const char* method : {"GET", "POST"}) {
    SCOPED_TRACE(method);
    auto res = std::string(method) == "GET" ? client->Get("/api/login")
                                            : client->Post("/api/login", "a=1", "text/plain");
    ASSERT_TRUE(res) << httplib::to_string(res.error());
    EXPECT_EQ(res->status, 201);
    EXPECT_EQ(res->body, "{\"ok\":1}\n\nline after a blank");
    EXPECT_EQ(res->get_header_value("Content-Type"), "application/json");
    // Looking a header up by name ignores case in httplib, so the names are compared by hand to
    // see that their spelling was kept.
    int exact_names = 0;
    for (const auto& [name, value] : res->headers) {
      if ((name == "NXL-COMPRESS" && value == "gzip") || (name == "x-Odd-CASE" && value == "v")) {
        ++exact_names;
      }
    }
    EXPECT_EQ(exact_names, 2);
  }
}

TEST_F(DevServer, FileIsServedWholeAndByRange) {
  auto whole = client->Get("/assets/hello.txt");
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->status, 200);
  EXPECT_EQ(whole->body, "0123456789");
  EXPECT_EQ(whole->get_header_value("Content-Type"), "text/plain; charset=utf-8");

  // Both ends of a byte range count, so 2-5 is four bytes.
  auto part = client->Get("/assets/hello.txt", {{"Range", "bytes=2-5"}});
  ASSERT_TRUE(part);
  EXPECT_EQ(part->status, 206);
  EXPECT_EQ(part->body, "2345");
}

TEST_F(DevServer, APageAskedWithAParameterIsThePageOfItsValueWhereOneIsHeld) {
  // A parameter with no page of its own, such as platform=2, is passed over, and a value with no
  // page falls back to the plain one. In the fifth case %2F decodes to a slash. The last target
  // has no plain page, so only the parameter's page can answer it.
  const struct {
    const char* target;
    const char* body;
  } cases[] = {
      {"/info/detail.php?title_id=2", "notice 2"},
      {"/info/detail.php?platform=2&title_id=2", "notice 2"},
      {"/info/detail.php?title_id=9", "every notice"},
      {"/info/detail.php", "every notice"},
      // A value that is no plain word never names a file.
      {"/info/detail.php?title_id=2.php%2F..", "every notice"},
      {"/info/notice?title_id=2", "no extension"},
  };
  for (const auto& c : cases) {
    auto res = client->Get(c.target);
    ASSERT_TRUE(res) << c.target;
    EXPECT_EQ(res->status, 200) << c.target;
    EXPECT_EQ(res->body, c.body) << c.target;
  }
}

TEST_F(DevServer, AnswerWinsOverFileOfTheSamePath) {
  auto res = client->Get("/both");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(res->body, "from the answer");
}

// One request and the status it must get. The name becomes part of the test's name, so it has to
// be unique and made of letters, digits or underscores.
struct StatusCase {
  const char* name;
  const char* method;
  const char* path;
  int status;
};

class DevServerStatus : public DevServer, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(DevServerStatus, AnswersWithStatus) {
  const StatusCase& c = GetParam();
  auto res =
      std::string(c.method) == "GET" ? client->Get(c.path) : client->Post(c.path, "", "text/plain");
  ASSERT_TRUE(res) << httplib::to_string(res.error());
  EXPECT_EQ(res->status, c.status) << res->body;
  // The planted files contain this word, and so do some of the asked paths, so a refusal that
  // repeated the path would fail here too.
  EXPECT_EQ(res->body.find("secret"), std::string::npos) << res->body;
}

// 404 means nothing is there, 403 that the path itself is refused. The escaped cases show that the
// check sees the decoded path: %5c is a backslash and %00 a zero byte, and both are refused though
// /assets/hello.txt exists.
INSTANTIATE_TEST_SUITE_P(
    Paths, DevServerStatus,
    ::testing::Values(StatusCase{"Missing", "GET", "/nothing/here", 404},
                      // Files are for GET only.
                      StatusCase{"FileByPost", "POST", "/assets/hello.txt", 404},
                      StatusCase{"BadAnswerFile", "GET", "/broken", 500},
                      StatusCase{"DotDot", "GET", "/../../outside/secret.txt", 403},
                      StatusCase{"DotDotByPost", "POST", "/../../outside/secret.txt", 403},
                      StatusCase{"EscapedDotDot", "GET", "/%2e%2e/%2e%2e/outside/secret.txt", 403},
                      StatusCase{"Backslash", "GET", "/assets%5chello.txt", 403},
                      StatusCase{"NulByte", "GET", "/assets/hello.txt%00.png", 403},
                      StatusCase{"LinkOutside", "GET", "/leak.txt", 403},
                      StatusCase{"LinkedFolderOutside", "GET", "/leakdir/secret.txt", 403}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// Two data folders, as ./scripts/run serves the sample world and the art set.
TEST(DevServerLayers, TheFirstFolderWinsAndListsJoinTheirLinesInFolderOrder) {
  testsupport::TempFolder tmp;
  const std::string world = tmp / "world", art = tmp / "art";
  // Without a line end here, plain joining would run the last entry into the next folder's first
  // one; the expected text has a line break between them.
  Write(world + "/files/android/file_list.txt", "db/a.dat,x,1");  // no line end
  Write(art + "/files/android/file_list.txt", "ssp5/league_ssp,y,2\n");
  Write(art + "/files/android/bg_file_list.txt", "bg_0002.dat,1\n");
  // Both folders hold this file with different bytes, so the body tells which one was served.
  // Unlike the lists, such files are not joined.
  Write(world + "/files/android/bg/bg_0001.dat", "world's");
  Write(art + "/files/android/bg/bg_0001.dat", "art's");
  Write(art + "/files/android/bg/bg_0002.dat", "art only");
  Write(art + "/answers/only/in/art.answer", "200\n\nart answer");
  httplib::Server server;
  // The order of the folders is their rank: world is looked in before art.
  devserver::InstallRoutes(server, std::vector<std::string>{world, art});
  testsupport::ServerThread run;
  ASSERT_TRUE(run.Start(server));
  httplib::Client client("127.0.0.1", run.port());
  struct Case {
    const char* path;
    int status;
    // Null leaves the body unchecked, for the refusals where only the status matters.
    const char* body;
  } cases[] = {
      {"/android/file_list.txt", 200, "db/a.dat,x,1\nssp5/league_ssp,y,2\n"},
      {"/android/bg_file_list.txt", 200, "bg_0002.dat,1\n"},
      {"/android/bg/bg_0001.dat", 200, "world's"},
      {"/android/bg/bg_0002.dat", 200, "art only"},
      {"/only/in/art", 200, "art answer"},
      {"/android/bg/bg_0003.dat", 404, nullptr},
      {"/../art/files/android/bg/bg_0002.dat", 403, nullptr},
  };
  for (const Case& c : cases) {
    auto res = client.Get(c.path);
    ASSERT_TRUE(res) << c.path;
    EXPECT_EQ(res->status, c.status) << c.path;
    if (c.body) {
      EXPECT_EQ(res->body, c.body) << c.path;
    }
  }
  // Serving ends here, while the server object and both folders still exist.
  run.Stop();
}
