/*
 * Works out how many units of a growth item one card can still take, capped by the stock.
 * GetUseNum settles the held count, asks Uses for the card's need by category and returns the
 * smaller of the two, floored at 0. The need is either a remaining amount divided by the item's
 * effect and rounded up, or a small count taken from the rarity limits or fixed at one.
 */
#include "data/item/ItemUseNum.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/chara/CharaConst.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaMasterData.h"
#include "data/charamaster/CharaMasters.h"
#include "data/item/ItemData.h"
#include "data/item/UserItemHolder.h"

namespace ItemManager {

namespace {

// Uses needed to cover `missing` with `per_item` each; 0 when nothing is missing.
int64_t Ceiling(int64_t missing, int32_t per_item) {
  // A card already past its target gives a negative amount, which also counts as nothing missing.
  // Otherwise 250 missing at 100 per item is 2.5, so 3 uses; the last one may overshoot.
  if (missing <= 0) return 0;
  return static_cast<int64_t>(
      std::ceil(static_cast<double>(missing) / static_cast<double>(per_item)));
}

int64_t Uses(const ItemData& item, const StdChara::CharaDataEx& card) {
  const auto category = static_cast<CATEGORY>(item._item_category);
  const bool divides = category == CATEGORY::CHARA_FAVOR || category == CATEGORY::CHARA_RANK ||
                       category == CATEGORY::CHARA_EXP;
  // Only these categories use the effect as a divisor. The test must not cover the others, because
  // a type item legitimately carries -1.
  if (divides && item._effect <= 0) return 0;
  const int32_t max_rarity = StdChara::ConstInt("MAX_CHARA_RARITY");
  const int32_t rarity_limit = StdChara::ConstInt("MAX_CHARA_RARITY_LIMIT");
  // The upper bound is exclusive, so the subtraction for a rank-up item below yields at least 1.
  const bool top_rarity = max_rarity <= card._rarity && card._rarity < rarity_limit;
  switch (category) {
    case CATEGORY::CHARA_FAVOR: {
      const int32_t max_favor = StdChara::ConstInt("MAX_CHARA_FAVOR");
      return card.favor() < max_favor ? Ceiling(int64_t{max_favor} - card.favor(), item._effect)
                                      : 0;
    }
    case CATEGORY::CHARA_RANK: {
      if (card._rarity >= max_rarity) return 0;
      // The target is the row of the maximum rarity, not of the next one, so the count covers the
      // whole remaining climb.
      const auto row = CharaMasters::GetCharaUtil()->GetCharaGrowRarityDataM(max_rarity);
      return row ? Ceiling(int64_t{row->_exp} - card._rank_exp, item._effect) : 0;
    }
    case CATEGORY::CHARA_TYPE: {
      if (item._effect == card._type) return 0;
      // An effect of -1 means the heroine's own type from the master, so it is useful only when
      // the card's type differs from that. Any other effect is itself the target type.
      if (item._effect != -1) return 1;
      const auto heroine = GameLib::CharaMasterData::GetCharaMasterData(card._chara_id);
      return heroine && heroine->_type != card._type ? 1 : 0;
    }
    case CATEGORY::CHARA_EXP: {
      const auto row = CharaMasters::GetCharaGrowData(card._max_lv);
      return row ? Ceiling(int64_t{row->_exp} - card._exp, item._effect) : 0;
    }
    case CATEGORY::RARITY_FRAGMENT:
      return top_rarity ? rarity_limit - max_rarity : 0;
    case CATEGORY::CHARA_SN_RANK_UP:
      return top_rarity ? rarity_limit - card._rarity : 0;
    case CATEGORY::CHARA_STATUS_UP:
      return 1;
    default:
      return 0;
  }
}

}  // namespace

int32_t GetUseNum(const ItemData& item, const StdChara::CharaDataEx& card, int32_t held) {
  // Only exactly -1 triggers the lookup; other negative counts end as 0 through the max below.
  if (held == -1) held = UserItemHolder::GetInstance()->GetItemNum(std::to_string(item._item_id));
  return static_cast<int32_t>(std::max<int64_t>(0, std::min<int64_t>(Uses(item, card), held)));
}

}  // namespace ItemManager
