// The file cache's sound pack writer: the sounds split beside the pack's mark, the mark last;
// a sound named like the mark is refused, so a pack that did not finish never looks complete.

#include <gtest/gtest.h>

#include <string>

#include "assets/cache/FileCacheWriters.h"
#include "engine/io/Files.h"
#include "tests/assets/SoundPackBytes.h"
#include "tests/support/Harness.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(FileCacheSoundPack, SplitsBesideTheMarkAndRefusesASoundNamedLikeTheMark) {
  testsupport::Harness h;
  testsupport::TempFolder dir;
  const std::string mark = dir.path() + "/bgm/bgm_pack.ogg";
  ASSERT_TRUE(engine::Files::MakeDirs(dir.path() + "/bgm"));
  std::string error;

  const auto good = assettest::SoundPack({{"bgm_0001", "AAA"}, {"bgm_0002", "B"}});
  ASSERT_TRUE(GameLib::FileCache::SoundFileWriter().WriteFile(mark, good, error)) << error;
  EXPECT_EQ(engine::Files::ReadText(dir.path() + "/bgm/bgm_0001.ogg").value_or(""), "AAA");
  EXPECT_TRUE(engine::Files::Exists(mark));

  const std::string mark2 = dir.path() + "/bgm/other_pack.ogg";
  const auto clash = assettest::SoundPack({{"other_pack", "not a mark"}, {"bgm_0003", "C"}});
  EXPECT_FALSE(GameLib::FileCache::SoundFileWriter().WriteFile(mark2, clash, error));
  EXPECT_FALSE(engine::Files::Exists(mark2)) << "a pack that failed looks complete";
  EXPECT_FALSE(h.errors().empty());
}

}  // namespace
