#pragma once

// The costume abilities of a heroine as the ability pages list them: an ability grants the
// skill its master row names; an active-skill ability belongs to a costume and grants that
// costume's skill; a parameter-up ability grants its master row's skill. The sort engine reads
// the master row and the granted skill; character growth builds the lists.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/charamaster/CharaAppearanceDataM.h"

namespace StdChara {
class CharaDataEx;
}

// One kind of play record that an ability may require ("db/ability_condition_data_m.dat").
struct AbilityConditionDataM {
  int32_t ConditionId = 0;
  std::string Name;
};

namespace Chara::Appearance::Ability {

namespace Define {
// Trust that must stay on the card after an equip.
inline constexpr int32_t NeedFavorNumBase = 500;
}  // namespace Define

// One row of "db/ability_data_m.dat". SkillId stays first: the sorted lists' tests build rows
// from it alone.
struct AbilityDataM {
  struct Condition {
    int32_t _id = 0;
    int32_t _value = 0;
  };
  int32_t SkillId = -1;
  int32_t AbilityId = 0;
  int32_t TargetType = 0;
  int32_t TargetId = 0;
  int32_t SkillCategory = 0;
  int32_t NeedFavorNum = 0;
  std::string ConditionStr{};
  std::vector<Condition> ConditionList{};
};

class AbilityData {
 public:
  using ConditionDic = std::map<int32_t, std::shared_ptr<const AbilityConditionDataM>>;

  explicit AbilityData(std::shared_ptr<const AbilityDataM> master)
      : _abilityDataM(std::move(master)) {}
  virtual ~AbilityData() = default;

  // The granted skill; -1 without a master row.
  virtual int32_t GetSkillId() const { return _abilityDataM ? _abilityDataM->SkillId : -1; }
  // Trust that equipping uses.
  virtual int32_t GetNeedFavorNum() const {
    return _abilityDataM ? _abilityDataM->NeedFavorNum : 0;
  }
  // The card's trust pays for the ability and leaves the base amount.
  bool IsSatisfyFavor(const StdChara::CharaDataEx& card) const;

  std::shared_ptr<const AbilityDataM> _abilityDataM;
  ConditionDic _abilityConditionDataMDic;
  bool _isEquip = false;
  bool _isSatisfyCondition = false;
};

class ActiveSkillAbilityData : public AbilityData {
 public:
  // `league_skill_val` is the lending skill's match value, which scales the default row's
  // trust; none when the skill is unknown.
  ActiveSkillAbilityData(std::shared_ptr<const AbilityDataM> master,
                         std::shared_ptr<const CharaAppearanceDataM> costume,
                         std::optional<float> league_skill_val = std::nullopt)
      : AbilityData(std::move(master)),
        _costume(std::move(costume)),
        _leagueSkillVal(league_skill_val) {}

  const std::shared_ptr<const CharaAppearanceDataM>& GetCharaAppearanceDataM() const {
    return _costume;
  }
  // The costume's skill; -1 without a costume row.
  int32_t GetSkillId() const override { return _costume ? _costume->_skill_id : -1; }
  // The default row (costume 0) costs its trust times the lending skill's value.
  int32_t GetNeedFavorNum() const override;

 private:
  std::shared_ptr<const CharaAppearanceDataM> _costume;
  std::optional<float> _leagueSkillVal;
};

// An ability that raises parameters: it grants the skill of its master row.
class ParamUpSkillAbilityData : public AbilityData {
 public:
  using AbilityData::AbilityData;
};

}  // namespace Chara::Appearance::Ability
