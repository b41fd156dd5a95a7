// Starting routines on components, the per-frame resume pass, and stopping them by handle,
// name or owner.
#include "engine/time/RoutineScheduler.h"

#include <exception>

#include "engine/io/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Rooms.h"

namespace engine {
namespace {

constexpr size_t kPrefetchAhead = 16;

}  // namespace

RoutineScheduler::~RoutineScheduler() {
  Clear();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine, std::string name) {
  if (!routine.valid() || routine.done()) {
    LogError("StartRoutine \"" + name + "\": not a fresh routine");
    return {};
  }
  auto state = std::allocate_shared<RoutineState>(RoomAllocator<RoutineState>{});
  state->routine = std::move(routine);
  state->name = std::move(name);
  state->owner = owner;
  state->owner_life = owner->lifeToken();
  Link(*state);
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
    // Thousands of routines do not fit the caches: the states ahead are fetched in two steps,
    // the state itself, then (once it has arrived) its owner's token and its frame.
    if (i + kPrefetchAhead * 2 < n) __builtin_prefetch(_states[i + kPrefetchAhead * 2].get());
    if (i + kPrefetchAhead < n) {
      const RoutineState& next = *_states[i + kPrefetchAhead];
      __builtin_prefetch(next.owner_life.get());
      __builtin_prefetch(next.routine.frame());
    }
    ResumeOne(*_states[i]);  // kept by _states until the Compact below
  }
  // Resumes asked for during the pass; one asked for now waits for the next frame's pass.
  std::vector<std::weak_ptr<RoutineState>> again;
  again.swap(_again);
  for (const auto& weak : again)
    if (const std::shared_ptr<RoutineState> s = weak.lock(); s && !s->running) ResumeOne(*s);
  Compact();
}

void RoutineScheduler::ResumeAgain(std::weak_ptr<RoutineState> state) {
  _again.push_back(std::move(state));
}

void RoutineScheduler::ResumeOne(RoutineState& s) {
  if (s.finished) return;
  if (!s.owner_life->alive) {
    Finish(s);
    return;
  }
  s.running = true;
  try {
    s.routine.Resume();
  } catch (const std::exception& e) {
    LogError("Routine \"" + s.name + "\": its wait threw: " + e.what());
    s.stop_requested = true;
  } catch (...) {
    LogError("Routine \"" + s.name + "\": its wait threw");
    s.stop_requested = true;
  }
  s.running = false;
  if (s.stop_requested || s.routine.done()) Finish(s);
}

void RoutineScheduler::Finish(RoutineState& s) {
  if (s.finished) return;
  s.finished = true;
  _dirty = true;
  // An owner gone without Release (another Engine current then) is not touched.
  if (s.listed && s.owner_life->alive) Unlink(s);
  // Moved out first: the frame's destructors may stop or start other routines.
  Routine dead = std::move(s.routine);
}

void RoutineScheduler::Compact() {
  if (!_dirty) return;
  std::erase_if(_states, [](const auto& s) { return s->finished; });
  _dirty = false;
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
  if (state) StopState(*state);
}

void RoutineScheduler::StopState(RoutineState& s) {
  if (s.finished) return;
  if (s.running)
    s.stop_requested = true;
  else
    Finish(s);
}

void RoutineScheduler::Link(RoutineState& s) {
  Component& owner = *s.owner;
  s.owner_prev = owner._last_routine;
  s.owner_next = nullptr;
  (owner._last_routine ? owner._last_routine->owner_next : owner._first_routine) = &s;
  owner._last_routine = &s;
  s.listed = true;
}

void RoutineScheduler::Unlink(RoutineState& s) {
  Component& owner = *s.owner;
  (s.owner_prev ? s.owner_prev->owner_next : owner._first_routine) = s.owner_next;
  (s.owner_next ? s.owner_next->owner_prev : owner._last_routine) = s.owner_prev;
  s.owner_prev = s.owner_next = nullptr;
  s.listed = false;
}

template <class Keep>
void RoutineScheduler::StopOwned(Component* owner, Keep keep) {
  auto due = [&keep](const RoutineState& r) { return !r.stop_requested && keep(r); };
  // Rounds, because freeing a routine's frame may start another one on the same owner. A round
  // is taken before stopping: a frame's destructors may stop others of the round, whose states
  // stay alive in _states until the next Compact.
  std::vector<RoutineState*> round;  // filled only when more than one is due
  for (;;) {
    RoutineState* first = nullptr;
    round.clear();
    for (RoutineState* s = owner->_first_routine; s; s = s->owner_next) {
      if (!due(*s)) continue;
      if (!first) {
        first = s;
        continue;
      }
      if (round.empty()) round.push_back(first);
      round.push_back(s);
    }
    if (!first) return;
    if (round.empty())
      StopState(*first);
    else
      for (RoutineState* s : round) StopState(*s);
  }
}

void RoutineScheduler::StopNamed(Component* owner, std::string_view name) {
  StopOwned(owner, [name](const RoutineState& r) { return r.name == name; });
}

void RoutineScheduler::StopAll(Component* owner) {
  if (!owner->_first_routine) return;
  StopOwned(owner, [](const RoutineState&) { return true; });
}

void RoutineScheduler::Release(Component* owner) {
  StopAll(owner);
  while (RoutineState* s = owner->_first_routine) Unlink(*s);
}

bool RoutineScheduler::IsRunning(const Component* owner, std::string_view name) const {
  for (const RoutineState* s = owner->_first_routine; s; s = s->owner_next)
    if (s->name == name && !s->stop_requested) return true;
  return false;
}

void RoutineScheduler::Clear() {
  for (size_t i = 0; i < _states.size(); ++i) {
    std::shared_ptr<RoutineState> s = _states[i];
    s->running = false;
    Finish(*s);
  }
  _states.clear();
  _again.clear();
  _dirty = false;
}

}  // namespace engine
