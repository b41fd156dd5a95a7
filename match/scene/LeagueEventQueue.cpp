// The pending events of a match.

#include "match/scene/LeagueEventQueue.h"

#include <algorithm>

namespace LeagueGame2 {

void LeagueEventQueue::PushEvent(EventLeague* league, std::unique_ptr<EventNode> event,
                                 int32_t val_param, Chara* owner,
                                 const std::vector<Chara*>& params) {
  if (!event) return;
  event->Startup(league);
  event->SetOwner(owner);
  event->SetValParam(val_param);
  for (Chara* c : params) event->AddEventParamChara(c);
  // The reference is taken before the move, which leaves the pointer empty. onStartup comes last,
  // so it finds the event complete and already in the queue.
  EventNode& queued = *event;
  _event_list.push_back(std::move(event));
  queued.onStartup();
}

// Ownership passes to the caller. From here on IsEventPerformer and NotifyChangeChara_toEvent no
// longer reach the event.
std::unique_ptr<EventNode> LeagueEventQueue::PopEvent() {
  if (_event_list.empty()) return nullptr;
  std::unique_ptr<EventNode> front = std::move(_event_list.front());
  _event_list.pop_front();
  return front;
}

void LeagueEventQueue::RemoveEvent(const std::type_info& kind) {
  std::erase_if(_event_list, [&](const std::unique_ptr<EventNode>& e) {
    // typeid on a reference to the node gives the kind of the object itself; on the pointer it
    // would give the pointer's type and match nothing.
    const EventNode& node = *e;
    return typeid(node) == kind;
  });
}

bool LeagueEventQueue::IsEventPerformer(const Chara* chara) const {
  return std::any_of(_event_list.begin(), _event_list.end(),
                     [&](const std::unique_ptr<EventNode>& e) { return e->IsTarget(chara); });
}

void LeagueEventQueue::NotifyChangeChara_toEvent(Chara* from, Chara* to) {
  for (const std::unique_ptr<EventNode>& e : _event_list) e->NotifyChangeChara(from, to);
}

}  // namespace LeagueGame2
