// Which notices were read: kept in the enciphered file, at most 30 per tab by priority, and
// anything damaged read as nothing read.
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Files.h"
#include "foundation/common/Common.h"
#include "home/notice/InfoListDataM.h"
#include "home/notice/InformationLocalData.h"
#include "net/cipher/TextUtil.h"
#include "tests/home/HomeFixture.h"

namespace {

class ReadState : public hometest::HomeTest {
 protected:
  // Fills only the three values that make up a read record: id, tab and priority.
  static InfoListDataM Notice(int id, int tab, int priority) {
    InfoListDataM n;
    n._id = id;
    n._tabId = tab;
    n._priority = priority;
    return n;
  }
  // Deciphers the saved file, so a test can compare exactly what was written.
  static std::string Plain() {
    int error = 0;
    return TextUtil::LoadTextFile_Cryptography(InformationLocalData::GetFilePath(),
                                               Common::DES_PASS(), error);
  }
};

TEST_F(ReadState, EachTabKeepsItsThirtyHighestPrioritiesAndANoticeOnce) {
  InformationLocalData read;
  EXPECT_FALSE(read.Load()) << "no file yet";
  // Ids 101 to 131 get priorities 1 to 31 in tab 2, one more than a tab keeps, so exactly one has
  // to go.
  for (int p = 1; p <= 31; ++p) read.AddSaveInfoDataFromInfoListDataM(Notice(100 + p, 2, p));
  read.AddSaveInfoDataFromInfoListDataM(Notice(131, 2, 99));  // already recorded: priority 31
  // Priority 0 would be the first to go if the limit were shared; it stays because tab 1 has a
  // limit of its own.
  read.AddSaveInfoDataFromInfoListDataM(Notice(500, 1, 0));
  ASSERT_TRUE(read.Save());

  // A second object reads the file back, so the checks cover what was saved and not what the first
  // one held in memory.
  InformationLocalData again;
  ASSERT_TRUE(again.Load());
  EXPECT_FALSE(again.IsSaved(Notice(101, 2, 1))) << "the lowest priority of the 31 is dropped";
  EXPECT_TRUE(again.IsSaved(Notice(102, 2, 2)));
  EXPECT_TRUE(again.IsSaved(Notice(131, 2, 31)));
  EXPECT_TRUE(again.IsSaved(Notice(500, 1, 0)));
  const std::string text = again.RecordText();
  // A record is id, tab and priority with a line break between them, so this looks for notice 131
  // with the later priority of 99.
  EXPECT_EQ(text.find("131\n2\n99"), std::string::npos) << "the first record of a notice stays";
  EXPECT_NE(text.find("131\n2\n31"), std::string::npos);
}

TEST_F(ReadState, DamagedOrPartlyUnreadableFilesKeepWhatReads) {
  const std::string path = InformationLocalData::GetFilePath();
  struct Case {
    const char* label;
    std::string plain;  // saved enciphered; empty: a damaged file instead
    bool loads;
    int kept;  // of notices 1, 2, 3 of tab 1
  } cases[] = {
      {"an empty record set", R"({"readIdAryStr": ""})", true, 0},
      {"a record that does not read ends the reading",
       "{\"readIdAryStr\": \"1\\n1\\n5\\tx\\n1\\n5\\t3\\n1\\n5\"}", true, 1},
      {"a damaged file", "", false, 0},
  };
  // In the middle case tabs separate the records. Notice 1 reads, "x" is no id and ends the
  // reading, and notice 3 is lost although it is well formed: one is kept.
  for (const Case& c : cases) {
    if (c.plain.empty()) {
      // Written without the cipher, so loading has to fail and leave nothing read.
      ASSERT_TRUE(engine::Files::WriteFile(path, std::string_view("not the cipher at all")));
    } else {
      ASSERT_TRUE(TextUtil::SaveTextFile_Cryptography(path, c.plain, Common::DES_PASS()));
    }
    InformationLocalData read;
    EXPECT_EQ(read.Load(), c.loads) << c.label;
    int kept = 0;
    // Each saved notice adds one, so `kept` counts how many of the three were read.
    for (int id : {1, 2, 3}) kept += read.IsSaved(Notice(id, 1, 5));
    EXPECT_EQ(kept, c.kept) << c.label;
  }
  InformationLocalData none;
  ASSERT_TRUE(none.Save());
  // Saving with nothing read still writes a record set, an empty one, in the form that the first
  // case loads successfully.
  EXPECT_EQ(Plain(), R"({"readIdAryStr":""})");
}

}  // namespace
