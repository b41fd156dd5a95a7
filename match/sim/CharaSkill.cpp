// Active-skill queries of the match player, its SP skill look-ups and the shoot range.

#include <algorithm>

#include "data/skill/SkillDataActive.h"
#include "match/sim/Chara.h"
#include "match/sim/Def.h"
#include "match/sim/LeagueContext.h"
#include "match/sim/ai/CharaAI.h"

namespace LeagueGame2 {
namespace {

using SkillType = SkillDataActive::SKILL_TYPE;

// Answers which active skills the player can use now and whether it may shoot. The named SP
// look-ups all go through FindSPSkill, which weighs the league's permission, stamina and SP
// points. IsShootRange builds on two of them, and so can consume random draws; the number and
// order of calls therefore affect the course of a match.
constexpr int32_t TypeOf(SkillType type) {
  return static_cast<int32_t>(type);
}

}  // namespace

const SkillDataActive* Chara::GetFindSkill(int32_t skill_id) const {
  for (const SkillDataActive* skill : _active_type_skill_list) {
    if (skill->_skill_id == skill_id) return skill;
  }
  return nullptr;
}

// Keeps the order of the active list; no match gives an empty list.
std::vector<const SkillDataActive*> Chara::GetSkillList_fromType(int32_t skill_type) const {
  std::vector<const SkillDataActive*> list;
  for (const SkillDataActive* skill : _active_type_skill_list) {
    if (skill->GetSkillType() == skill_type) list.push_back(skill);
  }
  return list;
}

// An empty type list gives false.
bool Chara::IsHaveSkill(const std::vector<int32_t>& skill_types) const {
  return std::any_of(_active_type_skill_list.begin(), _active_type_skill_list.end(),
                     [&](const SkillDataActive* skill) {
                       return std::find(skill_types.begin(), skill_types.end(),
                                        skill->GetSkillType()) != skill_types.end();
                     });
}

// Each share is cut to a whole number on its own: cost 10 with both rates at 0.25 gives 10 + 2 + 2
// = 14, not 15. Reductions cannot make a paid skill free, so a rate of -1 still costs 1, while a
// skill with base cost 0 may stay at 0.
int32_t Chara::GetCalcUseSkillStamina(const SkillDataActive& skill) const {
  const int32_t c = skill.GetSkillStaminaCost();
  const float cost = static_cast<float>(c);
  const int32_t v = c + static_cast<int32_t>(cost * _stamina_use_rate_add_val) +
                    static_cast<int32_t>(cost * _skill_stamina_use_rate_add_val);
  return c >= 1 ? std::max(1, v) : v;
}

// Stamina equal to the cost is enough.
bool Chara::IsSkillStamina(const SkillDataActive& skill) const {
  return _stamina >= GetCalcUseSkillStamina(skill);
}

bool Chara::IsUseSkill_Ok2(const SkillDataActive& skill) {
  // The plain range check draws nothing: it skips the stamina part.
  if (skill.IsSkill_Shoot() && !IsShootRange(false, 1.0f)) {
    return false;
  }
  return IsSkillStamina(skill);
}

// Stops at the first usable skill of an asked type. SP points and the league's permission are not
// looked at; that is FindSPSkill's part.
bool Chara::IsUseSkill_Ok(const std::vector<int32_t>& skill_types) {
  for (const SkillDataActive* skill : _active_type_skill_list) {
    const bool typed = std::find(skill_types.begin(), skill_types.end(), skill->GetSkillType()) !=
                       skill_types.end();
    if (typed && IsUseSkill_Ok2(*skill)) return true;
  }
  return false;
}

// Returns the first fitting skill in list order, not the cheapest or strongest. ask_switch set to
// false skips the league's permission, but stamina and SP points still have to suffice. Without a
// league the answer is null.
const SkillDataActive* Chara::FindSPSkill(int32_t skill_type, bool ask_switch) {
  if (_league == nullptr) return nullptr;
  if (ask_switch && !_league->IsEnableSPAction(*this)) return nullptr;
  const int32_t sp_point = _league->GetSPPoint(*this);
  for (const SkillDataActive* skill : _active_type_skill_list) {
    if (IsSkillStamina(*skill) && skill->GetSkillType() == skill_type &&
        skill->GetLeagueSPCost() <= sp_point) {
      return skill;
    }
  }
  return nullptr;
}

// A forced shot drops the permission question only; a skill that cannot be paid for is still not
// returned.
const SkillDataActive* Chara::GetSkill_SP_Shoot(bool is_direct, bool is_force) {
  return FindSPSkill(TypeOf(is_direct ? SkillType::DIRECT_SHOOT : SkillType::SHOOT), !is_force);
}
const SkillDataActive* Chara::GetSkill_SP_Dribble() {
  return FindSPSkill(TypeOf(SkillType::DRIBBLE), true);
}
// High and low passes ask for the same PASS type, so one skill serves both.
const SkillDataActive* Chara::GetSkill_SP_Pass_Hi() {
  return FindSPSkill(TypeOf(SkillType::PASS), true);
}
const SkillDataActive* Chara::GetSkill_SP_Pass_Low() {
  return FindSPSkill(TypeOf(SkillType::PASS), true);
}
const SkillDataActive* Chara::GetSkill_SP_Tackle() {
  return FindSPSkill(TypeOf(SkillType::TACKLE), true);
}
const SkillDataActive* Chara::GetSkill_SP_Sliding() {
  return FindSPSkill(TypeOf(SkillType::SLIDING), true);
}
const SkillDataActive* Chara::GetSkill_SP_PassCut() {
  return FindSPSkill(TypeOf(SkillType::PASS_CUT), true);
}
const SkillDataActive* Chara::GetSkill_SP_Catch() {
  return FindSPSkill(TypeOf(SkillType::KEEPER_CATCH), true);
}
const SkillDataActive* Chara::GetSkill_SP_Punching() {
  return FindSPSkill(TypeOf(SkillType::KEEPER_PUNCHING), true);
}

// Only a player in the side-attack node is kept from shooting, and only when the league does not
// run AI version 2. Without a league or an AI, shooting is allowed.
bool Chara::IsShoot() const {
  if (_league == nullptr || _league->IsNormalAiVer2() || _ai == nullptr) return true;
  return !_ai->IsAiNodeType<CharaAINode_SideAttack>();
}

// Combines permission, stamina and distance. With the stamina check on, either the normal shot's
// cost or one SP shoot skill has to be affordable.
bool Chara::IsShootRange(bool is_stamina_check, float range_scale) {
  if (!IsShoot()) return false;
  const engine::Vec2 goal = GetGoalDir_X(1.0f) > 0.0f ? Def::GOAL_POS[1] : Def::GOAL_POS[0];
  if (is_stamina_check) {
    const int32_t cost = GetCalcUseStamina(Def::STAMINA_SHOOT);
    // Both look-ups always run, in this order: each may draw for the opponent.
    const SkillDataActive* direct = GetSkill_SP_Shoot(true, false);
    const SkillDataActive* shoot = GetSkill_SP_Shoot(false, false);
    if (_stamina < cost && direct == nullptr && shoot == nullptr) return false;
  }
  // In the last tenth of the field before the attacked goal the distance no longer matters, so a
  // player out by the touchline also passes.
  if (GetCalcInvadeRate() >= 0.9f) return true;
  const engine::Vec2 d = goal - _pos;
  // The scale shortens the range before one unit is added: a range of 200 at 0.6 reaches 121.
  const float reach = GetShootRange() * range_scale + 1.0f;
  return d.x * d.x + d.y * d.y <= reach * reach;
}

}  // namespace LeagueGame2
