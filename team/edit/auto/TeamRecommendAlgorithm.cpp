// The per-position ranking of the recommend auto edit.
#include "team/edit/auto/TeamRecommendAlgorithm.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/skill/SkillDataActive.h"
#include "engine/io/Log.h"

namespace Team {

namespace {

using SKILL_TYPE = SkillDataActive::SKILL_TYPE;

// The evaluators below rely on this index order: 0 shoot, 1 dribble, 2 pass, 3 technic.
float Param(const StdChara::CharaDataEx& card, int32_t index) {
  return static_cast<float>(StdChara::ParamAt(card._param, index));
}
// Skill values are in thousandths, so 1500 becomes a rate of 1.5.
float SkillRate(const SkillDataActive& skill) {
  return static_cast<float>(skill.GetSkillVal()) * 0.001f;
}

}  // namespace

// Rates a forward by shoot alone. Only the two shooting skills bring in the skill rate; with
// another skill the plain parameter is the score.
class TeamRecommendAlgorithm::RecommendDeckCalcValueFW final : public RecommendDeckCalcValue {
 public:
  int32_t CalcValue(const StdChara::CharaDataEx& card,
                    const SkillDataActive& skill) const override {
    const float shoot = Param(card, 0);
    if (skill.IsSkillType(SKILL_TYPE::SHOOT) || skill.IsSkillType(SKILL_TYPE::DIRECT_SHOOT))
      return static_cast<int32_t>(GetCalcVal_Offence(shoot, SkillRate(skill)));
    return static_cast<int32_t>(shoot);
  }
};

// The skill picks the parameter: a dribble skill rates dribble even when pass is higher. With an
// unrelated skill the better one counts, so dribble 80 and pass 120 give 120.
class TeamRecommendAlgorithm::RecommendDeckCalcValueMF final : public RecommendDeckCalcValue {
 public:
  int32_t CalcValue(const StdChara::CharaDataEx& card,
                    const SkillDataActive& skill) const override {
    const float dribble = Param(card, 1);
    const float pass = Param(card, 2);
    if (skill.IsSkillType(SKILL_TYPE::DRIBBLE))
      return static_cast<int32_t>(GetCalcVal_Offence(dribble, SkillRate(skill)));
    if (skill.IsSkillType(SKILL_TYPE::PASS) || skill.IsSkillType(SKILL_TYPE::PASS_AND_GO))
      return static_cast<int32_t>(GetCalcVal_Offence(pass, SkillRate(skill)));
    return static_cast<int32_t>(std::max(pass, dribble));
  }
};

// Combines technic with the parameter that belongs to the skill, dribble for SLIDING and pass for
// PASS_CUT. With another skill both pairings are worked out at rate 1.0 and the larger one counts.
class TeamRecommendAlgorithm::RecommendDeckCalcValueDF final : public RecommendDeckCalcValue {
 public:
  int32_t CalcValue(const StdChara::CharaDataEx& card,
                    const SkillDataActive& skill) const override {
    const float dribble = Param(card, 1);
    const float pass = Param(card, 2);
    const float technic = Param(card, 3);
    if (skill.IsSkillType(SKILL_TYPE::SLIDING))
      return static_cast<int32_t>(GetCalcVal_Defence(technic, dribble, SkillRate(skill)));
    if (skill.IsSkillType(SKILL_TYPE::PASS_CUT))
      return static_cast<int32_t>(GetCalcVal_Defence(technic, pass, SkillRate(skill)));
    return static_cast<int32_t>(std::max(GetCalcVal_Defence(technic, pass, 1.0f),
                                         GetCalcVal_Defence(technic, dribble, 1.0f)));
  }
};

// Unlike the forward's, this score goes through the defence formula whatever the skill; a skill
// that is not a keeper's just enters with rate 1.0.
class TeamRecommendAlgorithm::RecommendDeckCalcValueGK final : public RecommendDeckCalcValue {
 public:
  int32_t CalcValue(const StdChara::CharaDataEx& card,
                    const SkillDataActive& skill) const override {
    const float shoot = Param(card, 0);
    const float technic = Param(card, 3);
    const bool keeper_skill = skill.IsSkillType(SKILL_TYPE::KEEPER_CATCH) ||
                              skill.IsSkillType(SKILL_TYPE::KEEPER_PUNCHING);
    return static_cast<int32_t>(
        GetCalcVal_Defence(technic, shoot, keeper_skill ? SkillRate(skill) : 1.0f));
  }
};

// Scores one card for one position: the evaluator of the position's line gives the base, then the
// card's aptitude for that exact position raises it. The evaluators hold no state, so one static
// set serves all calls.
int32_t TeamRecommendAlgorithm::CalcScore(int32_t position, const StdChara::CharaDataEx& card,
                                          const SkillDataActive& skill) {
  static const RecommendDeckCalcValueFW fw;
  static const RecommendDeckCalcValueMF mf;
  static const RecommendDeckCalcValueDF df;
  static const RecommendDeckCalcValueGK gk;
  static const std::array<const RecommendDeckCalcValue*, 10> evaluators = {&fw, &fw, &fw, &mf, &mf,
                                                                           &mf, &df, &df, &df, &gk};
  // Must come before the table is indexed, which has ten entries and no check of its own.
  if (position < 0 || position > 9) {
    engine::LogError("TeamRecommendAlgorithm: no evaluator for position " +
                     std::to_string(position));
    return 0;
  }
  const int32_t score = evaluators[static_cast<size_t>(position)]->CalcValue(card, skill);
  // Aptitude keys count from 1: position 0 reads "position1" and position 9 reads "position10".
  const int32_t aptitude = card.GetPositionProperLv("position" + std::to_string(position + 1));
  // The cast drops the fraction: a score of 105 becomes 115 at aptitude 2 or more (115.5) and 110
  // at aptitude 1 (110.25).
  if (aptitude >= 2) return static_cast<int32_t>(static_cast<float>(score) * 1.1f);
  if (aptitude == 1) return static_cast<int32_t>(static_cast<float>(score) * 1.05f);
  return score;
}

// Ranks the cards for one position, best first. Each call stands alone, so a card may appear in
// the rankings of several positions; the Dealer in AutoDeck.cpp keeps it from being placed twice.
std::vector<int32_t> TeamRecommendAlgorithm::GetCharaListSort(int32_t position,
                                                              const CharaList& charaList,
                                                              const SkillLookup& skills) {
  // Checked here as well as in CalcScore, so a bad position is logged once and not once per card.
  if (position < 0 || position > 9) {
    engine::LogError("TeamRecommendAlgorithm: no ranking for position " + std::to_string(position));
    return {};
  }
  std::vector<SortCharaDataInfo> ranked;
  for (const auto& card : charaList) {
    // The skill id is read from the appearance data, so a card without it cannot be scored and is
    // left out.
    if (!card || !card->_now_appearance_user_data) continue;
    const int32_t skill_id = card->_now_appearance_user_data->_skill_id;
    // A caller may supply its own lookup; an empty one falls back to the game's skill data.
    const std::shared_ptr<SkillData> skill =
        skills ? skills(skill_id) : GameLib::GameMgr::GetSkillData(skill_id);
    // The cast gives null both for a missing skill and for one of another kind, so one test leaves
    // out either card.
    const auto* active = dynamic_cast<const SkillDataActive*>(skill.get());
    if (!active || !active->IsActive()) continue;
    const int32_t score = CalcScore(position, *card, *active);
    // Before the first lower score: equal scores keep candidate order.
    const auto at = std::find_if(ranked.begin(), ranked.end(),
                                 [score](const SortCharaDataInfo& e) { return e._val < score; });
    // Inserting in place keeps the list sorted throughout: cards A, B and C scoring 50, 70 and 50
    // end as B, A, C.
    ranked.insert(at, SortCharaDataInfo{card->_man_id, score});
  }
  std::vector<int32_t> ids;
  ids.reserve(ranked.size());
  // Only the ids go out, so their order is all that carries the rank. Cards left out above can
  // still be placed by the final pass of FillRecommend.
  for (const SortCharaDataInfo& e : ranked) ids.push_back(e._manId);
  return ids;
}

}  // namespace Team
