#pragma once

// The match's queue of pending events, first in first out, and the questions the movement
// phase and the substitutions ask of it.

#include <cstdint>
#include <deque>
#include <memory>
#include <typeinfo>
#include <vector>

#include "match/sim/event/EventNode.h"

namespace LeagueGame2 {

class Chara;
class EventLeague;

class LeagueEventQueue {
 public:
  // Startup on the scene, owner, value and params in order, queued at the end, onStartup.
  void PushEvent(EventLeague* league, std::unique_ptr<EventNode> event, int32_t val_param,
                 Chara* owner, const std::vector<Chara*>& params);
  // The front event; null when the queue is empty.
  std::unique_ptr<EventNode> PopEvent();
  void ClearEvent() { _event_list.clear(); }
  // Every queued event of exactly that kind goes (derived kinds stay); the rest keep order.
  void RemoveEvent(const std::type_info& kind);
  bool IsEvent() const { return !_event_list.empty(); }
  size_t GetEventCount() const { return _event_list.size(); }
  const EventNode* GetEvent(size_t index) const {
    return index < _event_list.size() ? _event_list[index].get() : nullptr;
  }
  // The player is owner or param of a queued event.
  bool IsEventPerformer(const Chara* chara) const;
  // A substitution, passed on to every queued event in order.
  void NotifyChangeChara_toEvent(Chara* from, Chara* to);

 private:
  std::deque<std::unique_ptr<EventNode>> _event_list;
};

}  // namespace LeagueGame2
