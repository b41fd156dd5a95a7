// The install's lists: server and installed list parsing, the stored installed list, the list
// hash, the file that proves an entry installed, and the installed-file index.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "assets/install/InstallMgr.h"
#include "engine/io/Files.h"
#include "foundation/common/Common.h"
#include "tests/assets/install/InstallFolderFixture.h"

namespace {

using GameLib::FileData;
using GameLib::InstallMgr;

using InstallListTest = InstallFolderTest;

TEST(InstallListParse, ServerListLines) {
  std::map<std::string, FileData> files;
  // Three of the eight lines survive. A line needs a path, a hash and a size, so "short,h2" and
  // the blank one go; a fourth field is ignored; a size must be a whole number with nothing after
  // it and not negative, which drops "12k" and "-3".
  InstallMgr::PaseAddFileData(files,
                              "bgm/b01,h1,100\r\n"
                              "short,h2\n"
                              "\n"
                              "db/a.dat,h3,12,extra\n"
                              "bad/size,h4,12k\n"
                              "neg/size,h5,-3\n"
                              "bgm/b01,h6,200\n"  // repeated: the later line holds
                              "big/one,h7,8589934592");
  ASSERT_EQ(files.size(), 3u);
  EXPECT_EQ(files.at("bgm/b01").Hash, "h6");
  EXPECT_EQ(files.at("bgm/b01").Size, 200);
  EXPECT_EQ(files.at("db/a.dat").Hash, "h3");
  // This is 2 to the power 33, which a 32-bit size could not hold.
  EXPECT_EQ(files.at("big/one").Size, 8589934592LL);
}

TEST(InstallListParse, InstalledListLines) {
  std::map<std::string, std::string> files;
  // The installed list needs only path and hash: "b" is dropped for want of a hash, while the 99
  // after "c,2" is passed over. The carriage return does no harm, and the second "a" replaces the
  // first.
  InstallMgr::PaseAddFileListData(files, "a,1\nb\nc,2,99\r\na,3\n");
  EXPECT_EQ(files, (std::map<std::string, std::string>{{"a", "3"}, {"c", "2"}}));
}

TEST(InstallListHash, DigestOfAsciiText) {
  // Empty text gives an empty hash, not the MD5 digest of zero bytes.
  EXPECT_EQ(InstallMgr::create_hash_from_str(""), "");
  EXPECT_EQ(InstallMgr::create_hash_from_str("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // Characters outside ASCII all count as '?', so these collide.
  EXPECT_EQ(InstallMgr::create_hash_from_str("x\xC3\xA9"),
            InstallMgr::create_hash_from_str("x\xC3\xA8"));
  // The whole text is hashed, so adding a size to a line changes the result even where path and
  // hash agree.
  EXPECT_NE(InstallMgr::create_hash_from_str("a,1\n"), InstallMgr::create_hash_from_str("a,1,5\n"));
}

TEST(InstallListNames, InstalledNameByFirstComponent) {
  struct Case {
    const char* path;
    const char* name;
  };
  // Sounds listed without an extension gain ".ogg", those with one keep their name. Voice entries
  // move under the character's id: "v1_0012" gives "chara/0012/", and set 3 carries its second
  // number too, in the file name for "v3_0012_03" and as the folder "03" for "v_0012_03.acb". A
  // path with a middle folder ends in a "voice1" or "voice3" folder and keeps its file name.
  for (const Case& c : {
           Case{"bgm/bgm_title", "bgm/bgm_title.ogg"},
           Case{"se01/click", "se01/click.ogg"},
           Case{"se/pack.acb", "se/pack.acb"},
           Case{"chara_voice1/v1_0012", "chara/0012/chara_voice1"},
           Case{"chara_voice3/v3_0012_03", "chara/0012/chara_voice3_0012_03"},
           Case{"chara_voice1/x/voice_0012.awb", "chara/0012/voice1/voice_0012.awb"},
           Case{"chara_voice3/x/v_0012_03.acb", "chara/0012/voice3/03/v_0012_03.acb"},
           Case{"chara_voice1/abc", "chara_voice1/abc"},  // no id: left as listed
           Case{"chara_voice1/ab", "chara_voice1/ab"},
           Case{"uniform/u01.png", "uniform/u01.png"},
           Case{"top", "top"},
       }) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(InstallMgr::GetInstalledFileName(c.path), c.name);
  }
  // The voice sets 4 and 5 name their marker files through the asset paths.
  EXPECT_NE(InstallMgr::GetInstalledFileName("chara_voice4/v4_0012_03"), "chara_voice4/v4_0012_03");
  EXPECT_NE(InstallMgr::GetInstalledFileName("chara_voice5/v5_0012_03"), "chara_voice5/v5_0012_03");
}

TEST_F(InstallListTest, StoredListRoundTripAndDamage) {
  // A list never stored reads as no value, which differs from the empty text read after the
  // deletion below. GetInstallFileList hides the difference and gives an empty list.
  EXPECT_FALSE(InstallMgr::ReadLocalInstallFile());
  EXPECT_TRUE(InstallMgr::GetInstallFileList().empty());
  ASSERT_TRUE(InstallMgr::SaveFileList("b/x,1\na/y,2,5\nshort\n"));
  // The text comes back exactly as saved, the malformed last line included; it is the path list
  // that leaves "short" out, and it keeps the file's order, "b/x" before "a/y", without sorting.
  EXPECT_EQ(InstallMgr::ReadLocalInstallFile(), "b/x,1\na/y,2,5\nshort\n");
  EXPECT_EQ(InstallMgr::GetInstallFileList(), (std::vector<std::string>{"b/x", "a/y"}));
  ASSERT_TRUE(InstallMgr::DeleteFileListText());
  EXPECT_EQ(InstallMgr::ReadLocalInstallFile(), "");
  // Plain text written past SaveFileList is not in the stored form, so the read refuses it and
  // does not return it as a list.
  ASSERT_TRUE(engine::Files::WriteFile(Common::GetLocalFilePath(InstallMgr::INSTALL_FILE_NAME),
                                       std::string_view("garbage")));
  EXPECT_FALSE(InstallMgr::ReadLocalInstallFile());
}

TEST_F(InstallListTest, InstalledIndexKeysAndUniformCheck) {
  // The test puts only this file in place, yet the bgm, se and db entries are expected in the
  // index as well: being listed is enough for them, while a uniform entry must also exist on disk.
  PutInstalled("uniform/u01.png");
  ASSERT_TRUE(InstallMgr::SaveFileList(
      "bgm/b01.ogg,h1\r\n"
      "se/pack.acb,h2\n"
      "uniform/u01.png,h3\n"
      "uniform/u02.png,h4\n"        // not on disk
      "uniform_light/u01.png,h5\n"  // no such folder
      "uniform/../../escape,h6\n"
      "bgm/b01.ogg,h7\n"  // repeated key: the later line holds, the index goes on
      "db/late.dat,h8\n"));
  InstallMgr mgr;
  EXPECT_TRUE(mgr.IsDownloadFile("bgm/b01"));
  // The keys drop ".ogg", ".png" and ".dat", but the ".acb" entry is asked for with its extension.
  // Both "bgm/b01.ogg" lines lead to one key, which holds the later hash, h7.
  EXPECT_EQ(mgr.GetDownloadFile().at("bgm/b01"), "h7");
  EXPECT_TRUE(mgr.IsDownloadFile("se/pack.acb"));
  EXPECT_TRUE(mgr.IsDownloadFile("uniform/u01"));
  EXPECT_FALSE(mgr.IsDownloadFile("uniform/u02"));
  EXPECT_FALSE(mgr.IsDownloadFile("uniform_light/u01"));
  EXPECT_TRUE(mgr.IsDownloadFile("db/late"));
  // The four are bgm/b01, the se pack, uniform/u01 and db/late. The count also shows that the
  // entry climbing out of the folder with ".." was not taken in.
  EXPECT_EQ(mgr.GetDownloadFile().size(), 4u);
  // Built once for the life of the manager.
  ASSERT_TRUE(InstallMgr::DeleteFileListText());
  EXPECT_TRUE(mgr.IsDownloadFile("db/late"));
  // A new manager builds its own index, now from the emptied list, so the entry is gone.
  InstallMgr fresh;
  EXPECT_FALSE(fresh.IsDownloadFile("db/late"));
}

TEST(InstallListBuild, InstalledLinesAppendInOrder) {
  // Each call adds one "path,hash" line ended by a newline, the two-field form that
  // PaseAddFileListData accepts, so the text can be stored and parsed again on the next start.
  InstallMgr mgr;
  mgr.UpdateFileList("a/b", "h1");
  mgr.UpdateFileList("c", "h2");
  EXPECT_EQ(mgr.GetInstallFileText(), "a/b,h1\nc,h2\n");
}

}  // namespace
