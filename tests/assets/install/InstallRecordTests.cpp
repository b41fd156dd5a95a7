// The install record "fileListNo": what survives a save and load, what a damaged or partial
// record gives, and the counters and flags that pace the install checks.

#include <gtest/gtest.h>

#include <string>

#include "assets/cache/FileCache.h"
#include "assets/install/FileListNoFile.h"
#include "engine/io/Files.h"
#include "foundation/common/Common.h"
#include "foundation/time/DateTime.h"
#include "net/cipher/TextUtil.h"
#include "tests/assets/install/InstallFolderFixture.h"

namespace {

using GameLib::FileCache;
using GameLib::FileListNoFile;

// The record has a shared instance that would outlive a test, so it is dropped on both sides. The
// base class is built first and torn down last, which means both releases happen while the folder
// fixture is in place.
class InstallRecordTest : public InstallFolderTest {
 protected:
  InstallRecordTest() { FileListNoFile::Release(); }
  ~InstallRecordTest() override { FileListNoFile::Release(); }
  // Writes a record past the class's own Save, in the same encrypted form and with the same
  // password, so a test can store JSON that Save would not produce. The ASSERT only leaves this
  // helper: after a failed write the calling test goes on.
  static void StoreRecordJson(const std::string& json) {
    ASSERT_TRUE(TextUtil::SaveTextFile_Cryptography(FileListNoFile::GetFilePath(), json,
                                                    Common::DES_PASS()));
  }
};

TEST_F(InstallRecordTest, SavedRecordReadsBackWhole) {
  {
    // The block ends this record before the next one is made, so whatever is read afterwards can
    // only come from the file.
    FileListNoFile record;
    record.SetFileListNo(42);
    record.SetInstallCtrlNo(7);
    record.SetCheckDateInstallFile(*DateTime::FromParts(2026, 3, 4, 5, 6, 7));
    record.CountBootNum();
    // This leaves a request, not the check itself: it has to survive the save and take effect at
    // the next CountBootNum.
    record.SetFileExistCheckFlag();
    record.SetInstallNotEnd(false);
    record.SetTeamsOfServiceVer(3);
    // BG goes from -1 to 12 and is left as a pending update. ASSETS is flushed after its 5, which
    // makes the previous number 5 as well, so it must read back as up to date.
    record.SetHeaderFileNumber(FileCache::BG, 12);
    record.SetHeaderFileNumber(FileCache::ASSETS, 5);
    record.FlushHeaderFileNumber(FileCache::ASSETS);
    ASSERT_TRUE(record.Save());
  }
  FileListNoFile read;  // reads the stored file
  EXPECT_EQ(read.GetFileListNo(), 42);
  EXPECT_EQ(read.GetInstallCtrlNo(), 7);
  EXPECT_EQ(read.GetCheckDateInstallFile().Ticks(),
            DateTime::FromParts(2026, 3, 4, 5, 6, 7)->Ticks());
  // One count was made before the save; reading the file does not count as a start.
  EXPECT_EQ(read.GetBootNum(), 1);
  EXPECT_FALSE(read.IsInstallNotEnd());
  EXPECT_EQ(read.GetTeamsOfServiceVer(), 3);
  EXPECT_TRUE(read.IsHeaderFileUpdate(FileCache::BG));
  EXPECT_FALSE(read.IsHeaderFileUpdate(FileCache::ASSETS));
  EXPECT_EQ(read.GetHeaderFileType(FileCache::ASSETS)->GetPrevNumber(), 5);
  // The pending existence check was stored and turns into the check flag on the next count.
  EXPECT_FALSE(read.IsCheckInstallFileExist());
  read.CountBootNum();
  EXPECT_TRUE(read.IsCheckInstallFileExist());
  // Reading is not a change.
  EXPECT_FALSE(read.IsForceReinstall());
  EXPECT_FALSE(read.IsUpdateFileList());
}

// The shared instance is used here, since the reset has to deal with both the stored file and the
// record held in memory.
TEST_F(InstallRecordTest, CacheDeletionKeepsOnlyTheTermsVersion) {
  {
    auto record = FileListNoFile::GetInstance();
    record->SetFileListNo(42);
    record->SetInstallCtrlNo(7);
    record->CountBootNum();
    record->SetTeamsOfServiceVer(5);
    record->SetHeaderFileNumber(FileCache::BG, 12);
    ASSERT_TRUE(record->Save());
  }
  ASSERT_TRUE(FileListNoFile::ResetKeepTermsVersion());
  // Had the old instance stayed, the next GetInstance would hand back the 42 and the 7 set above.
  EXPECT_FALSE(FileListNoFile::IsCreated());
  const auto read = FileListNoFile::GetInstance();
  EXPECT_EQ(read->GetTeamsOfServiceVer(), 5);
  EXPECT_EQ(read->GetFileListNo(), -1);
  EXPECT_EQ(read->GetInstallCtrlNo(), 0);
  EXPECT_EQ(read->GetBootNum(), 0);
  // Both numbers are back at -1, and two equal numbers are no update.
  EXPECT_FALSE(read->IsHeaderFileUpdate(FileCache::BG));
  EXPECT_EQ(read->GetHeaderFileType(FileCache::BG)->GetNextNumber(), -1);
}

TEST_F(InstallRecordTest, MissingOrDamagedRecordKeepsDefaults) {
  // The missing case has to go first, because the damaged one leaves a file behind.
  for (const bool damaged : {false, true}) {
    SCOPED_TRACE(damaged ? "damaged" : "missing");
    if (damaged) {
      ASSERT_TRUE(engine::Files::WriteFile(FileListNoFile::GetFilePath(),
                                           std::string_view("not a record")));
    }
    FileListNoFile record;
    EXPECT_FALSE(record.Load());
    EXPECT_EQ(record.GetFileListNo(), -1);
    EXPECT_EQ(record.GetInstallCtrlNo(), 0);
    EXPECT_EQ(record.GetBootNum(), 0);
    // With no usable date the last check counts as made at the earliest possible time.
    EXPECT_EQ(record.GetCheckDateInstallFile().Ticks(), DateTime::MinValue().Ticks());
    // An unknown record against a server number other than 0 counts as a forced reinstall.
    record.SetInstallCtrlNo(3);
    EXPECT_TRUE(record.IsForceReinstall());
  }
}

TEST_F(InstallRecordTest, BadOptionalKeyEndsReadingKeepingWhatCameBefore) {
  // Reading stops at the bad "teamsOfServiceVer", so the values ahead of it hold. The "bgUpdate"
  // after it is valid and would show an update from 1 to 2 if it were reached. In the raw string
  // the backslash and t stay two characters, which JSON then reads as a tab.
  StoreRecordJson(R"({"fileListNo":9,"installCtrlNo":2,"cacheCheckTime":"2026-01-01 00:00:00",)"
                  R"("isInstallNotEnd":0,"teamsOfServiceVer":"x","bgUpdate":"1\t2"})");
  FileListNoFile record;
  EXPECT_EQ(record.GetFileListNo(), 9);
  EXPECT_FALSE(record.IsInstallNotEnd());
  EXPECT_EQ(record.GetTeamsOfServiceVer(), 0);
  EXPECT_FALSE(record.IsHeaderFileUpdate(FileCache::BG));  // never reached
}

TEST_F(InstallRecordTest, AbsentInstallEndMarkReadsAsUnfinished) {
  // Without the mark, an install is taken as not finished rather than as done. The unreadable date
  // falls back to the minimum and does not stop the record from loading.
  StoreRecordJson(R"({"fileListNo":9,"installCtrlNo":2,"cacheCheckTime":"x"})");
  FileListNoFile record;
  EXPECT_TRUE(record.IsInstallNotEnd());
  EXPECT_EQ(record.GetCheckDateInstallFile().Ticks(), DateTime::MinValue().Ticks());
}

TEST(InstallRecordUpdateNumber, SaveTextForms) {
  struct Case {
    const char* text;
    int32_t prev, next;
  };
  // The text is the previous number, a tab and the next number. Either part failing to parse in
  // full spoils both: "3\t3x" gives -1 and -1, not 3 and -1. A written -1 is a valid number, so
  // "-1\t4" is a pending update.
  for (const Case& c : {Case{"9\t12", 9, 12}, Case{"", -1, -1}, Case{"5", -1, -1},
                        Case{"a\t1", -1, -1}, Case{"3\t3x", -1, -1}, Case{"-1\t4", -1, 4}}) {
    SCOPED_TRACE(c.text);
    FileListNoFile::UpdateNumber number;
    number.ReadSaveStr(c.text);
    EXPECT_EQ(number.GetPrevNumber(), c.prev);
    EXPECT_EQ(number.GetNextNumber(), c.next);
    EXPECT_EQ(number.IsUpdate(), c.prev != c.next);
  }
  FileListNoFile::UpdateNumber number;
  number.ReadSaveStr("9\t12");
  EXPECT_EQ(number.GetSaveStr(), "9\t12");
  // Flushing takes the next number over as the previous one, so 9 and 12 become 12 and 12.
  number.Flush();
  EXPECT_FALSE(number.IsUpdate());
}

TEST_F(InstallRecordTest, CountersAndChangeFlags) {
  // Made before the loop stores anything, so it holds the defaults that the checks after the loop
  // count on: control number 0 and file-list number -1.
  FileListNoFile record;
  // One list check per start: the check that makes the count a multiple of 3 asks for the
  // existence check.
  for (int boot = 1; boot <= 9; ++boot) {
    // Each round plays one start: the stored count is one below the expected one, so a stored 2
    // becomes 3 and asks for the check, while a stored 3 becomes 4 and does not.
    StoreRecordJson(R"({"fileListNo":1,"installCtrlNo":0,"cacheCheckTime":"","bootNum":)" +
                    std::to_string(boot - 1) + "}");
    FileListNoFile start;
    start.CountBootNum();
    EXPECT_EQ(start.GetBootNum(), boot);
    EXPECT_EQ(start.IsCheckInstallFileExist(), boot % 3 == 0) << boot;
  }
  // Equal to the default 0, so nothing is forced; the 4 after it differs.
  record.SetInstallCtrlNo(0);
  EXPECT_FALSE(record.IsForceReinstall());
  record.SetInstallCtrlNo(4);
  EXPECT_TRUE(record.IsForceReinstall());
  record.SetInstallCtrlNo(0);
  EXPECT_TRUE(record.IsForceReinstall());  // lasts until the record is dropped
  record.SetFileListNo(-1);
  EXPECT_FALSE(record.IsUpdateFileList());
  record.SetFileListNo(8);
  EXPECT_TRUE(record.IsUpdateFileList());
  // Unlike the first record, this one reads what the loop stored last, so its file-list number
  // starts at 1. Forcing the update throws away the 8 just set and goes back to -1, the number of
  // an unknown record.
  FileListNoFile forced;
  forced.SetFileListNo(8);
  forced.SetForceFileUpdate();
  EXPECT_EQ(forced.GetFileListNo(), -1);
  // Not every cache kind has a number in the record: asking for this one's gives null, so callers
  // must test the pointer.
  EXPECT_EQ(forced.GetHeaderFileType(FileCache::CHARA_VOICE), nullptr);
  EXPECT_FALSE(forced.IsHeaderFileUpdate(FileCache::DATA));
}

}  // namespace
