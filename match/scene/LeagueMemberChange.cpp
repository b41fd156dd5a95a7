// The user's reserved substitutions, carrying them out, position swaps and the lineup rebuilt
// after a change. Only the user's side is ever changed.

#include <algorithm>

#include "match/scene/LeaguePitch.h"
#include "match/sim/LeagueUtil.h"

namespace LeagueGame2 {

// Reservations already carried out stay in the list with another state, so a list that is not
// empty does not mean a change is pending.
bool LeaguePitch::IsMemberChangeData() const {
  return std::any_of(
      _member_change_reserve.begin(), _member_change_reserve.end(),
      [](const MemberChangeData& c) { return c._state == MemberChangeData::STATE::RESERVE; });
}

void LeaguePitch::AddMemberChangeReserve(int32_t bench_index, int32_t field_index) {
  _member_change_reserve.push_back({MemberChangeData::STATE::RESERVE, bench_index, field_index});
}

// Bench indices count from 0 behind the field slots: with 11 field slots, bench index 2 is member
// index 13. The result is the player who holds that index now, which changes with substitutions.
Chara* LeaguePitch::GetPlayerBenchToField(int32_t bench_index) const {
  return GetPlayerFieldToBench(bench_index + Def::TEAM_MEMBER_NUM);
}

// Searches the whole user squad by current member index, so it also finds bench players when the
// index is 11 or more. Null when nobody holds the index.
Chara* LeaguePitch::GetPlayerFieldToBench(int32_t field_index) const {
  for (const std::unique_ptr<Chara>& c : _all[0]) {
    if (c->member_index() == field_index) return c.get();
  }
  return nullptr;
}

bool LeaguePitch::ExeMemberChange(int32_t field_index, int32_t bench_index, int32_t order) {
  if (field_index < 0 || field_index >= Def::TEAM_MEMBER_NUM || bench_index < 0 ||
      static_cast<size_t>(bench_index + Def::TEAM_MEMBER_NUM) >= _all[0].size()) {
    return false;
  }
  // The bench slot always brings on the player who began the match there.
  Chara* incoming = _all[0][static_cast<size_t>(bench_index + Def::TEAM_MEMBER_NUM)].get();
  // The two players are found in different ways. For field index 4 and bench index 2 the incoming
  // player is entry 13 of the squad in its creation order, while the outgoing one is whoever holds
  // member index 4 now, perhaps a substitute himself.
  return ExeMemberChange2(incoming, GetPlayerFieldToBench(field_index), bench_index, order);
}

// Everything is checked before anything is changed, so a false return leaves both players, the
// order counter and the ball as they were.
bool LeaguePitch::ExeMemberChange2(Chara* to_field, Chara* to_bench, int32_t to_bench_index,
                                   int32_t a_order) {
  if (!to_field || !to_bench || !to_field->IsBench() || to_bench->IsBench() || to_bench_index < 0 ||
      static_cast<size_t>(to_bench_index + Def::TEAM_MEMBER_NUM) >= _all[0].size()) {
    return false;
  }
  const int32_t field_index = to_bench->member_index();
  if (field_index < 0 || static_cast<size_t>(field_index) >= _player_formation_data_ary.size()) {
    return false;
  }
  // Asked before the swap, since the rebuild below takes the outgoing player off the pitch lists.
  const bool had_ball = GetBallChara() == to_bench;
  to_field->set_member_index(field_index);
  to_field->SetPlayGame(_is_second_half ? Chara::SECOND : Chara::FIRST);
  to_field->SetAtkRight(_is_atk_right);
  // The incoming player takes over the slot of the player he replaces. His index, half and attack
  // direction are set before Startup, the latter two from the match's current state.
  to_field->Startup(&_player_formation_data_ary[static_cast<size_t>(field_index)]);
  to_bench->set_member_index(to_bench_index + Def::TEAM_MEMBER_NUM);
  // -1 takes the next number of the match's own counter; an order given by the caller is used as
  // it is and does not move the counter.
  if (a_order == -1) a_order = _member_change_order++;
  to_bench->SetExchange(a_order, field_index, to_bench_index, to_field->GetGlobalManId(), "",
                        to_bench->GetStamina());
  RecreateCharaPosition(true);
  // Only after the rebuild: SetBallChara gives the ball to nobody outside _chara_list, and the
  // incoming player enters that list in RecreateCharaPosition. In the other order the ball would
  // end up loose.
  if (had_ball) SetBallChara(to_field);
  return true;
}

// Returns an empty string on success, else the reason. All names are resolved before the first
// index is written, so a refused line-up changes nothing.
std::string LeaguePitch::SetFieldLineup(const std::vector<std::string>& field_global_man_ids) {
  if (field_global_man_ids.size() != static_cast<size_t>(Def::TEAM_MEMBER_NUM)) {
    return "the line-up names " + std::to_string(field_global_man_ids.size()) + " field players";
  }
  std::vector<Chara*> slots;
  for (const std::string& id : field_global_man_ids) {
    Chara* chara = GetFindPlayerChara_fromGlobalManId(id);
    if (!chara || chara->IsBench()) return "\"" + id + "\" is not on the pitch";
    // Eleven names with no one twice and no one from the bench can only be a reordering of the
    // players on the pitch, so the loop below gives out each index once.
    if (std::find(slots.begin(), slots.end(), chara) != slots.end()) {
      return "\"" + id + "\" stands in two field slots";
    }
    slots.push_back(chara);
  }
  for (size_t k = 0; k < slots.size(); ++k) {
    // The place in the list is not the member index; toGKStartIndex turns one into the other, to
    // the order with the keeper first. Players whose index stays the same keep their slot data
    // untouched.
    const int32_t index = LeagueUtil::toGKStartIndex(static_cast<int32_t>(k));
    if (slots[k]->member_index() == index) continue;
    // A player moved on the half-time map plays his new slot.
    slots[k]->set_member_index(index);
    slots[k]->SetFormationData(GetFormationData(false, index));
  }
  return {};
}

void LeaguePitch::MemberChangeProc() {
  // A reservation whose players cannot be resolved is skipped and stays reserved.
  for (MemberChangeData& change : _member_change_reserve) {
    if (change._state != MemberChangeData::STATE::RESERVE) continue;
    // Reservations run in the order they were added, and -1 numbers them in that order. One
    // carried out is marked EXCHANGE, so a later call passes over it.
    if (ExeMemberChange(change._field_index, change._index, -1)) {
      change._state = MemberChangeData::STATE::EXCHANGE;
    }
  }
}

bool LeaguePitch::PositionChangeProc(int32_t target_index, int32_t field_index) {
  Chara* a = GetPlayerFieldToBench(field_index);
  Chara* b = GetPlayerFieldToBench(target_index);
  if (!a || !b || a == b || a->IsBench() || b->IsBench()) return false;
  const FormationData* slot_a = GetFormationData(false, field_index);
  const FormationData* slot_b = GetFormationData(false, target_index);
  // Two players may trade places only when both slots have the same standard position.
  if (!slot_a || !slot_b || slot_a->ToStdCharaPosition() != slot_b->ToStdCharaPosition()) {
    return false;
  }
  a->set_member_index(target_index);
  b->set_member_index(field_index);
  // Only the indices were swapped so far; the rebuild puts each player into the list at his new
  // index and hands him that slot's formation data.
  RecreateCharaPosition(true);
  return true;
}

void LeaguePitch::RecreateCharaPosition(bool chara_pos_reset) {
  for (int side = 0; side < 2; ++side) {
    // Each side is laid out by member index, not by squad order. If two players held the same
    // index, the later one would take the entry and another slot could stay empty.
    std::vector<Chara*> pitch(static_cast<size_t>(Def::TEAM_MEMBER_NUM), nullptr);
    for (const std::unique_ptr<Chara>& c : _all[side]) {
      const int32_t index = c->member_index();
      if (index >= 0 && index < Def::TEAM_MEMBER_NUM) pitch[static_cast<size_t>(index)] = c.get();
    }
    // A slot nobody holds would leave a hole; the lineup is kept as it was instead.
    if (std::find(pitch.begin(), pitch.end(), nullptr) != pitch.end()) continue;
    for (size_t i = 0; i < pitch.size(); ++i) {
      // Without the reset each player keeps the formation data he has and only his place in the
      // lists is renewed.
      if (chara_pos_reset) pitch[i]->SetFormationData(GetFormationData(side == 1, int32_t(i)));
      pitch[i]->UpdateInvolved_WithPositonChanage();
    }
    (side == 0 ? _player_ary : _enemy_ary) = std::move(pitch);
  }
  // The combined list holds the same pointers, the user's side first and then the opponent's, as
  // SetupSides builds it. It has to follow each change of the two side lists, or searches over it
  // would still find players who went off.
  _chara_list = _player_ary;
  _chara_list.insert(_chara_list.end(), _enemy_ary.begin(), _enemy_ary.end());
}

// Follows the exchange ids from one player to the next until a player has no exchange field (-1)
// or the id finds nobody, and returns the last one reached. If A was replaced by B and B by C, A
// leads to C. Null gives null, and the limit of ten steps ends the walk even if the ids form a
// ring.
Chara* LeaguePitch::GetFindMemberChangeChainLastChara(Chara* chara) const {
  for (int i = 0; i < 10 && chara && chara->exchange_field() != -1; ++i) {
    Chara* next = GetFindPlayerChara_fromGlobalManId(chara->exchange_chara_man_id());
    if (!next) break;
    chara = next;
  }
  return chara;
}

}  // namespace LeagueGame2
