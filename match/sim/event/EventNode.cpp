// The base event: unique ids, the event players and skills, their cut-in resources, the demo
// and input steps and the base save record.

#include "match/sim/event/EventNode.h"

#include <algorithm>

#include "foundation/common/CommonDraws.h"
#include "foundation/record/Value.h"
#include "match/sim/Chara.h"
#include "match/sim/CmdNode.h"
#include "match/sim/LeagueContext.h"
#include "match/sim/LeagueUtil.h"
#include "match/sim/RecordRead.h"
#include "match/sim/event/EventCmdPanel.h"
#include "match/sim/event/EventCommandList.h"
#include "match/sim/event/EventLeague.h"
#include "match/sim/event/EventPresenter.h"

namespace LeagueGame2 {

// Carries an event from binding to its last demo, with hooks for derived kinds to fill in. Startup
// ties it to the scene, StartupEvent gathers the players whose resources the presenter loads,
// ExeEvent lets the kind decide, and both demo steps play what a hook adds to one shared list. The
// input and demo steps are polled once a frame until they return true. Without a presenter,
// resource checks pass at once and demos are stepped over unplayed.
int32_t EventNode::s_EventUniquId = 0;

// The first event gets id 0, the next 1. The presenter receives the id with each load, check and
// unload, so these calls can be matched to one event.
EventNode::EventNode() : _event_uniqu_id(s_EventUniquId++) {}

EventNode::~EventNode() = default;

std::string EventNode::ToString() const {
  std::string text = std::string(GetKindName()) + "   val:(" + std::to_string(_val_param) +
                     "):" + (_owner_chara ? _owner_chara->GetName() : std::string()) +
                     ": param_chara[";
  for (const Chara* c : _event_param_chara_list) {
    text += (c ? c->GetName() : std::string()) + ":";
  }
  return text;
}

void EventNode::NotifyChangeChara(Chara* from, Chara* to) {
  if (_owner_chara == from) _owner_chara = to;
  std::replace(_event_chara_list.begin(), _event_chara_list.end(), from, to);
}

Dict EventNode::CreateMetaObj() const {
  Dict record;
  record.Set("name", GetNodeName());
  if (_owner_chara) record.Set("owner_chara_lg_man_id", _owner_chara->GetLgManId());
  return record;
}

void EventNode::SetData_FromMetaObj(const Dict& record) {
  const Value* id = record.Find("owner_chara_lg_man_id");
  // A record without the key leaves the owner as it was, whereas a key that holds no whole number
  // clears the owner below. The lookup needs the scene, so Startup must come first.
  if (!id || !_league) return;
  const std::optional<int32_t> lg_man_id = ReadWholeNumber(*id);
  _owner_chara = lg_man_id ? _league->GetFindChara_formLgManId(*lg_man_id) : nullptr;
}

EventPresenter* EventNode::GetPresenter() const {
  return _league ? _league->GetEventPresenter() : nullptr;
}

EventActionCombo* EventNode::GetActionCombo() const {
  return _league ? _league->GetActionCombo() : nullptr;
}

void EventNode::Startup(EventLeague* league) {
  // Params have to be added after Startup, as any added earlier are dropped here. Owner and value
  // are kept.
  _event_param_chara_list.clear();
  _league = league;
  _league_cmd = league ? league->CreateEventCommandList() : nullptr;
}

void EventNode::ExeEvent() {
  if (_league_cmd) _league_cmd->Clear();
  OnExeEvent();
}

void EventNode::StartupEvent() {
  // Loading and IsStartEvent walk the list filled here; called before this, they would find no
  // players to load or wait for.
  AddEventChara(_owner_chara);
  for (Chara* c : _event_param_chara_list) AddEventChara(c);
  onStartupEvent();
}

void EventNode::AddEventChara(Chara* chara) {
  // An owner-less event (a loose ball) has nobody to load: nothing to register.
  if (!chara) return;
  if (std::find(_event_chara_list.begin(), _event_chara_list.end(), chara) ==
      _event_chara_list.end()) {
    _event_chara_list.push_back(chara);
  }
}

void EventNode::AddEventSkill(const SkillDataActive* skill) {
  if (!skill) return;
  if (std::find(_event_skill_list.begin(), _event_skill_list.end(), skill) ==
      _event_skill_list.end()) {
    _event_skill_list.push_back(skill);
  }
}

Chara* EventNode::GetEventParamChara(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= _event_param_chara_list.size()) return nullptr;
  return _event_param_chara_list[static_cast<size_t>(index)];
}

bool EventNode::IsTarget(const Chara* chara) const {
  return chara == _owner_chara ||
         std::find(_event_param_chara_list.begin(), _event_param_chara_list.end(), chara) !=
             _event_param_chara_list.end();
}

bool EventNode::IsStartEvent() const {
  const EventPresenter* p = GetPresenter();
  if (!p) return true;
  for (const Chara* c : _event_chara_list) {
    if (!p->IsLoadedStartDemoResource(*c, _event_uniqu_id)) return false;
  }
  return IsStartResultDemo();
}

void EventNode::LoadStartDemoResource() {
  if (EventPresenter* p = GetPresenter()) {
    for (Chara* c : _event_chara_list) p->LoadStartDemoResource(*c, _event_uniqu_id);
  }
}

void EventNode::SetupDemoResource() {
  if (EventPresenter* p = GetPresenter()) {
    for (Chara* c : _event_chara_list) p->SetupDemoResource(*c);
  }
}

void EventNode::UnloadStartDemoResource() {
  if (EventPresenter* p = GetPresenter()) {
    for (Chara* c : _event_chara_list) p->UnloadStartDemoResource(*c, _event_uniqu_id);
    for (const SkillDataActive* s : _event_skill_list) {
      p->UnloadStartDemoResource(*s, _event_uniqu_id);
    }
  }
  // Cleared only after the unload calls, which need the entries, and cleared without a presenter
  // too. A second unload then finds nothing to release.
  _event_chara_list.clear();
  _event_skill_list.clear();
}

void EventNode::LoadStartDemoResource_skill() {
  if (EventPresenter* p = GetPresenter()) {
    for (const SkillDataActive* s : _event_skill_list)
      p->LoadStartDemoResource(*s, _event_uniqu_id);
  }
}

bool EventNode::IsStartResultDemo() const {
  const EventPresenter* p = GetPresenter();
  if (!p) return true;
  return std::all_of(
      _event_skill_list.begin(), _event_skill_list.end(),
      [&](const SkillDataActive* s) { return p->IsLoadedStartDemoResource(*s, _event_uniqu_id); });
}

void EventNode::SetupDemoResource_skill() {
  if (EventPresenter* p = GetPresenter()) {
    for (const SkillDataActive* s : _event_skill_list) p->SetupDemoResource(*s);
  }
}

bool EventNode::StepUserInput() {
  // The result is noticed on one frame and reported on the next: if the panels end on frame 5,
  // that call returns false and frame 6 returns true. Resetting the flag lets a later input wait
  // start afresh.
  if (_input_result_seen) {
    _input_result_seen = false;
    return true;
  }
  _input_result_seen = _league != nullptr && _league->GetCmdPanel().IsEnd();
  return false;
}

int32_t EventNode::DrawDemoEntry(const std::string& demo_name) const {
  const EventPresenter* p = GetPresenter();
  // Without a presenter the count is taken as 1, so the match's generator still gives up one draw
  // per demo, as it does with a window for a name that has entries. This keeps later random
  // results in step.
  const int32_t count = p ? p->GetDemoDataCount(demo_name) : 1;
  if (count < 1 || !_league) return -1;
  return CommonDraws::GetRandVal(0, count, &_league->GetLeagueContext().GetRand());
}

EventDemo& EventNode::CreateAddDemo(const std::string& demo_name, bool is_rev) {
  return _demo_player_list.emplace_back(
      EventDemo::Named(demo_name, is_rev, DrawDemoEntry(demo_name)));
}

void EventNode::PlayInputDemo(const std::string& demo_name, bool is_rev,
                              std::vector<Chara*> chara_1p, std::vector<Chara*> chara_2p) {
  // This demo stays out of _demo_player_list, so no demo step waits for it. The draw is taken even
  // when there is no presenter to play it.
  EventDemo demo = EventDemo::Named(demo_name, is_rev, DrawDemoEntry(demo_name));
  demo.SetDemo_1P(std::move(chara_1p)).SetDemo_2P(std::move(chara_2p));
  if (EventPresenter* p = GetPresenter()) p->PlayEventInputDemo(demo);
}

int32_t EventNode::GetDemoStartSPPoint(const Chara& chara) const {
  return _league ? _league->GetLeagueContext().GetSPPoint(chara) : 0;
}

std::string EventNode::GetDuelDemoTitle(const Chara& chara1, const Chara& chara2) {
  const CmdNode* node1 = chara1.GetCmdNode();
  const CmdNode* node2 = chara2.GetCmdNode();
  if (!node1 || !node2) return "";
  return LeagueUtil::GetCalcDemoTitle(chara1, *node1, chara2, *node2);
}

void EventNode::PushFollowUp(std::unique_ptr<EventNode> event, Chara* owner,
                             const std::vector<Chara*>& params) {
  if (event && _league) _league->PushEvent(std::move(event), 0, owner, params);
}

bool EventNode::IsDemoRev(const Chara& chara) {
  return chara.GetGoalDir_X(1.0f) < 0.0f;
}

bool EventNode::StepEncountDemo() {
  return StepDemo(&EventNode::OnPlayEncountDemo, false);
}

bool EventNode::StepResultDemo() {
  return StepDemo(&EventNode::OnPlayResultDemo, true);
}

bool EventNode::StepDemo(void (EventNode::*fill)(), bool is_result) {
  // Returning before the fill also skips whatever the kind's hook does besides adding demos, and
  // OnPlayEnd as well.
  if (_is_cancel) return true;
  if (!_demo_filled) {
    // The encounter and result steps share this progress state. The flag makes fill run once per
    // step, and clearing it at the end lets the next step fill its own demos.
    _demo_filled = true;
    _demo_index = 0;
    _demo_playing = false;
    (this->*fill)();
  }
  EventPresenter* p = GetPresenter();
  // One call can pass several demos. With two listed, the call that sees the first ended moves the
  // index from 0 to 1 and starts the second in the same frame. Without a presenter the whole list
  // is passed in the first call.
  while (_demo_index < _demo_player_list.size()) {
    if (p && !_demo_playing) {
      p->PlayEventDemo(_demo_player_list[_demo_index]);
      _demo_playing = true;
    }
    if (p && !p->IsDemoEnd()) return false;
    if (p) p->HideCharaComment();
    _demo_playing = false;
    ++_demo_index;
  }
  // Runs even when the fill added no demos, so kinds can rely on it for closing work.
  if (is_result) OnPlayEnd();
  _demo_player_list.clear();
  _demo_filled = false;
  return true;
}

}  // namespace LeagueGame2
