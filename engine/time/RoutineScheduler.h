// The running routines of an Engine, resumed once a frame in start order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"

namespace engine {

class Component;

struct RoutineState {
  Routine routine;
  std::string name;
  Component* owner = nullptr;
  std::shared_ptr<LifeToken> owner_life;
  bool running = false;         // inside a resume right now
  bool stop_requested = false;  // stopped while running: freed once it suspends
  bool finished = false;
  bool listed = false;  // linked in its owner's list
  // The owner's routines in start order, linked through the states themselves.
  RoutineState* owner_prev = nullptr;
  RoutineState* owner_next = nullptr;
};

// The running routines of an Engine, resumed once per frame in start order. Each owner also
// links its own routines, so stopping an owner's routines (every destroy does) costs what that
// owner runs, not what the whole engine runs, and an owner without routines costs one read.
class RoutineScheduler {
 public:
  ~RoutineScheduler();
  RoutineHandle Start(Component* owner, Routine routine, std::string name);
  void Tick();
  // Tried once more after this frame's pass (the next pass's when none runs now).
  void ResumeAgain(std::weak_ptr<RoutineState> state);
  void Stop(const std::shared_ptr<RoutineState>& state);
  void StopNamed(Component* owner, std::string_view name);
  void StopAll(Component* owner);
  // The owner is going: its routines stop, and the ones still inside a resume (freed once they
  // suspend) no longer point at it.
  void Release(Component* owner);
  bool IsRunning(const Component* owner, std::string_view name) const;
  void Clear();
  size_t count() const { return _states.size(); }

 private:
  void ResumeOne(RoutineState& s);
  void StopState(RoutineState& s);
  void Finish(RoutineState& s);
  void Link(RoutineState& s);
  void Unlink(RoutineState& s);
  template <class Keep>
  void StopOwned(Component* owner, Keep keep);
  void Compact();
  // Owns every state until the Compact after it finished, so raw pointers to states stay
  // valid within a frame's stops.
  std::vector<std::shared_ptr<RoutineState>> _states;
  bool _dirty = false;
  std::vector<std::weak_ptr<RoutineState>> _again;
};

}  // namespace engine
