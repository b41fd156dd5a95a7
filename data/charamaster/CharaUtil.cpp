/*
 * Works out how much rarity adds to a heroine's parameters and builds or splits the text ids of
 * her looks. Construction turns the growth rows into running totals per rarity, which
 * GetCharaBaseParam adds to the master row. GetCharaRarityParamBase instead sums the rows on each
 * call and, above NOVA, also reads the fragment rows from CharaMasters, so that table must be
 * published before it is used.
 */
#include "data/charamaster/CharaUtil.h"

#include <algorithm>

#include "data/chara/CharaKeys.h"
#include "data/chara/ParamKeys.h"
#include "data/charamaster/CharaDataM.h"
#include "data/charamaster/CharaMasters.h"
#include "engine/io/Log.h"
#include "foundation/record/NumberText.h"

namespace {

constexpr int32_t kFirstGrowthRarity = static_cast<int32_t>(StdChara::RARITY::ROOKIE);
constexpr int32_t kTopGrowthRarity = static_cast<int32_t>(StdChara::RARITY::NOVA);

// Fragments raise only the four capped parameters.
int32_t FragmentGain(const CharaFragmentRarityDataM& row, int32_t index) {
  // A negative index passes this test, but AddParam answers it with 0.
  return index < static_cast<int32_t>(StdChara::kMaxParamKeys.size()) ? row.AddParam(index) : 0;
}

int32_t PartOrZero(std::string_view part) {
  return NumberText::ParseInt32(part).value_or(0);
}

}  // namespace

CharaUtil::CharaUtil(CharaGrowRarityDataM::List rows)
    : _chara_grow_rarity_data_list(std::move(rows)) {
  // Must run after the list is stored, since the totals are read from it. A null list leaves every
  // total at zero and logs each rarity.
  CalcCharaRarityUpParam();
}

void CharaUtil::CalcCharaRarityUpParam() {
  // Declared outside the loop so that it accumulates: shoot gains of 5 at rarity 2 and 7 at rarity
  // 3 store 5 and 12.
  RarityUpParam sum;
  for (int32_t rarity = kFirstGrowthRarity; rarity <= kTopGrowthRarity; ++rarity) {
    if (const auto row = GetCharaGrowRarityDataM(rarity)) {
      const StdChara::ParamDict& add = row->_add_param;
      sum._stamina += StdChara::ParamAt(add, 4);
      sum._shoot += StdChara::ParamAt(add, 0);
      sum._pass += StdChara::ParamAt(add, 2);
      sum._dribble += StdChara::ParamAt(add, 1);
      sum._technic += StdChara::ParamAt(add, 3);
    } else {
      engine::LogError("CharaUtil: no rarity growth row for rarity " + std::to_string(rarity));
    }
    // Stored even when the row was missing, so that rarity repeats the total of the one below it.
    _rarityParamUpDict[static_cast<StdChara::RARITY>(rarity)] = sum;
  }
}

std::shared_ptr<const CharaGrowRarityDataM> CharaUtil::GetCharaGrowRarityDataM(
    int32_t rarity) const {
  if (!_chara_grow_rarity_data_list) return nullptr;
  for (const auto& row : *_chara_grow_rarity_data_list) {
    if (row->_rarity == rarity) return row;
  }
  return nullptr;
}

std::shared_ptr<const CharaGrowRarityDataM> CharaUtil::GetCharaGrowRarityDataM_fromExp(
    int32_t exp) const {
  if (!_chara_grow_rarity_data_list) return nullptr;
  std::shared_ptr<const CharaGrowRarityDataM> best;
  for (const auto& row : *_chara_grow_rarity_data_list) {
    // Keeps the highest threshold not above exp, whatever the list order; on equal thresholds the
    // later row wins. With thresholds 0, 100 and 300, an exp of 250 picks the 100 row. Below every
    // threshold the result is null.
    if (row->_exp <= exp && (!best || row->_exp >= best->_exp)) best = row;
  }
  return best;
}

StdChara::ParamDict CharaUtil::GetCharaBaseParam(const CharaDataM* chara, int32_t rarity) const {
  RarityUpParam up;
  // Rarities above NOVA use the NOVA total, so 10 is looked up as 7. One below ROOKIE has no entry
  // and adds nothing.
  const auto it =
      _rarityParamUpDict.find(static_cast<StdChara::RARITY>(std::min(rarity, kTopGrowthRarity)));
  if (it != _rarityParamUpDict.end()) up = it->second;
  // A null chara counts as a row of zeros, leaving just the rarity gains.
  const CharaDataM m = chara ? *chara : CharaDataM();
  return StdChara::ParamDict{
      {0, up._shoot + m._shoot},
      {1, up._dribble + m._dribble},
      {2, up._pass + m._pass},
      {3, up._technic + m._technic},
      {4, up._stamina + m._stamina},
      {5, m._recovery},
      {6, m._company},
      {7, m._stadium},
      {8, m._clubhouse},
  };
}

int32_t CharaUtil::GetCharaRarityParamBase(int32_t chara_id, int32_t rarity, int32_t index) const {
  int32_t sum = 0;
  if (_chara_grow_rarity_data_list) {
    for (const auto& row : *_chara_grow_rarity_data_list) {
      // Tests every row, so the list needs no order, and rows sharing a rarity all count.
      if (row->_rarity <= rarity) sum += StdChara::ParamAt(row->_add_param, index);
    }
  }
  if (rarity <= kTopGrowthRarity) return sum;
  for (int32_t tier = kTopGrowthRarity; tier <= rarity; ++tier) {
    if (const auto row = CharaMasters::GetCharaFragmentRarityDataM(chara_id, tier)) {
      sum += FragmentGain(*row, index);
    } else {
      // A missing row is logged and adds nothing; the sum goes on with the next tier.
      engine::LogError("CharaUtil: heroine " + std::to_string(chara_id) +
                       " has no fragment row for rarity " + std::to_string(tier));
    }
  }
  return sum;
}

std::string CharaUtil::CreateUniformId3(int32_t uniform_color_type, bool is_keeper,
                                        int32_t skin_type, int32_t bust_type) {
  return StdChara::FormatDigits(uniform_color_type, 2) + "_000_" + (is_keeper ? "1" : "0") +
         StdChara::FormatDigits(skin_type, 2) + StdChara::FormatDigits(bust_type, 2);
}

int32_t CharaUtil::GetSkillLernNum(int32_t rarity) {
  // Counts the steps above ROOKIE: rarity 2 gives 0, 5 gives 3 and 7 gives 5.
  return rarity >= kFirstGrowthRarity && rarity <= kTopGrowthRarity ? rarity - kFirstGrowthRarity
                                                                    : 0;
}

std::string CharaUtil::CreateCharaPoseCosId(int32_t chara_id, int32_t pose, int32_t costume) {
  return StdChara::CharaFormat(chara_id, pose, costume);
}

void CharaUtil::ParseCharaPoseCosId(std::string_view key, int32_t& chara_id, int32_t& pose,
                                    int32_t& costume) {
  // -1 in all three marks a key that is too short, while a part that does not parse becomes 0.
  chara_id = pose = costume = -1;
  // Four digits of id, two of pose and two of costume need eight characters: "30011112" gives
  // 3001, 11 and 12. Anything after the eighth is ignored.
  if (key.size() <= 7) return;
  chara_id = PartOrZero(key.substr(0, 4));
  pose = PartOrZero(key.substr(4, 2));
  costume = PartOrZero(key.substr(6, 2));
}
