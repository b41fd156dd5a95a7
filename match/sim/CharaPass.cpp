// Pass candidates of the match player, the offside and the safe-pass tests.

#include <algorithm>

#include "foundation/common/CommonHitTests.h"
#include "match/sim/Chara.h"
#include "match/sim/Def.h"
#include "match/sim/FormationData.h"
#include "match/sim/LeagueContext.h"
#include "match/sim/LeagueUtil.h"
#include "match/sim/ai/CharaAI.h"

namespace LeagueGame2 {
// Chooses whom the player can pass to, and tests single passes and positions. GetPassList and
// GetCornerKickPassList filter by place and distance, while GetPassListEx weighs a set of asked
// conditions for each candidate and leans on the AI, the shoot range and IsCalcSafePass.
// IsCalcOffside and IsCalcSafePass look at the opposing team. Distances are compared squared, with
// the limit itself still in range.
std::vector<Chara*> Chara::GetPassList(int32_t front_dir, bool is_keeper_ok,
                                       bool is_offside) const {
  // d is the wanted side in field x, not in play: the cast cuts 1.5 down to 1 and -1.5 to -1.
  // Asking for forward while attacking left gives -1, so mates at a larger x are dropped. A
  // front_dir of 0 leaves d at 0 and filters nobody.
  int32_t d = 0;
  if (front_dir >= 1) d = static_cast<int32_t>(GetGoalDir_X(1.5f));
  if (front_dir < 0) d = static_cast<int32_t>(-GetGoalDir_X(1.5f));
  const float range_sqr = _pass_range_base * _pass_range_base;
  std::vector<Chara*> list;
  for (Chara* mate : MyTeam()) {
    if (mate == nullptr || mate == this) continue;
    // A team mate level with the passer counts as both ahead and behind.
    if (d == -1 && _pos.x < mate->_pos.x) continue;
    if (d == 1 && _pos.x > mate->_pos.x) continue;
    if (!is_keeper_ok && mate->IsKeeper()) continue;
    if (is_offside && mate->IsCalcOffside()) continue;
    if (LengthSqr(mate->_pos - _pos) <= range_sqr) list.push_back(mate);
  }
  return list;
}

// Keeps the candidates that meet all the asked flags; a null list means the whole team. With SAFE
// and FRONT asked, a safe mate behind the player only meets SAFE and is left out. Flags of 0
// accept anyone who passes the basic filter and the range.
std::vector<Chara*> Chara::GetPassListEx(const std::vector<Chara*>* list, int32_t flags,
                                         float safe_range, bool is_keeper_ok) {
  const std::vector<Chara*> candidates = list != nullptr ? *list : MyTeam();
  const float range_sqr = _pass_range_base * _pass_range_base;
  const bool ver2 = _league != nullptr && _league->IsNormalAiVer2();
  std::vector<Chara*> result;
  for (Chara* c : candidates) {
    if (c == nullptr || c == this || (!is_keeper_ok && c->IsKeeper()) || c->IsCalcOffside()) {
      continue;
    }
    // Evaluated in this order, only when asked: the shoot-range tests may draw.
    const auto asked = [flags](int32_t bit) { return (flags & bit) != 0; };
    int32_t met = 0;
    const CharaAI* ai = c->GetCharaAI();
    // A candidate without an AI meets neither SAFE nor NOTSAFE, so asking for either one rules it
    // out unless the forced shoot range accepts it.
    if (asked(NOTSAFE) && ai != nullptr && !ai->IsSafe(safe_range)) met |= NOTSAFE;
    if (asked(SAFE) && ai != nullptr && ai->IsSafe(safe_range)) met |= SAFE;
    if (asked(UP) && IsDir(c->_pos, {0.0f, 1.0f})) met |= UP;
    if (asked(DOWN) && IsDir(c->_pos, {0.0f, -1.0f})) met |= DOWN;
    if (asked(SIDE_AREA_UP) && CommonHitTests::IsHitRect2Point(Def::SIDE_PASS_AREA_UP, c->_pos)) {
      met |= SIDE_AREA_UP;
    }
    if (asked(SIDE_AREA_DOWN) &&
        CommonHitTests::IsHitRect2Point(Def::SIDE_PASS_AREA_DOWN, c->_pos)) {
      met |= SIDE_AREA_DOWN;
    }
    if (asked(FRONT) && IsDir(c->_pos, {GetGoalDir_X(1.0f), 0.0f})) met |= FRONT;
    if (asked(BACK) && IsDir(c->_pos, {GetGoalDir_X(-1.0f), 0.0f})) met |= BACK;
    if (asked(SHOOT_RANGE) && c->IsShootRange(true, ver2 ? 0.8f : 0.6f)) met |= SHOOT_RANGE;
    if (asked(SAFE_PASS) && IsCalcSafePass(*c)) met |= SAFE_PASS;
    if (asked(FORCE_SHOOT_RANGE) && c->IsShootRange(true, 0.6f)) met |= FORCE_SHOOT_RANGE;
    // FORCE_SHOOT_RANGE is an alternative, not a further condition: once met, it accepts the
    // candidate whatever else was asked. The pass range still applies, and a candidate listed
    // twice is taken once.
    const bool accepted = (met & FORCE_SHOOT_RANGE) != 0 || met == flags;
    if (accepted && LengthSqr(c->_pos - _pos) <= range_sqr &&
        std::find(result.begin(), result.end(), c) == result.end()) {
      result.push_back(c);
    }
  }
  return result;
}

// Has its own range and no offside test, as football knows no offside straight from a corner.
std::vector<Chara*> Chara::GetCornerKickPassList(bool is_keeper_ok) const {
  const float range = GetCornerKickPassRange();
  std::vector<Chara*> list;
  for (Chara* mate : MyTeam()) {
    if (mate == nullptr || mate == this || (!is_keeper_ok && mate->IsKeeper())) continue;
    if (LengthSqr(mate->_pos - _pos) <= range * range) list.push_back(mate);
  }
  return list;
}

// The line is the opposing keeper's nearest mate towards his attacking side, or the ball if that
// is further forward. Attacking right with the ball at 500 and the line at 600, a player at 600 is
// onside and one at 601 is offside. Without an opposing keeper or a mate of his, nobody is
// offside.
bool Chara::IsCalcOffside() const {
  const std::vector<Chara*>& others = TargetTeam();
  const auto keeper = std::find_if(others.begin(), others.end(),
                                   [](const Chara* c) { return c != nullptr && c->IsKeeper(); });
  if (keeper == others.end()) return false;
  const Chara* line = (*keeper)->GetCalcGoalDirNearChara(false);
  if (line == nullptr) return false;
  // A null league never gets this far: TargetTeam is then empty and the keeper search has already
  // returned.
  const float ball_x = _league->GetBallPos().x;
  if (GetGoalDir_X(1.0f) > 0.0f) return _pos.x > std::max(ball_x, line->_pos.x);
  return _pos.x < std::min(ball_x, line->_pos.x);
}

// One opponent able to cut the line is enough to refuse; with no opponents each pass is accepted.
bool Chara::IsCalcSafePass(const Chara& receiver) const {
  for (const Chara* other : TargetTeam()) {
    if (other != nullptr && LeagueUtil::IsHitPassCutCheck(*other, _pos, receiver._pos)) {
      return false;
    }
  }
  return true;
}

// Shrinks the caller's list in place and keeps the order of the rest. Entries must not be null. A
// player without a slot counts as FW_CF, and an empty type list removes everybody.
void Chara::GetCalcCharaListFilter_PositionType(std::vector<Chara*>* list,
                                                const std::vector<POSITION_TYPE>& types) {
  if (list == nullptr) return;
  std::erase_if(*list, [&](const Chara* c) {
    const POSITION_TYPE type =
        c->_formation_data ? c->_formation_data->GetPositionType() : POSITION_TYPE::FW_CF;
    return std::find(types.begin(), types.end(), type) == types.end();
  });
}

}  // namespace LeagueGame2
