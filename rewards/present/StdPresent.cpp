/*
 * Turns a gift's type, id, amount and extra value into the text shown for it. GetPresentObjectName
 * picks the wording by type and takes names from the game's master data; a missing master row
 * shortens the text instead of failing. Scenario titles come from a function handed in through
 * SetScenarioTitleSource, and stay empty until that has been called.
 */
#include "rewards/present/StdPresent.h"

#include "core/game/GameMgr.h"
#include "data/chara/CharaKeys.h"
#include "data/chara/CharaMasterData.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "data/item/ItemData.h"
#include "foundation/common/Common.h"

namespace {

// Kept as a function-local static, so it exists on first use whatever the order of static
// initialisation.
std::function<std::string(const std::string&)>& ScenarioTitle() {
  static std::function<std::string(const std::string&)> source;
  return source;
}

std::string CharaName(int32_t chara_id) {
  const auto master = GameLib::GameMgr::GetCharaMasterData(chara_id);
  return master && master->_name ? *master->_name : std::string();
}

std::string CharaTag(int32_t packed_id) {
  return "<color=#FF9999>[" + CharaName(StdChara::SplitPackedId(packed_id)._charaId) + "]</color>";
}

std::string ItemName(int32_t item_id) {
  const auto item = ItemManager::GetItemData(item_id);
  return item ? item->_item_name : std::string();
}

}  // namespace

void StdPresent::SetScenarioTitleSource(std::function<std::string(const std::string&)> source) {
  ScenarioTitle() = std::move(source);
}

std::string StdPresent::GetPresentObjectName(int32_t type, int32_t id, int64_t num, int32_t extra) {
  const std::string count = std::to_string(num);
  switch (type) {
    case 1: {
      const StdChara::CharaPoseCostume split = StdChara::SplitPackedId(id);
      const auto master = GameLib::GameMgr::GetCharaMasterData(split._charaId);
      if (!master) return "(Lv.1)";
      // An extra of -1 means the gift names no rarity, so the master's own is used; an extra of 4
      // makes the bonus check run for rarity 4.
      const int32_t rarity = extra == -1 ? master->_rarity : extra;
      const bool bonus = master->GetSpecialTotalParam(rarity, std::nullopt, std::nullopt,
                                                      split._pose, split._costume) >= 1;
      return master->_name.value_or("") + "(Lv.1)" +
             (bonus ? "<color='yellow'>[Event Pts+]</color>" : "");
    }
    case 2: {
      const auto item = ItemManager::GetItemData(id);
      // Without a master row only the amount remains, so 3 pieces read "×3".
      if (!item) return "×" + count;
      return ItemManager::GetCategoryHeadName(
                 static_cast<ItemManager::CATEGORY>(item->_item_category)) +
             item->_item_name + "×" + count;
    }
    case 3:
      return Common::GetValueCommaStr(num) + "G";
    case 5:
      return "Nova Hearts×" + Common::GetValueCommaStr(num);
    case 6:
      return ScenarioTitle() ? ScenarioTitle()(StdChara::FormatDigits(id, 8)) : std::string();
    case 7:
      // Here the id is the item and extra is the packed heroine id; in case 9 the id itself is the
      // packed one.
      return CharaTag(extra) + ItemName(id) + "×" + count;
    case 9: {
      const StdChara::CharaPoseCostume split = StdChara::SplitPackedId(id);
      const auto costume =
          GameLib::GameMgr::GetCharaAppearanceDataM(split._charaId, split._pose, split._costume);
      return CharaTag(id) + (costume ? costume->_name : std::string());
    }
    case 10:
      return Common::GetValueCommaStr(num) + "Pt";
    default:
      return {};
  }
}
