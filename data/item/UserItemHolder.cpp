/*
 * Answers item counts from two places: ids 1, 2 and 3 from the installed currency source, other
 * ids from a list of TimedCounts in first-stored order. GetItemNum parses the text id to choose
 * the place, and GetItemId asks it for each stored id. SetItemNum makes no such distinction: a
 * count stored under a currency id is not what GetItemNum returns, but it does let GetItemId list
 * that id while the currency is above 0.
 */
#include "data/item/UserItemHolder.h"

#include <algorithm>
#include <limits>

#include "data/item/ItemData.h"
#include "engine/io/Log.h"
#include "foundation/record/NumberText.h"

namespace {

// A function-local static is built on first use, so installing the source does not depend on the
// initialisation order of other globals.
std::function<UserItemHolder::Currency()>& CurrencySource() {
  static std::function<UserItemHolder::Currency()> source;
  return source;
}

UserItemHolder::Currency ReadCurrency() {
  // Calling an empty std::function would throw, so before a source is installed both parts read as
  // 0.
  return CurrencySource() ? CurrencySource()() : UserItemHolder::Currency{};
}

// Currency is 64-bit but counts are 32-bit: 3000000000 is reported as 2147483647 instead of
// wrapping.
int32_t Clamped(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

bool IsCurrencyId(std::optional<int32_t> id) {
  return id &&
         (*id == ItemManager::ITEM_ID::NOVA_BALL || *id == ItemManager::ITEM_ID::NOVA_BALL_PAY ||
          *id == ItemManager::ITEM_ID::NOVA_BALL_FREE);
}

}  // namespace

void UserItemHolder::SetCurrencySource(std::function<Currency()> source) {
  CurrencySource() = std::move(source);
}

void UserItemHolder::SetItemNum(std::string_view item_id, int32_t count,
                                std::optional<std::string_view> time) {
  auto item = std::find_if(_holdDict.begin(), _holdDict.end(),
                           [&](const auto& entry) { return entry.first == item_id; });
  if (item == _holdDict.end()) item = _holdDict.insert(_holdDict.end(), {std::string(item_id), {}});
  item->second.Set(TimedCounts::dateToDictKey(time), count);
}

// The pointer leads into _holdDict and must not be kept across a SetItemNum that adds an item,
// since the vector may reallocate.
const TimedCounts* UserItemHolder::Find(std::string_view item_id) const {
  auto item = std::find_if(_holdDict.begin(), _holdDict.end(),
                           [&](const auto& entry) { return entry.first == item_id; });
  return item == _holdDict.end() ? nullptr : &item->second;
}

int32_t UserItemHolder::GetItemNum(std::string_view item_id) const {
  const std::optional<int32_t> id = NumberText::ParseInt32(item_id);
  if (IsCurrencyId(id)) {
    const Currency currency = ReadCurrency();
    switch (*id) {
      case ItemManager::ITEM_ID::NOVA_BALL_FREE:
        return Clamped(currency.free);
      case ItemManager::ITEM_ID::NOVA_BALL_PAY:
        return Clamped(currency.pay);
      default:
        return Clamped(currency.free + currency.pay);
    }
  }
  const TimedCounts* counts = Find(item_id);
  return counts ? counts->LatestCount() : 0;
}

std::optional<std::string> UserItemHolder::GetItemLastAddTime(std::string_view item_id) const {
  if (IsCurrencyId(NumberText::ParseInt32(item_id))) return std::nullopt;
  const TimedCounts* counts = Find(item_id);
  const auto* latest = counts ? counts->Latest() : nullptr;
  if (!latest) return std::nullopt;
  // An item whose only count was sent without a time gives "0" here, not none.
  return latest->first;
}

std::vector<int32_t> UserItemHolder::GetItemId() const {
  std::vector<int32_t> ids;
  for (const auto& [item_id, counts] : _holdDict) {
    // This test comes first, so an id that is not a number is logged only when its count is above
    // 0.
    if (GetItemNum(item_id) <= 0) continue;
    if (auto id = NumberText::ParseInt32(item_id)) {
      ids.push_back(*id);
    } else {
      engine::LogError("UserItemHolder.GetItemId: item id \"" + item_id + "\" is not a number");
    }
  }
  return ids;
}
