/*
 * Works out the trust an ability costs and whether a card can pay it. The check calls the virtual
 * price method, so an active-skill ability is tested at its scaled price.
 */
#include "data/ability/AbilityData.h"

#include "data/chara/CharaDataEx.h"

namespace Chara::Appearance::Ability {

namespace {
constexpr int32_t kAppearanceTarget = 3;
}  // namespace

bool AbilityData::IsSatisfyFavor(const StdChara::CharaDataEx& card) const {
  // Widened to 64 bits so the sum cannot overflow. A need of 300 asks for 800.
  return int64_t{card.favor()} >= int64_t{GetNeedFavorNum()} + Define::NeedFavorNumBase;
}

int32_t ActiveSkillAbilityData::GetNeedFavorNum() const {
  const int32_t need = AbilityData::GetNeedFavorNum();
  const bool default_row = _abilityDataM && _abilityDataM->TargetType == kAppearanceTarget &&
                           _abilityDataM->TargetId == 0;
  if (!default_row) return need;
  // Float product cut toward zero, as the server prices it.
  const float scaled = static_cast<float>(need) * _leagueSkillVal.value_or(0.0f);
  return static_cast<int32_t>(scaled);
}

}  // namespace Chara::Appearance::Ability
