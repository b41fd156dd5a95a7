#pragma once

// Level, rarity, condition and injury tables of the card model that need no card: the level
// table of the master, the rarity growth rows and the game constants.

#include <cstdint>

#include "data/chara/StdChara.h"

namespace StdChara {

class CharaDataEx;

// _exp of that level's row; 0 (logged) when the level table has no such row.
int32_t GetvExpBase(int32_t lv);
int32_t GetNowLvExpBase(const CharaDataEx& card);
int32_t GetNextLvExpBase(const CharaDataEx& card);
// Experience still needed for the next level while below the cap; -1 at the cap.
int32_t GetNextExp(int32_t exp, int32_t lv, int32_t max_lv);
int32_t GetNextExp(const CharaDataEx& card);
// _exp of the next level while below the cap; -1 at the cap.
int32_t GetNextExpBase(int32_t lv, int32_t max_lv);
// The level an experience total reaches, at most the cap.
int32_t GetLvExp(int32_t exp, int32_t max_lv);

// 1 while below MAX_CHARA_RARITY, else -1.
int32_t IsRankUp(int32_t rarity);
// Rarity experience still needed to leave the growth row the experience is in; -1 at the top
// of the growth, and (logged) when no row holds the experience.
int32_t GetNextRarityExp(int32_t rank_exp);
struct RankupRarity {
  RARITY rarity = RARITY::NONE;
  int32_t rank = 0;
};
// The rarity and rank after a rank gain: past MAX_CHARA_RANK the rarity rises by one (up to
// MAX_CHARA_RARITY) and the rank restarts at 1.
RankupRarity GetRankupRarity(int32_t rarity, int32_t rank, int32_t added_rank);

// The band of a condition value by the CHARA_CONDITION_BORDER_* constants.
CONDITION GetCondition(int32_t condition);
// Seconds per injury level.
int32_t GetInjuryTimeSec(int32_t rarity, int32_t lv);

}  // namespace StdChara
