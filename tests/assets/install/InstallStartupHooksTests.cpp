// What the start-up chain asks of the install record and list through its hooks.

#include <gtest/gtest.h>

#include "assets/install/FileListNoFile.h"
#include "assets/install/InstallMgr.h"
#include "assets/install/InstallStartupHooks.h"
#include "tests/assets/install/InstallFolderFixture.h"

namespace {

using GameLib::FileListNoFile;
using GameLib::InstallMgr;

class InstallStartupHooksTest : public InstallFolderTest {
 protected:
  InstallStartupHooksTest() { FileListNoFile::Release(); }
  ~InstallStartupHooksTest() override { FileListNoFile::Release(); }
  GameLib::InstallStartupHooks hooks;
};

TEST_F(InstallStartupHooksTest, ExistenceCheckIsAskedOfTheNextListCheck) {
  hooks.MarkFileExistCheck();
  FileListNoFile::Release();
  const auto next_boot = FileListNoFile::GetInstance();
  next_boot->CountBootNum();  // the first count would not ask by itself
  EXPECT_TRUE(next_boot->IsCheckInstallFileExist());
}

TEST_F(InstallStartupHooksTest, CacheDeletionEmptiesTheListAndKeepsTheTerms) {
  ASSERT_TRUE(InstallMgr::SaveFileList("a,1\n"));
  {
    const auto record = FileListNoFile::GetInstance();
    record->SetTeamsOfServiceVer(4);
    record->SetFileListNo(9);
    ASSERT_TRUE(record->Save());
  }
  hooks.DeleteFileListText();
  hooks.ResetInstallRecordKeepTerms();
  EXPECT_EQ(InstallMgr::ReadLocalInstallFile(), "");
  const auto record = FileListNoFile::GetInstance();
  EXPECT_EQ(record->GetTeamsOfServiceVer(), 4);
  EXPECT_EQ(record->GetFileListNo(), -1);
}

}  // namespace
