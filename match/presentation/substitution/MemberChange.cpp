// The substitution dialog's rules: binding, reserving, resetting and the recount.
#include "match/presentation/substitution/MemberChange.h"

#include <algorithm>

#include "match/presentation/lineup/MemberChangeData.h"
#include "match/presentation/substitution/MemberChangeLeague.h"
#include "match/presentation/substitution/MemberChangeUnitLook.h"
#include "match/sim/Chara.h"

namespace LeagueGame2 {

namespace {

// Keeps the dialog's state in bench slots, which are free, reserved or exchanged, and in one pitch
// tile per member index whose lock bars a player from a second change. UpdateData links both to
// the current players and needs the position data set beforehand; Open calls it and then recounts
// the changes left from the slot states. ExeReserve and SetReserveData both write through
// SetReserve, and ExeReset undoes that. Position 11 is the first bench player, as the pitch takes
// 0 to 10.
constexpr int32_t kBenchFrom = MemberChange::FIELD_MEMBER_MAX + 1;

// Rebinds the tile only. Mark, lock, place and visibility keep their values, so refreshing a tile
// does not release a reserved player.
void SetUnit(MemberChange::Tile& tile, int32_t index, Chara* chara, const FormationData* position) {
  tile._index = index;
  tile._chara = chara;
  tile._position = position;
}

}  // namespace

void MemberChange::Init(const MemberChangeLeague* league,
                        std::vector<const FormationData*> position_data) {
  _league = league;
  _event_id = league ? league->GetLeagueEventId() : -1;
  SetPositionData(std::move(position_data));
}

void MemberChange::SetSpecialParam() {
  if (_event_id == -1 || !_league) return;
  _event_points.Calc(_member_chara_data, _position_data, GetReserveData(), _event_id, *_league);
}

void MemberChange::SetPositionData(std::vector<const FormationData*> position_data) {
  _position_data = std::move(position_data);
}

Chara* MemberChange::GetChara_fromMemberId(int32_t member_index) const {
  const auto found = _member_chara_data.find(member_index);
  return found == _member_chara_data.end() ? nullptr : found->second;
}

MemberChange::BenchSlot* MemberChange::GetSlot(int32_t bench_index) {
  if (bench_index < 0 || static_cast<std::size_t>(bench_index) >= _bench.size()) return nullptr;
  return &_bench[static_cast<std::size_t>(bench_index)];
}

MemberChange::Tile* MemberChange::GetUnitMutable(int32_t member_index) {
  const auto found = _unit_list.find(member_index);
  return found == _unit_list.end() ? nullptr : &found->second;
}

const MemberChange::Tile* MemberChange::GetUnit(int32_t member_index) const {
  const auto found = _unit_list.find(member_index);
  return found == _unit_list.end() ? nullptr : &found->second;
}

void MemberChange::UpdateData(const std::vector<Chara*>& players) {
  // Slots are bound once, as doing it again would wipe the reservations and exchanges they hold.
  if (!_bench_init) {
    for (std::size_t i = 0; i < _bench.size(); ++i) {
      BenchSlot& slot = _bench[i];
      slot = BenchSlot{};
      slot._index = static_cast<int32_t>(i);
      // Slot 0 takes list position 11 and slot 3 takes 14; a shorter list or a null entry leaves
      // the slot hidden, and ExeReserve refuses hidden slots.
      const std::size_t at = kBenchFrom + i;
      slot._shown = at < players.size() && players[at] != nullptr;
      if (!slot._shown) continue;
      SetUnit(slot._bench, kBenchFrom + slot._index, players[at], nullptr);
      slot._bench._lock_flg = true;
      slot._field._lock_flg = true;
      slot._field._shown = false;
    }
    _bench_init = true;
  }

  _member_chara_data.clear();
  // The key is the player's own member index, not the position in the list; if two players share
  // an index, the later one wins.
  for (Chara* chara : players) {
    if (chara) _member_chara_data[chara->member_index()] = chara;
  }

  for (Chara* off : players) {
    // The record of a change sits on the player who went off: it names the pitch index, the bench
    // slot and the id of the player who came on, and -1 means there was no change.
    if (!off || off->exchange_field() == -1) continue;
    const auto on = std::find_if(players.begin(), players.end(), [&](const Chara* c) {
      return c && c->GetGlobalManId() == off->exchange_chara_man_id();
    });
    BenchSlot* slot = GetSlot(off->exchange_bench());
    // A record naming no player or no bench slot of this dialog marks nothing.
    if (on == players.end() || !slot || !slot->_shown) continue;
    // The player who came on may have been part of further changes, so the position mark comes
    // from the last player in that chain. Without a league there is no mark.
    Chara* last = _league ? _league->GetFindMemberChangeChainLastChara(*on) : *on;
    const FormationData* position =
        _league && last ? _league->GetPlayerFormationData(last->member_index()) : nullptr;
    // This overwrites RESERVE once the change has happened, which takes the slot out of ExeReset
    // and GetReserveData.
    slot->_state = STATE::EXCHANGE;
    slot->_field_index = off->exchange_field();
    SetUnit(slot->_bench, kBenchFrom + slot->_index, *on, nullptr);
    slot->_bench._state = UNIT_STATE::IN;
    SetUnit(slot->_field, off->exchange_field(), off, position);
    slot->_field._state = UNIT_STATE::OUT;
    slot->_field._shown = true;
    slot->_exchange_time = off->exchange_time();
    slot->_exchange_stamina = off->exchange_stamina();
  }

  for (int32_t k = 0; k < static_cast<int32_t>(_position_data.size()); ++k) {
    // Creates the tile on the first pass and reuses it later, so its lock and mark survive a
    // refresh. An index without a player keeps its earlier binding.
    Tile& tile = _unit_list[k];
    if (Chara* chara = GetChara_fromMemberId(k)) {
      const FormationData* slot = _position_data[static_cast<std::size_t>(k)];
      SetUnit(tile, k, chara, slot);
      if (slot) tile._place = GetMemberChangeTilePlace(*slot, _position_data);
    }
  }
}

void MemberChange::Open(const std::vector<Chara*>& players) {
  UpdateData(players);
  // Counted afresh from the slots on each opening: one exchange and one reservation leave 3 - 2 =
  // 1.
  _change_num = CHANGE_MAX;
  for (BenchSlot& slot : _bench) {
    if (slot._state == STATE::RESERVE) {
      // UpdateData does not rebind the second tile of a reserved slot, and another player may hold
      // that member index by now, so it is looked up again.
      slot._field._chara = GetChara_fromMemberId(slot._field_index);
      --_change_num;
    } else if (slot._state == STATE::EXCHANGE) {
      slot._bench._lock_flg = true;
      slot._field._lock_flg = true;
      --_change_num;
    }
  }
  SetSpecialParam();
}

// Neither checks its input nor touches the count. Callers must pass a pitch index from 0 to 10,
// since the tile lookup further down would create an entry for any other number.
void MemberChange::SetReserve(BenchSlot& slot, int32_t field_index) {
  slot._state = STATE::RESERVE;
  slot._field_index = field_index;
  slot._bench._state = UNIT_STATE::IN;
  slot._bench._lock_flg = true;
  const FormationData* position = static_cast<std::size_t>(field_index) < _position_data.size()
                                      ? _position_data[static_cast<std::size_t>(field_index)]
                                      : nullptr;
  SetUnit(slot._field, field_index, GetChara_fromMemberId(field_index), position);
  slot._field._state = UNIT_STATE::OUT;
  slot._field._shown = true;
  Tile& pitch = _unit_list[field_index];
  pitch._state = UNIT_STATE::OUT;
  pitch._lock_flg = true;
}

bool MemberChange::ExeReserve(int32_t bench_index, int32_t field_index) {
  if (field_index < 0 || field_index > FIELD_MEMBER_MAX || _change_num < 1) return false;
  BenchSlot* slot = GetSlot(bench_index);
  if (!slot || !slot->_shown || slot->_state != STATE::NONE) return false;
  // A pitch player takes part in at most one change.
  const Tile* pitch = GetUnit(field_index);
  // SetReserve sets this lock, so once slot 0 has reserved player 7, slot 1 asking for 7 gets
  // false. A tile that does not exist yet counts as unlocked.
  if (!GetChara_fromMemberId(field_index) || (pitch && pitch->_lock_flg)) return false;
  SetReserve(*slot, field_index);
  --_change_num;
  SetSpecialParam();
  return true;
}

void MemberChange::ExeReset() {
  for (BenchSlot& slot : _bench) {
    if (slot._state != STATE::RESERVE) continue;
    // The pitch tile has to be released while the slot still knows its index, which is set to -1
    // just below.
    if (Tile* pitch = GetUnitMutable(slot._field_index)) {
      pitch->_lock_flg = false;
      pitch->_state = UNIT_STATE::NONE;
    }
    slot._state = STATE::NONE;
    slot._field_index = -1;
    slot._bench._state = UNIT_STATE::NONE;
    // A fresh Tile is visible and unlocked by default, so both flags must be set again to hide the
    // empty second tile.
    slot._field = Tile{};
    slot._field._lock_flg = true;
    slot._field._shown = false;
    ++_change_num;
  }
  SetSpecialParam();
}

// A pitch place locked by its reservation stays locked after the change is carried out. Lifting
// the lock lets whoever holds that place now be substituted in turn.
void MemberChange::ExeEndChange() {
  for (const BenchSlot& slot : _bench) {
    if (slot._state != STATE::EXCHANGE) continue;
    if (Tile* pitch = GetUnitMutable(slot._field_index)) pitch->_lock_flg = false;
  }
}

std::vector<MemberChange::ChangeData> MemberChange::GetReserveData() const {
  std::vector<ChangeData> reserve;
  for (const BenchSlot& slot : _bench) {
    if (slot._state == STATE::NONE) {
      // Free slots are listed as well, with -1, while exchanged ones are left out. Slots free,
      // reserved for 7, exchanged and free give three entries, for slots 0, 1 and 3.
      reserve.push_back({STATE::NONE, slot._index, -1});
    } else if (slot._state == STATE::RESERVE) {
      reserve.push_back({STATE::RESERVE, slot._index, slot._field_index});
    }
  }
  return reserve;
}

void MemberChange::SetReserveData(const std::vector<ChangeData>& reserve) {
  for (const ChangeData& entry : reserve) {
    BenchSlot* slot = GetSlot(entry._index);
    if (!slot || entry._state != STATE::RESERVE) continue;
    if (entry._field_index < 0 || entry._field_index > FIELD_MEMBER_MAX) continue;
    // The count and the event points are not updated here; Open brings both up to date from the
    // slot states.
    SetReserve(*slot, entry._field_index);
  }
}

LeagueHalfTime2::MemberChangeData MemberChange::CreateMemberChangeData(
    const std::vector<Chara*>& players) const {
  LeagueHalfTime2::MemberChangeData data;
  auto& nodes = data.GetBenchNodeAry();
  // Gives null beyond the end of the list, so a missing bench player becomes a node with an empty
  // id.
  auto bench_start = [&](std::size_t i) -> Chara* {
    return kBenchFrom + i < players.size() ? players[kBenchFrom + i] : nullptr;
  };
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    Chara* chara = bench_start(i);
    nodes[i].Init(static_cast<int32_t>(i), chara ? chara->GetGlobalManId() : std::string());
  }
  for (const BenchSlot& slot : _bench) {
    if (slot._state != STATE::EXCHANGE) continue;
    const Chara* on = bench_start(static_cast<std::size_t>(slot._index));
    if (!on || static_cast<std::size_t>(slot._index) >= nodes.size()) continue;
    // Finds the player who went off by the id of the one who came on. Testing exchange_field first
    // keeps players without a change from matching.
    const auto off = std::find_if(players.begin(), players.end(), [&](const Chara* c) {
      return c && c->exchange_field() != -1 && c->exchange_chara_man_id() == on->GetGlobalManId();
    });
    if (off == players.end()) continue;
    nodes[static_cast<std::size_t>(slot._index)].SetChangeValue((*off)->exchange_order(),
                                                                (*off)->GetGlobalManId());
  }
  if (_league) {
    const auto& pitch = _league->GetPlayerAry();
    auto& field = data.GetFieldGlobalManIdAry();
    for (std::size_t i = 0; i < pitch.size() && i < field.size(); ++i) {
      // The record is filled from the back: with 11 places, player 0 goes to entry 10 and player
      // 10 to entry 0. Missing players leave their entry as it was.
      if (pitch[i]) field[field.size() - 1 - i] = pitch[i]->GetGlobalManId();
    }
  }
  return data;
}

}  // namespace LeagueGame2
