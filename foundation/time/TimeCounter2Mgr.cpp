// TimeCounter2Mgr: node creation and stopping by name, the system component, cleanup and
// the per-node frame-counting routine.

#include "foundation/time/TimeCounter2Mgr.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/singleton/SysObjects.h"

// The weak pointer lets the engine object outlive the manager without keeping it alive. When the
// object is destroyed from outside, OnDestroy reaches Cleanup and the node list is emptied too.
class TimeCounter2Mgr::SystemComponent : public engine::Component {
 public:
  std::weak_ptr<TimeCounter2Mgr> _mgr;
  void OnDestroy() override {
    if (auto mgr = _mgr.lock()) mgr->Cleanup();
  }
};

std::shared_ptr<TimeCounter2Mgr::ActionNode> TimeCounter2Mgr::StartTimer(
    std::string_view name, int32_t interval, std::function<void()> callback, bool /*flag*/) {
  if (!IsStartSystem()) StartSystem();
  auto node = std::make_shared<ActionNode>();
  node->_id = CreateNodeId();
  node->_name = std::string(name);
  node->_action = std::move(callback);
  node->_inerval = interval;
  node->_mgr = this;
  // The routine gets shared ownership of both the node and the manager, so neither can vanish
  // between two of its steps, even after the node has left the list.
  node->_routine = _system->StartRoutine(RunNode(node, shared_from_this()));
  _node_list.push_back(node);
  return node;
}

void TimeCounter2Mgr::StopTimer(std::string_view name) {
  // Names need not be unique, so this stops and drops every node that carries the name.
  std::erase_if(_node_list, [&](const std::shared_ptr<ActionNode>& node) {
    if (node->_name != name) return false;
    node->_routine.Stop();
    return true;
  });
}

bool TimeCounter2Mgr::IsTimer(std::string_view name) const {
  return std::any_of(_node_list.begin(), _node_list.end(),
                     [&](const auto& node) { return node->_name == name; });
}

bool TimeCounter2Mgr::IsStartSystem() const {
  return static_cast<bool>(_system);
}

void TimeCounter2Mgr::StartSystem() {
  engine::SceneObject* obj = SysObjects::Create("TimeCounter2Mgr");
  auto* system = obj->AddComponent<SystemComponent>();
  system->_mgr = weak_from_this();
  _system = system;
}

void TimeCounter2Mgr::Cleanup() {
  if (engine::Component* system = _system.get()) {
    // Cleared before Destroy, so that a Cleanup coming back through OnDestroy finds no system to
    // destroy a second time.
    _system.reset();
    engine::Destroy(system->gameObject());
  }
  _system.reset();
  _node_list.clear();
}

engine::Routine TimeCounter2Mgr::RunNode(std::shared_ptr<ActionNode> node,
                                         std::shared_ptr<TimeCounter2Mgr> mgr) {
  for (;;) {
    if (!mgr->_is_pause) {
      // With an interval of 3 the count goes 1, 2, 3 and the action runs on the third unpaused
      // step. A pause keeps the count.
      if (++node->_cnt >= node->_inerval) {
        if (node->_action) node->_action();
        node->_cnt = 0;
      }
    }
    co_await engine::NextFrame{};
  }
}
