// The weighted action table and the player's four action tables.

#include "match/sim/event/cmd/EventActList.h"

#include <algorithm>

#include "data/skill/SkillDataActive.h"
#include "foundation/common/CommonDraws.h"
#include "match/sim/Chara.h"

namespace LeagueGame2 {
namespace {

// The picked entry; a plain "nothing" when none is picked.
ACT_DATA Pick(ActList& list, KstRandom& rand) {
  // The pointer leads into the caller's local list, so the entry is copied out before that list is
  // destroyed.
  const ACT_DATA* picked = list.GetSelectActData(rand);
  return picked ? *picked : ACT_DATA(ACT_VAL::NONE, nullptr, "");
}

// The same action playing the skill (its name, when there is one).
ACT_DATA WithSkill(const ACT_DATA& act, const SkillDataActive* skill) {
  // The constructor leaves the weight at 0, so it is copied by hand below. With a null skill the
  // result is the plain action under its default name.
  ACT_DATA with(act._val, skill, "");
  with._per = act._per;
  return with;
}

}  // namespace

ACT_DATA::ACT_DATA(ACT_VAL val, const SkillDataActive* skill, std::string name)
    : _val(val), _skill(skill) {
  if (!name.empty()) {
    _name = std::move(name);
  } else {
    _name = skill ? skill->GetSkillName() : GetDefName(val);
  }
}

std::string ACT_DATA::GetDefName(ACT_VAL val) {
  switch (val) {
    case ACT_VAL::OFFENCE_DLIBBLE:
      return "Dribble Thru";
    case ACT_VAL::OFFENCE_LOW_PASS:
    case ACT_VAL::OFFENCE_HI_PASS:
      return "Pass";
    case ACT_VAL::DEFENCE_SLIDING:
      return "Sliding";
    case ACT_VAL::DEFENCE_TACKLE:
      return "Tackle";
    case ACT_VAL::DEFENCE_PASS_CUT:
      return "Intercept";
    case ACT_VAL::SHOOT_OFFENCE_SHOOT:
      return "Shoot";
    case ACT_VAL::SHOOT_DEFENCE_PUNCHING:
      return "Punch Save";
    case ACT_VAL::SHOOT_DEFENCE_CATCH:
      return "Catch";
    default:
      return "";
  }
}

std::string ACT_DATA::GetCalcTitle() const {
  return _skill ? _skill->GetSkillName() : GetDefName(_val);
}

std::string ACT_DATA::GetCalcEventTitle(const std::string& base) const {
  return _skill ? _skill->GetSkillName() : base;
}

void ActList::AddAct(ACT_VAL val, int32_t per) {
  ACT_DATA act(val, nullptr, "");
  act._per = std::max(0, per);
  _act_list.push_back(std::move(act));
}

int32_t ActList::GetCalcSum() const {
  // Summing in 64 bits keeps large weights from overflowing before the cap: two weights of
  // 2000000000 make 4000000000, returned as 2147483647.
  int64_t sum = 0;
  for (const ACT_DATA& act : _act_list) sum += act._per;
  return static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
}

// With weights 100 and 100, a draw of 99 picks the first entry; a draw of 130 passes it, leaves 30
// and picks the second. The rest never drops below 0, so an entry of weight 0 cannot win. The
// pointer leads into _act_list and is no longer valid after AddAct or Clear.
ACT_DATA* ActList::GetSelectActData(KstRandom& rand) {
  int32_t rest = CommonDraws::GetRandVal(0, GetCalcSum(), &rand);
  for (ACT_DATA& act : _act_list) {
    if (act._per > rest) return &act;
    rest -= act._per;
  }
  return nullptr;
}

ACT_DATA GetCalcDefenceActData(Chara& chara, bool is_sp, KstRandom& rand) {
  ActList list;
  list.AddAct(ACT_VAL::DEFENCE_SLIDING, 100);
  // The only entry is sure to win, yet the draw is still taken from rand; leaving it out would
  // shift the draws that follow.
  const ACT_DATA act = Pick(list, rand);
  return is_sp ? WithSkill(act, chara.GetSkill_SP_Sliding()) : act;
}

ACT_DATA GetCalcOffenceActData(Chara& chara, bool is_sp, bool is_target_hit, KstRandom& rand) {
  // Shoot range is tested first, so it wins over is_target_hit when both hold.
  ACT_VAL val = ACT_VAL::OFFENCE_NONE;
  if (chara.IsShootRange(false, 1.0f)) {
    val = ACT_VAL::OFFENCE_SHOOT_SELECT;
  } else if (is_target_hit) {
    val = ACT_VAL::OFFENCE_DLIBBLE;
  }
  ActList list;
  list.AddAct(val, 100);
  const ACT_DATA act = Pick(list, rand);
  // A shot selection takes its skill later, when the shot is chosen.
  return is_sp && act._val == ACT_VAL::OFFENCE_DLIBBLE ? WithSkill(act, chara.GetSkill_SP_Dribble())
                                                       : act;
}

ACT_DATA GetCalcOffenceShootActData(Chara& chara, bool is_sp, bool is_direct_pass,
                                    KstRandom& rand) {
  ActList list;
  list.AddAct(ACT_VAL::SHOOT_OFFENCE_SHOOT, 100);
  const ACT_DATA act = Pick(list, rand);
  // The player is asked for the skill only when is_sp, which matters because that question may
  // take a draw itself.
  return is_sp ? WithSkill(act, chara.GetSkill_SP_Shoot(is_direct_pass, false)) : act;
}

ACT_DATA GetCalcDefenceShootActData(Chara& chara, KstRandom& rand) {
  ActList list;
  list.AddAct(ACT_VAL::SHOOT_DEFENCE_PUNCHING, 100);
  list.AddAct(ACT_VAL::SHOOT_DEFENCE_CATCH, 100);
  // Draws 0 to 99 give the punch and 100 to 199 the catch. The skill is then looked up for the
  // picked kind alone, without an is_sp switch.
  const ACT_DATA act = Pick(list, rand);
  return WithSkill(act, act._val == ACT_VAL::SHOOT_DEFENCE_CATCH ? chara.GetSkill_SP_Catch()
                                                                 : chara.GetSkill_SP_Punching());
}

}  // namespace LeagueGame2
