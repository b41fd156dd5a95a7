// Carrying out the reserved substitutions.

#include "match/sim/event/EventNode_MemberChange.h"

#include "match/sim/event/EventLeague.h"

namespace LeagueGame2 {

void EventNode_MemberChange::onStartupEvent() {
  _bench_chara.clear();
  _field_chara.clear();
  EventLeague& league = *GetLeague();
  for (const MemberChangeData& change : league.GetMemberChangeReserve()) {
    if (change._state != MemberChangeData::STATE::RESERVE) continue;
    Chara* incoming = league.GetPlayerBenchToField(change._index);
    Chara* outgoing = league.GetPlayerFieldToBench(change._field_index);
    // A record naming nobody (the squad changed meanwhile) changes nothing.
    if (!incoming || !outgoing) continue;
    _bench_chara.push_back(outgoing);
    _field_chara.push_back(incoming);
    league.NotifyChangeChara_toEvent(outgoing, incoming);
  }
  league.MemberChangeProc();
}

void EventNode_MemberChange::OnPlayResultDemo() {
  CreateAddDemo("member_change_start", false);
  for (size_t i = 0; i < _field_chara.size(); ++i) CreateAddDemo("member_change", false);
}

}  // namespace LeagueGame2
