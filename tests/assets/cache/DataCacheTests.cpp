#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "assets/cache/DataCache.h"
#include "engine/draw/pictures/Texture.h"
#include "foundation/time/TimeManager.h"
#include "tests/support/pictures/PngBytes.h"

namespace {

class DataCacheTest : public ::testing::Test {
 protected:
  ~DataCacheTest() override { DataCache::FreeInstance(); }
  DataCache& cache = *DataCache::GetInstance();
};

int Value(DataCache& cache, const std::string& key) {
  auto got = cache.getData(key);
  return got ? std::any_cast<int>(*got) : -1;
}

TEST_F(DataCacheTest, DropsTheLeastRecentlyUsedPastItsLimit) {
  for (int i = 0; i < DataCache::MAX_NUM; ++i) cache.addData("u" + std::to_string(i), i);
  EXPECT_EQ(Value(cache, "u0"), 0);  // now the most recent
  cache.addData("u100", 100);
  EXPECT_EQ(cache.Count(), DataCache::MAX_NUM);
  EXPECT_EQ(Value(cache, "u1"), -1);  // the least recently used went
  EXPECT_EQ(Value(cache, "u0"), 0);
  EXPECT_EQ(Value(cache, "u100"), 100);
}

// Pictures count by their decoded pixels, so a few huge banners cannot take the memory that a
// hundred small ones would never need.
TEST_F(DataCacheTest, KeepsToItsByteBudgetDroppingTheLeastRecentlyUsed) {
  const auto texture =
      engine::Texture::LoadFromMemory(testsupport::PngBytes(10, 20), "a small picture");
  ASSERT_TRUE(texture);
  EXPECT_EQ(DataCache::SizeOf(texture), 10u * 20u * 4u);
  EXPECT_EQ(DataCache::SizeOf(std::string("abc")), 3u);
  EXPECT_EQ(DataCache::SizeOf(std::vector<std::uint8_t>{1, 2}), 2u);
  EXPECT_EQ(DataCache::SizeOf(7), 0u);

  const std::size_t half = DataCache::MAX_BYTES / 2;
  cache.addData("a", std::string(half, 'a'));
  cache.addData("b", std::string(half, 'b'));
  cache.addData("pic", texture);
  EXPECT_EQ(cache.Count(), 2);  // "a" made room for the picture
  EXPECT_FALSE(cache.getData("a"));
  EXPECT_TRUE(cache.getData("b"));  // now more recent than the picture
  cache.addData("c", std::string(half, 'c'));
  EXPECT_TRUE(cache.getData("b"));
  EXPECT_FALSE(cache.getData("pic"));
  EXPECT_TRUE(cache.getData("c"));
  EXPECT_EQ(cache.Bytes(), 2 * half);

  // Larger than the whole budget: not kept, and nothing held is dropped for it.
  cache.addData("huge", std::string(DataCache::MAX_BYTES + 1, 'h'));
  EXPECT_FALSE(cache.getData("huge"));
  EXPECT_EQ(cache.Count(), 2);
  // A held key given a larger object keeps it; the others make room.
  cache.setData("c", std::string(DataCache::MAX_BYTES, 'C'));
  EXPECT_EQ(cache.Count(), 1);
  EXPECT_EQ(cache.Bytes(), DataCache::MAX_BYTES);
  cache.removeCache();
  EXPECT_EQ(cache.Bytes(), 0u);
}

TEST_F(DataCacheTest, AddKeepsTheHeldObjectSetReplacesIt) {
  cache.addData("a", 1);
  cache.addData("a", 2);
  EXPECT_EQ(Value(cache, "a"), 1);
  cache.setData("a", 3);
  cache.setData("unknown", 4);
  EXPECT_EQ(Value(cache, "a"), 3);
  EXPECT_EQ(Value(cache, "unknown"), -1);
  cache.removeCache("a");
  EXPECT_EQ(cache.Count(), 0);
  cache.addData("b", 5);
  cache.removeCache();
  EXPECT_EQ(Value(cache, "b"), -1);
}

TEST_F(DataCacheTest, EmptiedWhenTheClockEntersANewHour) {
  TimeManager::SetBaseTime("2026-03-04 10:30:00");
  cache.SetCacheTimeStamp();
  cache.addData("a", 1);
  TimeManager::SetBaseTime("2026-03-04 10:31:00");
  EXPECT_FALSE(cache.clearExpiredCache());
  EXPECT_EQ(Value(cache, "a"), 1);
  TimeManager::SetBaseTime("2026-03-04 11:30:00");
  EXPECT_TRUE(cache.clearExpiredCache());
  EXPECT_EQ(cache.Count(), 0);
  EXPECT_FALSE(cache.clearExpiredCache());
}

}  // namespace
