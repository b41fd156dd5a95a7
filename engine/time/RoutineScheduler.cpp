// Starting routines on components, the per-frame resume pass, and stopping them by handle,
// name or owner.
#include "engine/time/RoutineScheduler.h"

#include <exception>

#include "engine/scene/Component.h"
#include "engine/io/Log.h"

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

void RoutineScheduler::StopNamed(const Component* owner, std::string_view name) {
  for (size_t i = 0; i < _states.size(); ++i) {
    std::shared_ptr<RoutineState> s = _states[i];
    if (s->owner == owner && s->name == name) Stop(s);
  }
}

void RoutineScheduler::StopAll(const Component* owner) {
  for (size_t i = 0; i < _states.size(); ++i) {
    std::shared_ptr<RoutineState> s = _states[i];
    if (s->owner == owner) Stop(s);
  }
}

bool RoutineScheduler::IsRunning(const Component* owner, std::string_view name) const {
  for (const auto& s : _states)
    if (s->owner == owner && s->name == name && !s->finished && !s->stop_requested) return true;
  return false;
}

void RoutineScheduler::Clear() {
  for (size_t i = 0; i < _states.size(); ++i) {
    std::shared_ptr<RoutineState> s = _states[i];
    s->running = false;
    Finish(*s);
  }
  _states.clear();
  _dirty = false;
}

}  // namespace engine
