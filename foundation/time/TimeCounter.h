// TimeCounter, named timers that call back every few whole seconds of the game clock while
// their scene lives.

#pragma once

// Named callbacks that fire every N whole seconds of the game clock, run by one step routine
// ("UpdateTime") on the object sys:TimeCounter. The object is not kept across scene loads, so
// every timer ends with its scene.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "foundation/singleton/SingletonSceneBehaviour.h"

class TimeCounter : public SingletonSceneBehaviour<TimeCounter> {
 public:
  using Callback = std::function<void()>;

  // The running component; made on sys:TimeCounter when there is none and create is set.
  static TimeCounter* GetTimer(bool create);
  // A new name fires first at once, then every `interval` seconds; an existing name gains the
  // callback only when a_same_add is set (same ticks, run after the earlier ones).
  static void StartTimer(std::string_view name, int32_t interval, Callback callback,
                         bool a_same_add);
  static bool IsTimer(std::string_view name);
  // Stopping the last name stops the routine.
  static void StopTimer(std::string_view name);
  static void PauseTimer();
  static void ResumeTimer();

 private:
  struct Counter {
    int32_t counter = 0;
    int32_t interval = 0;
  };

  engine::Routine UpdateTime();
  void Tick();

  static inline engine::ObjRef<TimeCounter> _timer;
  static inline engine::ObjRef<engine::SceneObject> _timer_obj;

  tsl::ordered_map<std::string, Counter> _counter;
  tsl::ordered_map<std::string, std::vector<Callback>> _callback;
  bool _pause = false;
};
