// The file cache's writer thread: queue order, concurrent callers, sound and voice packs,
// hostile pack names and truncated packs.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "assets/cache/FileCache.h"
#include "assets/load/GameAssetMgr.h"
#include "engine/io/Files.h"
#include "foundation/common/CommonConfig.h"
#include "tests/assets/SoundPackBytes.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Wait.h"

namespace {

using GameLib::FileCache;
using GameLib::GameAssetMgr;

// The bytes are the characters alone, with no terminating zero, so ToBytes("ab") is a pack of
// exactly two bytes.
engine::Bytes ToBytes(const std::string& text) {
  return engine::Bytes(text.begin(), text.end());
}

using assettest::SoundPack;

// A read that gives no value becomes "?", so a missing file fails a comparison even where the
// expected content is empty, as for se_002.ogg.
std::string Text(const std::string& path) {
  return engine::Files::ReadText(path).value_or("?");
}

// Points the engine's data folder at a temporary one, so the cache's paths and its sweep stay
// inside it. The data folder and the cache instance are process-wide, so the destructor has to
// undo both.
class FileCacheTest : public ::testing::Test {
 protected:
  FileCacheTest() { engine::Files::SetDataDir(dir.path()); }
  ~FileCacheTest() override {
    // The cache goes first, while the data folder is still set and the temporary folder still
    // exists: dir is a member and is destroyed after this body. The sweep test also relies on a
    // cache that has not written yet.
    FileCache::ReleaseInstance();
    engine::Files::SetDataDir("");
  }
  // Queues a write and waits for its completion.
  void Save(int32_t type, const std::string& path, engine::Bytes data) {
    // Atomic because the callback sets it on the writer thread while this thread polls it. Waiting
    // for the callback is what lets a test look at the files as soon as Save returns.
    std::atomic<bool> done{false};
    FileCache::GetInstance()->SaveFile(type, path, std::move(data), [&] { done = true; });
    ASSERT_TRUE(testsupport::WaitUntil([&] { return done.load(); }));
  }
  testsupport::TempFolder dir;
};

// Four threads queue 40 writes each while the writer is already working. The file contents then
// show that no write was lost or mixed up with another, and the two writes to one shared path show
// the order.
TEST_F(FileCacheTest, ConcurrentCallersAllGetWrittenInTheirOwnOrder) {
  constexpr int kThreads = 4, kWrites = 40;
  auto cache = FileCache::GetInstance();
  const std::string shared = FileCache::GetFileFullPath(FileCache::BG, "shared.dat");
  std::atomic<int> done{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < kWrites; ++i) {
        // Names run from t0_0.dat to t3_39.dat without a repeat, and each file holds its own name,
        // so data written to the wrong path shows up as a mismatch.
        const std::string name = "t" + std::to_string(t) + "_" + std::to_string(i) + ".dat";
        cache->SaveFile(FileCache::BG, FileCache::GetFileFullPath(FileCache::BG, name),
                        ToBytes(name), [&] { ++done; });
      }
    });
  // Joining first means the 160 writes are queued before the two shared ones, and that no thread
  // still uses the captured locals.
  for (auto& th : threads) th.join();
  // A null callback is accepted and adds nothing to the count, so the total to wait for is 4 * 40
  // + 1 = 161.
  cache->SaveFile(FileCache::BG, shared, ToBytes("first"), nullptr);
  cache->SaveFile(FileCache::BG, shared, ToBytes("second"), [&] { ++done; });
  ASSERT_TRUE(testsupport::WaitUntil([&] { return done.load() == kThreads * kWrites + 1; }));
  for (int t = 0; t < kThreads; ++t)
    for (int i = 0; i < kWrites; ++i) {
      const std::string name = "t" + std::to_string(t) + "_" + std::to_string(i) + ".dat";
      EXPECT_EQ(Text(FileCache::GetFileFullPath(FileCache::BG, name)), name);
    }
  // Both writes came from this thread, one after the other, so the later one must win.
  EXPECT_EQ(Text(shared), "second");
  EXPECT_EQ(cache->PendingCount(), 0u);
}

// A write killed anywhere in the data tree leaves its temporary there (the cache's heroine
// folders, the install's sound and database folders): the writer sweeps them all before its
// first write; a write of a running process stays.
TEST_F(FileCacheTest, LeftOverTemporariesAreSweptFromTheWholeDataTree) {
  // The same left-over name goes into four folders at different depths, so a sweep that looks at
  // the cache alone, or at one level alone, fails with the name of the folder it missed.
  const std::string dead = "a.dat.tmp.2147483646.0123456789abcdef.1";
  const std::string folders[] = {"Cache/chara/0001", "data/se", "data/db", "data/DelaySprite"};
  for (const std::string& folder : folders) {
    ASSERT_TRUE(engine::Files::MakeDirs(dir / folder));
    ASSERT_TRUE(engine::Files::WriteFile(dir / (folder + "/" + dead), std::string_view("x")));
  }
  // AtomicTempName runs in this process, so the name belongs to a running one and has to survive
  // the sweep.
  const std::string live = dir / ("data/se/" + engine::Files::AtomicTempName("b.dat", 1));
  ASSERT_TRUE(engine::Files::WriteFile(live, std::string_view("x")));
  // The sweep is tied to the first write, so some write has to go through before the folders are
  // checked. What it writes does not matter.
  Save(FileCache::BG, FileCache::GetFileFullPath(FileCache::BG, "one.dat"), ToBytes("one"));
  for (const std::string& folder : folders)
    EXPECT_FALSE(engine::Files::Exists(dir / (folder + "/" + dead))) << folder;
  EXPECT_TRUE(engine::Files::Exists(live));
}

TEST_F(FileCacheTest, EmptyWriteOnlyCallsBack) {
  const std::string path = FileCache::GetFileFullPath(FileCache::ITEM, "none.dat");
  // Save returning without a failure already shows that the callback ran. What is left to check is
  // that no empty file was created.
  Save(FileCache::ITEM, path, {});
  EXPECT_FALSE(engine::Files::Exists(path));
}

// The path handed to the cache is the mark. The sounds land in the same folder under their own
// names with ".ogg" added, and a sound of no bytes still becomes a file.
TEST_F(FileCacheTest, SoundPackSplitsAndMarksOnlyWhenWhole) {
  const std::string folder = dir / "Cache/se";
  Save(FileCache::SE, folder + "/se_mark", SoundPack({{"se_001", "abc"}, {"se_002", ""}}));
  EXPECT_EQ(Text(folder + "/se_001.ogg"), "abc");
  EXPECT_EQ(Text(folder + "/se_002.ogg"), "");
  EXPECT_TRUE(engine::Files::Exists(folder + "/se_mark"));

  // A pack with no sounds counts as whole, so its mark is written too.
  Save(FileCache::BGM, folder + "/empty_mark", SoundPack({}));
  EXPECT_TRUE(engine::Files::Exists(folder + "/empty_mark"));
}

TEST_F(FileCacheTest, HostileOrTruncatedPacksWriteNothingOutside) {
  const std::string folder = dir / "Cache/bgm";
  auto truncated = SoundPack({{"a", "12345"}});
  // Two bytes short (erase rather than resize: GCC at -O3 misreads the shrinking resize).
  truncated.erase(truncated.end() - 2, truncated.end());
  struct Case {
    const char* what;
    engine::Bytes pack;
  } cases[] = {
      {"climbs out", SoundPack({{"ok", "1"}, {"../../escaped", "x"}})},
      {"absolute", SoundPack({{"/tmp/escaped", "x"}})},
      {"sub-folder", SoundPack({{"sub/escaped", "x"}})},
      {"truncated", truncated},
      {"short count", ToBytes("ab")},
  };
  for (const auto& c : cases) {
    // The index comes from the address of c within the array, which works because c is a reference
    // and not a copy. It gives mark_0 to mark_4, so no case can find the mark of another.
    const std::string mark = folder + "/mark_" + std::to_string(&c - cases);
    // The callback runs for a refused pack as well, otherwise Save would time out here.
    Save(FileCache::BGM, mark, c.pack);
    EXPECT_FALSE(engine::Files::Exists(mark)) << c.what;
  }
  EXPECT_EQ(Text(folder + "/ok.ogg"), "1");  // good names of a refused pack still land
  // From Cache/bgm, "../../escaped" leads to the data folder itself. The next check covers one
  // level less, and the last one shows that no sub-folder was made for "sub/escaped".
  EXPECT_FALSE(engine::Files::Exists(dir / "escaped.ogg"));
  EXPECT_FALSE(engine::Files::Exists(dir / "Cache/escaped.ogg"));
  EXPECT_FALSE(engine::Files::Exists(folder + "/sub"));
}

// The mark's name picks the folder and the character folder supplies the suffix: sound 0001 under
// chara/0101 with the mark chara_voice1 becomes voice1/0001_0101.ogg.
TEST_F(FileCacheTest, VoicePacksGoToTheFolderTheirKindNames) {
  const std::string chara = dir / "Cache/chara/0101";
  Save(FileCache::CHARA_VOICE, chara + "/chara_voice1", SoundPack({{"0001", "v1"}}));
  EXPECT_EQ(Text(chara + "/voice1/0001_0101.ogg"), "v1");
  EXPECT_TRUE(engine::Files::Exists(chara + "/chara_voice1"));

  // The part after the character id becomes a folder below the kind, so set 02 gives voice3/02.
  Save(FileCache::CHARA_VOICE, chara + "/chara_voice3_0101_02", SoundPack({{"6500", "v3"}}));
  EXPECT_EQ(Text(chara + "/voice3/02/6500_0101.ogg"), "v3");

  // The sets with a user keep the whole set part, as the voice paths read it.
  Save(FileCache::CHARA_VOICE, chara + "/chara_voice4_0101_03_55", SoundPack({{"7001", "v4"}}));
  // The expected path comes from the asset manager rather than from a literal, so the writer and
  // the code that looks voices up cannot drift apart unnoticed.
  EXPECT_EQ(
      Text(dir / ("Cache/" + GameAssetMgr::GetLocalVoice4FilePath(101, 3, 7001, 55)) + ".ogg"),
      "v4");
  Save(FileCache::CHARA_VOICE, chara + "/chara_voice5_0101_123", SoundPack({{"8001", "v5"}}));
  EXPECT_EQ(Text(dir / ("Cache/" + GameAssetMgr::GetLocalVoice5FilePath(101, 8001, 123)) + ".ogg"),
            "v5");

  // An empty set part and a name of no known kind are both refused, and a refused pack leaves no
  // mark.
  Save(FileCache::CHARA_VOICE, chara + "/chara_voice3_0101_", SoundPack({{"1", "x"}}));
  EXPECT_FALSE(engine::Files::Exists(chara + "/chara_voice3_0101_"));
  Save(FileCache::CHARA_VOICE, chara + "/not_a_voice_mark", SoundPack({{"1", "x"}}));
  EXPECT_FALSE(engine::Files::Exists(chara + "/not_a_voice_mark"));
}

// The character id is padded to four digits, 101 becoming 0101. A refused request gives an empty
// string: for a name that climbs out, even just into a neighbouring character's folder, and for
// the BGM type, which gets no path here even with a plain name.
TEST_F(FileCacheTest, CachePathsStayInTheirFolder) {
  EXPECT_EQ(FileCache::GetFileFullPath(FileCache::BG, "bg_0003.dat"),
            CommonConfig::GetDataCacheDirPath() + "bg/bg_0003.dat");
  EXPECT_EQ(FileCache::GetCharaFileFullPath(101, "chara_0101_0102.dat"),
            CommonConfig::GetDataCacheDirPath() + "chara/0101/chara_0101_0102.dat");
  EXPECT_EQ(FileCache::GetFileFullPath(FileCache::BG, "../../x"), "");
  EXPECT_EQ(FileCache::GetFileFullPath(FileCache::BGM, "x"), "");
  EXPECT_EQ(FileCache::GetCharaFileFullPath(101, "../0102/x"), "");
}

}  // namespace
