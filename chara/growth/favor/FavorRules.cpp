/*
 * Computes, without any state of its own, how much favour a costume can still take; the dialog
 * uses the results as stepper limits and preview figures.
 */
#include "chara/growth/favor/FavorRules.h"

#include <algorithm>
#include <cmath>

#include "data/chara/AppearanceUserData.h"
#include "data/chara/CharaDataEx.h"
#include "data/charamaster/CharaAppearanceDataM.h"

namespace Chara::Favor {

CostumeFavor FavorOf(const StdChara::CharaDataEx& card, const std::string& key) {
  const auto it = card._appearance_data.find(key);
  if (it == card._appearance_data.end() || !it->second) return {};
  const auto& costume = *it->second;
  return {costume._favor, costume._dataM ? costume._dataM->MaxFavor() : 0};
}

int32_t MovableFavor(const StdChara::CharaDataEx& card, const std::string& target) {
  const CostumeFavor base = FavorOf(card, kDefaultCostume);
  const CostumeFavor to = FavorOf(card, target);
  if (base.favor <= base.max) return 0;
  // A target already past its maximum makes this negative, which the clamp below turns into 0.
  const int64_t lack = int64_t{to.max} - to.favor;
  const int64_t excess = int64_t{base.favor} - base.max;
  return static_cast<int32_t>(std::max<int64_t>(0, std::min(lack, excess)));
}

int32_t ItemUseMax(int32_t held, int32_t per_item, int32_t favor, int32_t max) {
  if (per_item < 1) return 0;
  // 50 missing points at 30 per item give 1.67, rounded up to 2. A full costume gives 0 or less
  // and ends at 0.
  const double needed = std::ceil(static_cast<double>(int64_t{max} - favor) / per_item);
  return static_cast<int32_t>(std::max(0.0, std::min<double>(held, needed)));
}

int64_t FavorAfterItems(int32_t per_item, int32_t favor, int32_t max, int32_t count) {
  return std::min<int64_t>(max, int64_t{favor} + int64_t{per_item} * count);
}

}  // namespace Chara::Favor
