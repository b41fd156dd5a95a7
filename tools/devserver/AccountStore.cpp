// The stand-in server's changing account values and the system keys that carry them: names,
// hearts, gold, items and the shop's goods.

#include "tools/devserver/AccountStore.h"

#include <algorithm>
#include <cstdio>

#include "foundation/record/NumberText.h"
#include "net/cipher/Base64.h"
#include "tools/devserver/FieldText.h"

namespace devserver {
namespace {

// Fields of the login's status records.
constexpr size_t kUserIdField = 1;
constexpr size_t kOpeningStepField = 5;
constexpr size_t kTakeOverKeyField = 6;
constexpr size_t kOwnerNameField = 8;
constexpr size_t kTeamNameField = 9;
// Index into "user_data2", while the fields above index "user_data"; the opening step shares the
// number 5 but lives in the other record.
constexpr size_t kGoldField = 5;
// Smallest size of "user_data2" that makes the indexes 0 to 8 valid, the fan points at 8 being the
// highest one used.
constexpr size_t kStatusFields = 9;
constexpr int64_t kMostBought = 99;
// Object types of a goods row's contents.
constexpr int32_t kItemType = 2;
constexpr int32_t kGoldType = 3;
constexpr int32_t kHeartsType = 5;
constexpr int32_t kRentalPointType = 10;
constexpr int64_t kPaidHeartsId = 1;

// The characters of a UTF-8 name, or none when it is not UTF-8 or holds a control character
// (the status record is tab-separated, so a name never carries one).
std::optional<size_t> NameLength(std::string_view name) {
  // Counts lead bytes, each followed by the continuation bytes it announces, so the result is in
  // characters and not bytes. An empty name gives 0, not none; ChangeName refuses that itself.
  size_t characters = 0;
  for (size_t i = 0; i < name.size(); ++characters) {
    const auto lead = static_cast<unsigned char>(name[i]);
    size_t extra = 0;
    if (lead < 0x80) {
      if (lead < 0x20 || lead == 0x7F) return std::nullopt;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      extra = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      extra = 2;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      extra = 3;
    } else {
      return std::nullopt;
    }
    // Stops before reading past the end: a lead byte that needs 2 more bytes with 2 bytes left in
    // all (itself included) gives 2 <= 2 and is refused.
    if (name.size() - i <= extra) return std::nullopt;
    for (size_t k = 1; k <= extra; ++k) {
      if ((static_cast<unsigned char>(name[i + k]) & 0xC0) != 0x80) return std::nullopt;
    }
    i += extra + 1;
  }
  return characters;
}

}  // namespace

std::shared_ptr<AccountStore> AccountStore::Make(const Dict& login, const Dict& shop,
                                                 std::string* error) {
  const auto fail = [error](std::string why) {
    if (error) *error = "the account: " + std::move(why);
    return nullptr;
  };
  // The constructor is private, so std::make_shared could not reach it.
  std::shared_ptr<AccountStore> store(new AccountStore());
  store->_user_data = Split(TextOf(login, "user_data"), '\t');
  store->_user_data2 = Split(TextOf(login, "user_data2"), '\t');
  // The size checks here let the later code index both records without testing: index 9 must exist
  // in "user_data" and index 8 in "user_data2".
  if (store->_user_data.size() <= kTeamNameField) return fail("\"user_data\" has too few fields");
  if (store->_user_data2.size() < kStatusFields) return fail("\"user_data2\" has too few fields");
  // Field 0 is left unchecked, as are fields past the eighth; they are carried through as text.
  // The checked ones are those StatusNumber reads.
  for (size_t field = 1; field < kStatusFields; ++field) {
    if (!NumberText::ParseInt64(store->_user_data2[field]))
      return fail("\"user_data2\" field " + std::to_string(field) + " is not a number");
  }
  const Value* currency = login.Find("virtual_currancy_data");
  const Dict* hearts = currency ? currency->TryGetDict() : nullptr;
  const auto free = hearts ? NumberOf(*hearts, "free") : std::nullopt;
  const auto pay = hearts ? NumberOf(*hearts, "pay") : std::nullopt;
  if (!free || !pay) return fail("\"virtual_currancy_data\" holds no free and paid hearts");
  store->_free = *free;
  store->_pay = *pay;
  const Value* items = login.Find("user_item");
  // A login without items is accepted as holding none; an entry of another type is an error.
  if (items && !items->IsDict()) return fail("\"user_item\" is not an object");
  for (const auto& [key, entry] : items ? *items->TryGetDict() : Dict()) {
    // An entry "7:12:x" becomes item 7, count 12, time "x". The time is never parsed, just handed
    // back in the system keys.
    const std::vector<std::string> parts = Split(entry.ToText(), ':');
    const auto count = parts.size() == 3 ? NumberText::ParseInt64(parts[1]) : std::nullopt;
    if (!count) return fail("item entry " + key + " is not \"id:count:time\"");
    store->_items.push_back({parts[0], *count, parts[2]});
  }
  for (const auto& [key, entry] : DictOf(login.Find("chara_item"))) {
    const std::vector<std::string> parts = Split(entry.ToText(), ':');
    const auto chara_id = parts.size() == 4 ? NumberText::ParseInt32(parts[0]) : std::nullopt;
    // Parsed only if the heroine id was, so the single test of `count` below covers the number of
    // parts and both numbers.
    const auto count = chara_id ? NumberText::ParseInt64(parts[2]) : std::nullopt;
    if (!count) return fail("heroine item entry " + key + " is not \"heroine:id:count:time\"");
    store->_heroine_items.push_back({*chara_id, parts[1], *count});
  }
  if (const Value* constants = login.Find("const_data"); constants && constants->IsDict())
    store->_constants = constants->AsDict();
  store->_shop = shop;
  const Value* vip = shop.Find("user_vip_data");
  const auto pay_point = vip && vip->IsDict() ? NumberOf(vip->AsDict(), "pay_point") : std::nullopt;
  store->_pay_point = pay_point.value_or(0);
  store->_vip_lv = static_cast<int32_t>(
      (vip && vip->IsDict() ? NumberOf(vip->AsDict(), "vip_lv") : std::nullopt).value_or(0));
  return store;
}

Dict AccountStore::ChangeName(const Dict& fields) {
  const auto type = NumberOf(fields, "type");
  const auto bytes = Base64::Decode(TextOf(fields, "team_name"));
  const std::string name = bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
  // Text that is not base64 leaves an empty name here, so its length is 0 and it ends in the
  // refusal below.
  const auto length = NameLength(name);
  std::lock_guard lock(_mutex);
  const bool is_known_type = type && (*type == kTeamName || *type == kOwnerName);
  std::string* held =
      is_known_type ? &_user_data[*type == kOwnerName ? kOwnerNameField : kTeamNameField] : nullptr;
  // The name the account holds stays valid, whatever rule held when it was made.
  if (held && bytes && name == *held) return Dict{{"res_code", 0}, {"is_update", 1}};
  // The limit is in characters: eight characters of three bytes each make 24 bytes and still pass.
  // An unknown "type" leaves `held` null and is refused the same way.
  if (!held || !length || *length == 0 || *length > kMaxNameLength) {
    return Dict{
        {"res_code", 0}, {"is_update", 0}, {"error_message", "Enter a name of 1 to 8 characters."}};
  }
  *held = name;
  return Dict{{"res_code", 0}, {"is_update", 1}};
}

Dict AccountStore::CreditPurchase(std::string_view product_id, std::string_view order_id) {
  std::lock_guard lock(_mutex);
  Dict* pack = nullptr;
  if (Value* packs = _shop.Find("sale_data"); packs && packs->IsDict()) {
    // The loop sees the rows as const, so the matching one is looked up again by its key to get a
    // row that can be changed. If several rows name the product, the last one is taken.
    for (const auto& [key, row] : *packs->TryGetDict()) {
      if (row.IsDict() && TextOf(row.AsDict(), "store_item_id") == product_id)
        pack = packs->TryGetDict()->Find(key)->TryGetDict();
    }
  }
  if (!pack) return Refused(kBadReceiptCode, "The purchase names no pack of the shop.");
  // An empty order id is refused because all such purchases would look like the same order.
  if (order_id.empty() || _credited_orders.contains(order_id))
    return Refused(kBadReceiptCode, "The purchase was credited before.");
  // The paid hearts are compared before and after, so those inside the pack's contents count for
  // the VIP points just as a plain amount does.
  const int64_t paid_before = _pay;
  const std::string contents = TextOf(*pack, "sale_item_str");
  const int64_t amount = NumberOf(*pack, "sale_num").value_or(0);
  const std::string item_id = TextOf(*pack, "item_id");
  // The contents string wins over the single item and its amount, which are used when it is empty.
  // A single item "1" means paid hearts here, although GiveLocked puts item 1 into the free ones.
  if (!contents.empty()) {
    if (!GiveLocked(contents, 1)) return Refused(kNoSaleCode, "The pack cannot be given.");
  } else if (item_id == "1") {
    _pay += amount;
  } else {
    ItemEntry(item_id).count += amount;
  }
  // Noted after the contents were given, so an order whose pack was refused can be sent again.
  _credited_orders.emplace(order_id);
  pack->Set("count", std::to_string(NumberOf(*pack, "count").value_or(0) + 1));
  // The VIP record counts the paid hearts bought.
  _pay_point += _pay - paid_before;
  Dict answer = SystemKeysLocked();
  answer.Set("res_code", 0);
  answer.Set("response_str", "1\t" + std::to_string(_pay_point));
  return answer;
}

Dict AccountStore::BuyGoods(const Dict& fields, bool with_gold) {
  const std::string sale_id = TextOf(fields, "sale_id");
  const int64_t buy_num = NumberOf(fields, "buy_num").value_or(0);
  // A missing or unreadable amount reads as 0 and is refused here too. This needs no lock, as no
  // account value has been touched.
  if (buy_num < 1 || buy_num > kMostBought)
    return Refused(kNoSaleCode, "The amount cannot be bought.");
  std::lock_guard lock(_mutex);
  const char* list = "sale_item_data";
  Dict* sale = nullptr;
  // Searches the gold lists in turn and stops once a row is found, with `list` left on the one
  // that held it; the answer at the end takes its rows from there.
  for (const char* gold_list : {"sale_gold_data", "sale_gold_chara_data"}) {
    if (!with_gold || sale) break;
    sale = FindSale(gold_list, sale_id);
    list = gold_list;
  }
  if (!with_gold) sale = FindSale(list, sale_id);
  if (!sale) return Refused(kNoSaleCode, "The goods are not on sale.");
  const int64_t limit = NumberOf(*sale, "limit_count").value_or(-1);
  const int64_t bought = NumberOf(*sale, "count").value_or(0);
  // A missing or negative limit means no limit. With a limit of 5 and 3 bought, 2 more fit, while
  // 3 more would make 6 and are refused.
  if (limit >= 0 && bought + buy_num > limit) return Refused(kNoSaleCode, "The goods sold out.");
  const int64_t price = NumberOf(*sale, "sale_price").value_or(0) * buy_num;
  // With hearts, a needed item of "2" asks for paid hearts alone; any other value lets free hearts
  // pay first.
  const int64_t price_item = with_gold                              ? kGoldItem
                             : TextOf(*sale, "need_item_id") == "2" ? kPaidHeartsItem
                                                                    : kHeartsItem;
  if (price < 0 || HeldLocked(price_item) < price)
    return Refused(kShortCode, "Not enough to buy the goods.");
  // Taken before the contents are given, put back when they cannot be.
  const int64_t free_before = _free, pay_before = _pay, gold_before = StatusNumber(kGoldField);
  TakeLocked(price_item, price);
  if (!GiveLocked(TextOf(*sale, "item_data"), buy_num)) {
    // Restoring these three balances undoes everything: the price is always hearts or gold, and
    // GiveLocked changes nothing when it refuses.
    _free = free_before;
    _pay = pay_before;
    SetStatusNumber(kGoldField, gold_before);
    return Refused(kNoSaleCode, "The goods cannot be given.");
  }
  sale->Set("count", std::to_string(bought + buy_num));
  Dict answer = SystemKeysLocked();
  answer.Set("res_code", 0);
  if (!with_gold) answer.Set("is_out_period", 0);
  const Value* rows = _shop.Find(list);
  // Goods from either gold list are answered under the one key "sale_gold_data".
  answer.Set(with_gold ? "sale_gold_data" : "sale_item_data", rows ? *rows : Value(Dict{}));
  return answer;
}

std::optional<Dict> AccountStore::SpendHearts(int64_t hearts) {
  // No lock is taken here because TakePrice takes it, and a std::mutex must not be locked twice by
  // one thread.
  return TakePrice(kHeartsItem, hearts);
}

std::optional<Dict> AccountStore::SpendItem(std::string_view item_id, int64_t count) {
  std::lock_guard lock(_mutex);
  for (Item& item : _items) {
    if (item.id != item_id) continue;
    if (count < 1 || item.count < count) return std::nullopt;
    // The entry stays in the list at a count of 0, so the system keys still name the item and show
    // the client that none is left.
    item.count -= count;
    return SystemKeysLocked();
  }
  return std::nullopt;
}

std::optional<Dict> AccountStore::SellItem(std::string_view item_id, int64_t count,
                                           int64_t gold_each) {
  std::lock_guard lock(_mutex);
  for (Item& item : _items) {
    if (item.id != item_id) continue;
    if (count < 1 || item.count < count || gold_each < 0) return std::nullopt;
    item.count -= count;
    // Item and gold change under one lock, so no answer can show one without the other: selling 3
    // at 50 each takes 3 items and adds 150 gold.
    SetStatusNumber(kGoldField, StatusNumber(kGoldField) + count * gold_each);
    return SystemKeysLocked();
  }
  return std::nullopt;
}

std::optional<Dict> AccountStore::TakePrice(int64_t item_id, int64_t count) {
  std::lock_guard lock(_mutex);
  if (count < 0 || HeldLocked(item_id) < count) return std::nullopt;
  TakeLocked(item_id, count);
  return SystemKeysLocked();
}

bool AccountStore::Give(std::string_view contents, int64_t times) {
  std::lock_guard lock(_mutex);
  return GiveLocked(contents, times);
}

Dict AccountStore::ShopAnswer() const {
  std::lock_guard lock(_mutex);
  // The copy already has the bought counts, which purchases write into _shop itself. The VIP
  // values are kept apart and must be put in.
  Dict answer = _shop;
  if (Value* vip = answer.Find("user_vip_data"); vip && vip->IsDict()) {
    vip->TryGetDict()->Set("pay_point", std::to_string(_pay_point));
    vip->TryGetDict()->Set("vip_lv", std::to_string(_vip_lv));
  }
  return answer;
}

Dict AccountStore::LevelUpVip(const std::vector<std::pair<int64_t, std::string>>& levels) {
  std::lock_guard lock(_mutex);
  // Every level the paid total reaches beyond the one held pays its rewards once.
  for (size_t lv = 1; lv <= levels.size(); ++lv) {
    const auto& [need, rewards] = levels[lv - 1];
    // levels[0] is level 1. Holding level 1 with 500 points and needs of 100, 300 and 900, the
    // loop skips 1, pays level 2 and skips 3, which needs more than 500.
    if (static_cast<int32_t>(lv) <= _vip_lv || need > _pay_point) continue;
    _vip_lv = static_cast<int32_t>(lv);
    // The level is already raised here, so a reward that cannot be given is reported and does not
    // hold the level back.
    if (!rewards.empty() && !GiveLocked(rewards, 1))
      std::printf("pitch_devserver: the VIP reward %s cannot be given\n", rewards.c_str());
  }
  Dict answer = SystemKeysLocked();
  answer.Set("res_code", 0);
  // Starts from the canned record, so fields other than the three set below travel along
  // unchanged.
  Dict vip = DictOf(_shop.Find("user_vip_data"));
  vip.Set("vip_lv", std::to_string(_vip_lv));
  vip.Set("pay_point", std::to_string(_pay_point));
  vip.Set("vip_lvup_flg", "0");
  answer.Set("user_vip_data", std::move(vip));
  return answer;
}

void AccountStore::PatchLogin(Dict& login) const {
  // The values are collected under the lock and written into the login after it is released.
  // "user_data" is added by hand because the system keys do not carry it.
  const Dict keys = [this] {
    std::lock_guard lock(_mutex);
    Dict kept = SystemKeysLocked();
    kept.Set("user_data", Join(_user_data, '\t'));
    return kept;
  }();
  for (const auto& [key, value] : keys) login.Set(key, value);
}

void AccountStore::SetOpeningStep(int32_t step) {
  std::lock_guard lock(_mutex);
  _user_data[kOpeningStepField] = std::to_string(step);
}

Dict AccountStore::SystemKeys() const {
  std::lock_guard lock(_mutex);
  return SystemKeysLocked();
}

int64_t AccountStore::Hearts() const {
  std::lock_guard lock(_mutex);
  return _free + _pay;
}

int64_t AccountStore::Gold() const {
  std::lock_guard lock(_mutex);
  return StatusNumber(kGoldField);
}

int64_t AccountStore::ItemCount(std::string_view item_id) const {
  std::lock_guard lock(_mutex);
  for (const Item& item : _items) {
    if (item.id == item_id) return item.count;
  }
  return 0;
}

std::vector<std::pair<std::string, int64_t>> AccountStore::HeldItems() const {
  std::lock_guard lock(_mutex);
  std::vector<std::pair<std::string, int64_t>> held;
  for (const Item& item : _items) {
    if (item.count > 0) held.emplace_back(item.id, item.count);
  }
  return held;
}

int32_t AccountStore::UserId() const {
  std::lock_guard lock(_mutex);
  // Make does not check that this field is a number, so an unreadable id comes out as 0.
  return NumberText::ParseInt32(_user_data[kUserIdField]).value_or(0);
}

std::string AccountStore::OwnerName() const {
  std::lock_guard lock(_mutex);
  return _user_data[kOwnerNameField];
}

std::string AccountStore::UserRecord() const {
  std::lock_guard lock(_mutex);
  return Join(_user_data, '\t');
}

std::string AccountStore::TakeOverKey() const {
  std::lock_guard lock(_mutex);
  return _user_data[kTakeOverKeyField];
}

std::string AccountStore::TeamName() const {
  std::lock_guard lock(_mutex);
  return _user_data[kTeamNameField];
}

// The caller holds _mutex. The recovery comes first so that the status record joined below has the
// points due by now.
Dict AccountStore::SystemKeysLocked() const {
  RecoverActionPointsLocked();
  Dict items;
  for (size_t i = 0; i < _items.size(); ++i) {
    const Item& item = _items[i];
    // The keys are positions in the list, not item ids: the second item is at "1". Entries at a
    // count of 0 are sent too.
    items.Set(std::to_string(i), item.id + ":" + std::to_string(item.count) + ":" + item.time);
  }
  Dict keys{{"res_update_item", 1},
            {"user_item", std::move(items)},
            {"virtual_currancy_data",
             Dict{{"free", std::to_string(_free)}, {"pay", std::to_string(_pay)}}},
            {"user_data2", Join(_user_data2, '\t')}};
  if (!_heroine_items.empty()) {
    Dict held;
    // The dictionary's size serves as the next key. Heroine 12 with 3 of item 5, held first,
    // becomes "0" with the value "12:5:3:", the time after the last colon left empty.
    for (const HeroineItem& item : _heroine_items)
      held.Set(std::to_string(held.size()), std::to_string(item.chara_id) + ":" + item.id + ":" +
                                                std::to_string(item.count) + ":");
    keys.Set("res_update_chara_item", 1);
    keys.Set("chara_item", std::move(held));
  }
  return keys;
}

void AccountStore::GiveHeroineItem(int32_t chara_id, std::string_view item_id, int64_t count) {
  std::lock_guard lock(_mutex);
  for (HeroineItem& item : _heroine_items) {
    if (item.chara_id != chara_id || item.id != item_id) continue;
    // A negative count adds nothing, so this call never lowers what she holds; taking goes through
    // TakeHeroineItem.
    item.count += std::max<int64_t>(0, count);
    return;
  }
  _heroine_items.push_back({chara_id, std::string(item_id), std::max<int64_t>(0, count)});
}

bool AccountStore::TakeHeroineItem(int32_t chara_id, std::string_view item_id, int64_t count) {
  std::lock_guard lock(_mutex);
  for (HeroineItem& item : _heroine_items) {
    if (item.chara_id != chara_id || item.id != item_id) continue;
    if (count < 1 || item.count < count) return false;
    item.count -= count;
    return true;
  }
  return false;
}

int64_t AccountStore::HeroineItemCount(int32_t chara_id, std::string_view item_id) const {
  std::lock_guard lock(_mutex);
  for (const HeroineItem& item : _heroine_items)
    if (item.chara_id == chara_id && item.id == item_id) return item.count;
  return 0;
}

// Adds the item at a count of 0 when it is not held. The reference points into the vector, and a
// later call that adds an item may move it, so use it at once.
AccountStore::Item& AccountStore::ItemEntry(std::string_view item_id) {
  for (Item& item : _items) {
    if (item.id == item_id) return item;
  }
  return _items.emplace_back(Item{std::string(item_id), 0, ""});
}

int64_t AccountStore::HeldLocked(int64_t item_id) const {
  switch (item_id) {
    case kHeartsItem:
      return _free + _pay;
    case kPaidHeartsItem:
      return _pay;
    case kFreeHeartsItem:
      return _free;
    case kGoldItem:
      return StatusNumber(kGoldField);
    default:
      for (const Item& item : _items) {
        // Ids are compared as text in their plain decimal form, so an item stored as "07" is not
        // found for 7.
        if (item.id == std::to_string(item_id)) return item.count;
      }
      return 0;
  }
}

void AccountStore::TakeLocked(int64_t item_id, int64_t count) {
  switch (item_id) {
    case kHeartsItem: {
      // Free hearts go first: with 30 free and 50 paid, a price of 40 takes all 30 free ones and
      // 10 paid, leaving 0 and 40. The paid count stays at 0 or above because the caller checked
      // the sum.
      const int64_t from_free = std::min(_free, count);
      _free -= from_free;
      _pay -= count - from_free;
      return;
    }
    case kPaidHeartsItem:
      _pay -= count;
      return;
    case kFreeHeartsItem:
      _free -= count;
      return;
    case kGoldItem:
      SetStatusNumber(kGoldField, StatusNumber(kGoldField) - count);
      return;
    default:
      ItemEntry(std::to_string(item_id)).count -= count;
  }
}

namespace {

struct Gift {
  int32_t type;
  std::string id;
  int64_t count;
};

// The objects "type,id,count[,extra]|..." `times` times; none when one is of a kind the account
// does not hold (a heroine) or does not read.
std::optional<std::vector<Gift>> Gifts(std::string_view contents, int64_t times) {
  std::vector<Gift> gifts;
  for (const std::string& entry : Split(contents, '|')) {
    // Empty pieces are skipped, so an empty string is a valid gift of nothing and a trailing "|"
    // does no harm.
    if (entry.empty()) continue;
    const std::vector<std::string> parts = Split(entry, ',');
    const auto type = parts.size() >= 3 ? NumberText::ParseInt32(parts[0]) : std::nullopt;
    const auto count = parts.size() >= 3 ? NumberText::ParseInt64(parts[2]) : std::nullopt;
    if (!type || !count || *count < 0 ||
        (*type != kItemType && *type != kGoldType && *type != kHeartsType &&
         *type != kRentalPointType))
      return std::nullopt;
    // The count is multiplied here: "2,21,3|3,0,100" given 2 times yields 6 of item 21 and 200
    // gold. A fourth part is ignored.
    gifts.push_back({*type, parts[1], *count * times});
  }
  return gifts;
}

}  // namespace

bool AccountStore::CanGive(std::string_view contents) {
  return Gifts(contents, 1).has_value();
}

bool AccountStore::GiveLocked(std::string_view contents, int64_t times) {
  // All entries are read before the first one is given, so one bad entry refuses the whole string
  // with no balance changed. BuyGoods and Earn rely on this.
  const auto gifts = Gifts(contents, times);
  if (!gifts) return false;
  for (const Gift& gift : *gifts) {
    // An id that is not a number matches none of the constants below, so such an item is kept
    // under its text id.
    const auto item = NumberText::ParseInt64(gift.id);
    if (gift.type == kItemType && item == kGoldItem) {
      SetStatusNumber(kGoldField, StatusNumber(kGoldField) + gift.count);
    } else if (gift.type == kItemType && item == kPaidHeartsItem) {
      _pay += gift.count;
    } else if (gift.type == kItemType &&
               (item == kHeartsItem || item == kFreeHeartsItem || item == kRewardHeartsItem)) {
      // The hearts are the account's currency, not items it holds.
      _free += gift.count;
    } else if (gift.type == kItemType) {
      ItemEntry(gift.id).count += gift.count;
    } else if (gift.type == kRentalPointType) {
      // Rental points are held as an ordinary item under a fixed id; the id in the entry is not
      // used.
      ItemEntry(std::to_string(kRentalPointItem)).count += gift.count;
    } else if (gift.type == kGoldType) {
      SetStatusNumber(kGoldField, StatusNumber(kGoldField) + gift.count);
    } else if (NumberText::ParseInt64(gift.id) == kPaidHeartsId) {
      // Among entries of the hearts type, id 1 means the paid hearts, while item id 1 further up
      // goes to the free ones.
      _pay += gift.count;
    } else {
      _free += gift.count;
    }
  }
  return true;
}

Dict* AccountStore::FindSale(std::string_view list, std::string_view sale_id) {
  Value* rows = _shop.Find(list);
  Dict* records = rows ? rows->TryGetDict() : nullptr;
  // An empty sale id finds nothing, so it cannot match a row whose own id is empty.
  if (!records || sale_id.empty()) return nullptr;
  for (const auto& [key, row] : *records) {
    if (row.IsDict() && TextOf(row.AsDict(), "sale_id") == sale_id)
      return records->Find(key)->TryGetDict();
  }
  return nullptr;
}

// The field must be below kStatusFields, the size Make guarantees; the index itself is not checked
// here.
int64_t AccountStore::StatusNumber(size_t field) const {
  return NumberText::ParseInt64(_user_data2[field]).value_or(0);
}

void AccountStore::SetStatusNumber(size_t field, int64_t value) {
  _user_data2[field] = std::to_string(value);
}

}  // namespace devserver
