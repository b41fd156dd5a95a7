// TimeCounter2Mgr, timers counted in frames, each run by its own routine on one system
// component.

#pragma once

// Callbacks counted in frames, each node on its own step routine on one system component.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "foundation/singleton/Singleton.h"

class TimeCounter2Mgr : public Singleton<TimeCounter2Mgr>,
                        public std::enable_shared_from_this<TimeCounter2Mgr> {
 public:
  class ActionNode {
   public:
    int32_t _id = 0;
    std::string _name;
    std::function<void()> _action;
    engine::RoutineHandle _routine;
    int32_t _inerval = 0;
    int32_t _cnt = 0;
    TimeCounter2Mgr* _mgr = nullptr;
  };

  // Every call makes a new node; the flag does not change that. An interval of 1 or less
  // fires every frame.
  std::shared_ptr<ActionNode> StartTimer(std::string_view name, int32_t interval,
                                         std::function<void()> callback, bool flag);
  void StopTimer(std::string_view name);
  bool IsTimer(std::string_view name) const;
  void PauseTimer() { _is_pause = true; }
  void ResumeTimer() { _is_pause = false; }
  bool IsStartSystem() const;
  void StartSystem();
  int32_t CreateNodeId() { return _id_seed++; }
  // Destroys the system object, forgets the component and empties the node list.
  void Cleanup();

 private:
  class SystemComponent;
  static engine::Routine RunNode(std::shared_ptr<ActionNode> node,
                                 std::shared_ptr<TimeCounter2Mgr> mgr);

  std::vector<std::shared_ptr<ActionNode>> _node_list;
  int32_t _id_seed = 0;
  engine::ObjRef<engine::Component> _system;
  bool _is_pause = false;
};
