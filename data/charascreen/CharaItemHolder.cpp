/*
 * Keeps item counts in nested lists of pairs that are searched from the front, which preserves the
 * order in which heroines and items were first stored. Storing a count creates the missing levels
 * on the way down and files it under a time key. The readers create nothing and take the entry
 * with the latest key.
 */
#include "data/charascreen/CharaItemHolder.h"

#include <algorithm>

#include "engine/io/Log.h"
#include "foundation/record/NumberText.h"

namespace {

template <class Pairs, class Key>
auto FindKey(Pairs& pairs, const Key& key) {
  return std::find_if(pairs.begin(), pairs.end(), [&](const auto& p) { return p.first == key; });
}

}  // namespace

void CharaItemHolder::SetItemNum(int32_t chara_id, std::string_view item_id, int32_t count,
                                 std::optional<std::string_view> time) {
  auto heroine = FindKey(_holdDict, chara_id);
  // Inserting returns the position of the new pair, so the code below treats a found heroine and a
  // new one alike.
  if (heroine == _holdDict.end()) heroine = _holdDict.insert(_holdDict.end(), {chara_id, {}});
  auto& items = heroine->second.items;
  auto item = FindKey(items, item_id);
  if (item == items.end()) item = items.insert(items.end(), {std::string(item_id), {}});
  item->second.Set(dateToDictKey(time), count);
}

// The pointer leads into the stored list. Adding another item for the same heroine can move that
// list, so use the result at once, as the getters do.
const TimedCounts* CharaItemHolder::Find(int32_t chara_id, std::string_view item_id) const {
  auto heroine = FindKey(_holdDict, chara_id);
  if (heroine == _holdDict.end()) return nullptr;
  auto item = FindKey(heroine->second.items, item_id);
  return item == heroine->second.items.end() ? nullptr : &item->second;
}

int32_t CharaItemHolder::GetItemNum(int32_t chara_id, std::string_view item_id) const {
  const TimedCounts* counts = Find(chara_id, item_id);
  return counts ? counts->LatestCount() : 0;
}

std::optional<std::string> CharaItemHolder::GetItemLastAddTime(int32_t chara_id,
                                                               std::string_view item_id) const {
  const TimedCounts* counts = Find(chara_id, item_id);
  const auto* latest = counts ? counts->Latest() : nullptr;
  if (!latest) return std::nullopt;
  return latest->first;
}

std::vector<int32_t> CharaItemHolder::GetItemId(int32_t chara_id) const {
  std::vector<int32_t> ids;
  auto heroine = FindKey(_holdDict, chara_id);
  if (heroine == _holdDict.end()) return ids;
  for (const auto& [item_id, counts] : heroine->second.items) {
    // An item whose count fell to 0 stays stored and is only filtered out here, so it returns to
    // its old place when the count rises again.
    if (counts.LatestCount() <= 0) continue;
    if (auto id = NumberText::ParseInt32(item_id)) {
      ids.push_back(*id);
    } else {
      engine::LogError("CharaItemHolder.GetItemId: item id \"" + item_id + "\" is not a number");
    }
  }
  return ids;
}
