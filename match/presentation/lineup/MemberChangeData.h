// The user's line-up for the rest of a match as half time edits it: built from the first half,
// changed on the formation map and sent to the server as an "AJ" text (its saved form is the
// match's `MemberChangeRecord`).
#pragma once

#include <string>
#include <vector>

#include "match/presentation/halftime/HalfTimeGotoGame.h"
#include "match/scene/save/MemberChangeRecord.h"

namespace LeagueHalfTime2 {

class CharaHT;
class CharaObj;

class MemberChangeData final : public MemberChangeRecord, public HalfTimeLineup {
 public:
  MemberChangeData() = default;
  MemberChangeData(const MemberChangeData&) = default;
  MemberChangeData& operator=(const MemberChangeData&) = default;
  ~MemberChangeData() = default;

  MemberChangeData Clone() const { return *this; }

  BenchNode* GetFindBenchNode(const CharaHT& player);
  // Brings a bench player on for a field player; a bench player comes on at most once, and
  // a field player who stands in no field slot makes no change.
  void ChangeBenchMemberGoField(const CharaHT& from, const CharaHT& to);
  // One edit of the formation map: from a bench slot a change, else a swap of field slots.
  void UpdateCharage(const CharaObj& from, const CharaObj& to);
  // The line-up at the end of the first half: starters by start index, the bench by start
  // slot, then the first half's changes in their order.
  void SetData_fromGameData(const std::vector<const CharaHT*>& players);

  std::string CreateHttpParamString() const override;
};

}  // namespace LeagueHalfTime2
