// The running routines of an Engine, resumed once a frame in start order.
#pragma once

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
};

// The running routines of an Engine, resumed once per frame in start order.
class RoutineScheduler {
 public:
  ~RoutineScheduler();
  RoutineHandle Start(Component* owner, Routine routine, std::string name);
  void Tick();
  void Stop(const std::shared_ptr<RoutineState>& state);
  void StopNamed(const Component* owner, std::string_view name);
  void StopAll(const Component* owner);
  bool IsRunning(const Component* owner, std::string_view name) const;
  void Clear();
  size_t count() const { return _states.size(); }

 private:
  void Finish(RoutineState& s);
  void Compact();
  std::vector<std::shared_ptr<RoutineState>> _states;
  bool _dirty = false;
};

}  // namespace engine
