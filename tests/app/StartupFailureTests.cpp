// The program itself stops before showing anything when it cannot work: an unreadable key
// resource or a bad key pair setting gives a failing exit status and a message naming the
// file or setting. A good start still runs.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "net/cipher/Base64.h"
#include "net/cipher/SecretKeysCrypt.h"
#include "net/cipher/SecretKeysReader.h"
#include "net/codec/NrbfKeyList.h"
#include "tests/support/TempFolder.h"

extern char** environ;

namespace {

struct Outcome {
  int status = -1;     // exit status; -1 when it did not exit normally
  std::string output;  // stdout and stderr together
};

// Runs the program with these arguments and the environment changed as given (an empty value
// removes the variable), and waits for it to end.
Outcome RunProgram(const std::vector<std::string>& args,
                   const std::map<std::string, std::string>& changes) {
  std::vector<std::string> env;
  for (char** entry = environ; *entry; ++entry) {
    const std::string line = *entry;
    if (!changes.contains(line.substr(0, line.find('=')))) env.push_back(line);
  }
  for (const auto& [name, value] : changes) {
    if (!value.empty()) env.push_back(name + "=" + value);
  }
  std::vector<std::string> argv_text = {PITCH_PROGRAM};
  argv_text.insert(argv_text.end(), args.begin(), args.end());
  auto pointers = [](std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (auto& text : texts) out.push_back(text.data());
    out.push_back(nullptr);
    return out;
  };
  std::vector<char*> argv = pointers(argv_text);
  std::vector<char*> envp = pointers(env);

  Outcome outcome;
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return outcome;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_ends[1]);
  if (spawned != 0) {
    close(pipe_ends[0]);
    outcome.output = "cannot start " + argv_text[0];
    return outcome;
  }
  char buffer[4096];
  for (ssize_t n; (n = read(pipe_ends[0], buffer, sizeof buffer)) != 0;) {
    if (n > 0) outcome.output.append(buffer, static_cast<std::size_t>(n));
    if (n < 0 && errno != EINTR) break;
  }
  close(pipe_ends[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
  return outcome;
}

// Runs the program headless for one frame, with a data folder and (when asked) a resources
// folder of its own whose key resource holds the given text (none: no file).
class StartupFailure : public ::testing::Test {
 protected:
  std::string Resources(const std::string* keys_text) {
    const std::string resources = folder / "resources";
    std::filesystem::create_directories(resources + "/Texts");
    if (keys_text) {
      EXPECT_TRUE(engine::Files::WriteFile(resources + "/Texts/keys", *keys_text));
    }
    return resources;
  }
  Outcome Run(const std::map<std::string, std::string>& env) {
    std::map<std::string, std::string> all = {{"SDL_VIDEODRIVER", "dummy"},
                                              {"SDL_AUDIODRIVER", "dummy"},
                                              {"PITCH_KEYS_KEY", ""},
                                              {"PITCH_KEYS_IV", ""}};
    for (const auto& [name, value] : env) all[name] = value;
    return RunProgram({"--headless", "--frames", "1", "--data-dir", folder / "data"}, all);
  }

  testsupport::TempFolder folder;
};

TEST_F(StartupFailure, AnUnreadableKeyResourceStopsTheProgramNamingTheFile) {
  // A list whose size is -1, properly enciphered: only the innermost layer is wrong.
  std::vector<std::uint8_t> list = NrbfKeyList::Write({{"s1", "one"}, {"s2", "two"}});
  const std::vector<std::uint8_t> size = {0x09, 0x03, 0, 0, 0, 0x02, 0, 0, 0};
  const auto at = std::search(list.begin(), list.end(), size.begin(), size.end());
  ASSERT_NE(at, list.end());
  std::fill(at + 5, at + 9, 0xFF);
  const std::string negative_size = *SecretKeysCrypt::EncryptRJ256(Base64::Encode(list));
  const std::string not_base64 = "this is no key resource";

  struct Case {
    const char* what;
    const std::string* keys_text;  // null: no file
    const char* why;
  };
  const Case cases[] = {
      {"negative list size", &negative_size, "negative list size"},
      {"not base64", &not_base64, "outer layer"},
      {"no file", nullptr, "missing"},
  };
  for (const Case& c : cases) {
    const std::string resources = Resources(c.keys_text);
    const Outcome run = Run({{"PITCH_RESOURCES", resources}});
    EXPECT_EQ(run.status, 1) << c.what << "\n" << run.output;
    EXPECT_NE(run.output.find("pitchside: "), std::string::npos) << c.what << "\n" << run.output;
    EXPECT_NE(run.output.find("key resource " + resources + "/Texts/keys"), std::string::npos)
        << c.what << "\n"
        << run.output;
    EXPECT_NE(run.output.find(c.why), std::string::npos) << c.what << "\n" << run.output;
    std::filesystem::remove_all(resources);
  }
}

TEST_F(StartupFailure, ABadKeyPairSettingStopsTheProgramNamingTheSetting) {
  struct Case {
    const char* variable;
    const char* value;
  };
  const Case cases[] = {
      {"PITCH_KEYS_KEY", "tooShortKey"},
      {"PITCH_KEYS_KEY", "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff"},
      {"PITCH_KEYS_IV", "XLsLVVmD-By9UNXrJz4OHZ20r3r9eQT3"},
  };
  for (const Case& c : cases) {
    const Outcome run = Run({{c.variable, c.value}});
    EXPECT_EQ(run.status, 1) << c.variable << "\n" << run.output;
    EXPECT_NE(run.output.find("pitchside: cannot read the key resource "), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find(std::string(c.variable) + " must be 32 ASCII letters and digits"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find(c.value), std::string::npos) << "the value stays secret";
  }
}

TEST_F(StartupFailure, TheShippedResourcesStartNormally) {
  const Outcome run = Run({{"PITCH_RESOURCES", PITCH_RESOURCES_DIR}});
  EXPECT_EQ(run.status, 0) << run.output;
}

}  // namespace
