#pragma once

// Limits how many asset loads run at once: at most four started and not yet ended, at most
// one new start per frame, normal priority before low. Its routines run on the game manager's
// system object, so they outlive scene changes.

#include <cstdint>
#include <deque>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "foundation/singleton/Singleton.h"

namespace GameLib {

class LoadingQueue : public Singleton<LoadingQueue> {
 public:
  static constexpr int32_t MAX_DATA_NUM = 4;

  class QueueElement {
   public:
    virtual ~QueueElement() = default;
    // The element's work has ended (its slot is then free).
    virtual bool IsLoadingEnd() const = 0;
    // The element's step routine.
    virtual engine::Routine OnAction() = 0;
  };

  // prio 0 normal, any other value low. Starts the scheduler when it is idle, on the system
  // object, or on `fallback` while there is none (a scene run without the game manager).
  void AddLoadQueue(std::shared_ptr<QueueElement> reqObj, int32_t prio,
                    engine::Component* fallback = nullptr);
  int32_t GetRequestNum() const;
  int32_t GetLoadingCount() const { return _loadingCount; }
  bool IsCoroutineStart() const { return _isCoroutineStart; }

  void Enqueue(std::shared_ptr<QueueElement> reqObj, int32_t prio);
  // The first normal element, else the first low one, else none.
  std::shared_ptr<QueueElement> Dequeue();

  // Where the queue's routines run: the game manager's system behaviour, else the fallback.
  engine::Component* Runner() const;

 private:
  static engine::Routine LoadReqCoroutine(std::shared_ptr<LoadingQueue> self);
  static engine::Routine OnQueueElementActive(std::shared_ptr<LoadingQueue> self,
                                              std::shared_ptr<QueueElement> element);

  int32_t _loadingCount = 0;
  bool _isCoroutineStart = false;
  engine::ObjRef<engine::Component> _fallback;
  std::deque<std::shared_ptr<QueueElement>> _reqQueue;
  std::deque<std::shared_ptr<QueueElement>> _reqQueueLowPrio;
};

}  // namespace GameLib
