// Situation and base-position steps of the position AIs.

#include "match/sim/ai/CharaAIPosition.h"

#include <cmath>
#include <optional>
#include <vector>

#include "data/skill/SkillDataActive.h"
#include "match/sim/Chara.h"
#include "match/sim/FormationData.h"
#include "match/sim/LeagueContext.h"
#include "match/sim/LeagueUtil.h"

namespace LeagueGame2 {
namespace {

bool IsForwardOrMidfielder(const Chara& c) {
  const POSITION_CATEGORY cat = c.GetPositionCategory();
  return cat == POSITION_CATEGORY::FW || cat == POSITION_CATEGORY::MF;
}

}  // namespace

void CharaAIOutfield::Update_MyBall() {
  _chara->SetTergetPos(GetCalcTryTargetPos(true, GetCalcDribbleTargetPos()));
  _is_goal_attack_ok = true;
}

float CharaAI_FW_CF::TeamBallOffset(float adv) const {
  const float iv = _individual_val;
  // The bounds scale with the individual value and are tested from the top. With 0.8 they are
  // 0.48, 0.32 and 0.24, so an advantage of 0.4 gives 600.
  if (adv > iv * 0.6f) return 700.0f;
  if (adv > iv * 0.4f) return 600.0f;
  if (adv > iv * 0.3f) return 300.0f;
  return 100.0f;
}

float CharaAI_FW_WG::TeamBallOffset(float adv) const {
  // Less than a unit: the winger keeps its formation x.
  if (adv > _individual_val * 0.7f) return adv;
  // Up to that bound the steps of CharaAI_FW_CF apply: with an individual value of 1, an advantage
  // of 0.65 gives 700, while 0.75 gives just 0.75.
  return CharaAI_FW_CF::TeamBallOffset(adv);
}

float CharaAI_FW_ST::TeamBallOffset(float adv) const {
  const float iv = _individual_val;
  if (adv > iv * 0.4f) return 600.0f;
  if (adv > iv * 0.3f) return 300.0f;
  return 100.0f;
}

void CharaAI_FW_CF::Update_BasePos() {
  const float a = GetAdvantageVal();
  const bool team_ball = IsTeamBall();
  if (a >= 0.5f && team_ball && !IsHolder()) {
    // Outside the first move the base position stays as it is, so the random spread below is not
    // redrawn and the run target does not wander.
    if (!_league->IsFirstMove()) return;
    _base_pos =
        a > 0.7f ? GetCaleBasePos_OffsetXRate(a)
                 : Spread(_chara->GetFormationPos_Offset((a + 0.05f) * AttackScale(), 1.0f), 50.0f);
    return;
  }
  // The holder comes here too, at any advantage. While the side lacks the ball, an advantage above
  // half the individual value gives 200, anything else no offset.
  const float o = team_ball ? TeamBallOffset(a) : (a > _individual_val * 0.5f ? 200.0f : 0.0f);
  _base_pos = GetCaleBasePos_OffsetX(o);
}

bool CharaAI_FW_CF::IsSingleAttack() const {
  if (_league->IsNormalAiVer2()) {
    const std::vector<int32_t> shoot = {
        static_cast<int32_t>(SkillDataActive::SKILL_TYPE::SHOOT),
        static_cast<int32_t>(SkillDataActive::SKILL_TYPE::DIRECT_SHOOT)};
    for (Chara* mate : _league->GetMyTeamAry(*_chara)) {
      // With the newer AI, another forward with a usable shoot skill is worth a pass, so the
      // player does not count as alone.
      if (mate != nullptr && mate != _chara &&
          mate->GetPositionCategory() == POSITION_CATEGORY::FW && mate->IsUseSkill_Ok(shoot)) {
        return false;
      }
    }
  }
  const bool atk_right = _chara->GetGoalDir_X(1.0f) > 0.0f;
  const float x = _chara->GetPos().x;
  for (const Chara* other : _league->GetTargetTeamAry(*_chara)) {
    if (other == nullptr || !IsForwardOrMidfielder(*other)) continue;
    // Only opposing forwards and midfielders ahead rule out the solo run. Opponents of other
    // categories are ignored, and so is one level in x.
    if (atk_right ? other->GetPos().x > x : other->GetPos().x < x) return false;
  }
  return true;
}

Chara* CharaAI_FW_CF::GetFind_NearPositionChara(engine::Vec2 dir) const {
  Chara* best = nullptr;
  float best_len = 0.0f;
  for (Chara* mate : _league->GetMyTeamAry(*_chara)) {
    if (mate == nullptr || mate == _chara || mate->GetFormationData() == nullptr ||
        mate->GetPositionCategory() == POSITION_CATEGORY::FW ||
        !_chara->IsDir(mate->GetPos(), dir)) {
      continue;
    }
    const float len = LengthSqr(mate->GetPos() - _chara->GetPos());
    if (best == nullptr || len < best_len) {
      best = mate;
      best_len = len;
    }
  }
  return best;
}

Chara* CharaAI_FW_CF::GetCalcPassChara() {
  const std::vector<Chara*> shooters = Candidates(Chara::SHOOT_RANGE, 0.0f);
  if (!shooters.empty()) return Pick(shooters);
  // An opponent close ahead prompts a forward pass before the solo check. Above an advantage of
  // 0.8 the list can be present but empty, hence both tests.
  if (!IsSafe(150.0f)) {
    const auto attack = CreatePassListAttack(true);
    if (attack && !attack->empty()) return Pick(*attack);
  }
  if (IsSingleAttack()) return nullptr;
  std::optional<std::vector<Chara*>> list = CreatePassListAttack(true);
  // Only nullopt leads to the back pass. A present but empty list goes straight to Pick, which
  // returns null, and the ball is kept.
  if (!list) {
    const Chara* back = GetFind_NearPositionChara({_chara->GetGoalDir_X(-1.0f), 0.0f});
    const bool far_back =
        back != nullptr && std::abs(back->GetPos().x - _chara->GetPos().x) > 280.0f;
    // The back pass needs an advantage below 0.7 and the nearest supporter behind within 280 in x.
    // At 0.6, one 200 behind allows it and one 300 behind keeps the ball; with nobody found the
    // distance is not tested.
    if (far_back || GetAdvantageVal() >= 0.7f) return nullptr;
    list = CreatePassListReset();
  }
  return Pick(*list);
}

Chara* CharaAI_MF_OMF::GetCalcPassChara() {
  const std::vector<Chara*> shooters = Candidates(Chara::SHOOT_RANGE, 0.0f);
  if (!shooters.empty()) return Pick(shooters);
  if (!IsSafe(150.0f)) {
    const std::vector<Chara*> front = Candidates(Chara::FRONT, 0.0f);
    if (!front.empty()) return Pick(front);
  }
  std::optional<std::vector<Chara*>> list = CreatePassListAttack(true);
  if (!list) {
    if (!(GetAdvantageVal() < 0.7f)) return nullptr;
    list = CreatePassListReset();
  }
  return Pick(*list);
}

Chara* CharaAI_MF_DMF::GetCalcPassChara() {
  if (GetAdvantageVal() > 0.5f) {
    if (auto attack = CreatePassListAttack(true)) {
      // This filters the list in place and may empty it; the choice then goes on to the back pass
      // instead of returning null.
      Chara::GetCalcCharaListFilter_PositionType(
          &*attack, {POSITION_TYPE::MF_DMF, POSITION_TYPE::MF_OMF, POSITION_TYPE::MF_SMF,
                     POSITION_TYPE::DF_CB, POSITION_TYPE::DF_SB});
      if (!attack->empty()) return Pick(*attack);
    }
  }
  // The newer AI passes back when free, the older one when pressed.
  if (IsSafe(30.0f) != _league->IsNormalAiVer2()) return nullptr;
  return Pick(CreatePassListBack());
}

void CharaAI_MF_CMF::Update_EnemyTeamBall() {
  if (tmpIsAttack_AdvCheck(0.3f, 400.0f, true)) _is_attack_req = true;
}

void CharaAI_MF_CMF::Update_BasePos() {
  const float a = GetAdvantageVal();
  const bool team_ball = IsTeamBall();
  const float iv = _individual_val;
  if (a >= AttackAdv() && team_ball && !IsHolder()) {
    // The position is redrawn only once play has caught up with it. At an advantage of 0.75 a base
    // position at 0.8 stays, while one at 0.7 is replaced, with an offset of 0.8 * 600 = 480
    // before the spread.
    if (_league->IsFirstMove() && a >= GetInvadeRateAt(_base_pos)) {
      _base_pos = Spread(_chara->GetFormationPos_Offset((a + 0.05f) * 600.0f, 1.0f), 50.0f);
    }
    return;
  }
  if (team_ball) {
    const Chara* holder = _league->GetBallChara();
    // A missing holder or AI counts as unpressed. With an individual value of 1 and an advantage
    // of 0.3 that gives 300, a pressed holder 200; above 0.4 the pressure no longer matters.
    const bool safe = holder == nullptr || holder->GetCharaAI() == nullptr ||
                      holder->GetCharaAI()->IsSafe(150.0f);
    _base_pos = GetCaleBasePos_OffsetX(a > iv * 0.4f ? 500.0f : (safe ? 300.0f : 200.0f));
  } else if (a > iv * 0.6f) {
    _base_pos = GetCaleBasePos_OffsetX(400.0f);
  } else if (a > iv * 0.4f) {
    _base_pos = GetCaleBasePos_OffsetX(0.0f);
  } else {
    _base_pos = GetCaleBasePos_Ball(100.0f);
  }
}

void CharaAI_MF_DMF::Update_BasePos() {
  const float a = GetAdvantageVal();
  const bool team_ball = IsTeamBall();
  const float iv = _individual_val;
  if (a >= 0.7f && team_ball && !IsHolder()) {
    // A base position already further ahead than play is kept, so the player is not pulled back
    // during the attack. At 0.75 a new one uses 0.8 * 500 = 400.
    if (_league->IsFirstMove() && a >= GetInvadeRateAt(_base_pos)) {
      _base_pos = Spread(_chara->GetFormationPos_Offset((a + 0.05f) * 500.0f, 1.0f), 50.0f);
    }
    return;
  }
  if (team_ball) {
    _base_pos = GetCaleBasePos_OffsetX(300.0f);
  } else if (a > iv * 0.6f) {
    _base_pos = GetCaleBasePos_OffsetX(200.0f);
  } else if (a > iv * 0.4f) {
    _base_pos = GetCaleBasePos_OffsetX(0.0f);
  } else {
    _base_pos = GetCaleBasePos_Ball(100.0f);
  }
}

void CharaAI_DF_CB::Update_EnemyTeamBall() {
  if (tmpIsAttack_AdvCheck_BasePos(0.35f, 200.0f, false)) _is_attack_req = true;
}

void CharaAI_DF_CB::Update_BasePos() {
  if (!_league->IsFirstMove()) return;
  const float a = GetAdvantageVal();
  if (IsTeamBall()) {
    _base_pos = Spread(GetCaleBasePos_OffsetX(a * 400.0f), 100.0f);
  } else {
    // The offset changes sign at an advantage of 0.5: 0.2 gives -30 and 0.8 gives 30.
    _base_pos = Spread(_chara->GetFormationPos_Offset(100.0f * a - 50.0f, 0.6f), 50.0f);
  }
}

void CharaAI_DF_SB::Update_EnemyTeamBall() {
  if (tmpIsAttack_AdvCheck_BasePos(0.35f, 100.0f, false)) _is_attack_req = true;
}

void CharaAI_DF_SB::Update_BasePos() {
  if (!_league->IsFirstMove()) return;
  const float a = GetAdvantageVal();
  const engine::Vec2 me = _chara->GetPos();
  const engine::Vec2 ball = _league->GetBallPos().xy();
  // Player and ball must lie in the same side area; a point in neither area makes this false.
  const bool same_side = (LeagueUtil::IsDownSideArea(me) && LeagueUtil::IsDownSideArea(ball)) ||
                         (LeagueUtil::IsUpSideArea(me) && LeagueUtil::IsUpSideArea(ball));
  if (IsTeamBall()) {
    // On the ball's side the offset is 750 whatever the advantage; otherwise it grows with it, 0.4
    // giving 220.
    _base_pos = Spread(GetCaleBasePos_OffsetX(same_side ? 750.0f : a * 550.0f), 100.0f);
  } else if (a >= 0.6f) {
    _base_pos = Spread(_chara->GetFormationPos_Offset(200.0f, 1.0f), 50.0f);
  } else if (same_side) {
    _base_pos = _chara->GetFormationPos_Offset(0.0f, 1.0f);
  } else {
    _base_pos = _chara->GetFormationPos_Offset(a <= 0.5f ? -50.0f : 0.0f, 0.5f);
  }
}

}  // namespace LeagueGame2
