// The bench row of the team-edit board: up to four units ("member1".."member4") showing the
// first places of a deck's bench list, with their cursors.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

namespace StdChara {
class CharaDataEx;
}

namespace Team {

class TeamCharaUnit;

class BenchMember : public engine::Component {
 public:
  static constexpr int32_t BENCH_MAX = 4;

  // Collects the children "member1".."member4" that exist, in that order.
  void Init();
  // Shows the first four places of the bench list (-1, or past the list's end: empty).
  void SetBenchMember(const std::vector<int32_t>& bench_list);
  void SetMemberDetail(std::shared_ptr<StdChara::CharaDataEx> card, int32_t place);
  // The cursor of bench place `place` only; -1 clears all.
  void SetSelectCursor(int32_t place);
  // The unit of a bench place, null when there is none.
  TeamCharaUnit* GetUnit(int32_t place) const;
  int32_t GetUnitCount() const { return static_cast<int32_t>(_bench_member.size()); }

 private:
  std::vector<engine::ObjRef<TeamCharaUnit>> _bench_member;
};

}  // namespace Team
