// The rules of the in-match substitution dialog: the bench slots and pitch tiles with their
// marks and locks, up to three reserved changes per opening, and the conversions to the
// match save and the line-up record. The dialog's drawing and drag input sit on top.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "match/presentation/substitution/MemberChangeEventPoints.h"
#include "match/sim/event/MemberChangeData.h"

class Dict;
class ReadStatus;

namespace LeagueHalfTime2 {
class MemberChangeData;
}

namespace LeagueGame2 {

class Chara;
class FormationData;
class MemberChangeLeague;

class MemberChange {
 public:
  using STATE = MemberChangeData::STATE;
  // The reserve-list record the match scene keeps and carries out.
  using ChangeData = MemberChangeData;
  static constexpr int32_t CHANGE_MAX = 3;
  static constexpr int32_t BENCH_SLOT_NUM = 4;
  static constexpr int32_t FIELD_MEMBER_MAX = 10;

  // A tile's mark (`MemberChangeUnit.STATE`).
  enum class UNIT_STATE : int32_t { NONE = -1, IN = 0, OUT = 1 };

  struct Tile {
    int32_t _index = -1;  // member index shown
    Chara* _chara = nullptr;
    // The formation slot of the position mark; null for none.
    const FormationData* _position = nullptr;
    // A pitch tile's place in the dialog's pitch.
    engine::Vec2 _place;
    UNIT_STATE _state = UNIT_STATE::NONE;
    bool _lock_flg = false;
    bool _shown = true;
  };

  // One bench slot (`MemberChangeBenchUnit`): its bench player's tile and the second tile of
  // the pitch player concerned.
  struct BenchSlot {
    int32_t _index = 0;
    STATE _state = STATE::NONE;
    int32_t _field_index = -1;
    bool _shown = false;  // bound to a bench player
    Tile _bench;
    Tile _field;
    std::string _exchange_time;
    int32_t _exchange_stamina = 0;
  };

  void Init(const MemberChangeLeague* league, std::vector<const FormationData*> position_data);
  void SetPositionData(std::vector<const FormationData*> position_data);

  // Refreshes from all the side's players (pitch 0..10, the bench from position 11), then
  // recounts the changes still allowed.
  void Open(const std::vector<Chara*>& players);
  // Binds the bench the first time, rebuilds the player map, marks carried-out changes and
  // sets up the pitch tiles.
  void UpdateData(const std::vector<Chara*>& players);
  // Reserves bench slot `bench_index` for the pitch player of `field_index`; false (changing
  // nothing) for a member index outside the pitch, an unbound or busy slot, no player there
  // or no change left.
  bool ExeReserve(int32_t bench_index, int32_t field_index);
  void ExeReset();
  void ExeEndChange();
  std::vector<ChangeData> GetReserveData() const;
  // Restores the reserved entries; entries outside the bench or not reserved are skipped.
  void SetReserveData(const std::vector<ChangeData>& reserve);
  // The side's line-up record now, from all its players.
  LeagueHalfTime2::MemberChangeData CreateMemberChangeData(
      const std::vector<Chara*>& players) const;

  int32_t order() const { return _order; }
  void set_order(int32_t order) { _order = order; }
  int32_t change_num() const { return _change_num; }
  // The count label: the number followed by " left".
  std::string GetTextLeft() const { return std::to_string(_change_num) + " left"; }
  const std::vector<BenchSlot>& GetBench() const { return _bench; }
  // The pitch tile of a member index; null when none.
  const Tile* GetUnit(int32_t member_index) const;
  // -1 outside an event league: then no event points are shown or counted.
  int32_t GetEventId() const { return _event_id; }
  const MemberChangeEventPoints& GetEventPoints() const { return _event_points; }

  // Change logs by order number, from the saved players and from a line-up record.
  static std::map<int32_t, ChangeData> GetChangeLog(const Dict& saved_players, ReadStatus& status);
  static std::map<int32_t, ChangeData> GetChangeLog_fromMemberChangeData(
      const LeagueHalfTime2::MemberChangeData& data, const std::vector<Chara*>& players);

 private:
  Chara* GetChara_fromMemberId(int32_t member_index) const;
  BenchSlot* GetSlot(int32_t bench_index);
  Tile* GetUnitMutable(int32_t member_index);
  void SetReserve(BenchSlot& slot, int32_t field_index);
  // The event-point totals of the line-up and of the reservations; nothing outside an event.
  void SetSpecialParam();

  const MemberChangeLeague* _league = nullptr;
  std::vector<BenchSlot> _bench = std::vector<BenchSlot>(BENCH_SLOT_NUM);
  bool _bench_init = false;
  std::map<int32_t, Chara*> _member_chara_data;
  std::vector<const FormationData*> _position_data;
  int32_t _change_num = CHANGE_MAX;
  int32_t _order = 0;
  std::map<int32_t, Tile> _unit_list;
  int32_t _event_id = -1;
  MemberChangeEventPoints _event_points;
};

// The save form of one reserve record: "state", "index" and "field_index".
Dict CreateChangeDataMetaObj(const MemberChange::ChangeData& data);
// Missing keys keep the current values; a state outside 0..3 fails `status` and keeps it.
void SetChangeDataFromMetaObj(MemberChange::ChangeData& data, const Dict& dic, ReadStatus& status);

}  // namespace LeagueGame2
