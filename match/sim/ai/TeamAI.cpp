// The defence roster of a side.

#include "match/sim/ai/TeamAI.h"

#include "match/sim/Chara.h"
#include "match/sim/LeagueContext.h"
#include "match/sim/ai/CharaAI.h"

namespace LeagueGame2 {

void TeamAI::Startup(LeagueContext* league) {
  _league = league;
  ClearDefenceAry();
}

void TeamAI::Update() {
  for (Chara* chara : _defence_ary) {
    // Empty slots and players without an AI are passed over.
    if (chara != nullptr && chara->GetCharaAI() != nullptr) chara->GetCharaAI()->Update_Attack();
  }
  ClearDefenceAry();
}

int32_t TeamAI::GetDefenceCharaNum() const {
  int32_t n = 0;
  for (const Chara* chara : _defence_ary) n += chara != nullptr ? 1 : 0;
  return n;
}

int32_t TeamAI::GetFreeIndex() const {
  for (int32_t i = 0; i < TEAM_DEFENCE_NUM; ++i) {
    if (_defence_ary[i] == nullptr) return i;
  }
  return -1;
}

void TeamAI::AddDefenceChara(Chara* chara) {
  // Room must be made before the index is looked up, otherwise a full roster would give -1 and the
  // newcomer would be dropped.
  if (GetDefenceCharaNum() >= TEAM_DEFENCE_NUM) RemoveDefenceChara_FarChara();
  const int32_t index = GetFreeIndex();
  if (index >= 0) _defence_ary[index] = chara;
}

void TeamAI::RemoveDefenceChara_FarChara() {
  engine::Vec2 from;
  if (_league != nullptr) {
    if (const Chara* holder = _league->GetBallChara()) {
      from = holder->GetPos();
    } else {
      const engine::Vec3 ball = _league->GetBallPos();
      from = {ball.x, ball.y};
    }
  }
  int32_t far_index = 0;
  // Starts below any squared length, so a member standing right on the ball (length 0) can still
  // be chosen.
  float far_len = -1.0f;
  for (int32_t i = 0; i < TEAM_DEFENCE_NUM; ++i) {
    if (_defence_ary[i] == nullptr) continue;
    const engine::Vec2 d = _defence_ary[i]->GetPos() - from;
    // Squared lengths order the same way as lengths, so no root is needed.
    const float len = d.x * d.x + d.y * d.y;
    if (len >= far_len) {
      far_len = len;
      far_index = i;
    }
  }
  // With an empty roster this clears slot 0, which is already null.
  _defence_ary[far_index] = nullptr;
}

void TeamAI::RemoveDefenceChara(const Chara* chara) {
  // Runs through all slots without stopping at the first match.
  for (Chara*& slot : _defence_ary) {
    if (slot == chara) slot = nullptr;
  }
}

void TeamAI::RemoveDefenceChara_Index(int32_t index) {
  // An index out of range, such as the -1 of GetFreeIndex, is ignored.
  if (index >= 0 && index < TEAM_DEFENCE_NUM) _defence_ary[index] = nullptr;
}

}  // namespace LeagueGame2
