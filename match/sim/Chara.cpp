/*
 * Turns a player's stored bases, its formation slot and the league's rates into effective
 * parameters, stamina costs, speed and radii. These results are computed on each call, not cached,
 * so a new slot or bonus counts at the next read. The add-values are per-frame state: PreUpdate
 * clears them and the sub-passive effects then add to them, so a read in between sees an
 * incomplete sum. Slot and league may each be null, and fallback values then apply.
 */
#include "match/sim/Chara.h"

#include <algorithm>

#include "data/skill/SkillDataParamUp.h"
#include "match/sim/CmdNode.h"
#include "match/sim/Def.h"
#include "match/sim/FormationData.h"
#include "match/sim/LeagueContext.h"

namespace LeagueGame2 {

int32_t Chara::EffectiveParam(int32_t base, float slot_rate, int32_t add_val) const {
  float x = static_cast<float>(base) * _bounus_proper_rate;
  if (_formation_data != nullptr) x = x + x * slot_rate;
  // The scaled part loses its fraction before the add-value joins: base 101 at bonus 1.25 and slot
  // rate 0.5 gives 189.375, so 189, and an add-value of 10 makes 199.
  const int32_t r = add_val + static_cast<int32_t>(x);
  return r < 1 ? 1 : r;
}

int32_t Chara::GetShoot() const {
  const float rate = _formation_data ? _formation_data->GetShootRate() : 0.0f;
  return EffectiveParam(GetShootBase(true), rate, _shoot_base_add_val);
}

int32_t Chara::GetDribble() const {
  const float rate = _formation_data ? _formation_data->GetDribbleRate() : 0.0f;
  return EffectiveParam(GetDribbleBase(true), rate, _dribble_base_add_val);
}

int32_t Chara::GetPass() const {
  const float rate = _formation_data ? _formation_data->GetPassRate() : 0.0f;
  return EffectiveParam(GetPassBase(true), rate, _pass_base_add_val);
}

int32_t Chara::GetTec() const {
  const float rate = _formation_data ? _formation_data->GetDefenceRate() : 0.0f;
  return EffectiveParam(GetTecBase(true), rate, _tec_base_add_val);
}

int32_t Chara::GetBtlPoint() const {
  // Sums four values that are each truncated and raised to at least 1 on their own, so the total
  // is never below 4.
  return GetShoot() + GetDribble() + GetPass() + GetTec();
}

int32_t Chara::GetBtlPointBase() const {
  return GetShootBase(true) + GetDribbleBase(true) + GetPassBase(true) + GetTecBase(true);
}

int32_t Chara::GetShootBase(bool with_skill) const {
  return _shoot_base + (with_skill && _param_up_type_skill ? _param_up_type_skill->GetShoot() : 0);
}

int32_t Chara::GetDribbleBase(bool with_skill) const {
  return _dribble_base +
         (with_skill && _param_up_type_skill ? _param_up_type_skill->GetDribble() : 0);
}

int32_t Chara::GetPassBase(bool with_skill) const {
  return _pass_base + (with_skill && _param_up_type_skill ? _param_up_type_skill->GetPass() : 0);
}

int32_t Chara::GetTecBase(bool with_skill) const {
  return _tec_base + (with_skill && _param_up_type_skill ? _param_up_type_skill->GetTechnic() : 0);
}

// The add-values only accumulate through +=, so without this reset the same effect would stack up
// frame after frame.
void Chara::ResetParamBaseAddVal() {
  _shoot_base_add_val = 0;
  _dribble_base_add_val = 0;
  _tec_base_add_val = 0;
  _pass_base_add_val = 0;
  _stamina_rec_base_add_val = 0;
  _stamina_use_rate_add_val = 0.0f;
  _skill_stamina_use_rate_add_val = 0.0f;
}

float Chara::GetStaminaRate() const {
  return static_cast<float>(_stamina) / static_cast<float>(_stamina_max);
}

bool Chara::IsStaminaPinch() const {
  return GetStaminaRate() <= Def::CHARA_STAMINA_PINCH_RATE;
}

void Chara::AddStamina(int32_t amount) {
  _stamina = std::min(_stamina_max, std::max(0, _stamina + amount));
  // Only costs reach the used total; recovery never lowers it.
  if (amount < 0) _use_stamina -= amount;
}

int32_t Chara::GetCalcUseStamina(int32_t base) const {
  const int32_t cost =
      base + static_cast<int32_t>(static_cast<float>(base) * _stamina_use_rate_add_val);
  // A reduction cannot make a real cost free, while a base of 0 stays 0. Base 10 at rate -0.25
  // gives 10 - 2 = 8, as the cast drops the half.
  return base >= 1 ? std::max(1, cost) : cost;
}

void Chara::SubStaminaConsumption(int32_t amount) {
  const float rate = _league ? _league->GetStaminaRate(_is_enemy) : 1.0f;
  // Truncation happens after scaling and there is no minimum here: an amount of 5 at rate 0.5
  // costs 2, and 1 costs nothing.
  AddStamina(-static_cast<int32_t>(static_cast<float>(amount) * rate));
}

void Chara::SetCmdNode_UseStamina(const CmdNode* node, bool is_use_stamina) {
  _cmd_node = node;
  // A null node clears the command and charges nothing.
  if (node != nullptr && is_use_stamina) SetUseStamina_fromCmdNode(*node);
}

void Chara::SetUseStamina_fromCmdNode(const CmdNode& node) {
  // A negative use value would otherwise turn into a stamina gain.
  SubStaminaConsumption(std::max(0, node.GetUseVal()));
}

int32_t Chara::GetStaminaRec() const {
  // The floor keeps a negative add-value from making recovery drain stamina and count as use.
  return std::max(0, _stamina_rec_base + _stamina_rec_base_add_val);
}

float Chara::GetSpeed() const {
  float s = _speed * Def::CHARA_SPEED_RATE;
  if (_ball != nullptr) s *= Def::CHARA_SPEED_DRIBBLE_RATE;
  if (_stamina <= 0) s *= 0.5f;
  const float map_speed = _formation_data ? _formation_data->GetMapSpeed() : 0.0f;
  const float rate = _league ? _league->GetGameSpeedRate() : Def::GAME_SPEED;
  // The slot's map speed joins after the dribble and exhaustion factors, so those slow only the
  // player's own share; the game speed scales both.
  return (s + map_speed) * rate;
}

float Chara::GetSpeedPlain() const {
  const float map_speed = _formation_data ? _formation_data->GetMapSpeed() : 0.0f;
  const float rate = _league ? _league->GetGameSpeedRate() : Def::GAME_SPEED;
  return (_speed * Def::CHARA_SPEED_RATE + map_speed) * rate;
}

float Chara::GetShootRange() const {
  return _shoot_range_base + (_formation_data ? _formation_data->GetShootRange() : 0.0f);
}

float Chara::SlotRadius(float base, float cb_rate, float sb_rate, float dmf_rate) const {
  // Only the three defensive slot types below change the radius; a player without a slot or on
  // another type keeps the base.
  if (_formation_data == nullptr) return base;
  switch (_formation_data->GetPositionType()) {
    case POSITION_TYPE::DF_CB:
      return base * cb_rate;
    case POSITION_TYPE::DF_SB:
      return base * sb_rate;
    case POSITION_TYPE::MF_DMF:
      return base * dmf_rate;
    default:
      return base;
  }
}

float Chara::GetPassCutRadius() const {
  return SlotRadius(Def::CHARA_PASSCUT_RADIUS, Def::CHARA_DF_CB_PASSCUT_RADIUS_RATE,
                    Def::CHARA_DF_SB_PASSCUT_RADIUS_RATE, Def::CHARA_MF_DMF_PASSCUT_RADIUS_RATE);
}

float Chara::GetBtlHitRadius() const {
  return SlotRadius(Def::BTL_HIT_RADIUS, Def::CHARA_DF_CB_BTL_HIT_RADIUS_RATE,
                    Def::CHARA_DF_SB_BTL_HIT_RADIUS_RATE, Def::CHARA_MF_DMF_BTL_HIT_RADIUS_RATE);
}

float Chara::GetShootDecayRadius() const {
  return SlotRadius(Def::CHARA_SHOOT_DECAY_RADIUS, Def::CHARA_DF_CB_SHOOT_DECAY_RADIUS_RATE,
                    Def::CHARA_DF_SB_SHOOT_DECAY_RADIUS_RATE,
                    Def::CHARA_MF_DMF_SHOOT_DECAY_RADIUS_RATE);
}

}  // namespace LeagueGame2
