// The bench row of the team-edit board.
#include "team/edit/board/BenchMember.h"

#include <string>

#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "team/edit/board/TeamCharaUnit.h"

namespace Team {

// Collects the bench units by child name, then hands cards and cursors to them by place. Init has
// to run first: until then the row has no units and the setters change nothing. A child that lacks
// the unit component is skipped, so a place is an index into the collected list; with "member2"
// absent, place 1 is "member3". The setters reach units through GetUnit, whose range check turns a
// place outside the row into null.
void BenchMember::Init() {
  _bench_member.clear();
  for (int32_t n = 1; n <= BENCH_MAX; ++n) {
    engine::SceneObject* member = gameObject()->Find("member" + std::to_string(n));
    if (auto* unit = member ? member->GetComponent<TeamCharaUnit>() : nullptr)
      _bench_member.emplace_back(unit);
  }
}

TeamCharaUnit* BenchMember::GetUnit(int32_t place) const {
  if (place < 0 || place >= GetUnitCount()) return nullptr;
  return _bench_member[static_cast<size_t>(place)].get();
}

void BenchMember::SetBenchMember(const std::vector<int32_t>& bench_list) {
  const auto* mgr = GameLib::GameMgr::GetInstance().get();
  // Places past a short list show empty, so the row never keeps the last deck's cards.
  for (int32_t i = 0; i < GetUnitCount(); ++i) {
    TeamCharaUnit* unit = GetUnit(i);
    if (!unit) continue;
    const bool listed = i < static_cast<int32_t>(bench_list.size());
    // The list holds card ids while the unit's Init takes a _chara_id, so the card is fetched
    // first.
    const auto card = listed ? mgr->GetCharaData(bench_list[static_cast<size_t>(i)]) : nullptr;
    unit->Init(card ? card->_chara_id : -1, "Default", "front", TeamCharaUnit::kBenchOrder, i, true,
               -1, -1);
  }
}

void BenchMember::SetMemberDetail(std::shared_ptr<StdChara::CharaDataEx> card, int32_t place) {
  if (TeamCharaUnit* unit = GetUnit(place)) unit->UpdateIcon(std::move(card));
}

void BenchMember::SetSelectCursor(int32_t place) {
  for (int32_t i = 0; i < GetUnitCount(); ++i) {
    if (TeamCharaUnit* unit = GetUnit(i)) unit->SetCursor(i == place, false);
  }
}

PITCH_REGISTER_COMPONENT(BenchMember)

}  // namespace Team
