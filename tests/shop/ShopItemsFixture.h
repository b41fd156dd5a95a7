#pragma once

// The shop's dialog tests' fixture: the missions fixture with the shop's component types, the
// sample item and heroine masters, and items drawn by their own picture ids.

#include "assets/load/Resource.h"
#include "shop/ShopComponents.h"
#include "tests/missions/MissionsFixture.h"

namespace shoptest {

class ShopItemsTest : public missionstest::MissionsTest {
 protected:
  void SetUp() override {
    MissionsTest::SetUp();
    RegisterShopComponents();
    LoadSampleItemsAndCharas();
    // The app maps items to their pictures through the item master; here each is its own.
    Resource::SetItemImageLookup([](int32_t item_id) { return item_id; });
  }
  void TearDown() override {
    Resource::SetItemImageLookup(nullptr);
    MissionsTest::TearDown();
  }
};

}  // namespace shoptest
