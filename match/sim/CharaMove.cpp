// Place and movement of the match player, and the searches over its team mates.

#include <algorithm>
#include <cmath>

#include "foundation/record/NumberText.h"
#include "match/sim/Chara.h"
#include "match/sim/CharaPresenter.h"
#include "match/sim/Def.h"
#include "match/sim/FormationData.h"
#include "match/sim/LeagueContext.h"
#include "match/sim/ai/CharaAI.h"

namespace LeagueGame2 {
// Moves the match player and answers where it stands relative to goal, ball and team mates. In a
// frame the AI sets the target, then Update_Move walks towards it and keeps the previous place,
// from which GetDir reads the heading. GetGoalDir_X supplies the sign of the attacking direction,
// so the same formulas serve both teams. The searches walk the league's team array, skip null
// entries and the player itself, and return null when nobody fits.
const std::vector<Chara*>& Chara::MyTeam() const {
  static const std::vector<Chara*> kNobody;
  return _league != nullptr ? _league->GetMyTeamAry(*this) : kNobody;
}

// The static empty list gives the returned reference something lasting to point at when there is
// no league, so callers can loop without a null test.
const std::vector<Chara*>& Chara::TargetTeam() const {
  static const std::vector<Chara*> kNobody;
  return _league != nullptr ? _league->GetTargetTeamAry(*this) : kNobody;
}

// Keeps the pointer only, not a copy, and puts the player on the slot at once.
// SetFormationTargetPos differs in that the player has to walk there.
void Chara::SetFormationPosData(const FormationData* slot) {
  _formation_data = slot;
  SetPos(GetFormationPos());
}

void Chara::SetFormationTargetPos() {
  _target_pos = GetFormationPos();
}

engine::Vec2 Chara::GetFormationPos() const {
  return _formation_data != nullptr ? _formation_data->GetPos() : engine::Vec2{};
}

// The x offset points towards the attacked goal, and y is stretched or squeezed around 340. A slot
// at y 440 with a scale of 0.5 ends at 390; one at 340 does not move.
engine::Vec2 Chara::GetFormationPos_Offset(float offset_x, float line_scale_y) const {
  const engine::Vec2 slot = GetFormationPos();
  return {slot.x + GetGoalDir_X(offset_x), (slot.y - 340.0f) * line_scale_y + 340.0f};
}

bool Chara::IsKeeper() const {
  return _formation_data != nullptr &&
         _formation_data->GetPositionCategory() == POSITION_CATEGORY::GK;
}

void Chara::ClampPos() {
  _pos.x = std::clamp(_pos.x, 0.0f, Def::FIELD_WID);
  _pos.y = std::clamp(_pos.y, 0.0f, Def::FIELD_HEI);
}

// Left is seen from the player, so turning the attacking direction round swaps both the table and
// the index.
engine::Vec2 Chara::GetLeftSideTargetPos() const {
  return GetGoalDir_X(1.0f) > 0.0f ? Def::SIDE_POS1[0] : Def::SIDE_POS2[1];
}

engine::Vec2 Chara::GetRightSizeTargetPos() const {
  return GetGoalDir_X(1.0f) > 0.0f ? Def::SIDE_POS1[1] : Def::SIDE_POS2[0];
}

engine::Vec2 Chara::GetGoalPos() const {
  return GetGoalDir_X(1.0f) > 0.0f ? Def::GOAL_POS[1] : Def::GOAL_POS[0];
}

// Without a league the random value is ignored and the point lies 50 units in front of the
// attacked goal.
engine::Vec2 Chara::GetGoalCenterPos(float randam_pt_val) {
  if (_league != nullptr) return _league->GetGoalCenterPos(*this, randam_pt_val);
  const engine::Vec2 goal = GetGoalPos();
  return {goal.x - GetGoalDir_X(50.0f), goal.y};
}

// True for the holder itself too, and false for both teams while the ball is loose.
bool Chara::IsTeamBall() const {
  const Chara* holder = _league != nullptr ? _league->GetBallChara() : nullptr;
  return holder != nullptr && holder->GetTeamId() == GetTeamId();
}

std::string Chara::GetText() const {
  std::string text = (_ball != nullptr ? "\u25cf" : "") + std::string(" [ ") + _name + " ] " +
                     NumberText::FormatFloat(_stop_cnt) + "\n";
  text += "Stam: " + std::to_string(_stamina) + " / " + std::to_string(_stamina_max) +
          "  press:" + (_is_pressure ? "True" : "False") + "\n";
  if (_ai != nullptr) text += _ai->GetText();
  return text + "\n";
}

void Chara::UpdateFrame() {
  tmp_UpdateParamAddVal();
  if (_league != nullptr && _league->GetCharaPresenter() != nullptr) {
    _league->GetCharaPresenter()->OnUpdateFrame(*this);
  }
}

void Chara::Update_PreMove() {
  if (_ai != nullptr) _ai->Update();
}

void Chara::Update_InterruptEvent() {
  if (_ai != nullptr) _ai->Update_InterruptEvent();
}

void Chara::Update_Event() {
  if (_ai != nullptr) _ai->Update_Event();
}

void Chara::SetAdvanceLock(int32_t frames) {
  if (_ai != nullptr) _ai->SetAdvanceLock(frames);
}

void Chara::Update_Move(bool is_plain_speed) {
  if (_stop_cnt > 0.0f) {
    _stop_cnt -= _league != nullptr ? _league->GetGameSpeedRate() : Def::GAME_SPEED;
    return;
  }
  const float step = is_plain_speed ? GetSpeedPlain() : GetSpeed();
  // Stored before the step, because GetDir is the difference between the two places. A player who
  // stands makes them equal, and GetDir then answers with the attacking direction.
  _pos_old = _pos;
  if (_ai != nullptr) _target_pos = _ai->GetCalcClampTargetPos(_target_pos);
  const engine::Vec2 d = _target_pos - _pos;
  // Always the full step, even past a near target; within 5 units the player stands.
  if (LengthSqr(d) > 25.0f) {
    // Splits the step along the angle to the target: an offset of (30, 40) with a step of 5 moves
    // the player by (3, 4).
    const float theta = std::atan2(d.y, d.x);
    _pos.y += step * std::sin(theta);
    _pos.x += step * std::cos(theta);
  }
  _pos.x = std::clamp(_pos.x, 0.0f, Def::FIELD_WID);
  _pos.y = std::clamp(_pos.y, 0.0f, Def::FIELD_HEI);
}

void Chara::SetPos_BtlWarp() {
  SetPos({_pos.x + GetGoalDir_X(Def::BTL_WARP_LEN), _pos.y});
  // The target stays past the line until the AI clamps it.
  _pos.y = std::clamp(_pos.y, 0.0f, Def::FIELD_HEI);
  _pos.x = std::clamp(_pos.x, 0.0f, Def::FIELD_WID);
}

// Returns a unit vector. The threshold guards the division: with no movement the length would be
// zero.
engine::Vec2 Chara::GetDir() const {
  const engine::Vec2 d = _pos - _pos_old;
  if (LengthSqr(d) < 1e-10f) return {GetGoalDir_X(1.0f), 0.0f};
  return d / d.Length();
}

// Tests for the half plane in front of dir, with the edge left out: a point exactly sideways, or
// the player's own place, is not in that direction. A zero dir gives false.
bool Chara::IsDir(engine::Vec2 point, engine::Vec2 dir) const {
  const float len = dir.Length();
  if (len < 1e-5f) return false;
  return Dot(dir / len, point - _pos) > 0.0f;
}

// Runs from 0 at the own goal line to 1 at the attacked one. At a quarter of the field width, a
// team attacking right gets 0.25 and one attacking left 0.75.
float Chara::GetCalcInvadeRate() const {
  const float rate = _pos.x / Def::FIELD_WID;
  return GetGoalDir_X(1.0f) > 0.0f ? rate : 1.0f - rate;
}

float Chara::GetCalcBallLengthSqr() const {
  const engine::Vec3 ball = _league != nullptr ? _league->GetBallPos() : engine::Vec3{};
  return LengthSqr(engine::Vec2{ball.x, ball.y} - _pos);
}

Chara* Chara::GetCalcNearChara(bool without_keeper) const {
  return GetCalcNearChara_Dir(0.0f, 0.0f, without_keeper);
}

Chara* Chara::GetCalcNearChara_Dir(float dir_x, float dir_y, bool without_keeper) const {
  // A zero direction filters nobody: GetCalcNearChara.
  engine::Vec2 dir{dir_x, dir_y};
  const float len = dir.Length();
  dir = len > 1e-5f ? dir / len : engine::Vec2{};
  Chara* best = nullptr;
  float best_len = 0.0f;
  for (Chara* mate : MyTeam()) {
    if (mate == nullptr || mate == this || (without_keeper && mate->IsKeeper())) continue;
    // Points exactly sideways pass here, unlike in IsDir, and a zero direction makes each product
    // 0.
    if (Dot(dir, mate->_pos - _pos) < 0.0f) continue;
    const float mate_len = LengthSqr(mate->_pos - _pos);
    if (best == nullptr || mate_len < best_len) {
      best = mate;
      best_len = mate_len;
    }
  }
  return best;
}

// IsCalcOffside calls this on a keeper. With all mates ahead of him the pick is the deepest one:
// attacking right from x 20, mates at 300, 150 and 400 give the one at 150.
Chara* Chara::GetCalcGoalDirNearChara(bool without_keeper) const {
  const bool atk_right = GetGoalDir_X(1.0f) > 0.0f;
  Chara* best = nullptr;
  for (Chara* mate : MyTeam()) {
    if (mate == nullptr || mate == this || (without_keeper && mate->IsKeeper())) continue;
    if (best == nullptr) {
      best = mate;
    } else if (atk_right ? best->_pos.x > _pos.x && mate->_pos.x < best->_pos.x
                         : best->_pos.x < _pos.x && mate->_pos.x > best->_pos.x) {
      best = mate;
    }
  }
  return best;
}

// The search starts with the player itself as the mark to beat, so null means nobody is further
// forward; a mate level with it does not count. The cast only ever applies to a mate, which was
// not const in the array.
Chara* Chara::GetCalcGoalDirFarChara() const {
  const bool atk_right = GetGoalDir_X(1.0f) > 0.0f;
  const Chara* best = this;
  for (Chara* mate : MyTeam()) {
    if (mate == nullptr || mate == this) continue;
    if (atk_right ? mate->_pos.x > best->_pos.x : mate->_pos.x < best->_pos.x) best = mate;
  }
  return best == this ? nullptr : const_cast<Chara*>(best);
}

}  // namespace LeagueGame2
