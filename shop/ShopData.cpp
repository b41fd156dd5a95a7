/*
 * Turns received values into typed shop records and passes the store's paid total on to the VIP
 * record. InstallShopData only registers the functions; they do their work when they are called
 * later. The builders treat bad input differently: one returns null, the other still returns its
 * set.
 */
#include "shop/ShopData.h"

#include <memory>

#include "data/user/UserDataManager.h"
#include "engine/io/Log.h"
#include "foundation/record/Value.h"
#include "net/store/PurchasePlugin.h"
#include "shop/buy/ShopBuyData.h"
#include "shop/vip/VipInfo.h"

namespace Shop {

namespace {

using GameLib::UserDataManager;
using DataType = UserDataManager::DataType;

std::shared_ptr<GameLib::UserDataSet> BuildVip(const Value& value) {
  ReadStatus status;
  auto record = UserVipInfo::FromText(value.ToText(), status);
  if (!record) {
    engine::LogError("UserVipInfo: " + status.error());
    return nullptr;
  }
  return std::make_shared<UserVipInfo>(*record);
}

std::shared_ptr<GameLib::UserDataSet> BuildShopBuy(const Value& value) {
  auto set = std::make_shared<ShopBuyData>();
  ReadStatus status;
  // On a read error the set is logged and still returned, with whatever the call left in it.
  set->SetResponceStr(value.ToText(), status);
  if (!status) engine::LogError("ShopBuyData: " + status.error());
  return set;
}

}  // namespace

void InstallShopData() {
  UserDataManager::SetBuilder(DataType::VIP, &BuildVip);
  UserDataManager::SetBuilder(DataType::SHOP_BUY, &BuildShopBuy);
  // Captures nothing and looks the record up on every call, so it follows a record that has been
  // replaced.
  PurchasePlugin::SetPayPointSink([](int32_t pay_point) {
    const auto record = VipState::Record();
    if (!record) {
      // The next menu response brings the record with the server's count.
      engine::LogWarning("PurchasePlugin: no VIP record for the paid total");
      return;
    }
    // The total replaces the old number: a record at 300 that receives 500 holds 500, not 800.
    record->pay_point = pay_point;
  });
}

}  // namespace Shop
