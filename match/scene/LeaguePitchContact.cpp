// The pitch's line-up for a kick-off and the contact step of a movement frame: pressure on
// the ball holder, the holder's contacts and the push-apart of overlapping players.

#include <cmath>

#include "foundation/common/CommonHitTests.h"
#include "match/scene/LeaguePitch.h"
#include "match/sim/Def.h"

namespace LeagueGame2 {
namespace {

constexpr engine::Vec2 kCenter{525.0f, 340.0f};
// Radius of a player in the push-apart and of the holder in every contact test.
constexpr float kCharaRadius = 20.0f;
constexpr float kCenterCircleRadius = 100.0f;

// Moves `p` straight away from `from` to exactly `len` when nearer; a point on `from` stays.
bool PushAway(engine::Vec2 from, float len, engine::Vec2* p) {
  const engine::Vec2 d = *p - from;
  const float dist = d.Length();
  if (!(dist < len) || dist <= 0.0f) return false;
  *p = from + d / dist * len;
  return true;
}

}  // namespace

void LeaguePitch::SetAtkRight(bool is_atk_right) {
  _is_atk_right = is_atk_right;
  for (int side = 0; side < 2; ++side) {
    for (const auto& chara : _all[side]) chara->SetAtkRight((side == 1) != is_atk_right);
  }
}

void LeaguePitch::ResetTeamPos(const FormationSlots& player_slots,
                               const FormationSlots& enemy_slots, bool is_enemy_start) {
  _player_formation_data_ary = player_slots;
  _enemy_formation_data_ary = enemy_slots;
  for (int side = 0; side < 2; ++side) {
    const std::vector<Chara*>& pitch = side == 1 ? _enemy_ary : _player_ary;
    const FormationSlots& slots =
        side == 1 ? _enemy_formation_data_ary : _player_formation_data_ary;
    for (std::size_t i = 0; i < pitch.size() && i < slots.size(); ++i) {
      pitch[i]->Reset();
      pitch[i]->SetFormationPosData(&slots[i]);
    }
  }
  const std::vector<Chara*>& kicking = is_enemy_start ? _enemy_ary : _player_ary;
  for (Chara* c : kicking) {
    if (!c->IsKeeper()) c->SetPos({c->GetPos().x + c->GetGoalDir_X(150.0f), c->GetPos().y});
  }
  // The kicking side stays in its own half.
  if (!kicking.empty()) {
    const bool atk_right = kicking[0]->GetGoalDir_X(1.0f) > 0.0f;
    for (Chara* c : kicking) {
      const engine::Vec2 p = c->GetPos();
      if (atk_right && p.x >= kCenter.x) c->SetPos({515.0f, p.y});
      if (!atk_right && p.x < kCenter.x) c->SetPos({535.0f, p.y});
    }
  }
  for (Chara* c : _chara_list) {
    engine::Vec2 p = c->GetPos();
    if (PushAway(kCenter, kCharaRadius + kCenterCircleRadius, &p)) c->SetPos(p);
  }
  UpdateCharaBoundingPos();
}

void LeaguePitch::update_pressure_check() {
  Chara* holder = GetBallChara();
  if (holder == nullptr) return;
  for (Chara* c : _chara_list) c->SetPressure(false);
  for (const Chara* other : GetTargetTeamAry(*holder)) {
    if (other->IsAction() && CommonHitTests::IsHitCircle2Circle(holder->GetPos(), kCharaRadius,
                                                                other->GetPos(), kCharaRadius)) {
      holder->SetPressure(true);
      return;
    }
  }
}

LeaguePitch::CharaHit LeaguePitch::tmp_GetCharaHit(const Chara& holder) const {
  CharaHit hit;
  if (holder.IsKeeper()) return hit;
  const engine::Vec2 dir = holder.GetDir();
  for (Chara* other : GetTargetTeamAry(holder)) {
    if (other->IsFreeze() || other->IsKeeper()) continue;
    if (!CommonHitTests::IsHitCircle2Circle(holder.GetPos(), kCharaRadius, other->GetPos(),
                                            other->GetBtlHitRadius())) {
      continue;
    }
    const engine::Vec2 v = other->GetPos() - holder.GetPos();
    (dir.x * v.x + dir.y * v.y > 0.0f ? hit.front : hit.back).push_back(other);
  }
  return hit;
}

LeaguePitch::Encount LeaguePitch::GetEncount(const Chara& holder) const {
  CharaHit hit = tmp_GetCharaHit(holder);
  Encount encount;
  encount.is_front = hit.front.size() > hit.back.size();
  encount.charas = std::move(encount.is_front ? hit.front : hit.back);
  // Three contacts play as two; four or more as the first three.
  if (encount.charas.size() == 3) {
    encount.charas.pop_back();
  } else if (encount.charas.size() > 3) {
    encount.charas.resize(3);
  }
  return encount;
}

void LeaguePitch::UpdateCharaBoundingPos() {
  for (const Chara* a : _chara_list) {
    for (Chara* b : _chara_list) {
      if (b == a || b->IsKeeper() || a->IsBall() || b->IsBall()) continue;
      engine::Vec2 p = b->GetPos();
      if (PushAway(a->GetPos(), kCharaRadius * 2.0f, &p)) b->SetPosKeepTarget(p);
    }
  }
}

}  // namespace LeagueGame2
