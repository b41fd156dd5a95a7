// The player AI's movement frame: base position, pressing, dribble line and onside clamp.

#include "match/sim/ai/CharaAI.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "foundation/common/CommonDraws.h"
#include "foundation/record/Value.h"
#include "match/sim/Chara.h"
#include "match/sim/Def.h"
#include "match/sim/FormationData.h"
#include "match/sim/LeagueContext.h"
#include "match/sim/RecordRead.h"
#include "match/sim/ai/CharaAIPosition.h"
#include "match/sim/ai/TeamAI.h"

namespace LeagueGame2 {
namespace {

engine::Vec2 ClampToPitch(engine::Vec2 p) {
  return {std::clamp(p.x, 0.0f, Def::FIELD_WID), std::clamp(p.y, 0.0f, Def::FIELD_HEI)};
}

// Returns the first keeper in team order, or null for a side without one; callers have to test for
// that.
Chara* FindKeeper(const std::vector<Chara*>& side) {
  for (Chara* c : side) {
    if (c != nullptr && c->IsKeeper()) return c;
  }
  return nullptr;
}

// Gives every AI class a creator with the same signature, so the name table can hold plain
// function pointers.
template <class T>
std::unique_ptr<CharaAI> Make() {
  return std::make_unique<T>();
}

std::unique_ptr<CharaAI> CreateByAiName(const std::string& ai_name) {
  using Factory = std::unique_ptr<CharaAI> (*)();
  // Built once, on first use. The short names "FW", "MF" and "DF" share the class of one specific
  // role: FW_CF, MF_CMF and DF_CB.
  static const std::unordered_map<std::string, Factory> kByName = {
      {"FW", &Make<CharaAI_FW_CF>},      {"FW_CF", &Make<CharaAI_FW_CF>},
      {"FW_WG", &Make<CharaAI_FW_WG>},   {"FW_ST", &Make<CharaAI_FW_ST>},
      {"MF", &Make<CharaAI_MF_CMF>},     {"MF_CMF", &Make<CharaAI_MF_CMF>},
      {"MF_OMF", &Make<CharaAI_MF_OMF>}, {"MF_DMF", &Make<CharaAI_MF_DMF>},
      {"MF_SMF", &Make<CharaAI_MF_SMF>}, {"DF", &Make<CharaAI_DF_CB>},
      {"DF_CB", &Make<CharaAI_DF_CB>},   {"DF_SB", &Make<CharaAI_DF_SB>},
      {"DF_SW", &Make<CharaAI_DF_SW>},   {"GK", &Make<CharaAI_GK>},
  };
  const auto it = kByName.find(ai_name);
  // An unknown or empty name keeps the player on its formation position.
  return it != kByName.end() ? it->second() : std::make_unique<CharaAI>();
}

}  // namespace

std::unique_ptr<CharaAI> CharaAI::CreateCharaAI(LeagueContext* league, Chara* chara,
                                                float individual_val) {
  std::unique_ptr<CharaAI> ai = CreateByAiName(chara->GetAiName());
  ai->Startup(league, chara, individual_val);
  return ai;
}

CharaAI::CharaAI() = default;
CharaAI::~CharaAI() = default;

// The two pointers are kept without ownership, so both objects must outlive this AI. Later methods
// allow a null league in places, but chara is used unchecked and must be valid.
void CharaAI::Startup(LeagueContext* league, Chara* chara, float individual_val) {
  _league = league;
  _chara = chara;
  _ai_next_status = CHARA_AI_STATUS::WAIT;
  _is_attack_req = false;
  _individual_val = individual_val;
  _base_pos = chara->GetFormationPos();
  _dribble_target_pos = chara->GetGoalPos();
}

std::string CharaAI::GetText() const {
  return ToString() + "\n" + (_ai_node != nullptr ? _ai_node->GetText() : "node:null");
}

void CharaAI::SetStrategy(std::unique_ptr<CharaAINode> node) {
  ClearStrategy();
  if (node == nullptr) return;
  // The node is installed before its Startup runs, so anything that calls back into this AI from
  // there finds it in place.
  _ai_node = std::move(node);
  _ai_node->Startup(_league, _chara, this);
}

// Does not empty _ai_node itself; that happens in OnEndAINode, when the node reports its end.
void CharaAI::ClearStrategy() {
  if (_ai_node != nullptr) _ai_node->EndNode();
}

// The finished node is parked rather than destroyed, because its own code may still be running
// when it reports the end. StepAINode or Update frees it on the next call. Reset then moves the
// base position back towards the ball.
void CharaAI::OnEndAINode() {
  _ended_node = std::move(_ai_node);
  Reset();
}

void CharaAI::StepAINode() {
  _ended_node.reset();
  if (_ai_node != nullptr) _ai_node->Step();
}

void CharaAI::Stop() {
  _ai_status = CHARA_AI_STATUS::NONE;
  _ai_next_status = CHARA_AI_STATUS::NONE;
}

// Runs one frame of decisions and leaves a target position on the player. A strategy node takes
// over completely; otherwise one of four cases runs, then the base position is refreshed and the
// player either presses the ball or returns to its base.
void CharaAI::Update() {
  if (_league == nullptr) return;
  if (_chara->GetBall() == nullptr) _dribble_keep_cnt = 0;
  _ended_node.reset();
  if (_ai_node != nullptr) {
    _ai_node->Update();
    ClampBasePos();
    _chara->SetTergetPos(_base_pos);
    return;
  }
  _is_attack_req = false;
  _is_goal_attack_ok = false;
  // The lock is tested first, so it overrides even possession of the ball. A loose ball ends in
  // the last case, since IsTeamBall is false for both teams then.
  if (_advance_lock_cnt >= 1) {
    Update_AdvanceLock();
  } else if (IsHolder()) {
    Update_MyBall();
  } else if (IsTeamBall()) {
    Update_MyTeamBall();
  } else {
    Update_EnemyTeamBall();
  }
  Update_BasePos();
  // Has to follow Update_BasePos, because the check measures the ball's distance from _base_pos. A
  // request already raised by the case above is kept.
  if (!_is_attack_req) _is_attack_req = IsAttack_BaseCheck();
  ClampBasePos();
  // The target has already been chosen in this case, as Update_AdvanceLock does, and going on
  // would overwrite it.
  if (_is_goal_attack_ok) return;
  if (_is_attack_req) {
    _league->GetTeamAI(_chara->IsEnemy() ? 1 : 0).AddDefenceChara(_chara);
    Update_Attack();
  } else {
    _chara->SetTergetPos(_base_pos);
  }
}

void CharaAI::Update_Attack() {
  if (_league == nullptr) return;
  _chara->SetTergetPos(_league->GetBallPos().xy());
}

// The count falls by the whole part of the game speed, so a speed of 2 uses up the lock in half as
// many updates. It may jump below zero, which is why Update tests for at least 1.
void CharaAI::Update_AdvanceLock() {
  _advance_lock_cnt -= static_cast<int32_t>(_league->GetGameSpeedRate());
  _chara->SetTergetPos(GetCalcDribbleTargetPos());
  _is_goal_attack_ok = true;
}

void CharaAI::Reset() {
  _base_pos = GetCaleBasePos_Ball(100.0f);
}

// Progress towards the goal this player attacks: 0 at its own end, 1 at the far one. At a quarter
// of the pitch width, a player attacking towards larger x gets 0.25 and its opponent 0.75.
float CharaAI::GetInvadeRateAt(engine::Vec2 p) const {
  const float rate = p.x / Def::FIELD_WID;
  return _chara->GetGoalDir_X(1.0f) > 0.0f ? rate : 1.0f - rate;
}

bool CharaAI::IsTeamBall() const {
  const Chara* holder = _league->GetBallChara();
  return holder != nullptr && holder->IsEnemy() == _chara->IsEnemy();
}

bool CharaAI::IsHolder() const {
  return _league->GetBallChara() == _chara;
}

// Uses the match's shared generator, so adding, dropping or reordering calls changes the random
// results that follow.
engine::Vec2 CharaAI::Spread(engine::Vec2 p, float r) {
  return CommonDraws::GetRandamPoint(p, r, &_league->GetRand());
}

void CharaAI::ClampBasePos() {
  _base_pos = ClampToPitch(_base_pos);
}

float CharaAI::GetAdvantageVal() const {
  return GetInvadeRateAt(_league->GetBallPos().xy());
}

// Moves from the formation position towards the ball by at most _individual_val times scale,
// without overshooting. With 0.5 and 100 the limit is 50: a ball 30 away is returned as it is,
// while for one 200 away the result lies 50 along the way.
engine::Vec2 CharaAI::GetCaleBasePos_Ball(float scale) const {
  const engine::Vec2 f = _chara->GetFormationPos();
  if (_league == nullptr) return f;
  const engine::Vec2 d = _league->GetBallPos().xy() - f;
  const float len = d.Length();
  const engine::Vec2 n = len > 0.0f ? d / len : engine::Vec2{};
  const engine::Vec2 s = n * _individual_val * scale;
  return LengthSqr(d) < LengthSqr(s) ? f + d : f + s;
}

engine::Vec2 CharaAI::GetCaleBasePos_OffsetX(float offset) const {
  const engine::Vec2 f = _chara->GetFormationPos();
  return {f.x + _chara->GetGoalDir_X(offset), f.y};
}

engine::Vec2 CharaAI::GetCaleBasePos_OffsetXRate(float rate) const {
  return {_chara->GetGoalDir_X(rate) * Def::FIELD_WID, _chara->GetFormationPos().y};
}

// Against a ball the team does not hold, a player presses for either of two reasons: the ball is
// within its reach of the base position (0.5 gives 30), or it is the active teammate closest to
// the ball. Keepers never press through this check, though one can still be the closest and so
// keep the others from qualifying by the second reason.
bool CharaAI::IsAttack_BaseCheck() const {
  if (_league == nullptr) return false;
  if (IsTeamBall() || _chara->IsKeeper()) return false;
  const engine::Vec2 ball = _league->GetBallPos().xy();
  const float reach = _individual_val * 60.0f;
  if (LengthSqr(ball - _base_pos) <= reach * reach) return true;
  const Chara* nearest = nullptr;
  float nearest_len = 0.0f;
  for (const Chara* mate : _league->GetMyTeamAry(*_chara)) {
    if (mate == nullptr || !mate->IsAction()) continue;
    const float len = LengthSqr(ball - mate->GetPos());
    // The strict comparison lets the earlier player in team order win a tie, so equal distances do
    // not send two players.
    if (nearest == nullptr || len < nearest_len) {
      nearest = mate;
      nearest_len = len;
    }
  }
  return nearest == _chara;
}

// Requires the ball's progress to be strictly above or below the scaled bound, as is_adb_upper
// selects, and the player itself to be within ball_len. With 1.0, 0.5 and false, it passes only
// while the ball has covered less than half the pitch.
bool CharaAI::tmpIsAttack_AdvCheck(float target_adv_val, float ball_len, bool is_adb_upper) const {
  const float adv = GetAdvantageVal();
  const float bound = _individual_val * target_adv_val;
  if (is_adb_upper ? !(adv > bound) : !(adv < bound)) return false;
  return _chara->GetCalcBallLengthSqr() < ball_len * ball_len;
}

// Same progress test as above, but the distance is taken from the base position, so a player drawn
// out of place is judged by where it belongs.
bool CharaAI::tmpIsAttack_AdvCheck_BasePos(float target_adv_val, float ball_len,
                                           bool is_adb_upper) const {
  const float adv = GetAdvantageVal();
  const float bound = _individual_val * target_adv_val;
  if (is_adb_upper ? !(adv > bound) : !(adv < bound)) return false;
  return LengthSqr(_league->GetBallPos().xy() - _base_pos) < ball_len * ball_len;
}

// Within 40 of the goal line it attacks, an automatically controlled player turns towards the goal
// centre position; otherwise the stored dribble target stands.
engine::Vec2 CharaAI::GetCalcDribbleTargetPos() {
  const float x = _chara->GetPos().x;
  const bool near_line =
      _chara->GetGoalDir_X(1.0f) > 0.0f ? x > Def::FIELD_WID - 40.0f : x < 0.0f + 40.0f;
  if (_league != nullptr && _league->IsInputAutoSelect(*_chara) && near_line) {
    return _league->GetGoalCenterPos(*_chara, 50.0f);
  }
  return _dribble_target_pos;
}

// Tries five headings around the direction to the target and takes the one with the fewest active
// opponents within 200 of its end point. Only the direction of target matters, as each candidate
// lies 100 from the player. Counts of 2, 1, 1, 0, 0 choose the turn of +45 degrees.
engine::Vec2 CharaAI::GetCalcTryTargetPos(bool is_user_ctrl_check, engine::Vec2 target) const {
  if (_league == nullptr) return target;
  // A ball carrier not under automatic control keeps its target unchanged when the caller asks for
  // this check.
  if (is_user_ctrl_check && _chara->GetBall() != nullptr && !_league->IsInputAutoSelect(*_chara)) {
    return target;
  }
  const engine::Vec2 pos = _chara->GetPos();
  const engine::Vec2 d = target - pos;
  const float a = std::atan2(d.y, d.x);
  constexpr std::array<float, 5> kTurns = {0.0f, 25.0f, -25.0f, 45.0f, -45.0f};
  std::array<engine::Vec2, 5> candidates;
  int32_t best = 0;
  int32_t best_cnt = 0;
  for (std::size_t i = 0; i < kTurns.size(); ++i) {
    const float angle = a + kTurns[i] * engine::kDeg2Rad;
    candidates[i] = pos + engine::Vec2{std::cos(angle), std::sin(angle)} * 100.0f;
    int32_t cnt = 0;
    for (const Chara* other : _league->GetTargetTeamAry(*_chara)) {
      if (other != nullptr && other->IsAction() &&
          LengthSqr(other->GetPos() - candidates[i]) <= 200.0f * 200.0f) {
        ++cnt;
      }
    }
    // Only a strictly lower count replaces the choice, so ties favour going straight, then the
    // smaller turns listed first.
    if (i == 0 || cnt < best_cnt) {
      best = static_cast<int32_t>(i);
      best_cnt = cnt;
    }
  }
  // Right in front of the goal line the player no longer dodges and keeps the straight heading.
  if (_chara->GetCalcInvadeRate() >= 0.98f) return candidates[0];
  return candidates[static_cast<std::size_t>(best)];
}

// Keeps a teammate of the ball holder onside. The line is set by the opponent closest to their own
// keeper, or by the holder once it has moved past that opponent. The holder itself, keepers and
// situations without team possession are left alone.
engine::Vec2 CharaAI::GetCalcClampTargetPos(engine::Vec2 target) const {
  if (_league == nullptr || _chara->GetBall() != nullptr || _chara->IsKeeper()) return target;
  const Chara* holder = _league->GetBallChara();
  if (holder == nullptr || holder->IsEnemy() != _chara->IsEnemy()) return target;
  const std::vector<Chara*>& others = _league->GetTargetTeamAry(*_chara);
  const Chara* keeper = FindKeeper(others);
  const Chara* own_keeper = FindKeeper(_league->GetMyTeamAry(*_chara));
  if (keeper == nullptr || own_keeper == nullptr) return target;
  const Chara* line = nullptr;
  float line_len = 0.0f;
  for (const Chara* c : others) {
    if (c == nullptr || c == keeper) continue;
    const float len = LengthSqr(c->GetPos() - keeper->GetPos());
    if (line == nullptr || len < line_len) {
      line = c;
      line_len = len;
    }
  }
  // Without an opponent besides the keeper nobody holds an offside line.
  if (line == nullptr) return target;
  const float dir = _chara->GetGoalDir_X(1.0f);
  const bool holder_ahead =
      dir > 0.0f ? holder->GetPos().x > line->GetPos().x : holder->GetPos().x < line->GetPos().x;
  const float lx = (holder_ahead ? holder : line)->GetPos().x;
  // Leaves a margin of 25 at both ends: attacking towards larger x, with the line at 800 and the
  // own keeper at 50, x is held between 75 and 775.
  const float a = lx - dir * 25.0f;
  const float b = own_keeper->GetPos().x + dir * 25.0f;
  // The two bounds swap order with the attacking direction, and std::clamp requires the lower one
  // first.
  return {std::clamp(target.x, std::min(a, b), std::max(a, b)),
          std::clamp(target.y, 0.0f, Def::FIELD_HEI)};
}

// Only opponents within range and on the goal side of the player count as a threat; one exactly
// level or behind does not. Standing on the goal position leaves no direction, so the result is
// then true.
bool CharaAI::IsSafe(float safe_range) const {
  if (_league == nullptr) return true;
  const engine::Vec2 pos = _chara->GetPos();
  const engine::Vec2 to_goal = _chara->GetGoalPos() - pos;
  const float goal_len = to_goal.Length();
  const engine::Vec2 dir = goal_len > 0.0f ? to_goal / goal_len : engine::Vec2{};
  for (const Chara* other : _league->GetTargetTeamAry(*_chara)) {
    if (other == nullptr) continue;
    const engine::Vec2 v = other->GetPos() - pos;
    if (v.Length() > safe_range) continue;
    if (v.x * dir.x + v.y * dir.y > 0.0f) return false;
  }
  return true;
}

Dict CharaAI::CreateDictionary() const {
  Dict d;
  d.Set("individual_val", _individual_val);
  return d;
}

// An empty string means success. A missing key is no error and keeps the current value, as does a
// value that fails to read.
std::string CharaAI::SetData_fromMetaObj(const Dict& record) {
  const Value* v = record.Find("individual_val");
  if (v == nullptr) return {};
  const std::optional<float> val = ReadDecimalNumber(*v);
  if (!val) return "individual_val: not a number";
  _individual_val = *val;
  return {};
}

}  // namespace LeagueGame2
