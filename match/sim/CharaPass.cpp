// Pass candidates of the match player, the offside and the safe-pass tests.

#include <algorithm>

#include "match/sim/Chara.h"
#include "match/sim/FormationData.h"
#include "match/sim/LeagueContext.h"
#include "match/sim/LeagueUtil.h"

namespace LeagueGame2 {
namespace {

float LengthSqr(engine::Vec2 v) {
  return v.x * v.x + v.y * v.y;
}

}  // namespace

std::vector<Chara*> Chara::GetPassList(int32_t front_dir, bool is_keeper_ok,
                                       bool is_offside) const {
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

std::vector<Chara*> Chara::GetCornerKickPassList(bool is_keeper_ok) const {
  const float range = GetCornerKickPassRange();
  std::vector<Chara*> list;
  for (Chara* mate : MyTeam()) {
    if (mate == nullptr || mate == this || (!is_keeper_ok && mate->IsKeeper())) continue;
    if (LengthSqr(mate->_pos - _pos) <= range * range) list.push_back(mate);
  }
  return list;
}

bool Chara::IsCalcOffside() const {
  const std::vector<Chara*>& others = TargetTeam();
  const auto keeper = std::find_if(others.begin(), others.end(),
                                   [](const Chara* c) { return c != nullptr && c->IsKeeper(); });
  if (keeper == others.end()) return false;
  const Chara* line = (*keeper)->GetCalcGoalDirNearChara(false);
  if (line == nullptr) return false;
  const float ball_x = _league->GetBallPos().x;
  if (GetGoalDir_X(1.0f) > 0.0f) return _pos.x > std::max(ball_x, line->_pos.x);
  return _pos.x < std::min(ball_x, line->_pos.x);
}

bool Chara::IsCalcSafePass(const Chara& receiver) const {
  for (const Chara* other : TargetTeam()) {
    if (other != nullptr && LeagueUtil::IsHitPassCutCheck(*other, _pos, receiver._pos)) {
      return false;
    }
  }
  return true;
}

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
