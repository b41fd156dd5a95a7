// The install's list check and download selection, and the bookkeeping of downloads in work:
// what is fetched, what is recorded as installed, and how an interrupted install resumes.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "assets/cache/FileCache.h"
#include "assets/install/InstallMgr.h"
#include "engine/io/Files.h"
#include "foundation/common/Common.h"
#include "tests/assets/install/InstallFolderFixture.h"

namespace {

using GameLib::FileCache;
using GameLib::FileData;
using GameLib::InstallMgr;
using Paths = std::vector<std::string>;

constexpr std::string_view kServerList =
    "bgm/b01,h1,10\n"
    "db/a.dat,h2,20\n"
    "uniform/u01.png,h3,30\n"
    "uniform_light/u01.png,h4,40\n"
    "C#chara/0101/tatie_0101_0100,h5,50\n"
    "EC#chara/0102/x,h6,60\n";

class InstallSelectionTest : public InstallFolderTest {
 protected:
  // The manager as the list check leaves it: server list, installed list, existence and
  // uniform checks done.
  static void Prepare(InstallMgr& mgr, std::string_view installed, bool light_mode = false) {
    std::map<std::string, FileData> server;
    InstallMgr::PaseAddFileData(server, kServerList);
    mgr.SetFileListData(std::move(server));
    std::map<std::string, std::string> old;
    InstallMgr::PaseAddFileListData(old, installed);
    mgr.SetOldFileListData(std::move(old));
    mgr.CheckInstalledFilesExist();
    mgr.CheckDrawFolder(light_mode);
  }
};

TEST_F(InstallSelectionTest, FirstInstallFetchesEverythingButSkippedKinds) {
  InstallMgr mgr;
  Prepare(mgr, "");
  EXPECT_TRUE(mgr.IsDrawLoad());  // no uniform folder yet
  mgr.SelectDownloadFiles(/*is_first_install=*/true, /*light_mode=*/false);
  EXPECT_EQ(mgr.GetDownloadList(),
            (Paths{"C#chara/0101/tatie_0101_0100", "bgm/b01", "db/a.dat", "uniform/u01.png"}));
  EXPECT_EQ(mgr.GetDownloadFileNum(), 4);
  EXPECT_EQ(mgr.GetTotalSize(), 50 + 10 + 20 + 30);
  EXPECT_TRUE(mgr.IsWaitForConfirm());
  // The other draw mode's uniforms count as installed without a fetch; "EC#" never appears.
  EXPECT_EQ(mgr.GetInstallFileText(), "uniform_light/u01.png,h4\n");
}

TEST_F(InstallSelectionTest, UpToDateInstallFetchesNothing) {
  PutInstalled("bgm/b01.ogg");
  PutInstalled("db/a.dat");
  PutInstalled("uniform/u01.png");
  InstallMgr mgr;
  Prepare(mgr, kServerList);
  EXPECT_FALSE(mgr.IsDrawLoad());
  mgr.SelectDownloadFiles(/*is_first_install=*/false, /*light_mode=*/false);
  EXPECT_TRUE(mgr.GetDownloadList().empty());
  EXPECT_EQ(mgr.GetDownloadFileNum(), 0);
  EXPECT_FALSE(mgr.IsWaitForConfirm());
}

TEST_F(InstallSelectionTest, ChangedOrMissingFilesAreFetchedAgain) {
  PutInstalled("bgm/b01.ogg");
  PutInstalled("uniform/u01.png");  // db/a.dat is gone from disk
  InstallMgr mgr;
  Prepare(mgr,
          "bgm/b01,old-hash\n"
          "db/a.dat,h2\n"
          "uniform/u01.png,h3\n");
  EXPECT_EQ(mgr.GetOldFileListData().at("db/a.dat"), "");
  mgr.SelectDownloadFiles(/*is_first_install=*/false, /*light_mode=*/false);
  EXPECT_EQ(mgr.GetDownloadList(), (Paths{"bgm/b01", "db/a.dat"}));
  EXPECT_EQ(mgr.GetTotalSize(), 30);
}

TEST_F(InstallSelectionTest, UniformFolderFollowsTheDrawMode) {
  PutInstalled("uniform/u01.png");
  InstallMgr mgr;
  Prepare(mgr, kServerList, /*light_mode=*/true);
  EXPECT_TRUE(mgr.IsDrawLoad());  // no light folder
  mgr.SelectDownloadFiles(/*is_first_install=*/false, /*light_mode=*/true);
  EXPECT_EQ(mgr.GetDownloadList(), (Paths{"bgm/b01", "db/a.dat", "uniform_light/u01.png"}));

  InstallMgr normal;
  Prepare(normal, "uniform/u01.png,h3\n");
  EXPECT_FALSE(normal.IsDrawLoad());
  PutInstalled("uniform/other.png");
  EXPECT_FALSE(normal.CheckDrawFolder(false));
  std::map<std::string, FileData> with_missing;
  InstallMgr::PaseAddFileData(with_missing, "uniform/u02.png,h,1\n");
  normal.SetFileListData(std::move(with_missing));
  EXPECT_TRUE(normal.CheckDrawFolder(false));
}

TEST_F(InstallSelectionTest, FailedWritesAndFetchesGoRoundAgainUnrecorded) {
  InstallMgr mgr;
  Prepare(mgr, "");
  mgr.SelectDownloadFiles(/*is_first_install=*/false, /*light_mode=*/false);
  ASSERT_EQ(mgr.GetDownloadList(), (Paths{"bgm/b01", "db/a.dat", "uniform/u01.png"}));
  for (int i = 0; i < 3; ++i) mgr.OnDownloadStart();
  EXPECT_EQ(mgr.GetWorkingFileCount(), 3);
  mgr.OnDownloadWritten("bgm/b01", true);
  mgr.OnDownloadWritten("db/a.dat", false);  // the disk refused it
  mgr.OnDownloadFailed("uniform/u01.png");
  EXPECT_EQ(mgr.GetWorkingFileCount(), 0);
  EXPECT_EQ(mgr.GetEndDownLoadFileNum(), 1);
  EXPECT_EQ(mgr.GetLoadErrorFileNum(), 2);
  EXPECT_EQ(mgr.GetInstallFileText(), "uniform_light/u01.png,h4\nbgm/b01,h1\n");
  ASSERT_TRUE(mgr.TakeErrorListForRetry());
  EXPECT_EQ(mgr.GetDownloadList(), (Paths{"db/a.dat", "uniform/u01.png"}));
  EXPECT_EQ(mgr.GetLoadErrorFileNum(), 0);
  mgr.OnDownloadStart();
  mgr.OnDownloadWritten("db/a.dat", true);
  mgr.OnDownloadStart();
  mgr.OnDownloadWritten("uniform/u01.png", true);
  EXPECT_FALSE(mgr.TakeErrorListForRetry());
  EXPECT_TRUE(mgr.GetDownloadList().empty());
}

TEST_F(InstallSelectionTest, InterruptedInstallResumesWithWhatIsLeft) {
  {
    InstallMgr first;
    Prepare(first, "");
    first.SelectDownloadFiles(/*is_first_install=*/false, /*light_mode=*/false);
    first.OnDownloadStart();
    PutInstalled("bgm/b01.ogg");
    first.OnDownloadWritten("bgm/b01", true);
    // The list stored at the last work-limit wait; the process dies afterwards.
    ASSERT_TRUE(InstallMgr::SaveFileList(first.GetInstallFileText()));
  }
  const auto stored = InstallMgr::ReadLocalInstallFile();
  ASSERT_TRUE(stored);
  // A list of path and hash lines never hashes like the server text: the download step runs.
  EXPECT_NE(InstallMgr::create_hash_from_str(*stored),
            InstallMgr::create_hash_from_str(kServerList));
  InstallMgr again;
  Prepare(again, *stored);
  again.SelectDownloadFiles(/*is_first_install=*/false, /*light_mode=*/false);
  EXPECT_EQ(again.GetDownloadList(), (Paths{"db/a.dat", "uniform/u01.png"}));
}

TEST(InstallWriters, KindAndPathByFirstComponent) {
  struct Case {
    const char* path;
    int32_t kind;
    const char* rel;
  };
  for (const Case& c : {Case{"bgm/b01", FileCache::BGM, "bgm/b01.ogg"},
                        Case{"se_v/s1", FileCache::SE, "se_v/s1.ogg"},
                        Case{"ssp/a.dat", FileCache::SSP, "ssp/a.dat"},
                        Case{"db/x.dat", FileCache::DATA, "db/x.dat"}}) {
    SCOPED_TRACE(c.path);
    const auto info = InstallMgr::GetFileWriterOne(c.path);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->_fileType, c.kind);
    EXPECT_EQ(info->_fullPath, Common::GetInstallDirPath() + c.rel);
  }
  Paths list{"a", "b", "a"};
  InstallMgr::RemoveFileList(list, "a");
  EXPECT_EQ(list, Paths{"b"});
}

TEST(InstallState, StartsOnceUntilReset) {
  InstallMgr mgr;
  EXPECT_FALSE(mgr.IsInstallStart());
  mgr.SetErrorUserWait(true);
  mgr.StartInstall();
  EXPECT_EQ(mgr.GetState(), InstallMgr::INSTALL);
  EXPECT_TRUE(mgr.IsInstallFirstStep());
  EXPECT_FALSE(mgr.IsErrorUserWait());
  mgr.onCmpLoad();
  EXPECT_TRUE(mgr.IsEndInstall());
  EXPECT_TRUE(mgr.IsInstallFirstStepEnd() && mgr.IsInstallSecondStepEnd());
  mgr.StartInstall();  // ended: nothing
  EXPECT_TRUE(mgr.IsEndInstall());
  mgr.onLoadReset();
  mgr.StartInstall();
  EXPECT_EQ(mgr.GetState(), InstallMgr::INSTALL);
  mgr.onLoadErrorEnd();
  EXPECT_TRUE(mgr.IsInstallError());
  EXPECT_EQ(mgr.GetState(), InstallMgr::NONE);
}

TEST(InstallState, DisabledInstallEndsAtOnce) {
  const bool enable = Common::ENABLE_INSTALL, cache = Common::INSTALL_TYPE_CACHE;
  Common::ENABLE_INSTALL = false;
  Common::INSTALL_TYPE_CACHE = false;
  InstallMgr mgr;
  mgr.StartInstall();
  Common::ENABLE_INSTALL = enable;
  Common::INSTALL_TYPE_CACHE = cache;
  EXPECT_TRUE(mgr.IsEndInstall());
  EXPECT_TRUE(mgr.IsInstallFirstStepEnd() && mgr.IsInstallSecondStepEnd());
}

}  // namespace
