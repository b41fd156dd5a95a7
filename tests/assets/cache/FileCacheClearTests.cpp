/*
 * Checks which cached files survive when a category's file list is replaced. FileCache::ClearCache
 * stores the list it is given and compares it with the one stored by the call before, so each test
 * calls it twice: first to set the baseline, then to cause removals. The files are put in place
 * beforehand under a data folder inside a temporary one.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "assets/cache/FileCache.h"
#include "engine/io/Files.h"
#include "foundation/common/CommonConfig.h"
#include "tests/support/TempFolder.h"

namespace {

using GameLib::FileCache;

class FileCacheClearTest : public ::testing::Test {
 protected:
  // The data folder and the key provider are process-wide settings, so the destructor resets both.
  // The provider gives the same key whatever name it is asked for.
  FileCacheClearTest() {
    engine::Files::SetDataDir(dir / "data");
    CommonConfig::SetSecretKeyProvider([](std::string_view) { return std::string("pass-0123"); });
  }
  ~FileCacheClearTest() override {
    CommonConfig::SetSecretKeyProvider(nullptr);
    engine::Files::SetDataDir("");
  }
  static std::string Cache(const std::string& rel) {
    return CommonConfig::GetDataCacheDirPath() + rel;
  }
  // Makes the parent folder first, taken as everything before the last slash.
  static void Put(const std::string& path) {
    ASSERT_TRUE(engine::Files::MakeDirs(path.substr(0, path.find_last_of('/'))));
    ASSERT_TRUE(engine::Files::WriteFile(path, std::string_view("x")));
  }
  testsupport::TempFolder dir;
};

TEST_F(FileCacheClearTest, ChangedOrDroppedEntriesGoTheRestStay) {
  Put(Cache("bg/bg_0001.dat"));
  Put(Cache("bg/bg_0002.dat"));
  Put(Cache("bg/bg_0003.dat"));
  FileCache::ClearCache(FileCache::BG, "bg_0001.dat,1\nbg_0002.dat,1\nbg_0003.dat,1");
  EXPECT_TRUE(engine::Files::Exists(Cache("bg/bg_0001.dat")));  // nothing stored before
  EXPECT_TRUE(engine::Files::Exists(Cache("bg_file_list")));
  // Against the stored list, bg_0001 keeps number 1 and stays, bg_0002 goes from 1 to 2 and is
  // removed, and bg_0003 is no longer listed and is removed.
  FileCache::ClearCache(FileCache::BG, "bg_0001.dat,1\nbg_0002.dat,2");
  EXPECT_TRUE(engine::Files::Exists(Cache("bg/bg_0001.dat")));
  EXPECT_FALSE(engine::Files::Exists(Cache("bg/bg_0002.dat")));
  EXPECT_FALSE(engine::Files::Exists(Cache("bg/bg_0003.dat")));
}

TEST_F(FileCacheClearTest, HeroineEntriesDropWholeFolders) {
  Put(Cache("chara/0101/a.dat"));
  Put(Cache("chara/0102/b.dat"));
  FileCache::ClearCache(FileCache::CHARA, "0101,1\n0102,1");
  // For this category an entry names a folder: 0101 changes its number and goes with its content,
  // while 0102 is unchanged.
  FileCache::ClearCache(FileCache::CHARA, "0101,2\n0102,1");
  EXPECT_FALSE(engine::Files::Exists(Cache("chara/0101")));
  EXPECT_TRUE(engine::Files::Exists(Cache("chara/0102/b.dat")));
}

TEST_F(FileCacheClearTest, HostileNamesNeverReachOutsideTheCategory) {
  const std::string outside = dir / "outside";
  Put(outside + "/keep.txt");
  Put(Cache("chara/0101/a.dat"));
  // The link sits inside the category but points outside, so a removal that followed it would
  // delete keep.txt.
  ASSERT_EQ(symlink(outside.c_str(), Cache("chara/link").c_str()), 0);
  FileCache::ClearCache(FileCache::CHARA,
                        "../../../outside,1\nlink,1\n/abs,1\n0101/../..,1\n..,1\n0101,1");
  // Dropping every odd name makes each a candidate for removal. Followed literally, ".." and
  // "0101/../.." would lead above the category folder. 0101 keeps its number, so its file must
  // stay.
  FileCache::ClearCache(FileCache::CHARA, "0101,1");
  EXPECT_TRUE(engine::Files::Exists(outside + "/keep.txt"));
  EXPECT_TRUE(engine::Files::Exists(Cache("chara/0101/a.dat")));
  EXPECT_TRUE(engine::Files::Exists(Cache("chara")));
}

}  // namespace
