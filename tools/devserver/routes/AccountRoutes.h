#pragma once

// The stand-in server's routes over the account store (AccountStore.h): the name change
// ("web/namechange/exe_name_change.php"), the shop's goods ("web/shop/get_shop.php"), a store
// purchase's receipt ("web/shop/exe_shop.php"), the goods purchases with hearts and gold
// ("web/shop/exe_buy_nheart.php", "exe_buy_gold.php") and the action points' refill
// ("web/common/exe_cure.php") and the offer wall's close ("web/common/do_nothing.php", the items
// and hearts the account holds, whatever the wall credited). Requests come in the client's envelope
// under the request password, answers go out in its text form under the response password; a
// request whose envelope does not open gets 400.

#include "tools/devserver/AccountStore.h"
#include "tools/devserver/routes/RouteKit.h"

namespace devserver {

inline constexpr const char* kNameChangePath = "/web/namechange/exe_name_change.php";
inline constexpr const char* kShopPath = "/web/shop/get_shop.php";
inline constexpr const char* kStorePurchasePath = "/web/shop/exe_shop.php";
inline constexpr const char* kHeartBuyPath = "/web/shop/exe_buy_nheart.php";
inline constexpr const char* kGoldBuyPath = "/web/shop/exe_buy_gold.php";
inline constexpr const char* kCurePath = "/web/common/exe_cure.php";
inline constexpr const char* kVipLevelUpPath = "/web/shop/exe_vip_lvup.php";
// The plain request sent when the offer wall closes: answered with the items and hearts held now.
inline constexpr const char* kDoNothingPath = "/web/common/do_nothing.php";
// The skill sale ("item_id" a skill item, "num"): the items for their "g_ball" gold each.
inline constexpr const char* kSkillSalePath = "/web/chara/exe_chara_skill_buy.php";
inline constexpr const char* kItemMaster = "item_data_m";
inline constexpr int64_t kSkillItemCategory = 14;
// The owner level table the store's levels follow (a served master; without it the level stays).
inline constexpr const char* kOwnerLevelMaster = "user_grow_data_m";
// The canned shop answer below the data folder; its goods seed the store.
inline constexpr const char* kShopAnswer = "answers/web/shop/get_shop.php.answer";

// The skill sale of `fields` ("item_id", "num") over the item master `items`: the held skill
// items for their "g_ball" gold each, answered "error" 0 with the account's system keys; an item
// that is no skill item, too few held or a count below 1 get "error" 1 with the message the
// client shows, and change nothing.
Dict SellSkill(AccountStore& store, const Dict& items, const Dict& fields);

// Seeds a store from the canned login and shop answers of `data_dir` and routes the paths
// above to it; install before InstallRoutes so these win over the canned answers. None (and
// `error`) when a canned answer does not read.
std::shared_ptr<AccountStore> InstallAccountRoutes(const RouteKit& kit);

}  // namespace devserver
