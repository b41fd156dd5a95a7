/*
 * Reads the fields of a command skill and builds the names its cut-in resources are found by. The
 * kind number selects an asset word, GetEffectResID joins that word to the effect id, and the demo
 * object name extends the result with an index.
 */
#include "data/skill/SkillDataActive.h"

#include <algorithm>
#include <array>

#include "data/chara/CharaKeys.h"
#include "data/master/MasterRowRead.h"

namespace {

namespace Read = GameLib::MasterRowRead;

// Indexed by SKILL_TYPE, so the order has to follow the enum; TACKLE, 5, falls on "null".
constexpr std::array<const char*, 10> kAssetWords = {
    "pass", "passcut", "shoot", "shootdirect", "sliding",
    "null", "dribble", "catch", "punching",    "passandgo"};

}  // namespace

void SkillDataActive::SetSkillData(const Dict* row, ReadStatus& status) {
  // The base tolerates a row without "skill_id", but the three required keys below are still
  // demanded of it.
  SkillData::SetSkillData(row, status);
  if (!row) return;
  _skill_type = Read::ParsedInt(*row, "skill_type", std::nullopt, status);
  _val = Read::ParsedInt(*row, "val", std::nullopt, status);
  _cost = Read::ParsedInt(*row, "cost", std::nullopt, status);
  _effect_id = Read::ParsedInt(*row, "effect_id", _effect_id, status);
  _stamina_cost = Read::ParsedInt(*row, "stamina_cost", _stamina_cost, status);
}

std::string SkillDataActive::GetSkillTypeName() const {
  // Range is tested before the cast, since a negative number would turn into a huge index.
  if (_skill_type < 0 || _skill_type >= static_cast<int32_t>(kAssetWords.size())) return "null";
  return kAssetWords[static_cast<std::size_t>(_skill_type)];
}

std::string SkillDataActive::GetCostStr() const {
  return "Stamina consumed: " +
         (_stamina_cost < 1 ? std::string("N/A") : std::to_string(_stamina_cost));
}

bool SkillDataActive::IsSkillTypeOR(std::span<const SKILL_TYPE> kinds) const {
  // An empty span gives false.
  return std::any_of(kinds.begin(), kinds.end(),
                     [this](SKILL_TYPE kind) { return IsSkillType(kind); });
}

std::string SkillDataActive::tmp_GetAssetKey(int32_t seed) const {
  return std::string(LEAGUE_ASSET_KEY) + "_skill_" + std::to_string(_skill_type) + "_" +
         std::to_string(_effect_id) + "_" + std::to_string(seed);
}

std::string SkillDataActive::GetEffectResID() const {
  return "sp_" + GetSkillTypeName() + "_" + StdChara::FormatDigits(_effect_id, 4);
}

std::string SkillDataActive::tmp_GetDemoSSPObjName(int32_t index) const {
  // Kind 2, effect 15 and index 3 give "sp_shoot_0015_03"; the two closing digits are what
  // GetDemoSSPObj matches on.
  return GetEffectResID() + "_" + StdChara::FormatDigits(index, 2);
}
