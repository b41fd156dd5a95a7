#pragma once

// The stand-in server's account values that change as the player plays: the owner and team
// names, the premium hearts (free and paid), the gold, the held items and the items each heroine
// holds herself, the action points, the owner's level, experience and fan points, the goods'
// bought counts and the paid hearts bought in all. Seeded from the canned login and shop answers
// and kept in memory (a restarted server starts from them again). Every answer that changes a
// value carries it in the system keys a server sends ("res_update_item" with "user_item" and
// "virtual_currancy_data", "res_update_chara_item" with "chara_item", "user_data2" for the status
// record), and the login of a returning device reads the kept values back.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/record/Value.h"
#include "tools/devserver/Clock.h"

namespace devserver {

class AccountStore {
 public:
  // "type" of a name change.
  static constexpr int32_t kTeamName = 0;
  static constexpr int32_t kOwnerName = 1;
  // The longest new name, in characters.
  static constexpr size_t kMaxNameLength = 8;
  // "res_code" of a purchase the account cannot pay, a sale that is not offered or sold out,
  // and a receipt that does not read or was credited before.
  static constexpr int32_t kShortCode = 4;
  static constexpr int32_t kNoSaleCode = 5;
  static constexpr int32_t kBadReceiptCode = 6;
  // Item ids of the premium hearts (any, paid only, free only), the gold and the rental points.
  static constexpr int64_t kHeartsItem = 1;
  static constexpr int64_t kPaidHeartsItem = 2;
  static constexpr int64_t kFreeHeartsItem = 3;
  // The hearts of rewards and presents, which go to the free hearts.
  static constexpr int64_t kRewardHeartsItem = 0;
  static constexpr int64_t kGoldItem = 4;
  static constexpr int64_t kRentalPointItem = 13;
  // Defaults of the game constants the login's "const_data" may set.
  static constexpr int64_t kActIntervalSeconds = 300;
  static constexpr int64_t kActCureHearts = 2;
  static constexpr int32_t kBaseFriendMax = 30;

  // One row of the owner level table ("db/user_grow_data_m.dat").
  struct OwnerLevel {
    int32_t lv = 1;
    int64_t exp = 0;
    int32_t add_act_max = 0;
    int32_t add_friend_max = 0;
  };
  // The owner's values before and after a match's earnings.
  struct Growth {
    int32_t before_lv = 1, after_lv = 1;
    int64_t before_exp = 0, after_exp = 0;
    int32_t before_friend = 0, after_friend = 0;
    int64_t before_gold = 0, after_gold = 0;
    int64_t before_rental_point = 0, after_rental_point = 0;
  };

  // From the canned login ("user_data", "user_data2", "user_item", "virtual_currancy_data",
  // "const_data") and shop answer (the goods and "user_vip_data"); none (and `error`) when a
  // field is missing or does not read.
  static std::shared_ptr<AccountStore> Make(const Dict& login, const Dict& shop,
                                            std::string* error);

  // The name change answer: "type" 0 (team) or 1 (owner), "team_name" base64 of the UTF-8 name.
  // The name the account holds is accepted as it is; a new name that is empty, longer than 8
  // characters, not UTF-8 or holding a control character is refused ("is_update" 0 with an
  // "error_message") and changes nothing.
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
  // Sells `count` of the held item `item_id` for `gold_each` gold each: the system keys of the
  // new balance, or none (nothing changed) when the account holds fewer or `count` is below 1.
  std::optional<Dict> SellItem(std::string_view item_id, int64_t count, int64_t gold_each);
  // Takes a price of `count` × item `item_id`: hearts (any, free ones first; paid only; free
  // only), gold, or a held item. The system keys of what is left, or none when the account
  // holds less (nothing is taken then). A price of 0 takes nothing.
  std::optional<Dict> TakePrice(int64_t item_id, int64_t count);
  // Gives the objects "type,id,count[,extra]|..." `times` times: items (2), gold (3), hearts (5;
  // id 1 paid, else free) and rental points (10). False, and nothing given, when a content is
  // of another kind (a heroine is the card store's).
  bool Give(std::string_view contents, int64_t times = 1);
  // Whether `Give` would take the objects.
  static bool CanGive(std::string_view contents);
  // The items a heroine holds herself (a board's special item): `count` more of `item_id` for
  // `chara_id`; and taken, false (nothing taken) when she holds fewer or `count` is below 1.
  void GiveHeroineItem(int32_t chara_id, std::string_view item_id, int64_t count);
  bool TakeHeroineItem(int32_t chara_id, std::string_view item_id, int64_t count);
  int64_t HeroineItemCount(int32_t chara_id, std::string_view item_id) const;
  // The canned shop answer with the kept bought counts, paid total and VIP level.
  Dict ShopAnswer() const;
  // "web/shop/exe_vip_lvup.php": the VIP level the paid total reaches (`levels`: each level's
  // "need_use_charge" and "lv_up_reward_item", from level 1 on), each level's rewards given as
  // it is reached; "user_vip_data" and the system keys of the new values.
  Dict LevelUpVip(const std::vector<std::pair<int64_t, std::string>>& levels);
  // The kept values put into a login answer.
  void PatchLogin(Dict& login) const;
  // The account's opening step from now on (0 to 9: the opening still to play, 10 done).
  void SetOpeningStep(int32_t step);

  // The clock the action points recover by (the system clock until set).
  void SetClock(Clock clock);
  // The owner level table; without one the owner's level never changes.
  void SetOwnerLevels(std::vector<OwnerLevel> rows);
  // Takes `points` action points, after the recovery that has come due: the system keys of
  // what is left, or none when fewer are held.
  std::optional<Dict> SpendActionPoints(int32_t points);
  // Takes `points` fan points: the system keys of what is left, or none (nothing taken) when
  // fewer are held or `points` is negative.
  std::optional<Dict> SpendFanPoints(int64_t points);
  // "web/common/exe_cure.php": the missing action points restored for hearts, as many as the
  // hearts pay for (kActCureHearts a point); "res_code" 4 when they pay for none, 0 with
  // nothing taken when none is missing.
  Dict CureActionPoints();
  // A match's earnings: gold, fan points and owner experience, and the rewards (`Give`'s
  // form); a level reached raises the action point and friend maxima and fills the action
  // points. None, and nothing given, when a reward is of a kind `Give` refuses.
  std::optional<Growth> Earn(int64_t gold, int64_t fan_points, int64_t owner_exp,
                             std::string_view rewards);

  // The system keys of the values as they stand.
  Dict SystemKeys() const;
  int64_t Hearts() const;
  int64_t Gold() const;
  int64_t ItemCount(std::string_view item_id) const;
  // The held items (id and count, none of a count below 1), in the order they were first held.
  std::vector<std::pair<std::string, int64_t>> HeldItems() const;
  int32_t ActionPoints() const;
  int32_t ActionPointsMax() const;
  int32_t OwnerLevelNow() const;
  int64_t OwnerExp() const;
  // The experience still to earn to the next owner level; none at the table's top level or
  // without a table.
  std::optional<int64_t> ExpToNextLevel() const;
  int64_t FanPoints() const;
  int32_t FriendMax() const;
  int32_t UserId() const;
  std::string OwnerName() const;
  std::string TeamName() const;
  // The account record a take-over hands to a new device ("user_data": the user id, its keys,
  // the opening step, the take-over key, the level and the names).
  std::string UserRecord() const;
  std::string TakeOverKey() const;

 private:
  struct Item {
    std::string id;
    int64_t count = 0;
    std::string time;
  };
  struct HeroineItem {
    int32_t chara_id = 0;
    std::string id;
    int64_t count = 0;
  };

  AccountStore() = default;
  Dict SystemKeysLocked() const;
  Item& ItemEntry(std::string_view item_id);
  int64_t HeldLocked(int64_t item_id) const;
  // The caller has checked that the account holds `count`.
  void TakeLocked(int64_t item_id, int64_t count);
  bool GiveLocked(std::string_view contents, int64_t times);
  Dict* FindSale(std::string_view list, std::string_view sale_id);
  int64_t StatusNumber(size_t field) const;
  void SetStatusNumber(size_t field, int64_t value);
  // The action points that recovered by the clock since the status record was last written.
  void RecoverActionPointsLocked() const;
  const OwnerLevel* LevelRowLocked(int32_t lv) const;
  int32_t FriendMaxLocked(int32_t lv) const;
  int64_t ConstNumber(std::string_view name, int64_t fallback) const;

  mutable std::mutex _mutex;
  std::vector<std::string> _user_data;
  // Written by reads too: the action points that recovered by the clock are applied first.
  mutable std::vector<std::string> _user_data2;
  int64_t _free = 0;
  int64_t _pay = 0;
  std::vector<Item> _items;
  // Kept at a count of 0 too, so the answers tell the client a heroine holds none any more.
  std::vector<HeroineItem> _heroine_items;
  Dict _shop;
  Dict _constants;
  int64_t _pay_point = 0;
  int32_t _vip_lv = 0;
  std::set<std::string, std::less<>> _credited_orders;
  Clock _clock = SystemSeconds;
  std::map<int32_t, OwnerLevel> _levels;
};

}  // namespace devserver
