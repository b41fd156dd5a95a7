// Carrying out the reserved substitutions.

#include "match/sim/event/EventNode_MemberChange.h"

#include "match/sim/event/EventLeague.h"
#include "match/sim/event/EventPresenter.h"

namespace LeagueGame2 {

// Carries out the reserved changes and shows them. onStartupEvent fills the outgoing and incoming
// lists that the other steps read, so it has to run first. The incoming list drives the uniform
// requests and head sprites, the outgoing list the release, and the result demo walks both in
// step.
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
    // Both lists grow together, so the same index always names the two players of one change.
    _bench_chara.push_back(outgoing);
    _field_chara.push_back(incoming);
    league.NotifyChangeChara_toEvent(outgoing, incoming);
  }
  league.MemberChangeProc();
  if (EventPresenter* p = GetPresenter()) p->OnMemberChangeExecuted();
}

bool EventNode_MemberChange::IsStartEvent() const {
  const EventPresenter* p = GetPresenter();
  // Without a presenter there are no uniforms to wait for, and the base condition alone decides.
  return EventNode::IsStartEvent() && (!p || p->IsLoadEndCharaUniform());
}

void EventNode_MemberChange::LoadStartDemoResource() {
  EventNode::LoadStartDemoResource();
  EventPresenter* p = GetPresenter();
  if (!p) return;
  // All requests are collected before the single start call.
  for (const Chara* incoming : _field_chara) p->AddLoadRequestCharaUniform(*incoming);
  p->StartLoadReqCharaUniform();
}

void EventNode_MemberChange::SetupDemoResource() {
  EventNode::SetupDemoResource();
  if (EventPresenter* p = GetPresenter()) {
    for (Chara* incoming : _field_chara) p->SetupChangeHeadSprite(*incoming);
  }
}

void EventNode_MemberChange::UnloadStartDemoResource() {
  EventNode::UnloadStartDemoResource();
  if (EventPresenter* p = GetPresenter()) {
    for (Chara* outgoing : _bench_chara) p->ReleaseCharaUniform(*outgoing);
  }
}

void EventNode_MemberChange::OnPlayResultDemo() {
  CreateAddDemo("member_change_start", false);
  // Two changes give three cut-ins: the opening one and one for each pair.
  for (size_t i = 0; i < _field_chara.size() && i < _bench_chara.size(); ++i) {
    CreateAddDemo("member_change", false).SetDemo_1P({_bench_chara[i], _field_chara[i]});
  }
}

}  // namespace LeagueGame2
