// The sub-passive skills of the match player: each frame they add to the parameters, stamina
// costs and recovery of the player, its team mates or its opponents.

#include "data/skill/SkillDataSubPassive.h"
#include "match/sim/Chara.h"
#include "match/sim/FormationData.h"
#include "match/sim/LeagueContext.h"

namespace LeagueGame2 {
namespace {

using Node = SkillDataSubPassive::Node;
using CONDITION_TYPE = SkillDataSubPassive::CONDITION_TYPE;
using PARAM = SkillDataSubPassive::TARGET_PARAM_TYPE;
using VAL_TYPE = SkillDataSubPassive::VAL_TYPE;

// Only the two half-bound condition types are judged here. Any other value passes, so a node with
// a different condition type is never held back by this check.
bool IsHalfCondition(int32_t condition_type, bool is_second_half) {
  switch (static_cast<CONDITION_TYPE>(condition_type)) {
    case CONDITION_TYPE::LEAGUE_SECOND_HALF:
      return is_second_half;
    case CONDITION_TYPE::LEAGUE_FIRST_HALF:
      return !is_second_half;
    default:
      return true;
  }
}

// Target types of a side (1..16, the opponent's the same plus 100) as the category or
// position type they select; MY_ONLY and its placeholder twin are handled by the caller.
struct TargetRule {
  // IsTarget reads these in order: all wins outright, then by_category decides whether category or
  // type is compared. The field that is not selected just keeps its default and carries no
  // meaning.
  bool all = false;
  bool by_category = false;
  POSITION_CATEGORY category = POSITION_CATEGORY::FW;
  POSITION_TYPE type = POSITION_TYPE::FW_CF;
};

// Writes only the fields its case needs, so the caller must pass a freshly built rule; a
// by_category left set by an earlier node would hide the type. Numbers without a case, such as 0
// or 6, return false and leave the rule untouched.
bool TargetRuleOf(int32_t side_type, TargetRule* rule) {
  switch (side_type) {
    case 1:
      rule->all = true;
      return true;
    case 2:
    case 3:
    case 4:
    case 5:
      rule->by_category = true;
      // Types 2 to 5 follow the order of POSITION_CATEGORY: 2 gives FW, and 4 gives 4 - 2 = 2,
      // which is DF. Renumbering that enum would redirect skills without a compile error.
      rule->category = static_cast<POSITION_CATEGORY>(side_type - 2);
      return true;
    case 7:
      rule->type = POSITION_TYPE::FW_CF;
      return true;
    case 8:
      rule->type = POSITION_TYPE::FW_WG;
      return true;
    case 9:
      rule->type = POSITION_TYPE::MF_OMF;
      return true;
    case 10:
      rule->type = POSITION_TYPE::MF_DMF;
      return true;
    case 11:
      rule->type = POSITION_TYPE::MF_SMF;
      return true;
    case 12:
      rule->type = POSITION_TYPE::DF_CB;
      return true;
    case 13:
      rule->type = POSITION_TYPE::DF_SB;
      return true;
    case 14:
      rule->type = POSITION_TYPE::FW_ST;
      return true;
    case 15:
      rule->type = POSITION_TYPE::MF_CMF;
      return true;
    case 16:
      rule->type = POSITION_TYPE::DF_SW;
      return true;
    default:
      return false;
  }
}

// A player without a formation slot counts as FW and FW_CF. The type comparison is exact, so a
// slot typed plain FW does not match a rule for FW_CF.
bool IsTarget(const Chara& chara, const TargetRule& rule) {
  if (rule.all) return true;
  const FormationData* slot = chara.GetFormationData();
  if (rule.by_category) {
    return (slot ? slot->GetPositionCategory() : POSITION_CATEGORY::FW) == rule.category;
  }
  return (slot ? slot->GetPositionType() : POSITION_TYPE::FW_CF) == rule.type;
}

// The stat and recovery gains start from the target's own base, not the skill owner's, so the same
// node can be worth different amounts to different players. Parameter types without a case add
// nothing.
void AddNodeTo(Chara& target, const Node& node) {
  const bool is_per = node.GetValType() == static_cast<int32_t>(VAL_TYPE::PER);
  switch (static_cast<PARAM>(node.GetTargetParamType())) {
    case PARAM::SHOOT:
      target.AddShootBaseAddVal(node.GetCalcAddValue(target.GetShootBase(true)));
      break;
    case PARAM::DRIBBLE:
      target.AddDribbleBaseAddVal(node.GetCalcAddValue(target.GetDribbleBase(true)));
      break;
    case PARAM::PASS:
      target.AddPassBaseAddVal(node.GetCalcAddValue(target.GetPassBase(true)));
      break;
    case PARAM::TECHNIC:
      target.AddTecBaseAddVal(node.GetCalcAddValue(target.GetTecBase(true)));
      break;
    case PARAM::STAMINA_USE:
      // Stamina use is a rate, so the gain is worked out from 1.0 instead of from a stat of the
      // target. A node of another value type is ignored here.
      if (is_per) target.AddStaminaUseRateAddVal(node.GetCalcAddValue(1.0f));
      break;
    case PARAM::SKILL_STAMINA_USE:
      if (is_per) target.AddSkillStaminaUseRateAddVal(node.GetCalcAddValue(1.0f));
      break;
    case PARAM::RECOVERY:
      target.AddStaminaRecAddVal(node.GetCalcAddValue(target.GetStaminaRecBase()));
      break;
    default:
      break;
  }
}

}  // namespace

// A skill can add to other players too, so clearing one player's sums between two players' passes
// would lose what the earlier pass gave. Entries of _skill_list must not be null; only the
// sub-passive data is checked.
void Chara::tmp_UpdateParamAddVal() {
  for (const std::shared_ptr<SkillData>& skill : _skill_list) {
    if (skill->IsSubPassive()) {
      if (const SkillDataSubPassive* sub = skill->SubPassiveData()) {
        tmp_UpdateParamAddVal_formSubPassiveSkill(*sub);
      }
    }
  }
}

// The aptitude level tested is that of the skill's owner, never of the target. A failed check
// skips that node alone, and the later nodes of the skill still run.
void Chara::tmp_UpdateParamAddVal_formSubPassiveSkill(const SkillDataSubPassive& skill) {
  if (_league == nullptr) return;
  for (const std::shared_ptr<Node>& node : skill.GetNodeList()) {
    if (node == nullptr) continue;
    if (!IsHalfCondition(node->GetConditionType(), _league->IsSecondHalf())) continue;
    // Only the aptitude condition takes effect in a match.
    if (node->GetSubConditionType() !=
            static_cast<int32_t>(SkillDataSubPassive::SUB_CONDITION_TYPE::POSTION_PROPER) ||
        GetCalcPositionProperLv() < 1) {
      continue;
    }
    const int32_t target_type = node->GetTargetType();
    const bool is_my_team = SkillDataSubPassive::TARGET_TYPE_IsMyTeam(target_type);
    if (is_my_team &&
        target_type == static_cast<int32_t>(SkillDataSubPassive::TARGET_TYPE::MY_ONLY)) {
      AddNodeTo(*this, *node);
      continue;
    }
    TargetRule rule;
    // Opponent types are brought back to the own-side numbers first: 103 becomes 3, the MF
    // category, and is then matched against TargetTeam().
    if (!TargetRuleOf(is_my_team ? target_type : target_type - 100, &rule)) continue;
    for (Chara* target : is_my_team ? MyTeam() : TargetTeam()) {
      // Each matching player gets the full gain; it is not shared out between them.
      if (target != nullptr && IsTarget(*target, rule)) {
        AddNodeTo(*target, *node);
      }
    }
  }
}

}  // namespace LeagueGame2
