#pragma once

// The stand-in server's account values that change as the player plays: the owner and team
// names, the premium hearts (free and paid), the gold, the held items, the goods' bought counts
// and the paid hearts bought in all. Seeded from the canned login and shop answers and kept in memory (a
// restarted server starts from them again). Every answer that changes a value carries it in the
// system keys a server sends ("res_update_item" with "user_item" and "virtual_currancy_data",
// "user_data2" for the gold), and the login of a returning device reads the kept values back.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/record/Value.h"

namespace devserver {

class AccountStore {
 public:
  // "type" of a name change.
  static constexpr int32_t kTeamName = 0;
  static constexpr int32_t kOwnerName = 1;
  // The longest name, in characters.
  static constexpr size_t kMaxNameLength = 8;
  // "res_code" of a purchase the account cannot pay, a sale that is not offered or sold out,
  // and a receipt that does not read or was credited before.
  static constexpr int32_t kShortCode = 4;
  static constexpr int32_t kNoSaleCode = 5;
  static constexpr int32_t kBadReceiptCode = 6;

  // From the canned login ("user_data", "user_data2", "user_item", "virtual_currancy_data") and
  // shop answer (the goods and "user_vip_data"); none (and `error`) when a field is missing or
  // does not read.
  static std::shared_ptr<AccountStore> Make(const Dict& login, const Dict& shop,
                                            std::string* error);

  // The name change answer: "type" 0 (team) or 1 (owner), "team_name" base64 of the UTF-8 name.
  // A name that is empty, longer than 8 characters, not UTF-8 or holding a control character
  // is refused ("is_update" 0 with an "error_message") and changes nothing.
  Dict ChangeName(const Dict& fields);
  // A store purchase confirmed by its receipt: the pack of `product_id` is credited once per
  // `order_id`; the answer carries "response_str" (format 1 and the paid hearts bought in all,
  // the VIP record's points).
  Dict CreditPurchase(std::string_view product_id, std::string_view order_id);
  // A goods purchase of the shop ("sale_id", "buy_num"), with gold or with hearts: the price is
  // taken, the goods' contents given and its bought count raised; the answer carries the
  // shop's rows of that kind.
  Dict BuyGoods(const Dict& fields, bool with_gold);
  // Takes `hearts` (free ones first): the system keys of the new balance, or none when the
  // account holds fewer.
  std::optional<Dict> SpendHearts(int64_t hearts);
  // Takes `count` of the held item `item_id`: the system keys of the items left, or none when
  // the account holds fewer or `count` is below 1.
  std::optional<Dict> SpendItem(std::string_view item_id, int64_t count);
  // The canned shop answer with the kept bought counts and paid total.
  Dict ShopAnswer() const;
  // The kept values put into a login answer.
  void PatchLogin(Dict& login) const;
  // The account's opening step from now on (0 to 9: the opening still to play, 10 done).
  void SetOpeningStep(int32_t step);

  int64_t Hearts() const;
  int64_t Gold() const;
  int64_t ItemCount(std::string_view item_id) const;

 private:
  struct Item {
    std::string id;
    int64_t count = 0;
    std::string time;
  };

  AccountStore() = default;
  Dict SystemKeys() const;
  Item& ItemEntry(std::string_view item_id);
  // Gives `times` times the contents "type,id,count|..." of a goods row; false for a content
  // the stand-in cannot give (nothing is given then).
  bool Give(std::string_view contents, int64_t times);
  Dict* FindSale(std::string_view list, std::string_view sale_id);

  mutable std::mutex _mutex;
  std::vector<std::string> _user_data;
  std::vector<std::string> _user_data2;
  int64_t _free = 0;
  int64_t _pay = 0;
  std::vector<Item> _items;
  Dict _shop;
  int64_t _pay_point = 0;
  std::set<std::string, std::less<>> _credited_orders;
};

}  // namespace devserver
