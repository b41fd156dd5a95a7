// An install killed in the middle of its download: a child process runs the install against
// the loopback servers and is killed while one file hangs; the next start completes the
// install with every file intact and fetches only what was not recorded as installed.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/assets/install/InstallRunFixture.h"
#include "tests/support/Wait.h"

extern char** environ;

namespace {

using GameLib::InstallMgr;
using installtest::InstallRunTest;

constexpr const char* kDataEnv = "PITCH_INSTALL_CHILD_DATA";
constexpr const char* kServerEnv = "PITCH_INSTALL_CHILD_SERVER";
constexpr const char* kChildTest = "InstallInterruptChild.DISABLED_InstallsUntilKilled";

std::string SelfPath() {
  std::vector<char> buffer(4096);
  const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  return n > 0 ? std::string(buffer.data(), static_cast<size_t>(n)) : std::string();
}

pid_t SpawnChild() {
  const std::string self = SelfPath();
  const std::string filter = std::string("--gtest_filter=") + kChildTest;
  std::vector<char*> argv = {const_cast<char*>(self.c_str()), const_cast<char*>(filter.c_str()),
                             const_cast<char*>("--gtest_also_run_disabled_tests"), nullptr};
  pid_t pid = -1;
  if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
  return pid;
}

// Run only as the child of the test below, on its data folder and servers. No fixture: the
// child is killed, so nothing of its own may need cleaning up.
TEST(InstallInterruptChild, DISABLED_InstallsUntilKilled) {
  const char* data = std::getenv(kDataEnv);
  const char* base = std::getenv(kServerEnv);
  ASSERT_TRUE(data && base);
  engine::Files::SetDataDir(data);
  CommonConfig::SetSecretKeyProvider(installtest::InstallRunTest::Password);
  Common::set_web_domain(std::string(base));
  Common::set_asset_domain(std::string(base));
  Common::SetWebFolder("");
  Common::SetAssetFolder("");
  testsupport::Harness h;
  InstallMgr* install = InstallMgr::GetInstance();
  install->StartInstall();
  h.StepUntilRealtime([install] {
    if (install->IsWaitForConfirm()) install->SetWaitForConfirm(false);
    return install->IsEndInstall();
  });
  ADD_FAILURE() << "the install was to hang until the parent killed it";
}

TEST_F(InstallRunTest, AnInstallKilledDuringADownloadCompletesIntactOnTheNextStart) {
  std::map<std::string, std::string> files;
  for (int i = 0; i < 8; ++i)
    files["db/f" + std::to_string(i) + ".dat"] = "body-" + std::to_string(i);
  ServeFiles(files);
  auto hanging = std::make_shared<std::atomic<bool>>(true);
  testsupport::LoopbackResponse f6;
  f6.handler = [hanging](const testsupport::LoopbackRequest&) {
    testsupport::LoopbackResponse answer("body-6");
    if (hanging->load()) answer.Stall();
    return answer;
  };
  server.loopback().Serve("GET", "/android/db/f6.dat", f6);

  ASSERT_EQ(setenv(kDataEnv, Common::ApplicationPresistentDataPath().c_str(), 1), 0);
  ASSERT_EQ(setenv(kServerEnv, server.BaseUrl().c_str(), 1), 0);
  const pid_t child = SpawnChild();
  ASSERT_GT(child, 0);
  // Killed once some files are recorded and the hanging file holds the pass.
  const bool reached = testsupport::WaitUntil([&] {
    const std::string stored = InstallMgr::ReadLocalInstallFile().value_or("");
    return stored.find("db/f") != std::string::npos && Fetches("db/f6.dat") >= 1 &&
           Fetches("db/f7.dat") >= 1;
  });
  ASSERT_EQ(kill(child, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  unsetenv(kDataEnv);
  unsetenv(kServerEnv);
  ASSERT_TRUE(reached);
  EXPECT_TRUE(WIFSIGNALED(status));

  std::map<std::string, std::string> recorded;
  InstallMgr::PaseAddFileListData(recorded, InstallMgr::ReadLocalInstallFile().value_or(""));
  EXPECT_FALSE(recorded.empty());
  EXPECT_EQ(recorded.count("db/f6.dat"), 0u);
  EXPECT_TRUE(engine::Files::Exists(Common::GetLocalFilePath(InstallMgr::INSTALL_CHECK_FILE_NAME)));

  hanging->store(false);
  ASSERT_TRUE(RunInstall(NewManager()));
  for (const auto& [path, body] : files) EXPECT_EQ(Installed(path), body) << path;
  for (const auto& [path, hash] : recorded) EXPECT_EQ(Fetches(path), 1u) << "recorded: " << path;
  EXPECT_EQ(Fetches("db/f6.dat"), 2u);
  EXPECT_EQ(InstallMgr::ReadLocalInstallFile(), list_text);
  EXPECT_FALSE(
      engine::Files::Exists(Common::GetLocalFilePath(InstallMgr::INSTALL_CHECK_FILE_NAME)));
  // No half-written file is left in the install folder.
  for (const std::string& name : engine::Files::ListDir(Common::GetInstallDirPath() + "db"))
    EXPECT_NE(files.count("db/" + name), 0u) << name;
}

}  // namespace
