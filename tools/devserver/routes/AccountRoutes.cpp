// The stand-in server's account routes: name change and shop.

#include "tools/devserver/routes/AccountRoutes.h"

#include <httplib.h>

#include <functional>
#include <utility>

#include "foundation/record/Json.h"
#include "net/cipher/Base64.h"
#include "net/cipher/TextUtil.h"
#include "tools/devserver/FieldText.h"
#include "tools/devserver/Masters.h"
#include "tools/devserver/routes/DeckRoutes.h"

namespace devserver {
namespace {

// Serves the account and shop paths from one AccountStore seeded from the canned login and shop
// answers. InstallAccountRoutes builds the store, sets its clock, then registers handlers that
// share ownership of it, so it lives as long as they do. Most handlers pass straight on to the
// store; a store purchase first has its receipt unpacked by ReadReceipt, and a skill sale is
// priced from the item master by SellSkill. A canned answer or item master that does not read ends
// the installation with null, while the owner level table is optional.
struct Order {
  std::string product_id;
  std::string order_id;
};

// None for text that does not parse and also for valid JSON that is no object, such as a list, so
// callers need one check.
std::optional<Dict> JsonObject(std::string_view text) {
  auto value = Json::Parse(text);
  if (!value || !value->IsDict()) return std::nullopt;
  return std::move(*value->TryGetDict());
}

// The store's purchase record in a receipt: the receipt is enciphered under the request
// password, its "data" base64 of the record with "productId" and "orderId".
std::optional<Order> ReadReceipt(const Dict& fields, const std::string& request_password) {
  // Each step runs only when the one before it worked, so a failed decryption, bad JSON or bad
  // base64 all end as an empty record, caught by the one check below.
  int failure = 0;
  const std::string text =
      TextUtil::DecryptText(TextOf(fields, "receipt"), request_password, failure);
  const auto receipt = failure == 0 ? JsonObject(text) : std::nullopt;
  const auto bytes = receipt ? Base64::Decode(TextOf(*receipt, "data")) : std::nullopt;
  const auto record = bytes ? JsonObject(std::string_view(
                                  reinterpret_cast<const char*>(bytes->data()), bytes->size()))
                            : std::nullopt;
  if (!record) return std::nullopt;
  return Order{TextOf(*record, "productId"), TextOf(*record, "orderId")};
}

}  // namespace

Dict SellSkill(AccountStore& store, const Dict& items, const Dict& fields) {
  const std::string item_id = TextOf(fields, "item_id");
  const Dict* row = FindRow(items, "item_id", item_id);
  const auto count = NumberOf(fields, "num");
  // The row is tested first, so an unknown item never reaches the sale. The price is the master's,
  // not the request's, and a row without "g_ball" sells for 0.
  const auto keys = row && NumberOf(*row, "item_category") == kSkillItemCategory && count
                        ? store.SellItem(item_id, *count, NumberOf(*row, "g_ball").value_or(0))
                        : std::nullopt;
  if (!keys)
    return Dict{
        {"res_code", 0}, {"error", "1"}, {"error_messsage", "These skills cannot be sold."}};
  Dict answer = *keys;
  answer.Set("res_code", 0);
  answer.Set("error", "0");
  answer.Set("error_messsage", "");
  return answer;
}

std::shared_ptr<AccountStore> InstallAccountRoutes(const RouteKit& kit) {
  const auto login = kit.Canned(DeckStore::LOGIN_ANSWER);
  const auto shop = login ? kit.Canned(kShopAnswer) : std::nullopt;
  auto store = shop ? AccountStore::Make(*login, *shop, kit.error) : nullptr;
  if (!store) return nullptr;
  store->SetClock(kit.clock);
  const auto route = [&](const char* path, std::function<Dict(const Dict&)> answer) {
    kit.Route(path, std::move(answer));
  };
  route(kNameChangePath, [store](const Dict& fields) { return store->ChangeName(fields); });
  route(kShopPath, [store](const Dict&) { return store->ShopAnswer(); });
  // The flag picks the currency: false pays with hearts, true with gold.
  route(kHeartBuyPath, [store](const Dict& fields) { return store->BuyGoods(fields, false); });
  route(kGoldBuyPath, [store](const Dict& fields) { return store->BuyGoods(fields, true); });
  // The password is copied into the handler, since `kit` is only borrowed for the installation.
  route(kStorePurchasePath, [store, request_password = kit.request_password](const Dict& fields) {
    const auto order = ReadReceipt(fields, request_password);
    return order ? store->CreditPurchase(order->product_id, order->order_id)
                 : Dict{{"res_code", AccountStore::kBadReceiptCode},
                        {"err_message", "The receipt does not read."}};
  });
  route(kCurePath, [store](const Dict&) { return store->CureActionPoints(); });
  route(kDoNothingPath, [store](const Dict&) {
    Dict answer = store->SystemKeys();
    answer.Set("res_code", 0);
    return answer;
  });
  // The VIP levels are the shop's own table ("vip_base_data", level 1 on).
  std::vector<std::pair<int64_t, std::string>> vip_levels;
  // Only the position in this list carries the level, so the table's own order matters.
  for (const auto& [key, row] : DictOf(shop->Find("vip_base_data")))
    vip_levels.emplace_back(NumberOf(DictOf(&row), "need_use_charge").value_or(0),
                            TextOf(DictOf(&row), "lv_up_reward_item"));
  route(kVipLevelUpPath,
        [store, vip_levels](const Dict&) { return store->LevelUpVip(vip_levels); });
  const auto items = kit.Master(kItemMaster);
  if (!items) return nullptr;
  route(kSkillSalePath,
        [store, items = *items](const Dict& fields) { return SellSkill(*store, items, fields); });
  // The level table may be absent: the reason lands in this local text instead of the kit's error,
  // and the installation goes on.
  std::string no_levels;
  if (const auto levels =
          ReadServedMaster(kit.data_dir, kOwnerLevelMaster, kit.response_password, &no_levels)) {
    std::vector<AccountStore::OwnerLevel> rows;
    for (const auto& [key, row] : *levels) {
      const Dict* record = row.TryGetDict();
      const auto lv = record ? NumberOf(*record, "lv") : std::nullopt;
      const auto exp = record ? NumberOf(*record, "exp") : std::nullopt;
      // A row without "lv" or "exp" stops the installation and is named in the error; the two
      // bonus columns below count as 0 when absent.
      if (!lv || !exp) {
        kit.Fail(std::string(kOwnerLevelMaster) + ": row " + key + " lacks a number");
        return nullptr;
      }
      rows.push_back({static_cast<int32_t>(*lv), *exp,
                      static_cast<int32_t>(NumberOf(*record, "add_act_max").value_or(0)),
                      static_cast<int32_t>(NumberOf(*record, "add_friend_max").value_or(0))});
    }
    store->SetOwnerLevels(std::move(rows));
  }
  return store;
}

}  // namespace devserver
