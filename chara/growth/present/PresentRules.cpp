/*
 * Decides what the present tab offers for a card and prices top-rarity steps. ListItems filters
 * the items of the card's type through HeldCount, CanGive rules on a single item with a count its
 * caller passes in, and KindOf maps an item category to the kind of preview and result. SNovaCost
 * stands apart: its table has to be filled by ReadData or SetData before Get and Sum return
 * anything but 0.
 */
#include "chara/growth/present/PresentRules.h"

#include "data/chara/CharaDataEx.h"
#include "data/chara/StdChara.h"
#include "data/charascreen/CharaItemHolder.h"
#include "data/item/ItemUseNum.h"
#include "data/item/UserItemHolder.h"
#include "data/master/MasterRowRead.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"
#include "foundation/record/Value.h"
#include "net/codec/KstFile.h"

namespace Chara::Present {

namespace {
using Category = ItemManager::CATEGORY;
constexpr int32_t kStatusCap = 400;
}  // namespace

Kind KindOf(int32_t category) {
  switch (static_cast<Category>(category)) {
    case Category::RARITY_FRAGMENT:
      return Kind::RARITY_FRAGMENT;
    case Category::CHARA_FAVOR:
      return Kind::FAVOR_UP;
    case Category::CHARA_RANK:
      return Kind::RANK_UP;
    case Category::CHARA_TYPE:
      return Kind::TYPE_CHANGE;
    case Category::CHARA_EXP:
      return Kind::EXP_UP;
    case Category::CHARA_SN_RANK_UP:
      return Kind::SN_RANK_UP;
    case Category::CHARA_STATUS_UP:
      return Kind::STATUS_UP;
    default:
      return Kind::NONE;
  }
}

// The two counts are not added up: with 2 held by the user and 5 by the heroine the result is {2,
// false}; only when the user has none does it become {5, true}.
Held HeldCount(int32_t item_id, const StdChara::CharaDataEx& card) {
  const int32_t own = UserItemHolder::GetInstance()->GetItemNum(std::to_string(item_id));
  if (own >= 1) return {own, false};
  const int32_t hers =
      CharaItemHolder::GetInstance()->GetItemNum(card._chara_id, std::to_string(item_id));
  return {hers, hers > 0};
}

ItemManager::ItemRows ListItems(const StdChara::CharaDataEx& card, int32_t category) {
  ItemManager::ItemRows kept;
  for (const auto& item :
       ItemManager::GetItemData_fromCharaType(static_cast<int32_t>(card.CharaType()))) {
    if (!item || item->_item_category == static_cast<int32_t>(Category::CHARA_TYPE)) continue;
    if (category != -1 && item->_item_category != category) continue;
    if (HeldCount(item->_item_id, card).count < 1) continue;
    kept.push_back(item);
  }
  return kept;
}

bool CanGive(const ItemManager::ItemData& item, const StdChara::CharaDataEx& card, int32_t held,
             bool rarity_fragment) {
  if (ItemManager::GetUseNum(item, card, held) < 1) return false;
  if (item._item_id == kStatusItem) {
    // Below rarity 6 or below level 50 the item passes without a look at the parameters. Otherwise
    // one sum of base and training under the cap is enough: 400, 400, 400 and 399 pass, four times
    // 400 does not.
    if (card._rarity < 6 || card._lv < 50) return true;
    for (int32_t p = 0; p < 4; ++p)
      if (int64_t{StdChara::ParamAt(card._base_param, p)} + card.GetTrainingParam(p) < kStatusCap)
        return true;
    return false;
  }
  if (item._item_id == kRarityFragment) return rarity_fragment;
  return true;
}

// Rows are collected in a local map that replaces _cost only when the whole set parsed, so a bad
// row leaves the earlier table untouched.
ReadStatus SNovaCost::SetData(const Dict& rows) {
  std::map<int32_t, int64_t> cost;
  ReadStatus status;
  for (const auto& [key, value] : rows) {
    const Dict* row = value.TryGetDict();
    if (!row) {
      status.Fail("row " + key + " is no record");
      break;
    }
    const int32_t rarity = GameLib::MasterRowRead::ParsedInt(*row, "rarity", std::nullopt, status);
    const std::string text = GameLib::MasterRowRead::Text(*row, "cost", std::nullopt, status);
    const auto gold = NumberText::ParseInt64(text);
    if (status.ok() && !gold) status.Fail("row " + key + ": cost \"" + text + "\" is no number");
    if (!status.ok()) break;
    cost[rarity] = *gold;
  }
  if (!status.ok()) {
    engine::LogError("SNovaCost: " + status.error());
    return status;
  }
  _cost = std::move(cost);
  return status;
}

ReadStatus SNovaCost::ReadData() {
  int error = 0;
  std::string reason;
  const auto rows = KstFile::LoadLocalDBFile_toDicionary(
      Common::GetLocalInstallFilePath("db/snova_cost_data_m.dat"), Common::RESPONSE_ENCRYPT_STR(),
      error, &reason);
  if (!rows) {
    // Without the master every step is free to show; the server prices it again.
    ReadStatus status;
    status.Fail("top-rarity cost master unreadable: " + reason);
    engine::LogWarning("SNovaCost: " + status.error());
    // An unreadable file empties the table, while a bad row in SetData keeps the old one.
    _cost.clear();
    return status;
  }
  return SetData(*rows);
}

int64_t SNovaCost::Get(int32_t rarity) const {
  if (rarity <= 6) return 0;
  const auto it = _cost.find(rarity);
  return it == _cost.end() ? 0 : it->second;
}

// Sum(6, 3) adds Get(6), Get(7) and Get(8), of which the first is 0. A count of 0 or less gives 0.
int64_t SNovaCost::Sum(int32_t rarity, int32_t count) const {
  int64_t total = 0;
  for (int32_t i = 0; i < count; ++i) total += Get(rarity + i);
  return total;
}

}  // namespace Chara::Present
