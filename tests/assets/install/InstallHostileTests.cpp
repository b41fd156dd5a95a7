// The install against a hostile asset server: list lines whose path climbs out of the install
// folder are refused and never fetched or written, and a body that is not the listed file (cut
// short, or another MD5 digest) is never recorded as installed.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/install/InstallMgr.h"
#include "engine/io/Files.h"
#include "foundation/common/Common.h"
#include "tests/assets/install/InstallRunFixture.h"

namespace {

using GameLib::FileData;
using GameLib::InstallMgr;
using installtest::InstallRunTest;

// The kind labels the case in failure messages, and the path is written as a list line would hold
// it, "C#" included.
struct Climbing {
  const char* kind;
  std::string path;
};

// Each would land beside or above the data folder (the fixture's folder holds only "data").
std::vector<Climbing> ClimbingNames(const std::string& fixture_folder) {
  // The forms differ but aim at the same kind of place: "db/../../../x.dat" goes one folder down
  // and three up, which is the same as "../../x.dat". The absolute path can only be built at run
  // time, hence the parameter.
  return {
      {"plain", "../../x.dat"},
      {"nested", "db/../../../x.dat"},
      {"sound pack", "bgm/../../../pack"},
      {"heroine cache", "C#../../../y.dat"},
      {"absolute", fixture_folder + "/abs.dat"},
      {"backslash", "db\\..\\..\\..\\z.dat"},
  };
}

// One good line among the bad ones shows that a refusal drops just its own line: the install still
// runs to its end and fetches the good file.
TEST_F(InstallRunTest, ListLinesThatClimbOutAreRefusedNeverFetchedAndNeverWritten) {
  const auto climbing = ClimbingNames(dir.path());
  // The size must be the length of the served body, five bytes for "alpha", or the file would be
  // rejected.
  list_text = "db/a.dat,alpha,5\n";
  for (const auto& c : climbing) list_text += c.path + ",evil,4\n";
  server.loopback().Serve("GET", installtest::kListPath, testsupport::LoopbackResponse(list_text));
  server.loopback().Serve("GET", "/android/db/a.dat", testsupport::LoopbackResponse("alpha"));

  InstallMgr* install = InstallMgr::GetInstance();
  ASSERT_TRUE(RunInstall(install));
  EXPECT_EQ(install->GetDownloadFileNum(), 1) << "only the plain line is fetched";
  EXPECT_EQ(Installed("db/a.dat"), "alpha");
  for (const auto& request : server.loopback().Requests()) {
    EXPECT_TRUE(request.path == installtest::kListPath || request.path == "/android/db/a.dat" ||
                request.path == installtest::kInfoPath)
        << "fetched " << request.path;
  }
  // Comparing the whole listing catches a stray file under whatever name it was written.
  EXPECT_EQ(engine::Files::ListDir(dir.path()), std::vector<std::string>{"data"})
      << "nothing was written beside the data folder";
  const std::vector<std::string> errors = h.errors();
  for (const auto& c : climbing) {
    SCOPED_TRACE(c.kind);
    // The message quotes the name without its "C#" mark, so those two characters are cut off
    // before comparing.
    const std::string refusal = "InstallMgr: file list: refused the name \"" +
                                c.path.substr(c.path.starts_with("C#") ? 2 : 0) + "\"";
    EXPECT_TRUE(std::any_of(
        errors.begin(), errors.end(),
        [&](const std::string& line) { return line.find(refusal) != std::string::npos; }))
        << "no line " << refusal;
  }

  // The next start neither counts the refused lines missing nor fetches anything again.
  server.loopback().ClearRequests();
  // If refused lines counted as missing files, each start would find the install incomplete again.
  // Clearing the requests first makes the fetch count below that of this run alone.
  InstallMgr* again = NewManager();
  ASSERT_TRUE(RunInstall(again));
  EXPECT_EQ(again->GetDownloadFileNum(), 0);
  EXPECT_EQ(Fetches("db/a.dat"), 0u);
}

// The same names go to the three places that take a path: the parser of the server's list (path,
// hash, size), the parser of the installed list (path, hash) and the choice of the write target.
// Each refuses them by itself, so a name that got past one is still stopped by another.
TEST_F(InstallRunTest, ClimbingNamesAreRefusedByTheListsAndByTheWriteTarget) {
  std::string server_list = "db/a.dat,h,1\n";
  std::string installed_list = "db/a.dat,h\n";
  for (const auto& c : ClimbingNames(dir.path())) {
    server_list += c.path + ",h,1\n";
    installed_list += c.path + ",h\n";
    SCOPED_TRACE(c.kind);
    // The write target takes the name with the "C#" already removed, while the lists get it as it
    // stands.
    const std::string target = c.path.starts_with("C#") ? c.path.substr(2) : c.path;
    EXPECT_FALSE(InstallMgr::GetFileWriterOne(target).has_value());
  }
  std::map<std::string, FileData> listed;
  InstallMgr::PaseAddFileData(listed, server_list);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed.begin()->first, "db/a.dat");
  std::map<std::string, std::string> installed;
  InstallMgr::PaseAddFileListData(installed, installed_list);
  EXPECT_EQ(installed, (std::map<std::string, std::string>{{"db/a.dat", "h"}}));
}

// A wrong body is fetched a second time within the same pass. If that one is right, the install
// ends as usual. If not, the panel appears, nothing is installed or recorded, and a retry starts a
// further pass.
TEST_F(InstallRunTest, ABodyThatIsNotTheListedFileIsFetchedOnceMoreAndNeverRecorded) {
  const std::string md5_alpha = InstallMgr::create_hash_from_str("alpha");
  struct Case {
    const char* what;
    std::string hash;
    // "alp" has three bytes instead of the listed five, so its length gives it away even though
    // "plain-hash" is no digest. "alphX" has the right length, so only the MD5 can tell it from
    // "alpha".
    std::vector<std::string> bodies;  // one per fetch, the last one repeated
    bool panel;                       // the second body is wrong too
  };
  const Case cases[] = {
      {"cut short, then whole", "plain-hash", {"alp", "alpha"}, false},
      {"another digest, then the listed one", md5_alpha, {"alphX", "alpha"}, false},
      {"cut short twice", "plain-hash", {"alp"}, true},
      {"another digest twice", md5_alpha, {"alphX"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both the files and the record must go, or the "alpha" installed by the case before would
    // count as present.
    ASSERT_TRUE(engine::Files::DeleteRecursive(Common::GetInstallDirPath()));
    ASSERT_TRUE(engine::Files::DeleteFile(Common::GetLocalFilePath(InstallMgr::INSTALL_FILE_NAME)));
    list_text = "db/a.dat," + c.hash + ",5\n";
    server.loopback().Serve("GET", installtest::kListPath,
                            testsupport::LoopbackResponse(list_text));
    // Shared because the handler stays with the server beyond this pass of the loop, and atomic
    // because it may be called on another thread than the one reading the count.
    auto served = std::make_shared<std::atomic<std::size_t>>(0);
    testsupport::LoopbackResponse body;
    body.handler = [served, bodies = c.bodies](const testsupport::LoopbackRequest&) {
      const std::size_t n = (*served)++;
      // The index stops at the last body: with {"alp", "alpha"} fetch 0 gets "alp" and later ones
      // "alpha", while a single body is repeated for as long as it is asked for.
      return testsupport::LoopbackResponse(bodies[std::min(n, bodies.size() - 1)]);
    };
    server.loopback().Serve("GET", "/android/db/a.dat", body);
    InstallMgr* install = NewManager();
    if (!c.panel) {
      ASSERT_TRUE(RunInstall(install));
      EXPECT_EQ(*served, 2u);
      EXPECT_EQ(Installed("db/a.dat"), "alpha");
      continue;
    }
    ASSERT_TRUE(RunUntilPanel(install));
    EXPECT_EQ(*served, 2u) << "fetched once more, then left to the next pass";
    EXPECT_EQ(Installed("db/a.dat"), "<missing>");
    // After the deletion above there may be no record file at all, which counts as an empty one.
    EXPECT_EQ(InstallMgr::ReadLocalInstallFile().value_or("").find("db/a.dat"), std::string::npos)
        << "a wrong body is not recorded as installed";
    // Replaces the handler before the retry, so the next pass gets the right body and can end.
    server.loopback().Serve("GET", "/android/db/a.dat", testsupport::LoopbackResponse("alpha"));
    PressRetry();
    ASSERT_TRUE(h.StepUntilRealtime([&] { return install->IsEndInstall(); }));
    EXPECT_EQ(Installed("db/a.dat"), "alpha");
  }
}

}  // namespace
