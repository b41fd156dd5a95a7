#pragma once

// Shared fixture of the story tests: a headless engine on a temp data folder with the UI kit
// in every game manager (its persistent behaviour runs the scenario info reads), and writers
// of the installed story files: the scenario info pack, master tables and enciphered texts.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/game/GameMgr.h"
#include "engine/io/Files.h"
#include "foundation/common/Common.h"
#include "foundation/record/Json.h"
#include "foundation/singleton/Singleton.h"
#include "net/cipher/TextUtil.h"
#include "story/info/AdvInfoDataLoader.h"
#include "story/info/AdvMasterDataHolder.h"
#include "tests/support/Harness.h"
#include "tests/support/JsonRecords.h"
#include "tests/support/TempFolder.h"
#include "ui/GameMgrUIKit.h"

namespace storytest {

// A JSON object as a record (an empty one, failing the test, when it is not one).
inline constexpr auto& Object = testsupport::JsonObject;

inline void PutInt(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

// The packed layout with its " \r\n" names: N, N sizes, the names, the entries.
inline std::string PackBytes(const std::vector<std::pair<std::string, std::string>>& entries) {
  std::string names, sizes, body, out;
  for (const auto& [name, bytes] : entries) {
    names += name + " \r\n";
    PutInt(sizes, static_cast<uint32_t>(bytes.size()));
    body += bytes;
  }
  PutInt(out, static_cast<uint32_t>(entries.size() + 1));
  PutInt(out, static_cast<uint32_t>(names.size()));
  return out + sizes + names + body;
}

inline std::string Protected(const std::string& text) {
  return TextUtil::EncryptText(text, Common::RESPONSE_ENCRYPT_STR()).value_or("");
}

inline void WriteInstalled(const std::string& name, const std::string& bytes) {
  const std::string path = Common::GetLocalInstallFilePath(name);
  ASSERT_TRUE(engine::Files::MakeDirs(path.substr(0, path.rfind('/'))));
  ASSERT_TRUE(engine::Files::WriteFile(path, bytes));
}

class StoryTest : public ::testing::Test {
 protected:
  StoryTest() {
    engine::Files::SetDataDir(data.path());
    Common::SetSecretKeyProvider(
        [](std::string_view entry) { return "story-" + std::string(entry); });
    RegisterUIHooks();
  }
  ~StoryTest() override {
    Scenario2::AdvInfoDataLoader::Release();
    Scenario2::AdvMasterDataHolder::Release();
    GameLib::GameMgr::FreeInstance();
    SingletonDestroyer::RemoveAllInheritancedClass();
    GameLib::GameMgr::SetUIMaker({});
    engine::Files::SetDataDir("");
  }

  testsupport::TempFolder data;
  testsupport::Harness h;
};

}  // namespace storytest
