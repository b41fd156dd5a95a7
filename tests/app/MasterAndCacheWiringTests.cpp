// What the start-up wiring connects to the loaded masters and the caches: item pictures by the
// item master's picture id, and the data cache that a newer cache time from the server empties.

#include <gtest/gtest.h>

#include <string>

#include "app/SystemWiring.h"
#include "app/run/AppConfig.h"
#include "assets/cache/DataCache.h"
#include "assets/load/Resource.h"
#include "core/game/GameMgr.h"
#include "data/master/MasterTables.h"
#include "data/user/UserInfo.h"
#include "foundation/time/TimeManager.h"
#include "tests/app/ClientReset.h"
#include "tests/data/item/ItemRows.h"
#include "tests/support/Harness.h"

namespace {

// Drives the start-up wiring from both ends: master rows or a server answer go in, and the
// resource paths or the data cache show the effect. The wiring is installed after the harness
// exists, and the loaded tables, the picture lookup and the client are released while it is still
// alive. The state touched here is reached through process-wide instances, so a test that left it
// filled would change the next one's starting point.
class MasterAndCacheWiring : public ::testing::Test {
 protected:
  void SetUp() override { app::InstallSystemWiring(app::AppConfig{}); }
  void TearDown() override {
    GameLib::MasterTables::Instance().Clear();
    Resource::SetItemImageLookup(nullptr);
    apptest::ReleaseClient(h);
  }

  testsupport::Harness h;
};

TEST_F(MasterAndCacheWiring, ItemPicturesGoByTheItemMastersPictureId) {
  // Without a row for the item, the path falls back to the placeholder picture item_99999999.
  EXPECT_EQ(Resource::GetPath(Resource::Item, Resource::Small, 7), "item/item_99999999")
      << "no item master yet";
  Dict item = itemtest::ItemRow(7, 2, "Shoot book");
  item.Set("image_id", Value(1007));
  ASSERT_TRUE(itemtest::LoadItems({item, itemtest::ItemRow(8, 2, "No picture")}));
  // The picture id, not the item id, names the file, padded to eight digits: item 7 with image_id
  // 1007 gives item_00001007.
  EXPECT_EQ(Resource::GetPath(Resource::Item, Resource::Small, 7), "item/item_00001007");
  // Item 8 is loaded but gets no picture id here, and ends at the same placeholder as an unknown
  // item.
  EXPECT_EQ(Resource::GetPath(Resource::Item, Resource::Small, 8), "item/item_99999999");
  // The skill icon goes through the same lookup but carries the id unpadded.
  EXPECT_EQ(Resource::GetPathPassiveSkillIcon(7).second, "1007");
}

TEST_F(MasterAndCacheWiring, ALaterCacheTimeFromTheServerEmptiesTheDataCache) {
  DataCache& cache = *DataCache::GetInstance();
  cache.addData("https://assets.example/banner.png", 1);
  // Sets the starting point that the server's times are compared with below.
  UserInfo::GetInstance()->LocalCacheValidTime =
      TimeManager::String2DateTime("2031-01-01 00:00:00");
  const auto respond = [](const char* time) {
    const Dict response{{"res_code", Value(0)}, {"res_cache_valid_time", Value(time)}};
    return GameLib::GameMgr::GetInstance()->UpdateSystemRespons(response);
  };
  ASSERT_TRUE(respond("2031-01-01 00:00:00"));
  EXPECT_EQ(cache.Count(), 1) << "the same time keeps the cache";
  // One second later is enough to empty the cache, while the equal time above kept the entry.
  ASSERT_TRUE(respond("2031-01-01 00:00:01"));
  EXPECT_EQ(cache.Count(), 0);
  EXPECT_FALSE(cache.getData("https://assets.example/banner.png"));
}

}  // namespace
