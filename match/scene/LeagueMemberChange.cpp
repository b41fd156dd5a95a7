// The user's reserved substitutions and carrying them out.

#include <algorithm>

#include "match/scene/LeaguePitch.h"

namespace LeagueGame2 {

bool LeaguePitch::IsMemberChangeData() const {
  return std::any_of(
      _member_change_reserve.begin(), _member_change_reserve.end(),
      [](const MemberChangeData& c) { return c._state == MemberChangeData::STATE::RESERVE; });
}

void LeaguePitch::AddMemberChangeReserve(int32_t bench_index, int32_t field_index) {
  _member_change_reserve.push_back({MemberChangeData::STATE::RESERVE, bench_index, field_index});
}

Chara* LeaguePitch::GetPlayerBenchToField(int32_t bench_index) const {
  return GetPlayerFieldToBench(bench_index + Def::TEAM_MEMBER_NUM);
}

Chara* LeaguePitch::GetPlayerFieldToBench(int32_t field_index) const {
  for (const std::unique_ptr<Chara>& c : _all[0]) {
    if (c->member_index() == field_index) return c.get();
  }
  return nullptr;
}

bool LeaguePitch::ExeMemberChange(int32_t field_index, int32_t bench_index) {
  if (field_index < 0 || field_index >= Def::TEAM_MEMBER_NUM || bench_index < 0 ||
      static_cast<size_t>(field_index) >= _player_formation_data_ary.size()) {
    return false;
  }
  Chara* incoming = GetPlayerBenchToField(bench_index);
  Chara* outgoing = GetPlayerFieldToBench(field_index);
  if (!incoming || !outgoing) return false;
  const bool had_ball = GetBallChara() == outgoing;
  incoming->set_member_index(field_index);
  outgoing->set_member_index(bench_index + Def::TEAM_MEMBER_NUM);
  incoming->SetAtkRight(_is_atk_right);
  incoming->Startup(&_player_formation_data_ary[static_cast<size_t>(field_index)]);
  std::replace(_player_ary.begin(), _player_ary.end(), outgoing, incoming);
  std::replace(_chara_list.begin(), _chara_list.end(), outgoing, incoming);
  if (had_ball) SetBallChara(incoming);
  return true;
}

void LeaguePitch::MemberChangeProc() {
  for (MemberChangeData& change : _member_change_reserve) {
    if (change._state != MemberChangeData::STATE::RESERVE) continue;
    if (ExeMemberChange(change._field_index, change._index)) {
      change._state = MemberChangeData::STATE::EXCHANGE;
    }
  }
  // A reservation that could not be carried out is given back, like the dialog's reset.
  for (MemberChangeData& change : _member_change_reserve) {
    if (change._state == MemberChangeData::STATE::RESERVE)
      change._state = MemberChangeData::STATE::NONE;
  }
}

}  // namespace LeagueGame2
