#pragma once

// A data folder of its own for install tests, with the local-file password set, and a way to
// put a file into the install folder.

#include <gtest/gtest.h>

#include <string>

#include "engine/io/Files.h"
#include "foundation/common/Common.h"
#include "tests/support/TempFolder.h"

class InstallFolderTest : public ::testing::Test {
 public:
  static std::string Password(std::string_view) { return "pass-0123"; }

 protected:
  InstallFolderTest() {
    engine::Files::SetDataDir(dir / "data");
    EXPECT_TRUE(engine::Files::MakeDirs(dir / "data"));
    CommonConfig::SetSecretKeyProvider(Password);
  }
  ~InstallFolderTest() override {
    CommonConfig::SetSecretKeyProvider(nullptr);
    engine::Files::SetDataDir("");
  }
  static void PutInstalled(const std::string& rel) {
    const std::string path = Common::GetLocalInstallFilePath(rel);
    ASSERT_TRUE(engine::Files::MakeDirs(path.substr(0, path.find_last_of('/'))));
    ASSERT_TRUE(engine::Files::WriteFile(path, std::string_view("x")));
  }
  testsupport::TempFolder dir;
};
