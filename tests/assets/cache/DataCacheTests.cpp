#include <gtest/gtest.h>

#include <any>
#include <string>

#include "assets/cache/DataCache.h"
#include "foundation/time/TimeManager.h"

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
