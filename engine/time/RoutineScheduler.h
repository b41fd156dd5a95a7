// The running routines of an Engine, resumed once a frame in start order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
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
  uint64_t start_seq = 0;  // start order, kept when stopping several of one owner
  size_t owner_slot = 0;   // place in the owner's list of the scheduler
};

// The running routines of an Engine, resumed once per frame in start order. They are also
// listed per owner, so stopping an owner's routines (every destroy does) costs what that owner
// runs, not what the whole engine runs.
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
  using StateList = std::vector<std::shared_ptr<RoutineState>>;
  void Finish(RoutineState& s);
  void Unlist(RoutineState& s);
  // The owner's unfinished routines passing `keep`, in start order.
  template <class Keep>
  StateList OwnedBy(const Component* owner, Keep keep) const;
  template <class Keep>
  void StopOwned(const Component* owner, Keep keep);
  void Compact();
  StateList _states;
  std::unordered_map<const Component*, StateList> _by_owner;
  uint64_t _next_seq = 0;
  bool _dirty = false;
};

}  // namespace engine
