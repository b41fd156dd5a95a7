// Crash safety of the local files: a child process saves the user file and the purchase journal
// over and over and is killed at random moments; every time, each file must open with a whole
// generation, none older than the last one the child reported saved.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "data/user/UserData.h"
#include "engine/io/Files.h"
#include "foundation/common/Common.h"
#include "foundation/common/CommonJson.h"
#include "foundation/record/Json.h"
#include "foundation/record/NumberText.h"
#include "foundation/time/TimeManager.h"
#include "net/cipher/TextUtil.h"
#include "net/codec/CodecProviders.h"
#include "net/store/PurchaseData.h"
#include "tests/support/Harness.h"
#include "tests/support/TempFolder.h"

extern char** environ;

namespace {

constexpr const char* kDirEnv = "PITCH_CRASH_WRITER_DIR";
constexpr const char* kPipeEnv = "PITCH_CRASH_WRITER_FD";
constexpr const char* kWriterTest = "CrashSafetyWriter.SavesUntilKilled";
constexpr const char* kAccount = "0\t4711\tuuid-1\tsv-1\tiv-1\t0\ttakeover-1\t1\tOwner\tTeam";
constexpr const char* kOpenReceipt = "open";

// The generation a user file holds (its "boot_time"; 0 before the first); none when it does not
// open.
std::optional<int32_t> UserGeneration(const std::string& path) {
  int error = -1;
  const std::string text = TextUtil::LoadTextFile_Cryptography(path, UserData::DES_PASS(), error);
  const std::optional<Dict> data =
      error == TextUtil::ERROR_NONE ? Common::JsonData2DictionaryEx(text) : std::nullopt;
  const Value* boot_time = data ? data->Find("boot_time") : nullptr;
  if (!boot_time || data->Find("user_id")->ToText() != "4711") return std::nullopt;
  if (boot_time->ToText().empty()) return 0;
  return NumberText::ParseInt32(boot_time->ToText());
}

// The generation of the journal's newest receipt ("r<n>"; 0 with none); none when the file
// does not open or has lost its open receipt.
std::optional<int32_t> JournalGeneration(const std::string& path) {
  int error = -1;
  const std::string text = TextUtil::LoadTextFile_Cryptography(path, Common::DES_PASS(), error);
  const std::optional<Value> list =
      error == TextUtil::ERROR_NONE ? Json::Parse(text) : std::nullopt;
  if (!list || !list->IsList() || list->AsList().empty()) return std::nullopt;
  const Value& first = list->AsList().front();
  if (first["receipt"].ToText() != kOpenReceipt || first["flg"].ToText() != "0") {
    return std::nullopt;
  }
  const std::string newest = list->AsList().back()["receipt"].ToText();
  if (newest == kOpenReceipt) return 0;
  return newest.starts_with("r") ? NumberText::ParseInt32(newest.substr(1)) : std::nullopt;
}

// Runs only inside the child that CrashSafety starts: carries on from what the last child left
// and saves generation after generation, reporting each one both files took.
TEST(CrashSafetyWriter, SavesUntilKilled) {
  const char* dir = std::getenv(kDirEnv);
  const char* pipe_fd = std::getenv(kPipeEnv);
  if (!dir || !pipe_fd) GTEST_SKIP() << "runs as the child of the crash-safety test";
  testsupport::Harness harness;
  engine::Files::SetDataDir(dir);
  ASSERT_TRUE(engine::Files::PrepareDataDir());
  InstallCodecProviders();
  TimeManager::SetBaseTime("2024-05-01 10:00:00");
  UserData::ResetToDefaults();
  ASSERT_TRUE(UserData::LoadUserData_fromLoacalDB());
  if (!UserData::IsExistUserData()) {
    ASSERT_TRUE(UserData::SetUserData_fromResponseStr(kAccount));
  }
  GameLib::PurchaseData journal;
  ASSERT_TRUE(journal.Load());
  if (journal.GetAllData().empty()) journal.AddReceipt(kOpenReceipt);

  int32_t generation = NumberText::ParseInt32(UserData::getBootTime()).value_or(0);
  const int fd = std::atoi(pipe_fd);
  for (;;) {
    ++generation;
    ASSERT_TRUE(UserData::setBootTime(std::to_string(generation)));
    const std::string receipt = "r" + std::to_string(generation);
    journal.AddReceipt(receipt);
    journal.SetEndFlag(receipt);
    ASSERT_TRUE(journal.Save());
    ASSERT_EQ(::write(fd, &generation, sizeof generation), static_cast<ssize_t>(sizeof generation));
  }
}

class CrashSafety : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallCodecProviders();
    engine::Files::SetDataDir(data.path());
  }
  void TearDown() override { engine::Files::SetDataDir(""); }

  // Starts the writer on the data folder; its reports come through `report_fd`.
  pid_t StartWriter(int write_fd, const std::string& log_path) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back(std::string(kDirEnv) + "=" + data.path());
    env.push_back(std::string(kPipeEnv) + "=" + std::to_string(write_fd));
    std::vector<char*> envp;
    for (std::string& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string exe = "/proc/self/exe";
    std::string filter = std::string("--gtest_filter=") + kWriterTest;
    char* argv[] = {exe.data(), filter.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    const int err = ::posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(err, 0);
    return err == 0 ? pid : -1;
  }

  testsupport::TempFolder data;
  testsupport::TempFolder logs;
};

TEST_F(CrashSafety, FilesOpenWholeAfterKillsAtRandomMoments) {
  std::mt19937 random(20240501);
  std::uniform_int_distribution<int> delay_us(0, 20000);
  const auto started = std::chrono::steady_clock::now();
  std::vector<pid_t> writers;
  int32_t saved = 0;  // the last generation a writer reported saved
  // A few dozen kills; on a slow machine fewer, but never below a dozen.
  for (int run = 0; run < 36; ++run) {
    if (run >= 12 && std::chrono::steady_clock::now() - started > std::chrono::seconds(60)) break;
    SCOPED_TRACE(testing::Message() << "run " << run);
    int fds[2];
    ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    ASSERT_EQ(::fcntl(fds[1], F_SETFD, 0), 0);  // the writer's end is inherited
    const std::string log_path = logs / ("writer-" + std::to_string(run) + ".txt");
    const pid_t pid = StartWriter(fds[1], log_path);
    ::close(fds[1]);
    ASSERT_GT(pid, 0);
    writers.push_back(pid);

    // Killed only once it is saving: after its first report, then a random while later.
    struct pollfd ready {
      fds[0], POLLIN, 0
    };
    const bool reported = ::poll(&ready, 1, 120000) == 1;
    if (reported) std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    int32_t newest = saved;
    int32_t value = 0;
    int reports = 0;
    while (::read(fds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value)) {
      newest = value;
      ++reports;
    }
    ::close(fds[0]);
    ASSERT_GT(reports, 0) << "the writer stopped before saving:\n"
                          << engine::Files::ReadText(log_path).value_or("(no output)");
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << engine::Files::ReadText(log_path).value_or("(no output)");

    // Written in this order, each whole: user file, its backup, journal, its backup.
    const std::optional<int32_t> generations[] = {
        UserGeneration(UserData::GetFileName()), UserGeneration(UserData::GetFileNameSub()),
        JournalGeneration(GameLib::PurchaseData::GetFileName()),
        JournalGeneration(GameLib::PurchaseData::GetFileNameSub())};
    for (std::size_t i = 0; i < 4; ++i) {
      ASSERT_TRUE(generations[i]) << "file " << i << " does not open";
      EXPECT_GE(*generations[i], newest) << "file " << i << " lost a save";
      EXPECT_LE(*generations[i], newest + 1) << "file " << i;
      if (i > 0) {
        EXPECT_LE(*generations[i], *generations[i - 1]) << "file " << i;
      }
    }
    EXPECT_GT(newest, saved);
    saved = newest;
    for (const std::string& name : engine::Files::ListDir(data.path())) {
      EXPECT_EQ(name.find(".unreadable-"), std::string::npos) << name;
    }
  }

  // What the last kills left is swept; a temporary stays only while its process id belongs to
  // a running process (one that took a dead writer's id).
  engine::Files::RemoveStaleTemps(data.path());
  for (const std::string& name : engine::Files::ListDir(data.path())) {
    const std::size_t mark = name.find(".tmp.");
    if (mark == std::string::npos) continue;
    const std::optional<int32_t> pid =
        NumberText::ParseInt32(name.substr(mark + 5, name.find('.', mark + 5) - mark - 5));
    ASSERT_TRUE(pid) << name;
    EXPECT_TRUE(::kill(*pid, 0) == 0 || errno == EPERM) << name << " was left behind";
  }
}

}  // namespace
