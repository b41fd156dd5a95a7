// TimeCounter: starting, stopping and pausing named timers, and the once-a-second routine
// that fires them.

#include "foundation/time/TimeCounter.h"

#include "engine/scene/World.h"
#include "foundation/time/TimeManager.h"
#include "foundation/singleton/TypeName.h"

namespace {
// StartRoutine and StopRoutine must be given the same name, or stopping the last timer would not
// find the routine.
constexpr const char* kRoutine = "UpdateTime";
}

TimeCounter* TimeCounter::GetTimer(bool create) {
  if (TimeCounter* timer = _timer.get()) return timer;
  if (!create) return nullptr;
  engine::SceneObject* obj = engine::CreateObject("sys:" + SimpleTypeName<TimeCounter>());
  _timer_obj = obj;
  _timer = obj->AddComponent<TimeCounter>();
  return _timer.get();
}

void TimeCounter::StartTimer(std::string_view name, int32_t interval, Callback callback,
                             bool a_same_add) {
  TimeCounter* timer = GetTimer(true);
  const std::string key(name);
  if (timer->_counter.contains(key)) {
    // The running timer keeps its count and its first interval; the interval passed here is
    // ignored, and without a_same_add the callback is dropped too.
    if (a_same_add) timer->_callback[key].push_back(std::move(callback));
    return;
  }
  timer->_counter[key] = Counter{0, interval};
  timer->_callback[key] = {std::move(callback)};
  // One routine serves all names, so it is started only when the map goes from empty to one entry.
  if (timer->_counter.size() == 1) timer->StartRoutine(timer->UpdateTime(), kRoutine);
}

bool TimeCounter::IsTimer(std::string_view name) {
  // Asking also creates the component when there is none.
  return GetTimer(true)->_counter.contains(std::string(name));
}

void TimeCounter::StopTimer(std::string_view name) {
  TimeCounter* timer = GetTimer(false);
  if (!timer) return;
  const std::string key(name);
  if (!timer->_counter.contains(key)) return;
  // Both maps hold the same keys, so a name leaves them together.
  timer->_counter.erase(key);
  timer->_callback.erase(key);
  if (timer->_counter.empty()) timer->StopRoutine(kRoutine);
}

void TimeCounter::PauseTimer() {
  // The flag lives on the component, so pausing with no component does nothing and is not
  // remembered for a later one.
  if (TimeCounter* timer = GetTimer(false)) timer->_pause = true;
}

void TimeCounter::ResumeTimer() {
  if (TimeCounter* timer = GetTimer(false)) timer->_pause = false;
}

void TimeCounter::Tick() {
  // Names are copied because callbacks may add or erase entries while the loop runs; a name added
  // meanwhile waits for a later tick.
  std::vector<std::string> names;
  names.reserve(_counter.size());
  for (const auto& entry : _counter) names.push_back(entry.first);
  for (const std::string& name : names) {
    auto it = _counter.find(name);
    if (it == _counter.end()) continue;  // stopped by a callback of this tick
    // With interval 3, counts 1 and 2 pass by, the third runs the callbacks and the count returns
    // to 0. Changes go through value(), as the map's iterators expose entries as const.
    const int32_t count = ++it.value().counter;
    const auto callbacks = _callback.find(name);
    if (count < it->second.interval || callbacks == _callback.end()) continue;
    // A copy: callbacks may start and stop timers, this name's included.
    const std::vector<Callback> run = callbacks->second;
    for (const Callback& callback : run) {
      // Calling an empty std::function would throw.
      if (callback) callback();
    }
    // Looked up again because a callback may have erased the entry and left the earlier iterator
    // invalid.
    if (auto again = _counter.find(name); again != _counter.end()) again.value().counter = 0;
  }
}

engine::Routine TimeCounter::UpdateTime() {
  for (;;) {
    while (_pause) co_await engine::NextFrame{};
    // The tick precedes the wait, so a newly started routine counts its first step without waiting
    // a second.
    Tick();
    co_await engine::WaitSeconds{TimeManager::GetNextSec()};
  }
}
