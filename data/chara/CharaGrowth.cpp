/*
 * Answers level, rarity, condition and injury questions from the master tables and game constants,
 * and keeps no state of its own. Level lookups go through LevelExp, which logs a missing row;
 * GetvExpBase turns that into 0, while GetLvExp ends its walk there. The overloads that take a
 * card only pass its fields on. The master tables must be loaded before the level and rarity
 * growth functions can find their rows.
 */
#include "data/chara/CharaGrowth.h"

#include <array>
#include <utility>

#include "data/Def.h"
#include "data/chara/CharaConst.h"
#include "data/chara/CharaDataEx.h"
#include "data/charamaster/CharaMasters.h"
#include "engine/io/Log.h"

namespace StdChara {

namespace {

constexpr int32_t kInjuryTimeSec = 3600;

// The level row's _exp, none (logged) when the level table lacks it.
std::optional<int32_t> LevelExp(int32_t lv) {
  if (const auto row = CharaMasters::GetCharaGrowData(lv)) return row->_exp;
  engine::LogError("level table has no row for level " + std::to_string(lv));
  return std::nullopt;
}

}  // namespace

int32_t GetvExpBase(int32_t lv) {
  return LevelExp(lv).value_or(0);
}

int32_t GetNowLvExpBase(const CharaDataEx& card) {
  return GetvExpBase(card._lv);
}

// Does not look at _max_lv, unlike GetNextExpBase, so a level without a following row is logged
// and gives 0.
int32_t GetNextLvExpBase(const CharaDataEx& card) {
  return GetvExpBase(card._lv + 1);
}

int32_t GetNextExp(int32_t exp, int32_t lv, int32_t max_lv) {
  const int32_t next = GetNextExpBase(lv, max_lv);
  return next < 0 ? -1 : ClampParam(int64_t{next} - exp);
}

int32_t GetNextExp(const CharaDataEx& card) {
  return GetNextExp(card._exp, card._lv, card._max_lv);
}

int32_t GetNextExpBase(int32_t lv, int32_t max_lv) {
  // Tested before the lookup, so a card at its cap does not ask for a row past the table's end.
  if (lv >= max_lv) return -1;
  return GetvExpBase(lv + 1);
}

// Needs _exp to rise with the level. With rows starting at 0, 100 and 250, experience 180 stops at
// level 3 and returns 2. A total below the first row returns 0.
int32_t GetLvExp(int32_t exp, int32_t max_lv) {
  for (int32_t n = 1; n <= max_lv; ++n) {
    // A missing row ends the walk at the level before it.
    const std::optional<int32_t> start = LevelExp(n);
    if (!start || *start > exp) return n - 1;
  }
  return max_lv;
}

int32_t IsRankUp(int32_t rarity) {
  return rarity < ConstInt(GameLib::Def::MAX_CHARA_RARITY) ? 1 : -1;
}

int32_t GetNextRarityExp(int32_t rank_exp) {
  const auto row = CharaMasters::GetCharaUtil()->GetCharaGrowRarityDataM_fromExp(rank_exp);
  if (!row) {
    engine::LogError("no rarity growth row holds rank experience " + std::to_string(rank_exp));
    return -1;
  }
  // The row's own rarity decides whether the top is reached; there is no further row to aim for.
  if (IsRankUp(row->_rarity) == -1) return -1;
  return ClampParam(int64_t{row->_exp_max} - rank_exp);
}

RankupRarity GetRankupRarity(int32_t rarity, int32_t rank, int32_t added_rank) {
  const int32_t max_rarity = ConstInt(GameLib::Def::MAX_CHARA_RARITY);
  const int32_t max_rank = ConstInt(GameLib::Def::MAX_CHARA_RANK);
  RankupRarity result{static_cast<RARITY>(rarity), rank};
  if (added_rank < 1 || (rank >= max_rank && rarity >= max_rarity)) return result;
  // One call raises the rarity by one at most and drops the surplus. If the highest rank were 5,
  // rank 4 plus 3 would give the next rarity at rank 1, not rank 2.
  if (rarity < max_rarity && int64_t{rank} + added_rank > max_rank) {
    result.rarity = static_cast<RARITY>(rarity + 1);
    result.rank = 1;
  } else {
    result.rank = ClampParam(int64_t{rank} + added_rank);
  }
  return result;
}

CONDITION GetCondition(int32_t condition) {
  const std::array<std::pair<std::string_view, CONDITION>, 6> bands = {{
      {GameLib::Def::CHARA_CONDITION_BORDER_RED, CONDITION::RED},
      {GameLib::Def::CHARA_CONDITION_BORDER_ORANGE, CONDITION::ORANGE},
      {GameLib::Def::CHARA_CONDITION_BORDER_YELLOW, CONDITION::YELLOW},
      {GameLib::Def::CHARA_CONDITION_BORDER_NORMAL, CONDITION::NORMAL},
      {GameLib::Def::CHARA_CONDITION_BORDER_SILVER, CONDITION::SILVER},
      {GameLib::Def::CHARA_CONDITION_BORDER_GOLD, CONDITION::GOLD},
  }};
  // The first border at or above the value wins, so the list must stay in ascending order. A value
  // equal to a border belongs to that border's band, and one above the last border is GOLD.
  for (const auto& [border, band] : bands) {
    if (ConstInt(border) >= condition) return band;
  }
  return CONDITION::GOLD;
}

int32_t GetInjuryTimeSec(int32_t /*rarity*/, int32_t /*lv*/) {
  return kInjuryTimeSec;
}

}  // namespace StdChara
