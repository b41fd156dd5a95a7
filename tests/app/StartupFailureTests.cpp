// The program itself stops before showing anything when it cannot work: an unreadable key
// resource or a bad key pair setting gives a failing exit status and a message naming the
// file or setting. A good start still runs.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "net/cipher/Base64.h"
#include "net/cipher/SecretKeysCrypt.h"
#include "net/cipher/SecretKeysReader.h"
#include "net/codec/NrbfKeyList.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

using Outcome = testsupport::ProgramOutcome;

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
    return testsupport::RunProgram(
        PITCH_PROGRAM, {"--headless", "--frames", "1", "--data-dir", folder / "data"}, all);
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
