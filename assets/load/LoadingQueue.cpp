/*
 * Requests wait in two deques until a scheduler routine moves them into routines of their own.
 * AddLoadQueue starts LoadReqCoroutine when none is running, and that starts one
 * OnQueueElementActive for an element it takes out, which holds a slot in _loadingCount until the
 * element ends. The scheduler ends once nothing waits, even while loads still run, and the next
 * AddLoadQueue starts another that goes on with the same count.
 */
#include "assets/load/LoadingQueue.h"

#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "engine/io/Log.h"

namespace GameLib {

namespace {

// Runs `done` when the routine that owns it ends or is stopped, so a stopped routine (its
// runner went away) never leaves a count up for ever.
class ScopeExit {
 public:
  explicit ScopeExit(std::function<void()> done) : _done(std::move(done)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() { _done(); }

 private:
  std::function<void()> _done;
};

}  // namespace

engine::Component* LoadingQueue::Runner() const {
  engine::Component* sys = GameMgr::GetInstance()->GetSystemScenebehaviour();
  return sys ? sys : _fallback.get();
}

void LoadingQueue::Enqueue(std::shared_ptr<QueueElement> reqObj, int32_t prio) {
  (prio == 0 ? _reqQueue : _reqQueueLowPrio).push_back(std::move(reqObj));
}

std::shared_ptr<LoadingQueue::QueueElement> LoadingQueue::Dequeue() {
  for (auto* list : {&_reqQueue, &_reqQueueLowPrio}) {
    if (list->empty()) continue;
    auto element = std::move(list->front());
    list->pop_front();
    return element;
  }
  return nullptr;
}

int32_t LoadingQueue::GetRequestNum() const {
  return static_cast<int32_t>(_reqQueue.size() + _reqQueueLowPrio.size());
}

void LoadingQueue::AddLoadQueue(std::shared_ptr<QueueElement> reqObj, int32_t prio,
                                engine::Component* fallback) {
  if (!reqObj) {
    engine::LogError("LoadingQueue.AddLoadQueue: no element");
    return;
  }
  Enqueue(std::move(reqObj), prio);
  if (_isCoroutineStart) return;
  _fallback = fallback;
  engine::Component* runner = Runner();
  if (!runner) {
    engine::LogError("LoadingQueue.AddLoadQueue: no system object to run the queue on");
    return;
  }
  // Set before the start, so that a routine that ended within StartRoutine would have its reset to
  // false kept, not overwritten.
  _isCoroutineStart = true;
  runner->StartRoutine(LoadReqCoroutine(GetInstance()));
}

engine::Routine LoadingQueue::LoadReqCoroutine(std::shared_ptr<LoadingQueue> self) {
  LoadingQueue* q = self.get();
  ScopeExit idle([q] { q->_isCoroutineStart = false; });
  while (q->GetRequestNum() >= 1) {
    while (q->_loadingCount < MAX_DATA_NUM) {
      auto element = q->Dequeue();
      if (!element) break;
      engine::Component* runner = q->Runner();
      if (!runner) co_return;
      // Counted before the start because the started routine takes the slot back through its own
      // ScopeExit.
      ++q->_loadingCount;
      runner->StartRoutine(OnQueueElementActive(self, std::move(element)));
      co_await engine::NextFrame{};
    }
    // With all 4 slots taken the inner loop is skipped, so without this wait the outer loop would
    // spin inside one frame and no load could end.
    if (q->_loadingCount >= 1) co_await engine::NextFrame{};
  }
}

engine::Routine LoadingQueue::OnQueueElementActive(std::shared_ptr<LoadingQueue> self,
                                                   std::shared_ptr<QueueElement> element) {
  LoadingQueue* q = self.get();
  ScopeExit release([q] { --q->_loadingCount; });
  engine::Routine action = element->OnAction();
  co_await action;
  // The raw pointer stays valid during the wait, as the routine's own `element` parameter keeps
  // the object alive.
  QueueElement* e = element.get();
  co_await engine::WaitUntil{[e] { return e->IsLoadingEnd(); }};
}

}  // namespace GameLib
