// Starting routines on components, the per-frame resume pass, and stopping them by handle,
// name or owner.
#include "engine/time/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/io/Log.h"
#include "engine/scene/Component.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
  Clear();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine, std::string name) {
  if (!routine.valid() || routine.done()) {
    LogError("StartRoutine \"" + name + "\": not a fresh routine");
    return {};
  }
  auto state = std::make_shared<RoutineState>();
  state->routine = std::move(routine);
  state->name = std::move(name);
  state->owner = owner;
  state->owner_life = owner->lifeToken();
  state->start_seq = _next_seq++;
  StateList& owned = _by_owner[owner];
  state->owner_slot = owned.size();
  owned.push_back(state);
  _states.push_back(state);
  state->running = true;
  state->routine.Start();
  state->running = false;
  if (state->stop_requested || state->routine.done()) Finish(*state);
  return RoutineHandle(state);
}

void RoutineScheduler::Tick() {
  size_t n = _states.size();
  for (size_t i = 0; i < n; ++i) {
    std::shared_ptr<RoutineState> s = _states[i];
    if (s->finished) continue;
    if (!s->owner_life->alive) {
      Finish(*s);
      continue;
    }
    s->running = true;
    try {
      s->routine.Resume();
    } catch (const std::exception& e) {
      LogError("Routine \"" + s->name + "\": its wait threw: " + e.what());
      s->stop_requested = true;
    } catch (...) {
      LogError("Routine \"" + s->name + "\": its wait threw");
      s->stop_requested = true;
    }
    s->running = false;
    if (s->stop_requested || s->routine.done()) Finish(*s);
  }
  Compact();
}

void RoutineScheduler::Finish(RoutineState& s) {
  if (s.finished) return;
  s.finished = true;
  _dirty = true;
  Unlist(s);
  // Moved out first: the frame's destructors may stop or start other routines.
  Routine dead = std::move(s.routine);
}

void RoutineScheduler::Compact() {
  if (!_dirty) return;
  std::erase_if(_states, [](const auto& s) { return s->finished; });
  _dirty = false;
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
  if (!state || state->finished) return;
  if (state->running)
    state->stop_requested = true;
  else
    Finish(*state);
}

void RoutineScheduler::Unlist(RoutineState& s) {
  auto it = _by_owner.find(s.owner);
  if (it == _by_owner.end()) return;
  StateList& owned = it->second;
  if (s.owner_slot >= owned.size() || owned[s.owner_slot].get() != &s) return;
  // Swap with the last: the list keeps no order (OwnedBy sorts what it gives).
  if (s.owner_slot + 1 < owned.size()) {
    owned[s.owner_slot] = std::move(owned.back());
    owned[s.owner_slot]->owner_slot = s.owner_slot;
  }
  owned.pop_back();
  if (owned.empty()) _by_owner.erase(it);
}

template <class Keep>
RoutineScheduler::StateList RoutineScheduler::OwnedBy(const Component* owner, Keep keep) const {
  StateList out;
  auto it = _by_owner.find(owner);
  if (it == _by_owner.end()) return out;
  for (const auto& s : it->second)
    if (keep(*s)) out.push_back(s);
  std::sort(out.begin(), out.end(),
            [](const auto& a, const auto& b) { return a->start_seq < b->start_seq; });
  return out;
}

template <class Keep>
void RoutineScheduler::StopOwned(const Component* owner, Keep keep) {
  // Rounds, because freeing a routine's frame may start another one on the same owner.
  auto due = [&keep](const RoutineState& r) { return !r.stop_requested && keep(r); };
  for (StateList round = OwnedBy(owner, due); !round.empty(); round = OwnedBy(owner, due))
    for (const auto& s : round) Stop(s);
}

void RoutineScheduler::StopNamed(const Component* owner, std::string_view name) {
  StopOwned(owner, [name](const RoutineState& r) { return r.name == name; });
}

void RoutineScheduler::StopAll(const Component* owner) {
  StopOwned(owner, [](const RoutineState&) { return true; });
}

bool RoutineScheduler::IsRunning(const Component* owner, std::string_view name) const {
  auto it = _by_owner.find(owner);
  if (it == _by_owner.end()) return false;
  for (const auto& s : it->second)
    if (s->name == name && !s->finished && !s->stop_requested) return true;
  return false;
}

void RoutineScheduler::Clear() {
  for (size_t i = 0; i < _states.size(); ++i) {
    std::shared_ptr<RoutineState> s = _states[i];
    s->running = false;
    Finish(*s);
  }
  _states.clear();
  _by_owner.clear();
  _dirty = false;
}

}  // namespace engine
