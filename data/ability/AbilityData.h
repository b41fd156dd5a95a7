#pragma once

// The costume abilities of a heroine as the ability pages list them: an ability grants the
// skill its master row names; an active-skill ability belongs to a costume and grants that
// costume's skill; a parameter-up ability grants its master row's skill. The least the sorted pages
// read; character growth adds the rest.

#include <cstdint>
#include <memory>
#include <utility>

#include "data/charamaster/CharaAppearanceDataM.h"

namespace Chara::Appearance::Ability {

struct AbilityDataM {
  int32_t SkillId = -1;
};

class AbilityData {
 public:
  explicit AbilityData(std::shared_ptr<const AbilityDataM> master)
      : _abilityDataM(std::move(master)) {}
  virtual ~AbilityData() = default;

  // The granted skill; -1 without a master row.
  virtual int32_t GetSkillId() const { return _abilityDataM ? _abilityDataM->SkillId : -1; }

  std::shared_ptr<const AbilityDataM> _abilityDataM;
};

class ActiveSkillAbilityData : public AbilityData {
 public:
  ActiveSkillAbilityData(std::shared_ptr<const AbilityDataM> master,
                         std::shared_ptr<const CharaAppearanceDataM> costume)
      : AbilityData(std::move(master)), _costume(std::move(costume)) {}

  const std::shared_ptr<const CharaAppearanceDataM>& GetCharaAppearanceDataM() const {
    return _costume;
  }
  // The costume's skill; -1 without a costume row.
  int32_t GetSkillId() const override { return _costume ? _costume->_skill_id : -1; }

 private:
  std::shared_ptr<const CharaAppearanceDataM> _costume;
};

// An ability that raises parameters: it grants the skill of its master row.
class ParamUpSkillAbilityData : public AbilityData {
 public:
  using AbilityData::AbilityData;
};

}  // namespace Chara::Appearance::Ability
