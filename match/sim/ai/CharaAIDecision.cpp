// The player AI's pass receivers and its shoot and skill decisions.

#include <algorithm>
#include <array>

#include "data/skill/SkillDataActive.h"
#include "engine/io/Log.h"
#include "foundation/common/CommonDraws.h"
#include "match/sim/Chara.h"
#include "match/sim/FormationData.h"
#include "match/sim/LeagueContext.h"
#include "match/sim/ai/CharaAI.h"

namespace LeagueGame2 {
namespace {

constexpr float kSafeRange = 70.0f;
constexpr int32_t kForceShootDown = Chara::FORCE_SHOOT_RANGE + Chara::SIDE_AREA_DOWN;
constexpr int32_t kForceShootUp = Chara::FORCE_SHOOT_RANGE + Chara::SIDE_AREA_UP;
enum Strategy : int32_t { CENTRAL = 0, UPPER = 1, LOWER = 2 };

const std::vector<int32_t>& ShootSkillTypes() {
  static const std::vector<int32_t> kTypes = {
      static_cast<int32_t>(SkillDataActive::SKILL_TYPE::SHOOT),
      static_cast<int32_t>(SkillDataActive::SKILL_TYPE::DIRECT_SHOOT)};
  return kTypes;
}

// Each position from the last down to the second swaps with one drawn at or before it.
void Shuffle(std::vector<Chara*>& list, KstRandom& rand) {
  for (std::size_t k = list.size(); k >= 2; --k) {
    const auto drawn = static_cast<std::size_t>(rand.GetRandVal(0, static_cast<int32_t>(k)));
    std::swap(list[drawn], list[k - 1]);
  }
}

}  // namespace

std::vector<Chara*> CharaAI::Candidates(int32_t flags, float safe_range,
                                        const std::vector<Chara*>* list) const {
  return _chara->GetPassListEx(list, flags, safe_range, false);
}

Chara* CharaAI::Pick(const std::vector<Chara*>& list) {
  // The helper returns a pointer into the list, so the element is read out at once. Its null for
  // an empty list is passed on, and callers take it as no receiver.
  Chara* const* picked = CommonDraws::GetRandamListNode(list, &_league->GetRand());
  return picked != nullptr ? *picked : nullptr;
}

std::vector<Chara*> CharaAI::PreferStrategySide(const std::vector<Chara*>& list) const {
  const int32_t strategy = _league->GetTeamStrategy(_chara->GetTeamId());
  // Any strategy value other than the two wings, CENTRAL included, leaves the list as it came.
  if (strategy != UPPER && strategy != LOWER) return list;
  std::vector<Chara*> side = Candidates(
      strategy == LOWER ? Chara::SIDE_AREA_DOWN : Chara::SIDE_AREA_UP, kSafeRange, &list);
  // The wing is a preference, not a demand: when nobody qualifies there the whole list comes back,
  // so a non-empty input never turns empty here.
  return side.empty() ? list : side;
}

std::vector<Chara*> CharaAI::CreatePassListDefence() const {
  return PreferStrategySide(Candidates(Chara::SAFE, kSafeRange));
}

std::vector<Chara*> CharaAI::CreatePassListBack() const {
  return PreferStrategySide(Candidates(Chara::BACK + Chara::SAFE, kSafeRange));
}

std::vector<Chara*> CharaAI::CreatePassListReset() const {
  // The reset pass ignores the side's wing strategy. Without a defensive midfielder among them,
  // all backward candidates stay eligible.
  const std::vector<Chara*> list = Candidates(Chara::BACK + Chara::SAFE, kSafeRange);
  std::vector<Chara*> dmf;
  for (Chara* c : list) {
    if (c != _chara && c->GetPositionType() == POSITION_TYPE::MF_DMF) dmf.push_back(c);
  }
  return dmf.empty() ? list : dmf;
}

std::optional<std::vector<Chara*>> CharaAI::CreatePassListAttack(bool is_strategy) const {
  const float a = GetAdvantageVal();
  const int32_t s = is_strategy ? _league->GetTeamStrategy(_chara->GetTeamId()) : CENTRAL;
  // This deep in the attack the strategy, safe and front filters are skipped. The list may be
  // present yet empty, which callers handle differently from the nullopt returned below.
  if (a > 0.8f) return Candidates(Chara::SHOOT_RANGE, kSafeRange);
  std::vector<Chara*> list = Candidates(Chara::SAFE, kSafeRange);
  // The filters narrow in turn. At an advantage of 0.5 with LOWER, the safe players are cut to the
  // lower wing, then to those ahead; at 0.2 or less the wing step is skipped. Unlike
  // PreferStrategySide, an empty wing has no fallback and gives nullopt.
  if (a > 0.2f && (s == LOWER || s == UPPER)) {
    list = Candidates(s == LOWER ? Chara::SIDE_AREA_DOWN : Chara::SIDE_AREA_UP, kSafeRange, &list);
  }
  if (list.empty()) return std::nullopt;
  std::vector<Chara*> front = Candidates(Chara::FRONT, kSafeRange, &list);
  if (front.empty()) return std::nullopt;
  return front;
}

std::vector<Chara*> CharaAI::CreatePassListPass(int32_t flags) const {
  const float a = GetAdvantageVal();
  const int32_t s = _league->GetTeamStrategy(_chara->GetTeamId());
  const std::vector<Chara*> list = Candidates(flags, kSafeRange);
  if (a > 0.2f && s == LOWER) return Candidates(kForceShootDown, kSafeRange, &list);
  if (a > 0.2f && s == UPPER) return Candidates(kForceShootUp, kSafeRange, &list);
  return list;
}

Chara* CharaAI::GetCalcPassChara() {
  return GetCalcPassChara_Attack(true);
}

Chara* CharaAI::GetCalcPassChara_Attack(bool is_strategy) {
  std::optional<std::vector<Chara*>> list = CreatePassListAttack(is_strategy);
  if (!list) return nullptr;
  if (_league->IsNormalAiVer2()) {
    // The shuffle has a stream of its own: it leaves the match's stream alone.
    Shuffle(*list, _league->GetShuffleRand());
    // The shuffled order decides which of several usable shooters comes first. A hit returns
    // without a draw from the match's stream.
    for (Chara* c : *list) {
      if (c->IsUseSkill_Ok(ShootSkillTypes())) return c;
    }
  }
  return Pick(*list);
}

Chara* CharaAI::GetCalcPassChara_CornerKick(const std::vector<Chara*>& receivers) {
  constexpr std::array<int32_t, 3> kPer = {35, 80, 50};
  const float range = _chara->GetPassRange() * 1.1f;
  for (std::size_t i = 0; i < receivers.size(); ++i) {
    Chara* c = receivers[i];
    if (c == nullptr || (c->GetPos() - _chara->GetPos()).Length() > range) continue;
    // The rate belongs to the slot in the list, so a skipped first entry still leaves 80 for the
    // second. With three receivers in reach the chances are 35 %, 0.65 * 80 = 52 % and 0.65 * 0.2
    // * 50 = 6.5 %; the remaining 6.5 % goes to the plain choice.
    const int32_t per = i < kPer.size() ? kPer[i] : 50;
    if (CommonDraws::IsPercentTrue(per, &_league->GetRand())) return c;
  }
  return GetCalcPassChara();
}

bool CharaAI::IsTryShoot() {
  if (_chara->IsKeeper()) return false;
  const float d = (_chara->GetGoalPos() - _chara->GetPos()).Length();
  const float range = _chara->GetShootRange();
  if (_chara->GetCalcGoalDirFarChara() != nullptr) {
    // With a shoot range of 200, a player up to 140 from the goal shoots without a draw. The
    // furthest forward, below, gets up to 160 and never draws.
    if (d <= 0.7f * range) return true;
    return CommonDraws::IsPercentTrue(80, &_league->GetRand());
  }
  return d <= 0.8f * range;
}

bool CharaAI::IsTrySkill() {
  if (!_chara->IsEnemy()) return _league->IsEnableSPAction2();
  const FormationData* slot = _chara->GetFormationData();
  int32_t per = _league->GetLeagueAiSkillUsePer() + (slot != nullptr ? slot->GetAiSkillPer() : 0);
  // An own rate of 0 or less is ignored rather than subtracted. Rates of 30, 10 and 5 from league,
  // slot and player add up to a 45 % chance.
  if (_chara->GetAISkillUsePer() >= 1) per += _chara->GetAISkillUsePer();
  const bool use = CommonDraws::IsPercentTrue(per, &_league->GetRand());
  engine::LogInfo("AI skill use per " + std::to_string(per) + ": " + (use ? "use" : "keep"));
  return use;
}

}  // namespace LeagueGame2
