// ThreadTask, one job of the framework's task pool: work on a worker thread, then an end or
// cancel callback on the main thread.

#pragma once

#include <any>
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/io/Threads.h"
#include "engine/scene/ObjRef.h"

namespace Kestrel {

// One unit of work of the framework's task pool: a work function run on its own worker
// thread, then its end callback on the main thread (or its cancel callback when aborted).
class ThreadTask {
 public:
  using threadFunctionDelegate = std::function<void(ThreadTask& task)>;
  using ThreadEndDelegate = std::function<void(ThreadTask& task)>;
  using ThreadCancelDelegate = std::function<void()>;
  using ThreadEndCheckDelegate = std::function<bool(ThreadTask& task)>;

  ThreadTask(engine::Component* belong, threadFunctionDelegate work, ThreadEndDelegate end_call,
             ThreadCancelDelegate cancel_call, std::any data1, std::any data2, std::any data3,
             std::any data4);
  ~ThreadTask();
  ThreadTask(const ThreadTask&) = delete;
  ThreadTask& operator=(const ThreadTask&) = delete;

  // Takes the slot, starts the worker and the per-frame watcher on the owner. The task holds
  // itself alive through the watcher. False (logged, nothing started) without an owner.
  static bool StartThread(const std::shared_ptr<ThreadTask>& task, int32_t index);
  bool IsThreadStart() const { return _isRunning && !_isThreadEnd; }
  // No thread, or the work has ended, or the task is not running.
  bool IsThreadEnd() const;
  // A running task: leaves its slot, waits for the work to return (joined, never killed),
  // runs the cancel callback and resets. A finished or waiting task is left alone.
  void AbortThread();
  void ResetThread();

  // Called by the work on its thread: the work failed. The task still ends normally (its end
  // callback runs and its slot is freed); the end callback reads the reason.
  void SetFailed(std::string reason);
  bool IsFailed() const { return _failed; }
  // Read on the main thread after the end only.
  const std::string& FailReason() const { return _failReason; }

  int32_t ThreadIndex() const { return _index; }
  engine::Component* Belong() const { return _belong.get(); }

  std::any threadData1;
  std::any threadData2;
  std::any threadData3;
  std::any threadData4;
  std::any commonParam;
  ThreadEndCheckDelegate endFunction;

 private:
  // The worker's body.
  void ThreadFanction();
  static engine::Routine WaitThreadLoopEnd(std::shared_ptr<ThreadTask> task);

  threadFunctionDelegate _threadFunction;
  ThreadEndDelegate _threadEndCall;
  ThreadCancelDelegate _threadCancelCall;
  engine::ObjRef<engine::Component> _belong;
  int32_t _index = -1;
  bool _hasThread = true;
  // Shared with the worker thread.
  std::atomic<bool> _isRunning = false;
  std::atomic<bool> _isThreadEnd = false;
  std::atomic<bool> _failed = false;
  std::string _failReason;
  // Last, so it is joined before the fields the worker uses go away.
  engine::WorkerThread _thread;
};

}  // namespace Kestrel
